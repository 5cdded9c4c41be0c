// SPDX-License-Identifier: GPL-3.0-or-later
// The list file commands of the main window: the file list File1 and picking from it, Load
// List (with the notice of an upgraded list) and Add List. The reading, upgrading and making
// of lists is the command layer's (lists/listcommands); here are the screen's steps and the
// messages.

#include "lists/listcommands.h"
#include "storage/countedtext.h"
#include "storage/foreignnames.h"
#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "storage/messagetext.h"
#include "ui/common/failuretext.h"
#include "ui/common/windowlook.h"
#include "ui/main/mainwindow.h"
#include "ui/main/notenewversionwindow.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

void Main::refillFileList() {
    // The files named *.lst, in any case, read from the folder as bytes, so that a list whose
    // name is not UTF-8 (from an old Windows disk) shows too, by its Windows-1252 reading.
    const Result<QList<ListFileName>> files = listFilesIn(QDir::currentPath());
    QList<ListFileName> found = files ? *files : QList<ListFileName>();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    std::sort(found.begin(), found.end(),
              [&collator](const ListFileName &a, const ListFileName &b) {
                  return collator.compare(a.shown, b.shown) < 0;
              });
    const QSignalBlocker blocker(m_file1);
    m_file1->clear();
    for (const ListFileName &file : std::as_const(found)) {
        if (file.utf8) {
            m_file1->addItem(file.shown);
            continue;
        }
        auto *item = new QListWidgetItem(tr("%1 (name not UTF-8)").arg(file.shown), m_file1);
        item->setData(Qt::UserRole, file.shown);
        item->setToolTip(tr("The name of this file is not UTF-8. Load List renames it to %1.")
                             .arg(quoted(file.shown)));
    }
}

void Main::selectFile() {
    const QList<QListWidgetItem *> selected = m_file1->selectedItems();
    if (selected.isEmpty())
        return;
    // A name that is not UTF-8 goes into List as its reading, without the mark.
    const QVariant reading = selected.first()->data(Qt::UserRole);
    m_txtList->setText(reading.isValid() ? reading.toString() : selected.first()->text());
}

void Main::showNewVersionNotice() {
    openWindow(m_noteNewVersion, [this] { return new NoteNewVersionWindow(this); });
}

void Main::loadList() {
    clearReport();
    tell(loadAndShow().message);
}

void Main::openList(const QString &list) {
    m_txtList->setText(list);
    loadList();
}

Main::Loaded Main::loadAndShow() {
    const QString path = listPath();
    if (path.isEmpty())
        return {false, QCoreApplication::translate(
                           "Main", "Type a list file's name into List, or pick one from the "
                                   "file list, then press Load List.")};
    // A list whose file name is not UTF-8 is renamed to its reading first, as a list of an
    // earlier version is upgraded in place; the message says so before the load's own.
    QString renamed;
    if (const std::optional<QByteArray> foreign = foreignNameFor(path)) {
        if (const Status moved = renameToReading(path, *foreign); !moved)
            return {false, moved.error()};
        renamed = tr("Renamed %1 to %2: its name was not UTF-8.")
                      .arg(quoted(escapedName(*foreign)), quoted(QFileInfo(path).fileName()));
        refillFileList();
    }
    const Loaded outcome = loadRenamed(path);
    if (renamed.isEmpty())
        return outcome;
    return {outcome.shown, renamed + u' ' + outcome.message};
}

Main::Loaded Main::loadRenamed(const QString &path) {
    const listcommands::LoadOutcome loaded = listcommands::readAndUpgrade(m_commands, path);
    recordStep(loaded.report);
    if (loaded.report.stage == listcommands::Report::Stage::NotRead) {
        // Right after Add List, List holds the new list's name without ".lst".
        const QString withSuffix = listFileFor(path);
        if (!QFileInfo::exists(path) && QFileInfo::exists(withSuffix))
            return {false, QCoreApplication::translate("Main", "No file %1; the list is %2.")
                               .arg(shownPath(path), shownPath(withSuffix))};
        return {false, failureText(loaded.report.failure)};
    }
    if (!loaded.report.done())
        return {false, QCoreApplication::translate(
                           "Main", "%1 is in the old format and could not be upgraded. %2")
                           .arg(shownPath(path), failureText(loaded.report.failure))};
    if (loaded.upgraded())
        showNewVersionNotice();
    const Result<int> people = showList(loaded.document);
    if (!people)
        return {false, people.error()};
    showLoadInWindows(path, loaded.document);

    if (loaded.upgraded())
        return {true, withVersionProblem(countedText("Main",
                                                     "Loaded %1 (%n people); it was upgraded to "
                                                     "version %2.",
                                                     nullptr, *people)
                                             .arg(shownPath(path), currentFormatVersionText()),
                                         loaded.report)};
    return {true,
            countedText("Main", "Loaded %1 (%n people).", nullptr, *people).arg(shownPath(path))};
}

void Main::addList() {
    clearReport();
    const QString name = listPath();
    // A name of blanks alone names nothing; blanks around a name are kept, as a stored file may
    // be named so.
    if (name.trimmed().isEmpty()) {
        tell(QCoreApplication::translate(
            "Main", "Type the new list's name into List (without .lst), then press Add List."));
        return;
    }
    if (const Status storable =
            checkStorableText(name, QCoreApplication::translate("Main", "The list name"));
        !storable) {
        tell(storable.error());
        return;
    }
    const listcommands::AddListOutcome added = listcommands::addList(m_commands, name);
    recordStep(added.report);
    if (!added.listCreated()) {
        tell(failureText(added.report.failure));
        return;
    }
    resetMainWindow();
    refillFileList();

    const QString path = shownPath(added.listPath);
    if (!added.registered) {
        tell(QCoreApplication::translate(
                 "Main", "Created %1, but could not register it, so Search will not find it: %2")
                 .arg(path, added.registered.error()));
    } else if (added.registered->slot == 0) {
        tell(QCoreApplication::translate("Main",
                                         "Created %1, but %2 is full (%3 lists): the list was not "
                                         "registered, so Search will not find it.")
                 .arg(path, registryFileName)
                 .arg(maxLists));
    } else {
        tell(QCoreApplication::translate(
                 "Main", "Created %1. To use it, type %1 into List or pick it from the "
                         "file list, then press Load List.")
                 .arg(path),
             added.report);
    }
}
