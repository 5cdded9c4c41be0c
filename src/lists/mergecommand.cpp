// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/mergecommand.h"

#include "lists/currentformlist.h"
#include "storage/messagetext.h"

#include <QCoreApplication>

namespace listcommands {
namespace {

// Why a merge of these two cannot be made, or nothing when it can.
QString refusal(const ListDocument &document, int first, int second,
                const PersonRecord &expectedFirst, const PersonRecord &expectedSecond,
                const personmerge::Choices &choices) {
    if (first < 1 || second < 1 || first > maxPeople || second > maxPeople || first == second)
        return QCoreApplication::translate("Lists", "Two different people are needed for a merge.");
    if (document.person(first) != expectedFirst || document.person(second) != expectedSecond)
        return QCoreApplication::translate(
                   "Lists", "%1 or %2 was changed since it was shown; look for duplicates "
                            "again.")
            .arg(quoted(expectedFirst.name), quoted(expectedSecond.name));
    ListDocument trial = document;
    const Result<int> merged = personmerge::merge(trial, first, second, choices);
    return merged ? QString() : merged.error();
}

} // namespace

QString mergeCommandText(const QString &mergedName) {
    return QStringLiteral("Merge %1").arg(quoted(mergedName));
}

MergeOutcome mergePeople(const Context &context, const QString &path, int first, int second,
                         const PersonRecord &expectedFirst, const PersonRecord &expectedSecond,
                         const personmerge::Choices &choices) {
    MergeOutcome outcome;
    const personmerge::Preview preview =
        personmerge::preview(expectedFirst, expectedSecond, choices);
    // What can be told from the list as read is refused before the lock is taken, so that a
    // refused merge writes nothing at all.
    if (const Result<ListDocument> read = readCurrentFormList(path); read) {
        outcome.refused = refusal(*read, first, second, expectedFirst, expectedSecond, choices);
        if (!outcome.refused.isEmpty()) {
            outcome.report.command = mergeCommandText(preview.person.name);
            outcome.report.failure = Failure{outcome.refused};
            outcome.document = *read;
            return outcome;
        }
    }
    ListOutcome changed = changeList(
        context, path, mergeCommandText(preview.person.name), [&](ListDocument &document) {
            // Another program may have changed the list since: then it is written back as
            // it is now, no byte changed.
            outcome.refused =
                refusal(document, first, second, expectedFirst, expectedSecond, choices);
            if (!outcome.refused.isEmpty())
                return;
            outcome.kept = *personmerge::merge(document, first, second, choices);
            outcome.emptied = std::max(first, second);
        });
    outcome.report = std::move(changed.report);
    outcome.document = std::move(changed.document);
    if (!outcome.refused.isEmpty() && outcome.report.failure.reason.isEmpty())
        outcome.report.failure = Failure{outcome.refused};
    return outcome;
}

} // namespace listcommands
