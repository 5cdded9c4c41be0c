// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/editabledropdown.h"

#include "ui/common/wholetextdelegate.h"

#include <QCompleter>
#include <QLineEdit>

#include <limits>

EditableDropDown::EditableDropDown(QWidget *parent)
    : QComboBox(parent) {
    // As setEditable(true) makes the field, less its list. A drop-down makes a completer over
    // its items for a field that has none; one without items stands in, and the field
    // deletes it when it is told to have none.
    auto *field = new QLineEdit(this);
    field->setPalette(palette());
    field->setCompleter(new QCompleter(field));
    setLineEdit(field);
    setCompleter(nullptr);
    field->setMaxLength(std::numeric_limits<int>::max());
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
    // Leaving the edit field would select an entry equal to the typed text and raise
    // `activated`, as if it had been picked: typing is never picking.
    QObject::disconnect(field, &QLineEdit::editingFinished, this, nullptr);
    setMaxVisibleItems(20);
}

void EditableDropDown::showPopup() {
    // The list an editable drop-down makes for itself when first asked for already has the
    // scroll bar setEditable gives it; it gets the rows.
    if (!m_listReady) {
        m_listReady = true;
        setItemDelegate(new WholeTextDelegate(this));
    }
    QComboBox::showPopup();
}
