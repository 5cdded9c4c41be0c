// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/duplicates/mergewindow.h"

#include "lists/duplicates.h"
#include "storage/messagetext.h"
#include "ui/common/twips.h"
#include "ui/common/windowlook.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <tuple>

namespace {

// The labels of the eight fields as the main window shows them.
constexpr std::array<const char *, personFieldCount> fieldCaptions = {
    QT_TRANSLATE_NOOP("Main", "Name"),        QT_TRANSLATE_NOOP("Main", "Nickname"),
    QT_TRANSLATE_NOOP("Main", "Height"),      QT_TRANSLATE_NOOP("Main", "Age"),
    QT_TRANSLATE_NOOP("Main", "Phone #"),     QT_TRANSLATE_NOOP("Main", "Email"),
    QT_TRANSLATE_NOOP("Main", "Description"), QT_TRANSLATE_NOOP("Main", "Location")};
// Untranslated, for object names, which stay the same in every language while the captions above
// are translated. Indexed by PersonField like fieldCaptions, so both must keep that enum's order;
// a list with too few entries still compiles and ends in null pointers.
constexpr std::array<const char *, personFieldCount> fieldKeys = {
    "Name", "Nickname", "Height", "Age", "Phone", "Email", "Description", "Location"};

// Makes a label for a person's own text. Left to itself a QLabel guesses the format and would
// render a text that looks like HTML, so plain text is set. The minimum width keeps a wrapping
// column from being squeezed to a few letters.
QLabel *textLabel(QWidget *parent, const QString &name) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(twips::toPixels(2400));
    return label;
}

QString aliasesText(const QStringList &aliases) {
    return aliases.join(QStringLiteral(", "));
}

// Skips empty aliases and keeps the order of the rest, so that the joined text has no stray
// commas: "", "Annie", "", "Lee" is shown as "Annie, Lee".
QStringList aliasesOf(const PersonRecord &person) {
    QStringList out;
    for (const QString &alias : person.aliases)
        if (!alias.isEmpty())
            out << alias;
    return out;
}

} // namespace

QString MergeWindow::fieldKey(PersonField field) {
    return QLatin1String(fieldKeys[static_cast<std::size_t>(field)]);
}

