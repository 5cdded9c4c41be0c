// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/duplicates.h"
#include "storage/listdocument.h"

#include <QWidget>

class FittedLabel;
class QListWidget;
class QPushButton;

// frmDuplicates: the pairs of people of one list who are probably one, nearest first, each
// with why; "Merge…" opens the merge of the pair picked. It keeps the list's path it was
// shown for: a merge acts on that list.
class DuplicatesWindow : public QWidget {
    Q_OBJECT

public:
    explicit DuplicatesWindow(QWidget *parent = nullptr);

    // Shows the pairs of `document`, the list read from `listPath`. The pair picked before
    // stays picked when the same list still pairs the same two people in the same slots.
    void showPairs(const QString &listPath, const ListDocument &document);
    // The list it shows could not be read again: no pairs, and why.
    void showUnreadable(const QString &listPath, const QString &why);
    const QList<duplicates::Pair> &pairs() const { return m_pairs; }
    QString listPath() const { return m_listPath; }

    // One line of lstDuplicates: "“Ann Lee” (slot 1) and “ann lee” (slot 4): same name but
    // for case or accents".
    static QString lineOf(const ListDocument &document, const duplicates::Pair &pair);

Q_SIGNALS:
    void mergeRequested(const QString &listPath, int first, int second);

private:
    void requestMerge();

    FittedLabel *m_lblSummary = nullptr;
    QListWidget *m_lstDuplicates = nullptr;
    QPushButton *m_cmdMerge = nullptr;
    // A pair as the list held it when shown: its slots and the names in them.
    struct Shown {
        int first = 0;
        int second = 0;
        QString firstName;
        QString secondName;
        friend bool operator==(const Shown &, const Shown &) = default;
    };

    QString m_listPath;
    QList<duplicates::Pair> m_pairs;
    QList<Shown> m_shown; // one per pair
};
