// SPDX-License-Identifier: GPL-3.0-or-later
// The person and alias commands of the main window: picking a person, File > Save, Add and
// Delete of names and aliases, and the two Rename windows. The list commands read, change and
// write the list named by txtList (lists/listcommands); here are the screen's steps around
// them, in the order in which the user sees them: where a command changes the screen before it
// writes, that change stays when the write fails. Every failure is told in the status bar.

#include "lists/currentformlist.h"
#include "lists/listcommands.h"
#include "lists/personops.h"
#include "storage/countedtext.h"
#include "storage/listfile.h"
#include "storage/messagetext.h"
#include "ui/common/failuretext.h"
#include "ui/common/windowlook.h"
#include "ui/main/mainwindow.h"
#include "ui/main/renamewindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace {

// Whether `text` can be stored; when not, the reason in `notDone` ("Not saved. %1").
Status checkStorable(const QString &text, const QString &what, const QString &notDone) {
    // The reason already names the box or text through `what`, and `notDone` is only wrapped
    // around it, so a caller can hand the failure to tell() unchanged.
    if (const Status checked = checkStorableText(text, what); !checked)
        return Failure{notDone.arg(checked.error())};
    return Status::success();
}

// How many people of the list are named `name`.
int peopleNamed(const ListDocument &document, const QString &name) {
    // An empty name matches the slots without a name, so addName deals with an empty name before
    // it asks for this count.
    return static_cast<int>(personops::matchingSlots(document, name).size());
}

} // namespace

// Tells why a list command stopped, in `notDone` ("Not saved. %1"); false when it did not stop. A
// command that wrote records its step in the history either way.
bool Main::commandStopped(const listcommands::Report &report, const QString &notDone) {
    // Comes before the test below so that a stopped command, too, passes its report on to the
    // history, the Undo and Redo items and the open windows.
    recordStep(report);
    // A written list does not mean that the command found what it looked for: with no matching
    // person it can still get past this point. Callers therefore look at the slot or the count
    // afterwards to choose their message.
    if (report.written())
        return false;
    tell(notDone.arg(failureText(report.failure)));
    return true;
}

// --- Picking a person and File > Save ---

void Main::selectPerson() {
    // A successful pick tells nothing, so without this the message of the previous command would
    // stay in the status bar as if it belonged to this one.
    clearReport();
    if (const Status shown = showChosenPerson(); !shown)
        tell(shown.error());
}

// Goes from the file to the screen in a fixed order: read, colours, aliases, fields. Each failure
// returns at its own step and undoes nothing, so what the earlier steps put on the screen stays.
Status Main::showChosenPerson() {
    const QString name = currentName();
    // The list is read from its file on each pick, as the window keeps no copy of it. When the
    // reading fails, nothing on the screen has been touched yet.
    const Result<ListDocument> document = readCurrentFormList(listPath());
    if (!document)
        return Failure{QCoreApplication::translate("Main", "Cannot show %1. %2")
                           .arg(quoted(name), failureText(document.failure()))};
    // Done before the aliases are cleared: colours that cannot be shown leave the alias box and
    // the fields of the person shown before.
    if (const Status applied = applyColourScheme(document->header); !applied)
        return Failure{QCoreApplication::translate("Main", "Cannot show the colours of %1: %2")
                           .arg(shownPath(listPath()), applied.error())};
    // showPerson appends aliases and never removes any, so the previous person's must go before
    // the loop.
    m_cmbAlias->clear();
    m_cmbAlias->setEditText(QString());
    // With several slots of the name, the fields of the last one stay and the aliases of all
    // are listed; with none, the text boxes keep what they showed.
    const QList<int> slots = personops::matchingSlots(*document, name);
    // For slots 3 and 8 of the same name, slot 8 overwrites the fields of slot 3, while its
    // aliases are listed after those of slot 3. `false` leaves the name box alone, since it
    // already holds the name that was looked up.
    for (int slot : slots)
        showPerson(document->person(slot), false);
    // Tested only now, so an unknown name still gets the list's colours and an emptied alias box
    // along with its message.
    if (slots.isEmpty())
        return Failure{QCoreApplication::translate("Main", "No person is named %1 in %2.")
                           .arg(quoted(name), shownPath(listPath()))};
    return Status::success();
}

