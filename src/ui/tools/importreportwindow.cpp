// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/importreportwindow.h"

#include "ui/common/twips.h"
#include "ui/common/windowlook.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ImportReportWindow::ImportReportWindow(QWidget *parent)
    : QWidget(parent) {
    setupSecondaryWindow(this, {"frmImportReport",
                                QCoreApplication::translate("ImportReportWindow", "Import report"),
                                2400, 2400, 8400, 5400, true});

    m_txtReport = new QPlainTextEdit(this);
    m_txtReport->setObjectName(QStringLiteral("txtReport"));
    m_txtReport->setReadOnly(true);
    // Must follow setReadOnly(), which sets the interaction flags itself and leaves out selecting
    // by keyboard.
    m_txtReport->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_txtReport->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_txtReport->setAccessibleName(
        QCoreApplication::translate("ImportReportWindow", "Import report"));

    auto *ok = new QPushButton(QCoreApplication::translate("ImportReportWindow", "Ok"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setAutoDefault(false);
    // Hiding keeps the window and its text, so reportText() still gives the last report
    // afterwards.
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips::toPixels(120), twips::toPixels(120), twips::toPixels(120),
                               twips::toPixels(120));
    layout->addWidget(m_txtReport, 1);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

// Replaces the earlier report whole; nothing is appended.
void ImportReportWindow::showReport(const QString &text) {
    m_txtReport->setPlainText(text);
    // With the caret at the start, a report longer than the view is read from its first line.
    m_txtReport->moveCursor(QTextCursor::Start);
}

// Gives back what the view holds, with lines separated by '\n'; it is empty until showReport() has
// been called with some text.
QString ImportReportWindow::reportText() const {
    return m_txtReport->toPlainText();
}
