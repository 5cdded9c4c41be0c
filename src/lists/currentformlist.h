// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"
#include "storage/result.h"

#include <QByteArray>
#include <QString>

// Reads the list file at `path` in the current form, for the commands that only read a list
// (its figures, its text export). A file in the old form is refused (FailureKind::OldFormat)
// rather than read with every field shifted; no path is FailureKind::NoListNamed.
Result<ListDocument> readCurrentFormList(const QString &path);
// The same, read into `buffer` (see readWholeFileInto), which the document then shares: for
// reading many lists one after another, each document gone before the next is read.
Result<ListDocument> readCurrentFormList(const QString &path, QByteArray &buffer);
// The same for bytes already read from `path`.
Result<ListDocument> parseCurrentFormList(const QByteArray &bytes, const QString &path);
