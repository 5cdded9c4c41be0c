// The person and alias commands of the main window: picking a person, File > Save, Add and
// Delete of names and aliases, and the two Rename windows. Each command reads the list named
// by txtList, changes its copy with the list logic, writes it back and refreshes the controls,
// in the order in which the user sees it; where a command changes the screen before it writes,
// that change stays when the write fails. Every failure is told in the status bar.

#include "lists/currentformlist.h"
#include "lists/personops.h"
#include "storage/listfile.h"
#include "storage/shownpath.h"
#include "ui/common/windowlook.h"
#include "ui/main/mainwindow.h"
#include "ui/main/renamewindow.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <optional>

namespace {

// A name or alias in a message, so that blanks around it can be seen.
QString quoted(const QString &text) {
    return QStringLiteral("\u201C%1\u201D").arg(text);
}

// Reads the current list in the current form. On failure tells why, after `notDone` ("Not
// saved."), and gives nothing.
std::optional<ListDocument> readCurrentList(Main &main, const QString &notDone) {
    Result<ListDocument> read = readCurrentFormList(main.listPath());
    if (!read) {
        main.reportFailure(notDone + QLatin1Char(' ') + read.error());
        return std::nullopt;
    }
    return std::move(*read);
}

// Whether `text` may be stored; if not, tells why after `notDone`.
bool storable(Main &main, const QString &text, const QString &what, const QString &notDone) {
    const Status checked = checkStorableText(text, what);
    if (!checked)
        main.reportFailure(notDone + QLatin1Char(' ') + checked.error());
    return checked.ok();
}

bool written(Main &main, const ListDocument &document, const QString &notDone) {
    const Status status = writeListFile(main.listPath(), document);
    if (!status)
        main.reportFailure(notDone + QLatin1Char(' ') + status.error());
    return status.ok();
}

} // namespace

// --- Picking a person and File > Save ---

void Main::selectPerson() {
    clearReport();
    const QString name = currentName();
    const std::optional<ListDocument> document =
        readCurrentList(*this, QStringLiteral("Cannot show %1.").arg(quoted(name)));
    if (!document)
        return;
    if (const Status applied = applyColourScheme(document->header); !applied) {
        reportFailure(QStringLiteral("Cannot show the colours of %1: %2")
                          .arg(shownPath(listPath()), applied.error()));
        return;
    }
    m_cmbAlias->clear();
    m_cmbAlias->clearEditText();
    // With several slots of the name, the fields of the last one stay and the aliases of all
    // are listed; with none, the text boxes keep what they showed.
    const QList<int> slots = personops::matchingSlots(*document, name);
    for (int slot : slots)
        showPerson(document->person(slot), false);
    if (slots.isEmpty())
        reportFailure(QStringLiteral("No person is named %1 in %2.")
                          .arg(quoted(name), shownPath(listPath())));
}

void Main::save() {
    clearReport();
    const QString notDone = QStringLiteral("Not saved.");
    const std::pair<QLineEdit *, const char *> boxes[] = {
        {m_txtNickname, "Nickname"}, {m_txtHeight, "Height"}, {m_txtAge, "Age"},
        {m_txtPhone, "Phone #"},     {m_txtEmail, "Email"},   {m_txtDescription, "Description"},
        {m_txtLocation, "Location"}};
    for (const auto &[box, label] : boxes) {
        if (!storable(*this, box->text(), QStringLiteral("The %1 box").arg(QLatin1String(label)),
                      notDone))
            return;
    }
    const personops::PersonFields fields{
        m_txtNickname->text(), m_txtHeight->text(),      m_txtAge->text(),     m_txtPhone->text(),
        m_txtEmail->text(),    m_txtDescription->text(), m_txtLocation->text()};
    const QString name = currentName();

    std::optional<ListDocument> document = readCurrentList(*this, notDone);
    if (!document)
        return;
    // The colour numbers on show, so that system colours stay system colours in the file.
    document->header.setScheme(shownColourScheme());
    const int stored = personops::storeFields(*document, name, fields);
    if (!written(*this, *document, notDone))
        return;

    if (stored > 0)
        reportDone(QStringLiteral("Saved %1.").arg(shownPath(listPath())));
    else if (name.isEmpty())
        reportDone(QStringLiteral("Saved the colours in %1; every slot has a name, so the fields "
                                  "were not stored.")
                       .arg(shownPath(listPath())));
    else
        reportDone(QStringLiteral("Saved the colours in %1; no person is named %2, so the fields "
                                  "were not stored.")
                       .arg(shownPath(listPath()), quoted(name)));
}

