// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Undo and Edit > Redo: the session's history of list changes, one step per command, in
// time order across lists. A step writes back the bytes its files had, only while they still
// hold what this program left there; the list on show is then shown as it now is.

#include "lists/currentformlist.h"
#include "storage/listregistry.h"
#include "storage/messagetext.h"
#include "storage/targetpath.h"
#include "ui/common/commandwords.h"
#include "ui/common/failuretext.h"
#include "ui/main/mainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The files of a step as a message names them: "family.lst", "friends.lst and Lists.dat".
QString filesOf(const CommandHistory::Step &step) {
    QStringList names;
    for (const listcommands::FileChange &change : step.changes)
        names << shownPath(change.path);
    return names.join(QCoreApplication::translate("Main", " and "));
}

} // namespace

void Main::recordStep(const listcommands::Report &report) {
    if (!report.changes.isEmpty()) {
        m_history.record(report.command, report.changes);
        updateUndoItems();
    }
    showChangesInWindows(report.changes);
}

void Main::updateUndoItems() {
    // An "&" in a name is shown as itself, not taken for the item's mnemonic.
    auto item = [](const QString &text) {
        return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
    };
    m_undo->setEnabled(m_history.canUndo());
    m_undo->setText(m_history.canUndo() ? QCoreApplication::translate("Main", "&Undo %1")
                                              .arg(item(shownCommand(m_history.nextUndo().text)))
                                        : QCoreApplication::translate("Main", "&Undo"));
    m_redo->setEnabled(m_history.canRedo());
    m_redo->setText(m_history.canRedo() ? QCoreApplication::translate("Main", "&Redo %1")
                                              .arg(item(shownCommand(m_history.nextRedo().text)))
                                        : QCoreApplication::translate("Main", "&Redo"));
}

void Main::undo() {
    clearReport();
    if (!m_history.canUndo()) {
        tell(QCoreApplication::translate("Main", "There is nothing to undo."));
        return;
    }
    const CommandHistory::Step step = m_history.nextUndo();
    const listcommands::Report report = m_history.undo(m_commands);
    updateUndoItems();
    showChangesInWindows(report.changes);
    if (!report.written()) {
        tell(QCoreApplication::translate("Main", "Could not undo %1: %2")
                 .arg(shownCommand(step.text), failureText(report.failure)));
        return;
    }
    showChangedList(report.changes);
    tell(QCoreApplication::translate("Main", "Undid %1 in %2.")
             .arg(shownCommand(step.text), filesOf(step)),
         report);
}

void Main::redo() {
    clearReport();
    if (!m_history.canRedo()) {
        tell(QCoreApplication::translate("Main", "There is nothing to redo."));
        return;
    }
    const CommandHistory::Step step = m_history.nextRedo();
    const listcommands::Report report = m_history.redo(m_commands);
    updateUndoItems();
    showChangesInWindows(report.changes);
    if (!report.written()) {
        tell(QCoreApplication::translate("Main", "Could not redo %1: %2")
                 .arg(shownCommand(step.text), failureText(report.failure)));
        return;
    }
    showChangedList(report.changes);
    tell(QCoreApplication::translate("Main", "Redid %1 in %2.")
             .arg(shownCommand(step.text), filesOf(step)),
         report);
}

void Main::showChangedList(const QList<listcommands::FileChange> &changes) {
    const Result<QString> shown = canonicalTargetPath(listPath());
    bool listFiles = false;
    for (const listcommands::FileChange &change : changes) {
        listFiles = listFiles || isListFileName(change.path);
        if (!shown || change.canonicalPath != *shown || !change.after.has_value())
            continue;
        // The list on show: read again (no upgrade, no notice) and shown as Load List shows
        // it, with the person named in Name still on show when the name is still there.
        const Result<ListDocument> read = readCurrentFormList(listPath());
        if (read)
            (void)showList(*read, currentName());
    }
    // A list file made or removed: the file list shows it as it now is.
    if (listFiles)
        refillFileList();
}