// Stores the seven boxes into the slots named in cmbName, together with the colours on show. The
// boxes are checked first, so a refused text means that the list was neither read nor changed.
void Main::save() {
    clearReport();
    const QString notDone = tr("Not saved. %1");
    // The boxes in the order of the person's fields, named as their labels name them.
    const std::array<QLineEdit *, 7> boxes = fieldBoxes();
    // Must run parallel to fieldBoxes(): Height stands before Age and Description before Location,
    // unlike the order of the members in the header. A label moved on its own would name the wrong
    // box in a refusal. The macro only marks the texts for translation; tr() in the loop looks
    // them up.
    static constexpr std::array<const char *, 7> labels = {
        QT_TRANSLATE_NOOP("Main", "Nickname"), QT_TRANSLATE_NOOP("Main", "Height"),
        QT_TRANSLATE_NOOP("Main", "Age"),      QT_TRANSLATE_NOOP("Main", "Phone #"),
        QT_TRANSLATE_NOOP("Main", "Email"),    QT_TRANSLATE_NOOP("Main", "Description"),
        QT_TRANSLATE_NOOP("Main", "Location")};
    personops::PersonFields fields;
    // Stops at the first box that cannot be stored, so one message names one box: for i = 1 it
    // speaks of "The Height box". Later boxes are not looked at until that one is corrected.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        fields[i] = boxes[i]->text();
        const QString what = QCoreApplication::translate("Main", "The %1 box").arg(tr(labels[i]));
        if (const Status storable = checkStorable(fields[i], what, notDone); !storable) {
            tell(storable.error());
            return;
        }
    }
    const QString name = currentName();
    // The colours on show go along, which is how a pick made in Edit Colors, until then on screen
    // only, gets into the file.
    const listcommands::SaveOutcome saved =
        listcommands::saveFields(m_commands, listPath(), name, fields, shownColourScheme());
    if (commandStopped(saved.report, notDone))
        return;

    // Past this point the list was written, and `stored` tells how many slots took the fields.
    // Zero still means that the colours were saved, hence the two last messages. The empty name is
    // asked about first, because its count is one of nameless slots and not of people.
    const QString path = shownPath(listPath());
    if (saved.stored > 0 && name.isEmpty())
        tell(countedText("Main",
                         "Saved the boxes into the %n slots without a name in %1 (Name is empty).",
                         nullptr, saved.stored)
                 .arg(path),
             saved.report);
    else if (saved.stored > 1)
        tell(QCoreApplication::translate("Main", "Saved the %1 people named %2 in %3.")
                 .arg(QString::number(saved.stored), quoted(name), path),
             saved.report);
    else if (saved.stored == 1)
        tell(QCoreApplication::translate("Main", "Saved %1.").arg(path), saved.report);
    else if (name.isEmpty())
        tell(QCoreApplication::translate(
                 "Main", "Saved the colours in %1; Name is empty and every person has a "
                         "name, so the fields were not stored.")
                 .arg(path),
             saved.report);
    else
        tell(QCoreApplication::translate(
                 "Main", "Saved the colours in %1; no person is named %2, so the fields "
                         "were not stored.")
                 .arg(path, quoted(name)),
             saved.report);
}

// --- Add and Delete Name ---

void Main::addName() {
    // Puts the name into a free slot even when someone already has it; a duplicate is told, not
    // refused.
    clearReport();
    const QString notDone = tr("Not added. %1");
    const QString name = currentName();
    if (const Status storable =
            checkStorable(name, QCoreApplication::translate("Main", "The name"), notDone);
        !storable) {
        tell(storable.error());
        return;
    }
    // A slot of 0 means that the list had no free one. The outcome also carries the stage reached,
    // which separates a list that could not be read from one that could not be written, and the
    // document as changed.
    const listcommands::SlotOutcome added = listcommands::addName(m_commands, listPath(), name);
    // The new person starts with empty fields, and so do the text boxes, before the write.
    if (added.report.stage != listcommands::Report::Stage::NotRead && added.slot != 0)
        emptyFieldBoxes();
    // Returns after the field boxes were emptied but before cmbName is refilled, so a failed write
    // leaves the typed name in place for another try.
    if (commandStopped(added.report, notDone))
        return;
    // This empties the text of cmbName, so from here on only `name` still holds what was typed.
    refillNameList(added.document);

    // The full list comes first, as nothing was added then whatever the name is. With one Ann in
    // the list, adding another gives a count of 2 and the message that there are now 2 people of
    // that name.
    const QString path = shownPath(listPath());
    if (added.slot == 0)
        tell(QCoreApplication::translate("Main", "Not added: %1 is full (%2 people).")
                 .arg(path, QString::number(maxPeople)));
    else if (name.isEmpty())
        tell(QCoreApplication::translate(
                 "Main", "No one was added: Name is empty (the details of a slot "
                         "without a name in %1 were cleared). Type a name, then press "
                         "Add.")
                 .arg(path));
    else if (const int people = peopleNamed(added.document, name); people > 1)
        tell(countedText("Main", "Added %1 to %2; there are now %n people named %1.", nullptr,
                         people)
                 .arg(quoted(name), path),
             added.report);
    else
        tell(tr("Added %1 to %2.").arg(quoted(name), path), added.report);
}