// Builds the widgets without any person in them; showPeople has to fill them before the window is
// of use. The grid holds the headings in row 0, the fields in rows 1 to 8 and the aliases in row
// 9; its columns are captions, first person, second person and merged person.
MergeWindow::MergeWindow(QWidget *parent)
    : QWidget(parent) {
    setupSecondaryWindow(this,
                         {"frmMerge", QCoreApplication::translate("MergeWindow", "Merge People"),
                          2400, 2100, 9600, 5400, true});
    setAccessibleDescription(QCoreApplication::translate(
        "MergeWindow", "Two people side by side, field by field, and the one person they become"));

    auto *grid = new QGridLayout;
    m_lblFirst = new QLabel(this);
    m_lblFirst->setObjectName(QStringLiteral("lblFirst"));
    m_lblSecond = new QLabel(this);
    m_lblSecond->setObjectName(QStringLiteral("lblSecond"));
    auto *mergedHeading = new QLabel(QCoreApplication::translate("MergeWindow", "Merged"), this);
    mergedHeading->setObjectName(QStringLiteral("lblMerged"));
    QFont bold = font();
    bold.setBold(true);
    for (QLabel *heading : {m_lblFirst, m_lblSecond, mergedHeading})
        heading->setFont(bold);
    m_lblFirst->setAccessibleDescription(
        QCoreApplication::translate("MergeWindow", "Heading of the first person's column"));
    m_lblSecond->setAccessibleDescription(
        QCoreApplication::translate("MergeWindow", "Heading of the second person's column"));
    mergedHeading->setAccessibleDescription(QCoreApplication::translate(
        "MergeWindow", "Heading of the column of what the merged person will hold"));
    grid->addWidget(m_lblFirst, 0, 1);
    grid->addWidget(m_lblSecond, 0, 2);
    grid->addWidget(mergedHeading, 0, 3);

    for (const PersonField field : personFields) {
        const std::size_t i = static_cast<std::size_t>(field);
        const int row = static_cast<int>(i) + 1;
        const QString key = fieldKey(field);
        FieldRow &r = m_rows[i];
        auto *caption = new QLabel(QCoreApplication::translate("Main", fieldCaptions[i]), this);
        caption->setObjectName(QStringLiteral("lblField") + key);
        caption->setAccessibleDescription(
            QCoreApplication::translate("MergeWindow", "Heading of the row"));
        grid->addWidget(caption, row, 0, Qt::AlignTop);
        // Each side's text as a label, or as a choice where both hold different texts.
        r.firstText = textLabel(this, QStringLiteral("lblFirst") + key);
        r.secondText = textLabel(this, QStringLiteral("lblSecond") + key);
        r.optFirst = new QRadioButton(this);
        r.optFirst->setObjectName(QStringLiteral("optFirst") + key);
        r.optSecond = new QRadioButton(this);
        r.optSecond->setObjectName(QStringLiteral("optSecond") + key);
        // The two choices exclude each other by hand: in a group of auto-exclusive buttons
        // the keyboard's Tab reaches only the checked one.
        for (QRadioButton *option : {r.optFirst, r.optSecond})
            option->setAutoExclusive(false);
        // Button and text are separate widgets because a QRadioButton does not wrap its text. A
        // hidden button takes no room in the layout, so where there is nothing to choose the text
        // starts at the cell's edge.
        auto *firstCell = new QHBoxLayout;
        firstCell->addWidget(r.optFirst, 0, Qt::AlignTop);
        firstCell->addWidget(r.firstText, 1);
        auto *secondCell = new QHBoxLayout;
        secondCell->addWidget(r.optSecond, 0, Qt::AlignTop);
        secondCell->addWidget(r.secondText, 1);
        grid->addLayout(firstCell, row, 1);
        grid->addLayout(secondCell, row, 2);
        r.merged = textLabel(this, QStringLiteral("lblMerged") + key);
        grid->addWidget(r.merged, row, 3);
        const QString lower = caption->text().toLower();
        r.optFirst->setAccessibleName(
            QCoreApplication::translate("MergeWindow", "The first's %1").arg(lower));
        r.optFirst->setAccessibleDescription(
            QCoreApplication::translate("MergeWindow", "Keeps the first person's %1").arg(lower));
        r.optSecond->setAccessibleName(
            QCoreApplication::translate("MergeWindow", "The second's %1").arg(lower));
        r.optSecond->setAccessibleDescription(
            QCoreApplication::translate("MergeWindow", "Takes the second person's %1").arg(lower));
        r.firstText->setAccessibleDescription(
            QCoreApplication::translate("MergeWindow", "The first person's %1").arg(lower));
        r.secondText->setAccessibleDescription(
            QCoreApplication::translate("MergeWindow", "The second person's %1").arg(lower));
        r.merged->setAccessibleDescription(
            QCoreApplication::translate("MergeWindow", "The %1 the merged person will hold")
                .arg(lower));
        for (auto [option, other] :
             {std::pair{r.optFirst, r.optSecond}, std::pair{r.optSecond, r.optFirst}}) {
            // Clicking the second while the first is chosen unchecks the first, whose own handler
            // then finds the second checked and leaves both alone. Clicking the chosen one again
            // unchecks it, which auto-exclusion would have prevented, so it is checked again at
            // once. setChecked() runs the nested handler before it returns, so one click can build
            // the preview twice.
            connect(option, &QRadioButton::toggled, this, [this, option, other](bool checked) {
                if (checked)
                    other->setChecked(false);
                else if (!other->isChecked())
                    option->setChecked(true); // one of the two stays chosen
                // Comes last, when exactly one of the two is checked again, as choices() looks
                // only at the second button.
                showMerged();
            });
        }
    }
    const int aliasRow = personFieldCount + 1;
    auto *aliasCaption = new QLabel(QCoreApplication::translate("MergeWindow", "Aliases"), this);
    aliasCaption->setObjectName(QStringLiteral("lblFieldAliases"));
    aliasCaption->setAccessibleDescription(
        QCoreApplication::translate("MergeWindow", "Heading of the row"));
    grid->addWidget(aliasCaption, aliasRow, 0, Qt::AlignTop);
    m_firstAliases = textLabel(this, QStringLiteral("lblFirstAliases"));
    m_secondAliases = textLabel(this, QStringLiteral("lblSecondAliases"));
    m_mergedAliases = textLabel(this, QStringLiteral("lblMergedAliases"));
    m_firstAliases->setAccessibleDescription(
        QCoreApplication::translate("MergeWindow", "The first person's aliases"));
    m_secondAliases->setAccessibleDescription(
        QCoreApplication::translate("MergeWindow", "The second person's aliases"));
    m_mergedAliases->setAccessibleDescription(QCoreApplication::translate(
        "MergeWindow", "The aliases the merged person will hold, in their slots' order"));
    grid->addWidget(m_firstAliases, aliasRow, 1);
    grid->addWidget(m_secondAliases, aliasRow, 2);
    grid->addWidget(m_mergedAliases, aliasRow, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);

    // Why the two can no longer be merged, when they cannot.
    m_lblNote = new QLabel(this);
    m_lblNote->setObjectName(QStringLiteral("lblNote"));
    m_lblNote->setWordWrap(true);
    m_lblNote->setTextFormat(Qt::PlainText);
    m_lblNote->setVisible(false);
    m_lblNote->setAccessibleDescription(
        QCoreApplication::translate("MergeWindow", "Why these two cannot be merged now"));

    auto *ok = new QPushButton(QCoreApplication::translate("MergeWindow", "Merge"), this);
    m_cmdMergeOk = ok;
    ok->setObjectName(QStringLiteral("cmdMergeOk"));
    ok->setAutoDefault(false);
    ok->setAccessibleDescription(QCoreApplication::translate(
        "MergeWindow",
        "Makes one person of the two in the first one's slot and empties the other slot"));
    auto *cancel = new QPushButton(QCoreApplication::translate("MergeWindow", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAutoDefault(false);
    cancel->setAccessibleDescription(
        QCoreApplication::translate("MergeWindow", "Closes this window without merging"));
    connect(ok, &QPushButton::clicked, this, [this] {
        // Copies: the merge's own change of the list shows the list here anew.
        const PersonRecord first = m_first;
        const PersonRecord second = m_second;
        Q_EMIT mergeChosen(m_listPath, m_firstSlot, m_secondSlot, first, second, choices());
    });
    // Hidden and not closed, since closing would destroy the window (WA_DeleteOnClose).
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    const int margin = twips::toPixels(120);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addWidget(m_lblNote);
    layout->addLayout(buttons);
}

// Starts on a new pair, with the first person's text chosen in each field. The order counts:
// m_mergeable is set ahead of showSides, which shows radio buttons only when it is true, and
// setMergeable comes last, because showSides leaves the preview as it was.
void MergeWindow::showPeople(const QString &listPath, int firstSlot, const PersonRecord &first,
                             int secondSlot, const PersonRecord &second) {
    m_listPath = listPath;
    m_firstSlot = firstSlot;
    m_secondSlot = secondSlot;
    // Kept apart from m_first and m_second, which each showList replaces. These stay the names
    // shown at the start, so when a slot is renamed and later gets its old name back, the two can
    // be merged again.
    m_firstName = first.name;
    m_secondName = second.name;
    m_listOnShow = true;
    m_lblFirst->setText(
        QCoreApplication::translate("MergeWindow", "Slot %1 (kept)").arg(firstSlot));
    m_lblSecond->setText(
        QCoreApplication::translate("MergeWindow", "Slot %1 (emptied)").arg(secondSlot));
    m_mergeable = true;
    showSides(first, second, false);
    setMergeable(QString());
}

// Compares the folded names, so a change that folding evens out does not stop the merge. An empty
// name means no person and never matches, not even an empty `shownName`.
bool MergeWindow::samePerson(const PersonRecord &now, const QString &shownName) {
    return !now.name.isEmpty() &&
           duplicates::foldedText(now.name) == duplicates::foldedText(shownName);
}

// Checks by name that both slots still hold the people shown at the start, then shows what the
// slots hold now. That is done even when the check fails, so the sides match the list while the
// note tells why no merge is possible.
void MergeWindow::showList(const ListDocument &document) {
    m_listOnShow = true;
    const PersonRecord &first = document.person(m_firstSlot);
    const PersonRecord &second = document.person(m_secondSlot);
    QString why;
    for (const auto &[slot, now, shownName] : {std::tuple{m_firstSlot, &first, m_firstName},
                                               std::tuple{m_secondSlot, &second, m_secondName}}) {
        // Only the first slot that fails is reported: with slot 1 emptied and slot 4 renamed, the
        // note speaks of slot 1 alone.
        if (!why.isEmpty() || samePerson(*now, shownName))
            continue;
        // The number goes in first and the texts together in one arg() call, which fills its
        // places in a single pass: a name that contains "%3" is shown as it is.
        why = now->name.isEmpty()
                  ? QCoreApplication::translate(
                        "MergeWindow", "Slot %1 of %2 holds no person any more, so %3 cannot "
                                       "be merged.")
                        .arg(slot)
                        .arg(shownPath(m_listPath), quoted(shownName))
                  : QCoreApplication::translate(
                        "MergeWindow", "Slot %1 of %2 holds %3 now, no longer %4, so the two "
                                       "cannot be merged.")
                        .arg(slot)
                        .arg(shownPath(m_listPath), quoted(now->name), quoted(shownName));
    }
    m_mergeable = why.isEmpty();
    showSides(first, second, true);
    setMergeable(why);
}

// Leaves both records, their texts and the checked buttons in place, so a later showList can still
// tell which fields are unchanged and keep their choices.
void MergeWindow::showUnreadable(const QString &why) {
    m_mergeable = false;
    setMergeable(QCoreApplication::translate(
                     "MergeWindow", "%1 cannot be read now, so the two cannot be merged: %2")
                     .arg(shownPath(m_listPath), why));
}

// Unlike showUnreadable, this also clears m_listOnShow, which showPeople and showList set again.
// m_listPath stays that of the two people and fills both places of %2 in the note.
void MergeWindow::showAnotherList(const QString &loadedPath) {
    m_listOnShow = false;
    m_mergeable = false;
    setMergeable(QCoreApplication::translate("MergeWindow",
                                             "%1 was loaded, so these two people of %2 "
                                             "cannot be merged; load %2 again to merge them.")
                     .arg(shownPath(loadedPath), shownPath(m_listPath)));
}

// Fills both sides and sets the radio buttons, but not the note or the merged column: the callers
// go on to setMergeable for those. With `keepChoices` a field stays on the second person only if
// neither side's text changed. If the second's Age "41" was chosen, it stays chosen while both
// ages are as before; once either is edited, the field goes back to the first.
void MergeWindow::showSides(const PersonRecord &first, const PersonRecord &second,
                            bool keepChoices) {
    for (const PersonField field : personFields) {
        FieldRow &r = m_rows[static_cast<std::size_t>(field)];
        const bool unchanged = m_first.field(field) == first.field(field) &&
                               m_second.field(field) == second.field(field);
        const bool takeSecond = keepChoices && unchanged && r.optSecond->isChecked();
        r.firstText->setText(first.field(field));
        r.secondText->setText(second.field(field));
        const bool choice = m_mergeable && personmerge::differs(first, second, field);
        r.optFirst->setVisible(choice);
        r.optSecond->setVisible(choice);
        // Without the blockers each change would run the toggled handler, and with it showMerged,
        // while later rows and m_first and m_second still hold what was shown before.
        const QSignalBlocker blockFirst(r.optFirst);
        const QSignalBlocker blockSecond(r.optSecond);
        r.optFirst->setChecked(!takeSecond);
        r.optSecond->setChecked(takeSecond);
    }
    // Replaced only after the loop, which compares the new texts with these.
    m_first = first;
    m_second = second;
    m_firstAliases->setText(aliasesText(aliasesOf(first)));
    m_secondAliases->setText(aliasesText(aliasesOf(second)));
}

// An empty `whyNot` means the two can be merged; the note, the button and the merged column follow
// from it. Radio buttons are only hidden here, not shown, so becoming mergeable again takes a
// showSides first, with m_mergeable already true.
void MergeWindow::setMergeable(const QString &whyNot) {
    m_mergeable = whyNot.isEmpty();
    m_lblNote->setText(whyNot);
    m_lblNote->setAccessibleName(whyNot);
    m_lblNote->setVisible(!whyNot.isEmpty());
    m_cmdMergeOk->setEnabled(m_mergeable);
    if (!m_mergeable)
        for (FieldRow &r : m_rows) {
            r.optFirst->setVisible(false);
            r.optSecond->setVisible(false);
        }
    showMerged();
}

// A screen reader gets the accessible name in place of the label's text, so the name has to carry
// the text too and be renewed when a text changes; showMerged calls this on both its paths. An
// empty nickname becomes "First's nickname: empty".
void MergeWindow::nameTexts() {
    auto name = [](QLabel *label, const QString &what) {
        label->setAccessibleName(QStringLiteral("%1: %2").arg(
            what, label->text().isEmpty() ? QStringLiteral("empty") : label->text()));
    };
    for (const PersonField field : personFields) {
        const FieldRow &r = m_rows[static_cast<std::size_t>(field)];
        const QString caption =
            QCoreApplication::translate("Main", fieldCaptions[static_cast<std::size_t>(field)]);
        name(r.firstText,
             QCoreApplication::translate("MergeWindow", "First's %1").arg(caption.toLower()));
        name(r.secondText,
             QCoreApplication::translate("MergeWindow", "Second's %1").arg(caption.toLower()));
        name(r.merged,
             QCoreApplication::translate("MergeWindow", "Merged %1").arg(caption.toLower()));
    }
    name(m_firstAliases, QCoreApplication::translate("MergeWindow", "First's aliases"));
    name(m_secondAliases, QCoreApplication::translate("MergeWindow", "Second's aliases"));
    name(m_mergedAliases, QCoreApplication::translate("MergeWindow", "Merged aliases"));
}

// Reads only the second button: showSides and the toggled handler keep one of the two checked, so
// an unchecked second means the first. Fields whose buttons are hidden are read in the same way,
// as hiding keeps the checked state.
personmerge::Choices MergeWindow::choices() const {
    personmerge::Choices out = personmerge::firstEverywhere;
    for (const PersonField field : personFields) {
        const std::size_t i = static_cast<std::size_t>(field);
        out[i] =
            m_rows[i].optSecond->isChecked() ? personmerge::Side::Second : personmerge::Side::First;
    }
    return out;
}

// Builds the merged column from the records last shown and the current choices, without changing
// either record. When no merge is possible the column is emptied, so that it does not promise a
// result that cannot be had.
void MergeWindow::showMerged() {
    if (!m_mergeable) {
        for (FieldRow &r : m_rows)
            r.merged->clear();
        m_mergedAliases->clear();
        nameTexts();
        return;
    }
    const personmerge::Preview merged = personmerge::preview(m_first, m_second, choices());
    for (const PersonField field : personFields)
        m_rows[static_cast<std::size_t>(field)].merged->setText(merged.person.field(field));
    // The preview can hold more aliases than a person may; all of them are then listed, with their
    // number. Exactly maxAliases still gives the plain list.
    m_mergedAliases->setText(merged.aliases.size() > maxAliases
                                 ? QCoreApplication::translate(
                                       "MergeWindow", "%1 (%2 aliases: more than a person holds)")
                                       .arg(aliasesText(merged.aliases))
                                       .arg(merged.aliases.size())
                                 : aliasesText(merged.aliases));
    nameTexts();
}
