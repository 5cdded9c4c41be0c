// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/importcolumnswindow.h"

#include "storage/messagetext.h"
#include "ui/common/twips.h"
#include "ui/common/windowlook.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The entries' texts, in the order of entryChoices().
QStringList entryTexts() {
    // The position in this list is the only link between a text and its meaning: the constructor
    // fills the boxes from it, and choices() looks the chosen index up in entryChoices(). The
    // eight field texts must therefore follow the order of personFields; two swapped texts would
    // import a column under the wrong field with no error.
    return {ImportColumnsWindow::tr("Name"),        ImportColumnsWindow::tr("Nickname"),
            ImportColumnsWindow::tr("Height"),      ImportColumnsWindow::tr("Age"),
            ImportColumnsWindow::tr("Phone"),       ImportColumnsWindow::tr("Email"),
            ImportColumnsWindow::tr("Description"), ImportColumnsWindow::tr("Location"),
            ImportColumnsWindow::tr("Alias"),       ImportColumnsWindow::tr("(not taken)")};
}

// A column's first values on one line each, cut where long, so that the window stays narrow.
QString shownValues(const QStringList &values) {
    QStringList lines;
    for (const QString &v : values) {
        // Line breaks inside a value become single blanks here, so one value takes exactly one
        // line of the label.
        QString line = v.simplified();
        if (line.size() > 40)
            line = line.left(39) + QChar(0x2026);
        // A value of 40 characters stays whole; one of 41 becomes its first 39 and an ellipsis, 40
        // in all. An empty or blank value still takes a line, as a dash, so the values after it
        // keep their places.
        lines << (line.isEmpty() ? QStringLiteral("\u2014") : line);
    }
    return lines.join(u'\n');
}

} // namespace

// Built afresh on each call from personFields, with the two entries that are no field at the end.
// A new entry needs its text at the same place in entryTexts().
QList<csv::ColumnChoice> ImportColumnsWindow::entryChoices() {
    QList<csv::ColumnChoice> choices;
    for (PersonField f : personFields)
        choices << csv::ColumnChoice::of(f);
    choices << csv::ColumnChoice::alias() << csv::ColumnChoice::notTaken();
    return choices;
}

ImportColumnsWindow::ImportColumnsWindow(const QString &path, const csv::UnnamedTable &table,
                                         QWidget *parent)
    : QWidget(parent)
    , m_path(path) {
    setupSecondaryWindow(this,
                         {"frmImportColumns", tr("Import Columns"), 2400, 2400, 7200, 5400, true});

    auto *intro =
        new QLabel(tr("The first line of %1 names no contact field. Choose what each column holds.")
                       .arg(quoted(QFileInfo(path).fileName())),
                   this);
    intro->setObjectName(QStringLiteral("lblColumnsIntro"));
    intro->setWordWrap(true);

    auto *grid = new QGridLayout;
    const QList<csv::ColumnChoice> entries = entryChoices();
    const QStringList texts = entryTexts();
    // One row for each column of the table; the boxes join m_columns in the same order, so entry 0
    // of choices() belongs to the first column, shown as "Column 1".
    for (qsizetype c = 0; c < table.firstValues.size(); ++c) {
        const int row = static_cast<int>(c);
        const QString number = QString::number(c + 1);
        auto *heading = new QLabel(tr("Column %1").arg(c + 1), this);
        heading->setObjectName(QStringLiteral("lblColumn") + number);
        auto *values = new QLabel(shownValues(table.firstValues.at(c)), this);
        values->setObjectName(QStringLiteral("lblColumnValues") + number);
        // The values come from the imported table, so one such as "<b>" must appear as written and
        // not be taken as markup.
        values->setTextFormat(Qt::PlainText);
        auto *box = new QComboBox(this);
        box->setObjectName(QStringLiteral("cmbColumn") + number);
        box->addItems(texts);
        // The guess may be shorter than the table: with three columns and two guesses, the third
        // box starts on "(not taken)".
        const csv::ColumnChoice guess =
            c < table.guess.size() ? table.guess.at(c) : csv::ColumnChoice::notTaken();
        // A guess that is not among the entries gives -1, which leaves the box without a
        // selection; choices() reads that as not taken.
        box->setCurrentIndex(static_cast<int>(entries.indexOf(guess)));
        box->setAccessibleName(heading->text());
        box->setAccessibleDescription(values->text());
        heading->setBuddy(box);
        grid->addWidget(heading, row, 0, Qt::AlignTop);
        grid->addWidget(values, row, 1, Qt::AlignTop);
        grid->addWidget(box, row, 2, Qt::AlignTop);
        m_columns << box;
    }
    grid->setColumnStretch(1, 1);
    // Made without a parent, as the scroll area takes ownership in setWidget(). Adding the grid to
    // this widget's layout also moves the labels and boxes from the window to it, so they scroll
    // together.
    auto *columns = new QWidget;
    auto *columnsLayout = new QVBoxLayout(columns);
    columnsLayout->addLayout(grid);
    // Takes up the spare height, so that a few rows stay together at the top.
    columnsLayout->addStretch(1);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrColumns"));
    scroll->setWidgetResizable(true);
    scroll->setWidget(columns);
    scroll->setFrameShape(QFrame::NoFrame);
    // The focus goes to the columns' drop-downs, which the area scrolls into view, not to the
    // area itself: the window opens on the first column.
    scroll->setFocusPolicy(Qt::NoFocus);

    m_firstLine = new QCheckBox(tr("The first line names the columns"), this);
    m_firstLine->setObjectName(QStringLiteral("chkFirstLine"));

    auto *import = new QPushButton(tr("Import"), this);
    import->setObjectName(QStringLiteral("cmdImportColumns"));
    import->setAutoDefault(false);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancelColumns"));
    cancel->setAutoDefault(false);
    // Hiding sends no close event, so closeEvent() does not add a cancelled() to an import. The
    // boxes keep their state while hidden, so the choices can still be read after it.
    connect(import, &QPushButton::clicked, this, [this] {
        hide();
        Q_EMIT importChosen(m_path, choices(), firstLineNamesColumns());
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        hide();
        Q_EMIT cancelled();
    });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(import);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    const int margin = twips::toPixels(120);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(intro);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_firstLine);
    layout->addLayout(buttons);
}

QList<csv::ColumnChoice> ImportColumnsWindow::choices() const {
    const QList<csv::ColumnChoice> entries = entryChoices();
    QList<csv::ColumnChoice> chosen;
    // An index of -1, a box with nothing selected, falls back to not taken, so the result has one
    // entry for each box.
    for (const QComboBox *box : m_columns)
        chosen << entries.value(box->currentIndex(), csv::ColumnChoice::notTaken());
    return chosen;
}

bool ImportColumnsWindow::firstLineNamesColumns() const {
    return m_firstLine->isChecked();
}

// Reached by the close box or a call of close(), not by the two buttons, which only hide the
// window and emit their own signals.
void ImportColumnsWindow::closeEvent(QCloseEvent *event) {
    QWidget::closeEvent(event);
    Q_EMIT cancelled();
}
