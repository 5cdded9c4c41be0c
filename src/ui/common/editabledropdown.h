// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

// An editable drop-down whose typed text is never changed: no completion, no insertion, no
// length limit, and leaving the field picks nothing; its list shows 20 entries, duplicates
// among them, in rows that draw every entry whole (WholeTextDelegate).
//
// Its list is made ready when it first opens. QComboBox::setEditable builds the list's
// popup, its view and a completer at once, a sixth of building the main window, for lists
// nobody has opened at start-up; this drop-down takes its edit field directly and gives the
// list its rows before it first shows.
class EditableDropDown : public QComboBox {
    Q_OBJECT

public:
    explicit EditableDropDown(QWidget *parent = nullptr);

    void showPopup() override;

private:
    bool m_listReady = false;
};
