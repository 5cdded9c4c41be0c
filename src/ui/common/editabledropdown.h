// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

// An editable drop-down whose list is made ready when it first opens. QComboBox::setEditable
// builds the list's popup, its view and a completer at once, a sixth of building the main
// window, for lists nobody has opened at start-up. This drop-down takes its edit field
// directly, without completion; before its list first shows, the list gets rows that draw
// every entry whole (WholeTextDelegate).
class EditableDropDown : public QComboBox {
    Q_OBJECT

public:
    explicit EditableDropDown(QWidget *parent = nullptr);

    void showPopup() override;

private:
    bool m_listReady = false;
};
