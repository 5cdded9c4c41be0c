// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// frmNoteNewV: tells the user that a list was upgraded from the old format. "Ok" hides it;
// the close box destroys it.
class NoteNewVersionWindow : public QWidget {
    Q_OBJECT

public:
    explicit NoteNewVersionWindow(QWidget *parent = nullptr);
};
