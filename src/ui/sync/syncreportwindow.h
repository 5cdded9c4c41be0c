// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPlainTextEdit;

// frmSyncReport: what the last sync did, person by person (received, sent, deleted, merged,
// and every card or text not taken with its reason), in a read-only text view that can be
// selected and copied. "Ok" hides it; the next sync shows it again with its own report.
class SyncReportWindow : public QWidget {
    Q_OBJECT

public:
    explicit SyncReportWindow(QWidget *parent = nullptr);

    void showReport(const QString &text);
    QString reportText() const;

private:
    QPlainTextEdit *m_txtReport = nullptr;
};
