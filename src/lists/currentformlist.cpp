// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/currentformlist.h"

#include "storage/listfile.h"
#include "storage/messagetext.h"
#include "storage/safefile.h"

#include <QCoreApplication>

// Gives a list's document only when its bytes are in the current form. Both readers turn away an
// empty path, load the whole file and hand the bytes to parseCurrentFormList, which settles the
// version before any field is parsed.
Result<ListDocument> readCurrentFormList(const QString &path) {
    if (path.isEmpty())
        return Failure{QCoreApplication::translate("Lists", "No list is named."),
                       FailureKind::NoListNamed};
    const Result<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return Failure{bytes.error()};
    return parseCurrentFormList(*bytes, path);
}

Result<ListDocument> readCurrentFormList(const QString &path, QByteArray &buffer) {
    if (path.isEmpty())
        return Failure{QCoreApplication::translate("Lists", "No list is named."),
                       FailureKind::NoListNamed};
    if (const Status read = readWholeFileInto(path, buffer); !read)
        return Failure{read.error()};
    return parseCurrentFormList(buffer, path);
}

Result<ListDocument> parseCurrentFormList(const QByteArray &bytes, const QString &path) {
    // A version that cannot be read ends here with that reason, so it is not reported as an old
    // format.
    const Result<double> version = parseListVersion(bytes, path);
    if (!version)
        return Failure{version.error()};
    // This has to come before parseListDocument, which is told the form and does not work it out.
    if (!isCurrentFormVersion(*version))
        return Failure{
            QCoreApplication::translate("Lists", "%1 is in the format of versions before %2.")
                .arg(shownPath(path), currentFormatVersionText()),
            FailureKind::OldFormat, path};
    return parseListDocument(bytes, ListForm::Current, path);
}
