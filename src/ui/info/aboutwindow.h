// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// frmAbout: the program's title, version, release date, credit line and logo.
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);
};
