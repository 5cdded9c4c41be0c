// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// frmNotes: what is new in version 1.2, and where to write about problems.
class NotesWindow : public QWidget {
    Q_OBJECT

public:
    explicit NotesWindow(QWidget *parent = nullptr);

    // The address the notes invite the user to write to.
    static QString contactAddress();
};