// Deletes by name and not by slot, so people who share the name go together and `count` tells how
// many. The method does not empty the field and alias boxes, which go on showing what they held.
void Main::deleteName() {
    clearReport();
    const QString notDone = tr("Not deleted. %1");
    const QString name = currentName();
    const listcommands::CountOutcome deleted =
        listcommands::deleteName(m_commands, listPath(), name);
    if (commandStopped(deleted.report, notDone))
        return;
    // Leaves the name box empty, so the messages below use the name read at the start.
    refillNameList(deleted.document);

    // In the last message the count is filled in by itself and the name and path together in one
    // call. Filling those two one after the other would let a name that contains "%3" swallow the
    // path.
    const QString path = shownPath(listPath());
    if (deleted.count == 0)
        tell(
            QCoreApplication::translate("Main", "No person is named %1 in %2; nothing was deleted.")
                .arg(quoted(name), path));
    else if (name.isEmpty())
        tell(countedText("Main", "Cleared the %n slots without a name in %1 (Name is empty).",
                         nullptr, deleted.count)
                 .arg(path),
             deleted.report);
    else if (deleted.count == 1)
        tell(QCoreApplication::translate("Main", "Deleted %1 from %2.").arg(quoted(name), path),
             deleted.report);
    else
        tell(QCoreApplication::translate("Main", "Deleted the %1 people named %2 from %3.")
                 .arg(deleted.count)
                 .arg(quoted(name), path),
             deleted.report);
}

// --- Add and Delete Alias ---

void Main::addAlias() {
    // Only the alias is checked for storing; the name merely serves to find the person and is not
    // written.
    clearReport();
    const QString notDone = tr("Not added. %1");
    const QString name = currentName();
    const QString alias = currentAlias();
    if (const Status storable =
            checkStorable(alias, QCoreApplication::translate("Main", "The alias"), notDone);
        !storable) {
        tell(storable.error());
        return;
    }
    const listcommands::AliasOutcome added =
        listcommands::addAlias(m_commands, listPath(), name, alias);
    if (commandStopped(added.report, notDone))
        return;
    // Emptied only after the write, unlike in deleteAlias: when the write fails, the typed alias
    // is still in the box.
    m_cmbAlias->clear();
    m_cmbAlias->setEditText(QString());
    const QString path = shownPath(listPath());
    // The alias is already in the file here, so the message has to say that the list was written.
    // The early return leaves the alias list empty.
    if (const Status applied = applyColourScheme(added.document.header); !applied) {
        tell(QCoreApplication::translate("Main",
                                         "%1 was written, but its colours cannot be shown: %2")
                 .arg(path, applied.error()));
        return;
    }
    refillAliasList(added.document);

    // A slot that was not found has two causes, told apart by looking for the person again: nobody
    // has the name, or the person has maxAliases aliases already. An empty alias can be given a
    // slot as well, so it is answered separately and not reported as added.
    if (!added.slot.found() && personops::matchingSlots(added.document, name).isEmpty())
        tell(QCoreApplication::translate("Main",
                                         "No person is named %1 in %2; the alias %3 was not added.")
                 .arg(quoted(name), path, quoted(alias)));
    else if (!added.slot.found())
        tell(QCoreApplication::translate("Main",
                                         "%1 has %2 aliases already; the alias %3 was not added.")
                 .arg(quoted(name), QString::number(maxAliases), quoted(alias)));
    else if (alias.isEmpty())
        tell(QCoreApplication::translate(
            "Main", "The alias box is empty: nothing was added. Type an alias, "
                    "then press Add."));
    else
        tell(QCoreApplication::translate("Main", "Added the alias %1 to %2 in %3.")
                 .arg(quoted(alias), quoted(name), path),
             added.report);
}

