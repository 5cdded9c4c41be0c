// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interop/csv.h"

#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;

// frmImportColumns: for a table whose first line names no contact field, which column is
// which. Each column shows its first values and a drop-down of the eight fields, "Alias" and
// "(not taken)", prefilled with the guess; "Import" hands the choice on and hides the window,
// "Cancel" hides it and nothing is imported.
class ImportColumnsWindow : public QWidget {
    Q_OBJECT

public:
    ImportColumnsWindow(const QString &path, const csv::UnnamedTable &table,
                        QWidget *parent = nullptr);

    QString path() const { return m_path; }
    QList<csv::ColumnChoice> choices() const;
    bool firstLineNamesColumns() const;

    // The entries of a column's drop-down, in order: the eight fields, "Alias", "(not taken)".
    static QList<csv::ColumnChoice> entryChoices();

Q_SIGNALS:
    void importChosen(const QString &path, const QList<csv::ColumnChoice> &columns,
                      bool firstLineNamesColumns);
    // Cancel or the close box: nothing is imported.
    void cancelled();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_path;
    QList<QComboBox *> m_columns;
    QCheckBox *m_firstLine = nullptr;
};
