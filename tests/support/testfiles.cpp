// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testfiles.h"

#include "storage/listfile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <unistd.h>

namespace testfiles {

// Gives tests the bytes, files and list documents they work on, and a temporary working directory
// to keep them in. Documents are built in memory by listWithNames() or written through the
// program's own writer by writeList(), while readBytes() and writeBytes() go around that writer.
// Slots and aliases count from 1, the Qt lists they are filled from count from 0.
QByteArray emptySlotLines(int slots) {
    QByteArray slot = "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    for (int a = 0; a < maxAliases; ++a)
        slot += "\"\"\r\n";
    // With 50 aliases a slot takes 51 lines, so two slots give 102.
    return slot.repeated(slots);
}

WorkingFolder::WorkingFolder()
    : m_previous(QDir::currentPath()) {
    // Without a temporary folder the working directory stays as it was, so a test should check
    // isValid() before it writes relative paths.
    if (m_dir.isValid())
        QDir::setCurrent(m_dir.path());
}

WorkingFolder::~WorkingFolder() {
    // Leaves the folder first, since m_dir removes it only after this body has run.
    QDir::setCurrent(m_previous);
    // A test may have left read-only folders behind: make everything removable again.
    QDir dir(m_dir.path());
    // The folder itself comes before its entries, which cannot be listed or changed without access
    // to it.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &info : entries) {
        // Changing permissions follows a symbolic link, so a link to a folder is skipped to leave
        // its target alone.
        if (info.isDir() && !info.isSymLink())
            QFile::setPermissions(info.filePath(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

QByteArray readBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // A failed check returns from this function only: the test is marked failed, but the caller
    // carries on unless it looks.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray fixture(const QString &name) {
    const QString folder = qEnvironmentVariable("NOMENKIN_FIXTURES");
    QFile file(folder + QLatin1Char('/') + name);
    // Ends the whole test program, not just the current test.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

ListDocument listWithNames(const QStringList &names) {
    ListDocument document;
    // Names beyond maxPeople are dropped without a failure.
    for (int i = 0; i < names.size() && i < maxPeople; ++i)
        document.edit(i + 1).name = names[i];
    return document;
}

PersonRecord person(const QString &name, const QString &email, const QStringList &aliases,
                    const QString &nickname) {
    PersonRecord record;
    record.name = name;
    record.email = email;
    record.nickname = nickname;
    for (int i = 0; i < aliases.size() && i < maxAliases; ++i)
        record.alias(i + 1) = aliases[i];
    return record;
}

void writeList(const QString &path, const QList<PersonRecord> &people) {
    ListDocument document = newListDocument();
    for (int slot = 1; slot <= people.size() && slot <= maxPeople; ++slot)
        document.edit(slot) = people[slot - 1];
    const Status written = writeListFile(path, document);
    // The message may be built on success too, so error() is asked for only after a failure.
    QVERIFY2(written, qPrintable(written ? QString() : written.error()));
}

QString describeDifference(const ListDocument &actual, const ListDocument &expected) {
    QStringList out;
    if (!(actual.header == expected.header))
        out << QStringLiteral("header");
    for (int s = 1; s <= maxPeople; ++s) {
        // Both names go in with one arg() call, so a name that itself contains %3 is not taken for
        // a placeholder.
        if (!(actual.person(s) == expected.person(s)))
            out << QStringLiteral("slot %1 ('%2' expected '%3')")
                       .arg(s)
                       .arg(actual.person(s).name, expected.person(s).name);
    }
    return out.join(QStringLiteral("; "));
}

QStringList folderEntries(const QString &path) {
    return QDir(path).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

bool runningAsRoot() {
    return ::geteuid() == 0;
}

} // namespace testfiles