// Removes the alias from the people who share the name. An alias that does not occur is no
// failure: the command ends with a count of 0 and says so.
void Main::deleteAlias() {
    clearReport();
    const QString notDone = tr("Not deleted. %1");
    const QString name = currentName();
    const QString alias = currentAlias();
    const listcommands::CountOutcome deleted =
        listcommands::deleteAlias(m_commands, listPath(), name, alias);
    // The box is emptied before the write: a failed write leaves it empty.
    if (deleted.report.stage != listcommands::Report::Stage::NotRead) {
        m_cmbAlias->clear();
        m_cmbAlias->setEditText(QString());
    }
    // When the list could not even be read, the alias box still holds its text here.
    if (commandStopped(deleted.report, notDone))
        return;
    refillAliasList(deleted.document);

    const QString path = shownPath(listPath());
    // Counted in the changed document, which is as good as before the command because deleting an
    // alias changes no name. `count` only decides whether something was deleted; the number told
    // to the user is this one.
    const int people = static_cast<int>(personops::matchingSlots(deleted.document, name).size());
    if (deleted.count > 0 && name.isEmpty())
        tell(QCoreApplication::translate(
                 "Main", "Deleted the alias %1 from the slots without a name in %2 (Name "
                         "is empty).")
                 .arg(quoted(alias), path),
             deleted.report);
    else if (deleted.count > 0 && people > 1)
        tell(QCoreApplication::translate("Main",
                                         "Deleted the alias %1 of the %2 people named %3 in %4.")
                 .arg(quoted(alias), QString::number(people), quoted(name), path),
             deleted.report);
    else if (deleted.count > 0)
        tell(QCoreApplication::translate("Main", "Deleted the alias %1 of %2 in %3.")
                 .arg(quoted(alias), quoted(name), path),
             deleted.report);
    else if (alias.isEmpty())
        tell(QCoreApplication::translate("Main", "The alias box is empty: nothing was deleted."));
    else
        tell(QCoreApplication::translate("Main", "%1 has no alias %2 in %3; nothing was deleted.")
                 .arg(quoted(name), quoted(alias), path));
}

// --- The Rename windows ---

// Opens one of the two Rename windows: created with its prompt the first time, else shown as
// it was left. A refused text keeps the window open, to be corrected.
static void openRenameWindow(Main *main, QPointer<QWidget> &slot, RenameWindow::Kind kind,
                             const QString &current,
                             Main::AfterChange (Main::*rename)(const QString &)) {
    // The function given here runs only when the slot holds no window, so `current` fills the new
    // text of a fresh window and is ignored when an existing one is shown again.
    openWindow(slot, [&] {
        auto *window = new RenameWindow(kind, current, main);
        // Captured by value, because the handler runs long after this call has returned and its
        // parameters are gone. The member pointer lets one handler serve both kinds of window.
        QObject::connect(window, &RenameWindow::changeRequested, main,
                         [main, window, rename](const QString &text) {
                             // Hiding keeps the window object and its pointer, so the next opening
                             // finds it again; closing through its close box makes the next
                             // opening create a new one.
                             if ((main->*rename)(text) == Main::AfterChange::CloseWindow)
                                 window->hide();
                         });
        QObject::connect(window, &RenameWindow::cancelled, main, [main] {
            main->show();
            main->raise();
            main->activateWindow();
        });
        return window;
    });
}

// The two kinds have a pointer each, so both Rename windows can be open at once.
void Main::openRenameName() {
    openRenameWindow(this, m_renameName, RenameWindow::Kind::Name, currentName(),
                     &Main::renameName);
}

void Main::openRenameAlias() {
    openRenameWindow(this, m_renameAlias, RenameWindow::Kind::Alias, currentAlias(),
                     &Main::renameAlias);
}

