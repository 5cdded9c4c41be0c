// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/failuretext.h"

#include "storage/listdocument.h"
#include "storage/messagetext.h"

#include <QCoreApplication>

// Chooses a translated sentence by the failure's kind; a kind worded here returns from inside the
// switch, so whatever leaves it ends at the failure's own reason.
QString failureText(const Failure &failure) {
    // Without a default label, a compiler that checks switches over enums can point out a kind
    // that has no case.
    switch (failure.kind) {
    case FailureKind::Reason:
        break;
    case FailureKind::NoListNamed:
        return QCoreApplication::translate("Main", "No list is named: type a list file's name "
                                                   "into List, or pick one from the file list.");
    case FailureKind::OldFormat:
        // One arg() call fills both places in a single pass, so a path that itself contains %2 is
        // shown as it is; chained calls would put the version into it.
        return QCoreApplication::translate("Main",
                                           "%1 is in the format of versions before %2: load it "
                                           "once with Load List, which upgrades it, then try "
                                           "again.")
            .arg(shownPath(failure.subject), currentFormatVersionText());
    case FailureKind::ListExists:
        return QCoreApplication::translate("Main", "%1 already exists: Add List does not replace "
                                                   "a list. Pick another name, or load it with "
                                                   "Load List.")
            .arg(shownPath(failure.subject));
    }
    return failure.reason;
}