// --- Add and Delete Name ---

void Main::addName() {
    clearReport();
    const QString notDone = QStringLiteral("Not added.");
    const QString name = currentName();
    if (!storable(*this, name, QStringLiteral("The name"), notDone))
        return;
    std::optional<ListDocument> document = readCurrentList(*this, notDone);
    if (!document)
        return;
    const int slot = personops::addName(*document, name);
    // The new person starts with empty fields, and so do the text boxes, before the write.
    if (slot != 0) {
        for (QLineEdit *box : fieldBoxes())
            box->clear();
    }
    if (!written(*this, *document, notDone))
        return;
    refillNameList(*document);

    const QString path = shownPath(listPath());
    if (slot == 0)
        reportFailure(QStringLiteral("Not added: %1 is full (%2 people).")
                          .arg(path, QString::number(maxPeople)));
    else if (name.isEmpty())
        reportFailure(QStringLiteral("The name box is empty: slot %1 of %2 was emptied but stays "
                                     "free. Type a name, then press Add.")
                          .arg(slot)
                          .arg(path));
    else
        reportDone(QStringLiteral("Added %1 to %2.").arg(quoted(name), path));
}

void Main::deleteName() {
    clearReport();
    const QString notDone = QStringLiteral("Not deleted.");
    const QString name = currentName();
    std::optional<ListDocument> document = readCurrentList(*this, notDone);
    if (!document)
        return;
    const int cleared = personops::deleteName(*document, name);
    if (!written(*this, *document, notDone))
        return;
    refillNameList(*document);

    const QString path = shownPath(listPath());
    if (cleared == 0)
        reportFailure(QStringLiteral("No person is named %1 in %2; nothing was deleted.")
                          .arg(quoted(name), path));
    else if (name.isEmpty())
        reportDone(
            QStringLiteral("Cleared the %1 slots without a name in %2.").arg(cleared).arg(path));
    else if (cleared == 1)
        reportDone(QStringLiteral("Deleted %1 from %2.").arg(quoted(name), path));
    else
        reportDone(QStringLiteral("Deleted the %1 people named %2 from %3.")
                       .arg(cleared)
                       .arg(quoted(name), path));
}

// --- Add and Delete Alias ---

void Main::addAlias() {
    clearReport();
    const QString notDone = QStringLiteral("Not added.");
    const QString name = currentName();
    const QString alias = currentAlias();
    if (!storable(*this, alias, QStringLiteral("The alias"), notDone))
        return;
    std::optional<ListDocument> document = readCurrentList(*this, notDone);
    if (!document)
        return;
    const personops::AliasSlot target = personops::addAlias(*document, name, alias);
    if (!written(*this, *document, notDone))
        return;
    m_cmbAlias->clear();
    m_cmbAlias->clearEditText();
    const QString path = shownPath(listPath());
    if (const Status applied = applyColourScheme(document->header); !applied) {
        reportFailure(QStringLiteral("%1 was written, but its colours cannot be shown: %2")
                          .arg(path, applied.error()));
        return;
    }
    refillAliasList(*document);

    if (!target.found() && personops::matchingSlots(*document, name).isEmpty())
        reportFailure(QStringLiteral("No person is named %1 in %2; the alias %3 was not added.")
                          .arg(quoted(name), path, quoted(alias)));
    else if (!target.found())
        reportFailure(QStringLiteral("%1 has %2 aliases already; the alias %3 was not added.")
                          .arg(quoted(name), QString::number(maxAliases), quoted(alias)));
    else if (alias.isEmpty())
        reportFailure(QStringLiteral("The alias box is empty: nothing was added. Type an alias, "
                                     "then press Add."));
    else
        reportDone(QStringLiteral("Added the alias %1 to %2 in %3.")
                       .arg(quoted(alias), quoted(name), path));
}