// Asks for KeepWindowOpen only before the list is touched. Later failures close the window, since
// correcting the text would not help against a list that cannot be read or written.
Main::AfterChange Main::renameName(const QString &newName) {
    clearReport();
    const QString notDone = tr("Not renamed. %1");
    if (const Status storable =
            checkStorable(newName, QCoreApplication::translate("Main", "The new name"), notDone);
        !storable) {
        tell(storable.error());
        return AfterChange::KeepWindowOpen;
    }
    // Read when Change is pressed, not when the window was opened: if another person was picked
    // meanwhile, that one is renamed.
    const QString name = currentName();
    const listcommands::SlotOutcome renamed =
        listcommands::renameName(m_commands, listPath(), name, newName);
    // The name box takes the new name as soon as a slot does, before the write.
    if (renamed.report.stage != listcommands::Report::Stage::NotRead && renamed.slot != 0)
        m_cmbName->setEditText(newName);
    // A failed write returns with the new name already in the box, while the drop-down list still
    // holds the old names.
    if (commandStopped(renamed.report, notDone))
        return AfterChange::CloseWindow;
    // Refilling leaves the text of the box empty, which is why the new name is set once more after
    // it.
    refillNameList(renamed.document);
    m_cmbName->setEditText(newName);

    // A slot of 0 means that nobody was renamed. Otherwise the new name is counted: renaming Bob
    // to Ann in a list that has an Ann gives 2, and the message warns of the namesakes.
    const QString path = shownPath(listPath());
    if (renamed.slot == 0 && name.isEmpty())
        tell(QCoreApplication::translate(
                 "Main", "Name is empty and every person in %1 has a name; no one was renamed.")
                 .arg(path));
    else if (renamed.slot == 0)
        tell(QCoreApplication::translate("Main", "No person is named %1 in %2; no one was renamed.")
                 .arg(quoted(name), path));
    else if (const int people = peopleNamed(renamed.document, newName); people > 1)
        tell(countedText("Main", "Renamed %1 to %2 in %3; there are now %n people named %2.",
                         nullptr, people)
                 .arg(quoted(name), quoted(newName), path),
             renamed.report);
    else
        tell(tr("Renamed %1 to %2 in %3.").arg(quoted(name), quoted(newName), path),
             renamed.report);
    return AfterChange::CloseWindow;
}

// With an empty alias box this adds: the new text goes into an unused alias slot of the person.
// Otherwise it replaces the alias that the box names.
Main::AfterChange Main::renameAlias(const QString &newAlias) {
    clearReport();
    const QString notDone = tr("Not renamed. %1");
    if (const Status storable =
            checkStorable(newAlias, QCoreApplication::translate("Main", "The new alias"), notDone);
        !storable) {
        tell(storable.error());
        return AfterChange::KeepWindowOpen;
    }
    // Both are taken from the main window at the time of the Change, so they may differ from what
    // it showed when the Rename window opened.
    const QString name = currentName();
    const QString alias = currentAlias();
    const listcommands::AliasOutcome renamed =
        listcommands::renameAlias(m_commands, listPath(), name, alias, newAlias);
    // The alias box takes the new text as soon as an alias slot does, before the write.
    if (renamed.report.stage != listcommands::Report::Stage::NotRead && renamed.slot.found())
        m_cmbAlias->setEditText(newAlias);
    if (commandStopped(renamed.report, notDone))
        return AfterChange::CloseWindow;
    // Lists the aliases as they now are and empties the box, so the new alias has to be set after
    // it.
    refillAliasList(renamed.document);
    m_cmbAlias->setEditText(newAlias);

    // When no slot was found, the missing person is tested first, because the two messages after
    // it speak of someone who exists. An empty alias then means that there was no unused slot
    // left, and a filled one that the person does not have it.
    const QString path = shownPath(listPath());
    if (renamed.slot.found() && alias.isEmpty())
        tell(QCoreApplication::translate("Main", "Added the alias %1 to %2 in %3.")
                 .arg(quoted(newAlias), quoted(name), path),
             renamed.report);
    else if (renamed.slot.found())
        tell(QCoreApplication::translate("Main", "Renamed the alias %1 of %2 to %3 in %4.")
                 .arg(quoted(alias), quoted(name), quoted(newAlias), path),
             renamed.report);
    else if (personops::matchingSlots(renamed.document, name).isEmpty())
        tell(QCoreApplication::translate("Main",
                                         "No person is named %1 in %2; no alias was renamed.")
                 .arg(quoted(name), path));
    else if (alias.isEmpty())
        tell(QCoreApplication::translate("Main", "%1 has %2 aliases already; no alias was added.")
                 .arg(quoted(name), QString::number(maxAliases)));
    else
        tell(QCoreApplication::translate("Main", "%1 has no alias %2 in %3; no alias was renamed.")
                 .arg(quoted(name), quoted(alias), path));
    return AfterChange::CloseWindow;
}
