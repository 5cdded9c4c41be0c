// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/renamewindow.h"

#include "ui/common/fittedlabel.h"
#include "ui/common/twips.h"
#include "ui/common/windowlook.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, int left) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    button->setDefault(false);
    twips::place(button, left, 840, 1575, 255);
    return button;
}

} // namespace

RenameWindow::RenameWindow(Kind kind, const QString &current, QWidget *parent)
    : QWidget(parent) {
    const bool name = kind == Kind::Name;
    setupSecondaryWindow(this, {name ? "frmRenameName" : "frmRenameAlias",
                                QCoreApplication::translate("RenameWindow", "Rename..."), 3885,
                                4125, 3495, 1200});

    const QString prompt =
        name ? QCoreApplication::translate("RenameWindow", "Change the name, %1, to what?")
             : QCoreApplication::translate("RenameWindow", "Change the alias, %1, to what?");
    // QString::arg would also replace a %1 inside the name itself; join the parts instead.
    // A name too long for the label is shortened there, the question around it kept whole;
    // the whole prompt is then the label's tooltip, and always what a screen reader says.
    const int at = prompt.indexOf(QStringLiteral("%1"));
    m_prompt = new FittedLabel(this);
    m_prompt->setObjectName(QStringLiteral("lblRename"));
    m_prompt->setText(prompt.left(at), current, prompt.mid(at + 2));
    // Centred down: an accented capital rises above the line's ascent, and at the top of a
    // label of the line's height its accent would be cut off.
    m_prompt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    twips::place(m_prompt, 120, 120, 3255, 255);
    setLabelColours(m_prompt, promptGrey, palette().color(QPalette::WindowText));

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("txtRename"));
    m_text->setAccessibleName(m_prompt->text());
    twips::place(m_text, 120, 480, 3255, 285);
    m_prompt->setBuddy(m_text);

    m_change =
        makeButton(this, "cmdChange", QCoreApplication::translate("RenameWindow", "Change"), 120);
    m_cancel =
        makeButton(this, "cmdCancel", QCoreApplication::translate("RenameWindow", "Cancel"), 1800);

    if (name) {
        QWidget::setTabOrder(m_text, m_change);
        QWidget::setTabOrder(m_change, m_cancel);
        m_text->setFocus();
    } else {
        QWidget::setTabOrder(m_cancel, m_change);
        QWidget::setTabOrder(m_change, m_text);
        m_cancel->setFocus();
    }

    connect(m_change, &QPushButton::clicked, this,
            [this] { Q_EMIT changeRequested(m_text->text()); });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        hide();
        Q_EMIT cancelled();
    });
}
