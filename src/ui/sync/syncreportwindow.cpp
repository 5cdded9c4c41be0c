// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sync/syncreportwindow.h"

#include "ui/common/twips.h"
#include "ui/common/windowlook.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Shows a finished report as plain text with an Ok button below it. The constructor builds the
// widgets once; after that showReport replaces the whole text and reportText reads it back from
// the view, which holds the only copy. Hiding the window therefore loses nothing: the last text
// stays until showReport is called again.
SyncReportWindow::SyncReportWindow(QWidget *parent)
    : QWidget(parent) {
    setupSecondaryWindow(
        this, {"frmSyncReport", tr("Sync report"), 2400, 2400, 8400, 5400, true});

    m_txtReport = new QPlainTextEdit(this);
    m_txtReport->setObjectName(QStringLiteral("txtReport"));
    m_txtReport->setReadOnly(true);
    // Has to follow setReadOnly, which resets these flags itself and would leave selection by
    // keyboard switched off.
    m_txtReport->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_txtReport->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto *ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips::toPixels(120), twips::toPixels(120), twips::toPixels(120),
                               twips::toPixels(120));
    layout->addWidget(m_txtReport, 1);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void SyncReportWindow::showReport(const QString &text) {
    m_txtReport->setPlainText(text);
    m_txtReport->moveCursor(QTextCursor::Start);
}

QString SyncReportWindow::reportText() const {
    return m_txtReport->toPlainText();
}
