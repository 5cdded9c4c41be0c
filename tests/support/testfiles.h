// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"
#include "storage/result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// Helpers shared by the tests: a fresh working folder, files in and out, and small lists.
namespace testfiles {

// Makes a fresh temporary folder the working directory while it lives; puts the old one back.
class WorkingFolder {
public:
    WorkingFolder();
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);

// The bytes of a fixture file from tests/fixtures.
QByteArray fixture(const QString &name);

// The first line of a new list file: version 1.2 and the default colours.
inline const QByteArray newListFirstLine = "1.2,16777215,-2147483633,-2147483630\r\n";

// `slots` empty person slots as a list file holds them: an empty person line and 50 empty
// alias lines each.
QByteArray emptySlotLines(int slots);

// A list holding the given names in slots 1, 2, ... (empty strings leave a slot empty).
ListDocument listWithNames(const QStringList &names);

// A person with an e-mail, aliases in alias slots 1, 2, ... and a nickname: what the address
// query answers from.
PersonRecord person(const QString &name, const QString &email, const QStringList &aliases = {},
                    const QString &nickname = {});

// A new list holding `people` in slots 1, 2, ..., written to `path` (the test fails if it
// cannot be).
void writeList(const QString &path, const QList<PersonRecord> &people);

// Where two documents differ, in words: "header", "slot 3 ('Ann' expected 'Bob')".
QString describeDifference(const ListDocument &actual, const ListDocument &expected);

// The number of entries in the folder apart from . and .., to spot leftover temporary files.
QStringList folderEntries(const QString &path);

// Whether the process runs as root (as CI does), where permission bits do not stop writes.
bool runningAsRoot();

// The value of a result a test needs in order to go on. When it failed, the current test
// fails there with the result's error and goes on with an empty value, rather than the whole
// test program stopping on the failed result; for helpers that give a value, where QVERIFY
// cannot return. Called through RESULT_VALUE().
template <typename T>
T valueOrFail(Result<T> result, const char *expression, const char *file, int line) {
    if (!result) {
        QTest::qFail(
            qPrintable(
                QStringLiteral("%1 failed: %2").arg(QLatin1String(expression), result.error())),
            file, line);
        return T();
    }
    return std::move(result).value();
}

} // namespace testfiles

// The value of a result expected to succeed; see valueOrFail().
#define RESULT_VALUE(expression)                                                                   \
    testfiles::valueOrFail((expression), #expression, __FILE__, __LINE__)

// Compares two documents and names the slots that differ when they do.
#define COMPARE_LIST(actual, expected)                                                             \
    QVERIFY2((actual) == (expected),                                                               \
             qPrintable(testfiles::describeDifference((actual), (expected))))