void Main::deleteAlias() {
    clearReport();
    const QString notDone = QStringLiteral("Not deleted.");
    const QString name = currentName();
    const QString alias = currentAlias();
    std::optional<ListDocument> document = readCurrentList(*this, notDone);
    if (!document)
        return;
    const int emptied = personops::deleteAlias(*document, name, alias);
    // The box is emptied before the write: a failed write leaves it empty.
    m_cmbAlias->clear();
    m_cmbAlias->clearEditText();
    if (!written(*this, *document, notDone))
        return;
    refillAliasList(*document);

    const QString path = shownPath(listPath());
    if (emptied > 0)
        reportDone(QStringLiteral("Deleted the alias %1 of %2 in %3.")
                       .arg(quoted(alias), quoted(name), path));
    else if (alias.isEmpty())
        reportFailure(QStringLiteral("The alias box is empty: nothing was deleted."));
    else
        reportFailure(QStringLiteral("%1 has no alias %2 in %3; nothing was deleted.")
                          .arg(quoted(name), quoted(alias), path));
}

// --- The Rename windows ---

// Opens one of the two Rename windows: created with its prompt the first time, else shown as
// it was left. A refused text keeps the window open, to be corrected.
static void openRenameWindow(Main *main, QPointer<QWidget> &slot, RenameWindow::Kind kind,
                             const QString &current, bool (Main::*rename)(const QString &)) {
    openWindow(slot, [&] {
        auto *window = new RenameWindow(kind, current, main);
        QObject::connect(window, &RenameWindow::changeRequested, main,
                         [main, window, rename](const QString &text) {
                             if ((main->*rename)(text))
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

void Main::openRenameName() {
    openRenameWindow(this, m_renameName, RenameWindow::Kind::Name, currentName(),
                     &Main::renameName);
}

void Main::openRenameAlias() {
    openRenameWindow(this, m_renameAlias, RenameWindow::Kind::Alias, currentAlias(),
                     &Main::renameAlias);
}

bool Main::renameName(const QString &newName) {
    clearReport();
    const QString notDone = QStringLiteral("Not renamed.");
    if (!storable(*this, newName, QStringLiteral("The new name"), notDone))
        return false;
    std::optional<ListDocument> document = readCurrentList(*this, notDone);
    if (!document)
        return true;
    const QString name = currentName();
    const int slot = personops::renameName(*document, name, newName);
    // The name box takes the new name as soon as a slot does, before the write.
    if (slot != 0)
        m_cmbName->setEditText(newName);
    if (!written(*this, *document, notDone))
        return true;
    refillNameList(*document);
    m_cmbName->setEditText(newName);

    const QString path = shownPath(listPath());
    if (slot == 0 && name.isEmpty())
        reportFailure(QStringLiteral("Every slot of %1 has a name; no one was renamed.").arg(path));
    else if (slot == 0)
        reportFailure(QStringLiteral("No person is named %1 in %2; no one was renamed.")
                          .arg(quoted(name), path));
    else
        reportDone(
            QStringLiteral("Renamed %1 to %2 in %3.").arg(quoted(name), quoted(newName), path));
    return true;
}

bool Main::renameAlias(const QString &newAlias) {
    clearReport();
    const QString notDone = QStringLiteral("Not renamed.");
    if (!storable(*this, newAlias, QStringLiteral("The new alias"), notDone))
        return false;
    std::optional<ListDocument> document = readCurrentList(*this, notDone);
    if (!document)
        return true;
    const QString name = currentName();
    const QString alias = currentAlias();
    const personops::AliasSlot slot = personops::renameAlias(*document, name, alias, newAlias);
    // The alias box takes the new text as soon as an alias slot does, before the write.
    if (slot.found())
        m_cmbAlias->setEditText(newAlias);
    if (!written(*this, *document, notDone))
        return true;
    refillAliasList(*document);
    m_cmbAlias->setEditText(newAlias);

    const QString path = shownPath(listPath());
    if (slot.found() && alias.isEmpty())
        reportDone(QStringLiteral("Added the alias %1 to %2 in %3.")
                       .arg(quoted(newAlias), quoted(name), path));
    else if (slot.found())
        reportDone(QStringLiteral("Renamed the alias %1 of %2 to %3 in %4.")
                       .arg(quoted(alias), quoted(name), quoted(newAlias), path));
    else if (personops::matchingSlots(*document, name).isEmpty())
        reportFailure(QStringLiteral("No person is named %1 in %2; no alias was renamed.")
                          .arg(quoted(name), path));
    else if (alias.isEmpty())
        reportFailure(QStringLiteral("%1 has %2 aliases already; no alias was added.")
                          .arg(quoted(name), QString::number(maxAliases)));
    else
        reportFailure(QStringLiteral("%1 has no alias %2 in %3; no alias was renamed.")
                          .arg(quoted(name), quoted(alias), path));
    return true;
}
