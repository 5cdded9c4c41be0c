// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPlainTextEdit;

// frmImportReport: what an import did, in a read-only text view that can be selected and
// copied. "Ok" hides it; the next import shows it again with its own report.
class ImportReportWindow : public QWidget {
    Q_OBJECT

public:
    explicit ImportReportWindow(QWidget *parent = nullptr);

    void showReport(const QString &text);
    QString reportText() const;

private:
    QPlainTextEdit *m_txtReport = nullptr;
};
