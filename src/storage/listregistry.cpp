// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/listregistry.h"

#include "storage/codepage.h"
#include "storage/itemreader.h"
#include "storage/listfile.h"
#include "storage/messagetext.h"
#include "storage/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Keeps the table of list names as quoted lines, one per slot, and converts it between file bytes
// and a fixed array. Adding a name reads and parses the file, fills the first empty slot, then
// checks, encodes and replaces the whole table. Slots count from 1 and array indexes from 0; slot
// 0 means there was no room. Parsing never fails: it stops at the first outcome that is not an
// item, and later slots stay empty.
ListRegistry parseRegistry(const QByteArray &bytes) {
    ListRegistry registry;
    ItemReader reader(bytes.constData(), bytes.size());
    ItemReader::Item item;
    int slot = 0;
    while (slot < maxLists && reader.next(item) == ItemReader::Outcome::Item) {
        registry.names[static_cast<std::size_t>(slot)] = codepage::decode(item.data, item.size);
        ++slot;
    }
    registry.slotsInFile = slot;
    return registry;
}

// Names already present are not looked for, so entering the same name twice fills two slots.
int enterName(ListRegistry &registry, const QString &name) {
    for (int slot = 1; slot <= maxLists; ++slot) {
        if (registry.name(slot).isEmpty()) {
            registry.name(slot) = name;
            return slot;
        }
    }
    return 0;
}

QString listFileFor(const QString &name) {
    return name + QStringLiteral(".lst");
}

bool isListFileName(const QString &fileName) {
    return fileName.endsWith(QLatin1String(".lst"), Qt::CaseInsensitive);
}

Result<ListRegistry> readRegistry(const QString &path) {
    Result<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return Failure{bytes.error()};
    return parseRegistry(*bytes);
}

Result<QByteArray> serialiseRegistry(const ListRegistry &registry) {
    QByteArray out;
    qsizetype size = 0;
    for (int slot = 1; slot <= maxLists; ++slot) {
        const Status storable = checkStorableText(
            //: The subject of “… holds the character …, which a list file cannot store.”
            registry.name(slot),
            QCoreApplication::translate("Storage", "The list name in slot %1").arg(slot));
        if (!storable)
            return Failure{storable.error()};
        // Two quotes, CR and LF make the 4; at one byte per character, a name of 3 characters
        // takes 7 bytes.
        size += registry.name(slot).size() + 4;
    }
    out.reserve(size);
    for (const QString &name : registry.names) {
        out.append('"');
        codepage::encodeAppend(name, out);
        out.append("\"\r\n", 3);
    }
    return out;
}

Status writeRegistry(const ListRegistry &registry, const QString &path) {
    Result<QByteArray> bytes = serialiseRegistry(registry);
    if (!bytes)
        return Failure{QCoreApplication::translate("Storage", "Cannot save %1: %2")
                           .arg(shownPath(path), bytes.error())};
    return replaceFile(path, *bytes);
}

Result<Registration> registerList(const QString &name, const QString &path) {
    Registration registration;
    ListRegistry registry;
    const QFileInfo info(path);
    // exists() follows links, so it is false for a dangling link; isSymLink() sends that case to
    // the read, whose failure returns before anything is written.
    if (!info.exists() && !info.isSymLink()) {
        registration.created = true;
    } else {
        Result<ListRegistry> read = readRegistry(path);
        if (!read)
            return Failure{read.error()};
        registry = std::move(*read);
    }
    registration.slot = enterName(registry, name);
    const Status written = writeRegistry(registry, path);
    if (!written)
        return Failure{written.error()};
    return registration;
}
