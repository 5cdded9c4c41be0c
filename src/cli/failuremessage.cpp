// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/failuremessage.h"

#include "storage/listdocument.h"
#include "storage/messagetext.h"

#include <QCoreApplication>

namespace cli {

// Switches on the failure's kind to pick a translated sentence, filling in `subject` as a path
// where the sentence names a file; `Reason` breaks out to the shared return at the end.
QString failureMessage(const Failure &failure) {
    switch (failure.kind) {
    case FailureKind::Reason:
        break;
    case FailureKind::NoListNamed:
        return QCoreApplication::translate("CommandLine",
                                           "No list is named: give a list's name or path.");
    case FailureKind::OldFormat:
        // Both values go in through one `arg` call, which replaces the markers in a single pass: a
        // path that itself contains "%2" stays as it is, where chained calls would put the version
        // into it.
        return QCoreApplication::translate(
                   "CommandLine", "%1 is in the format of versions before %2: load it once in the "
                                  "window's Load List, which upgrades it, then try again.")
            .arg(shownPath(failure.subject), currentFormatVersionText());
    case FailureKind::ListExists:
        return QCoreApplication::translate(
                   "CommandLine", "%1 already exists: a new list never replaces one. Give another "
                                  "name, or use the list as it is.")
            .arg(shownPath(failure.subject));
    }
    // With no default case, a kind that has no case of its own also ends here.
    return failure.reason;
}

} // namespace cli
