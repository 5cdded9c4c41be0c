// SPDX-License-Identifier: GPL-3.0-or-later
// Tools > Find Duplicates…: the pairs of people of the current list who are probably one, and
// the merge of a pair as one undoable command. The finding and the merge live in the core
// (lists/duplicates, lists/personmerge, lists/mergecommand); here are the windows around them.

#include "lists/currentformlist.h"
#include "lists/mergecommand.h"
#include "storage/countedtext.h"
#include "storage/messagetext.h"
#include "storage/targetpath.h"
#include "ui/common/failuretext.h"
#include "ui/common/windowlook.h"
#include "ui/duplicates/duplicateswindow.h"
#include "ui/duplicates/mergewindow.h"
#include "ui/main/mainwindow.h"
#include <QCoreApplication>

void Main::openDuplicates() {
    clearReport();
    const QString path = listPath();
    // Read as Save reads it: a list in the old form is refused, not read shifted.
    const Result<ListDocument> read = readCurrentFormList(path);
    if (!read) {
        tell(QCoreApplication::translate("Main", "No duplicates were looked for: %1")
                 .arg(failureText(read.failure())));
        return;
    }
    QPointer<QWidget> slot = findChild<DuplicatesWindow *>(QStringLiteral("frmDuplicates"));
    openWindow(slot, [this] {
        auto *window = new DuplicatesWindow(this);
        connect(window, &DuplicatesWindow::mergeRequested, this, &Main::openMerge);
        return window;
    });
    auto *window = static_cast<DuplicatesWindow *>(slot.data());
    window->showPairs(path, *read);
    const int pairs = static_cast<int>(window->pairs().size());
    tell((pairs == 0
              ? QCoreApplication::translate("Main", "No two people of %1 seem to be one.")
              : countedText("Main", "%n pairs of %1 may be one person each.", nullptr, pairs))
             .arg(shownPath(path)));
}

void Main::openMerge(const QString &path, int first, int second) {
    clearReport();
    // The people as the list holds them now, not as they were when the pairs were found.
    const Result<ListDocument> read = readCurrentFormList(path);
    if (!read) {
        tell(
            QCoreApplication::translate("Main", "Not merged: %1").arg(failureText(read.failure())));
        return;
    }
    if (read->name(first).isEmpty() || read->name(second).isEmpty()) {
        tell(QCoreApplication::translate(
                 "Main", "Not merged: slot %1 or %2 of %3 holds no person any more; look "
                         "for duplicates again.")
                 .arg(first)
                 .arg(second)
                 .arg(shownPath(path)));
        return;
    }
    QPointer<QWidget> slot = findChild<MergeWindow *>(QStringLiteral("frmMerge"));
    openWindow(slot, [this] {
        auto *window = new MergeWindow(this);
        connect(window, &MergeWindow::mergeChosen, this, &Main::mergePeople);
        return window;
    });
    static_cast<MergeWindow *>(slot.data())
        ->showPeople(path, first, read->person(first), second, read->person(second));
}

void Main::mergePeople(const QString &path, int first, int second, const PersonRecord &a,
                       const PersonRecord &b, const personmerge::Choices &choices) {
    clearReport();
    const listcommands::MergeOutcome merged =
        listcommands::mergePeople(m_commands, path, first, second, a, b, choices);
    recordStep(merged.report);
    // A refused merge keeps its window open, to choose otherwise or cancel.
    if (!merged.refused.isEmpty()) {
        tell(QCoreApplication::translate("Main", "Not merged: %1").arg(merged.refused));
        return;
    }
    if (commandStopped(merged.report, QCoreApplication::translate("Main", "Not merged.")))
        return;
    if (auto *window = findChild<MergeWindow *>(QStringLiteral("frmMerge")))
        window->hide();
    const PersonRecord &kept = merged.document.person(merged.kept);
    // The list on show, with the merged person as picking the name shows it.
    if (path == listPath()) {
        if (const Result<int> shown = showList(merged.document, kept.name); !shown) {
            tell(shown.error(), merged.report);
            return;
        }
    }
    const QString gone = merged.kept == first ? b.name : a.name;
    tell(QCoreApplication::translate("Main",
                                     "Merged %1 into %2 (slot %3) in %4; slot %5 is empty now.")
             .arg(quoted(gone), quoted(kept.name))
             .arg(merged.kept)
             .arg(shownPath(path))
             .arg(merged.emptied),
         merged.report);
}

void Main::showChangesInWindows(const QList<listcommands::FileChange> &changes) {
    if (changes.isEmpty())
        return;
    auto changed = [&changes](const QString &path) {
        const Result<QString> shown = canonicalTargetPath(path);
        if (!shown)
            return false;
        for (const listcommands::FileChange &change : changes)
            if (change.canonicalPath == *shown)
                return true;
        return false;
    };
    if (auto *duplicates = findChild<DuplicatesWindow *>(QStringLiteral("frmDuplicates")))
        if (changed(duplicates->listPath()))
            refreshDuplicates(duplicates->listPath());
    // An open merge shows its two people as they now are, while its list is the one on show.
    if (auto *merge = findChild<MergeWindow *>(QStringLiteral("frmMerge")))
        if (merge->isVisible() && merge->listOnShow() && changed(merge->listPath()))
            refreshMerge();
}

void Main::refreshMerge() {
    auto *window = findChild<MergeWindow *>(QStringLiteral("frmMerge"));
    if (!window)
        return;
    // Read as the merge reads it.
    const Result<ListDocument> read = readCurrentFormList(window->listPath());
    if (read)
        window->showList(*read);
    else
        window->showUnreadable(failureText(read.failure()));
}

void Main::showLoadInWindows(const QString &path, const ListDocument &document) {
    // Find Duplicates follows the list on show.
    if (auto *duplicates = findChild<DuplicatesWindow *>(QStringLiteral("frmDuplicates")))
        duplicates->showPairs(path, document);
    auto *merge = findChild<MergeWindow *>(QStringLiteral("frmMerge"));
    if (!merge || !merge->isVisible())
        return;
    const Result<QString> loaded = canonicalTargetPath(path);
    const Result<QString> merging = canonicalTargetPath(merge->listPath());
    if (loaded && merging && *loaded == *merging)
        merge->showList(document);
    else
        merge->showAnotherList(path);
}

void Main::refreshDuplicates(const QString &path) {
    auto *window = findChild<DuplicatesWindow *>(QStringLiteral("frmDuplicates"));
    if (!window)
        return;
    // Read as Find Duplicates reads it.
    const Result<ListDocument> read = readCurrentFormList(path);
    if (read)
        window->showPairs(path, *read);
    else
        window->showUnreadable(path, failureText(read.failure()));
}
