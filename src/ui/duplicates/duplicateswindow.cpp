// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/duplicates/duplicateswindow.h"

#include "storage/countedtext.h"
#include "storage/messagetext.h"
#include "ui/common/fittedlabel.h"
#include "ui/common/twips.h"
#include "ui/common/wholetextdelegate.h"
#include "ui/common/windowlook.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

// Lists the pairs of people in one list who are probably one person and asks for the merge of the
// pair picked. showPairs and showUnreadable fill the window; a request leaves it as a signal, and
// the merging is up to the receiver. Row i of the list widget, m_pairs[i] and m_shown[i] describe
// the same pair, so the three are filled and cleared together. m_listPath is replaced along with
// them, because the slots in a request count only within that list.
DuplicatesWindow::DuplicatesWindow(QWidget *parent)
    : QWidget(parent) {
    setupSecondaryWindow(this, {"frmDuplicates",
                                QCoreApplication::translate("DuplicatesWindow", "Find Duplicates"),
                                2400, 2700, 9000, 4200, true});

    setAccessibleDescription(QCoreApplication::translate(
        "DuplicatesWindow",
        "The pairs of people of the current list who are probably one, nearest first"));
    m_lblSummary = new FittedLabel(this);
    m_lblSummary->setObjectName(QStringLiteral("lblSummary"));
    m_lblSummary->setAccessibleDescription(
        QCoreApplication::translate("DuplicatesWindow", "How many pairs were found, and where"));
    m_lstDuplicates = new QListWidget(this);
    m_lstDuplicates->setObjectName(QStringLiteral("lstDuplicates"));
    m_lstDuplicates->setAccessibleName(
        QCoreApplication::translate("DuplicatesWindow", "Pairs that may be one person"));
    m_lstDuplicates->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstDuplicates->setAccessibleDescription(QCoreApplication::translate(
        "DuplicatesWindow",
        "Each pair with the reasons they may be one person; pick one to merge"));
    // A line wider than the list is shortened, the whole of it in its tooltip; the window
    // can be made wider.
    m_lstDuplicates->setItemDelegate(new WholeTextDelegate(m_lstDuplicates));
    m_lstDuplicates->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lblSummary->setBuddy(m_lstDuplicates);

    m_cmdMerge =
        new QPushButton(QCoreApplication::translate("DuplicatesWindow", "Merge\u2026"), this);
    m_cmdMerge->setObjectName(QStringLiteral("cmdMerge"));
    m_cmdMerge->setAutoDefault(false);
    m_cmdMerge->setEnabled(false);
    m_cmdMerge->setAccessibleDescription(QCoreApplication::translate(
        "DuplicatesWindow", "Shows the pair picked side by side, to make one person of them"));
    auto *close = new QPushButton(QCoreApplication::translate("DuplicatesWindow", "Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setAutoDefault(false);
    close->setAccessibleDescription(
        QCoreApplication::translate("DuplicatesWindow", "Closes this window"));

    // An emptied list has row -1, which turns the button off. The row is checked against m_pairs,
    // so m_pairs has to be filled before a row is made current.
    connect(m_lstDuplicates, &QListWidget::currentRowChanged, this,
            [this](int row) { m_cmdMerge->setEnabled(row >= 0 && row < m_pairs.size()); });
    connect(m_lstDuplicates, &QListWidget::itemActivated, this, &DuplicatesWindow::requestMerge);
    connect(m_cmdMerge, &QPushButton::clicked, this, &DuplicatesWindow::requestMerge);
    // Hides instead of closing: with WA_DeleteOnClose set, close() would destroy the window along
    // with its pairs and the row picked.
    connect(close, &QPushButton::clicked, this, &QWidget::hide);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdMerge);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    const int margin = twips::toPixels(120);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(m_lblSummary);
    layout->addWidget(m_lstDuplicates, 1);
    layout->addLayout(buttons);
}

QString DuplicatesWindow::lineOf(const ListDocument &document, const duplicates::Pair &pair) {
    return QCoreApplication::translate("DuplicatesWindow", "%1 (slot %2) and %3 (slot %4): %5")
        .arg(quoted(document.name(pair.first)))
        .arg(pair.first)
        .arg(quoted(document.name(pair.second)))
        .arg(pair.second)
        .arg(pair.reasonText());
}

// Remembers the pick, rebuilds the rows, then looks the pick up by value, as its row may have
// moved. With slots 1 and 4 picked in row 2 and the pair of row 0 gone since, the pick is found in
// row 1.
void DuplicatesWindow::showPairs(const QString &listPath, const ListDocument &document) {
    // Has to be read before the list and m_shown are cleared. A pick from another list is dropped
    // even when slots and names agree.
    const int row = m_lstDuplicates->currentRow();
    const std::optional<Shown> picked = listPath == m_listPath && row >= 0 && row < m_shown.size()
                                            ? std::optional<Shown>(m_shown[row])
                                            : std::nullopt;
    m_listPath = listPath;
    m_pairs = duplicates::findDuplicates(document);
    m_shown.clear();
    m_lstDuplicates->clear();
    for (const duplicates::Pair &pair : m_pairs) {
        m_shown.append(
            {pair.first, pair.second, document.name(pair.first), document.name(pair.second)});
        m_lstDuplicates->addItem(lineOf(document, pair));
    }
    // Off until a row is made current: setCurrentRow() below turns it on through
    // currentRowChanged, and without pairs it stays off.
    m_cmdMerge->setEnabled(false);
    if (m_pairs.isEmpty()) {
        m_lblSummary->setText(
            QCoreApplication::translate("DuplicatesWindow", "No two people of %1 seem to be one.")
                .arg(shownPath(listPath)));
    } else {
        const int count = static_cast<int>(m_pairs.size());
        m_lblSummary->setText(countedText("DuplicatesWindow",
                                          "%n pairs of %1 may be one person each:", nullptr, count)
                                  .arg(shownPath(listPath)));
        // Both slots and both names must match. A person renamed or a pair no longer found gives
        // -1, and the first row is picked instead.
        const qsizetype again = picked ? m_shown.indexOf(*picked) : -1;
        m_lstDuplicates->setCurrentRow(again >= 0 ? static_cast<int>(again) : 0);
    }
}

// Leaves no row to merge and no pick to restore, so the next showPairs that finds pairs starts at
// the first row.
void DuplicatesWindow::showUnreadable(const QString &listPath, const QString &why) {
    m_listPath = listPath;
    m_pairs.clear();
    m_shown.clear();
    m_lstDuplicates->clear();
    m_cmdMerge->setEnabled(false);
    m_lblSummary->setText(
        QCoreApplication::translate("DuplicatesWindow", "No pairs of %1 can be shown: %2")
            .arg(shownPath(listPath), why));
}

void DuplicatesWindow::requestMerge() {
    const int row = m_lstDuplicates->currentRow();
    // Activating a row gets here without the button, so the button's enabled state is no guard and
    // the row is checked again.
    if (row < 0 || row >= m_pairs.size())
        return;
    Q_EMIT mergeRequested(m_listPath, m_pairs[row].first, m_pairs[row].second);
}
