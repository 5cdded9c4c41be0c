// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/listregistry.h"
#include "support/testfiles.h"

#include <QTest>

using namespace testfiles;

namespace {

// Builds the bytes a registry file should hold: one quoted name a line, in slot order, ended by CR
// LF. Lines past the end of `names` come out as an empty pair of quotes, which takes 4 bytes with
// its line end.
QByteArray registryBytes(const QStringList &names, int lines = maxLists) {
    QByteArray out;
    // The number of lines comes from `lines`, not from `names`: two names with `lines` 3 give two
    // filled slots and an empty one, and names beyond `lines` are left out.
    for (int i = 0; i < lines; ++i)
        out += '"' + (i < names.size() ? names[i].toLatin1() : QByteArray()) + "\"\r\n";
    return out;
}

} // namespace

// The registration tests put a known registry into a fresh working folder, call the code under
// test and compare the whole file byte for byte, so a change to any other slot or line end shows
// as well. The file name tests at the end touch no file.
class TestListRegistry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A default-constructed registry is written with all its slots, not as an empty file: 100
    // lines of 4 bytes make 400.
    void emptyRegistryIs400Bytes() {
        WorkingFolder folder;
        QVERIFY(writeRegistry(ListRegistry{}));
        QCOMPARE(readBytes(registryFileName), registryBytes({}));
        QCOMPARE(registryBytes({}).size(), 400);
    }

    // Each row gives the file before, the name to register, the file after and the slot reported.
    // Slots count from 1; slot 0 means that no slot was free.
    void registration_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("slot");
        QStringList full;
        for (int i = 1; i <= maxLists; ++i)
            full << QStringLiteral("list%1").arg(i);

        QTest::newRow("first of 100 empty slots")
            << registryBytes({}) << "family" << registryBytes({"family"}) << 1;
        // The lowest empty slot is taken, even when a later one is in use; the used slot keeps its
        // place.
        QTest::newRow("slot 1 free, slot 2 used")
            << registryBytes({"", "work"}) << "family" << registryBytes({"family", "work"}) << 1;
        // Names are not checked for duplicates: the second registration takes slot 2 and leaves
        // slot 1 alone.
        QTest::newRow("registered twice")
            << registryBytes({"family"}) << "family" << registryBytes({"family", "family"}) << 2;
        // A full registry is not a failure: the call succeeds, reports slot 0 and leaves the bytes
        // as they were.
        QTest::newRow("all slots used")
            << registryBytes(full) << "family" << registryBytes(full) << 0;
        // An empty name stored in slot 2 looks just like a free slot, so the file stays the same
        // although slot 2 is reported.
        QTest::newRow("empty name") << registryBytes({"a"}) << "" << registryBytes({"a"}) << 2;
        // The file starts with 101 lines; registering writes back the 100 slots, without the extra
        // one.
        QTest::newRow("extra lines dropped") << registryBytes({"a"}) + "\"junk\"\r\n"
                                             << "b" << registryBytes({"a", "b"}) << 2;
        // The file has three lines, the third empty. The new name goes there, and the lines
        // missing up to 100 are added.
        QTest::newRow("short file completed")
            << registryBytes({"a", "b"}, 3) << "c" << registryBytes({"a", "b", "c"}) << 3;
        QTest::newRow("empty file") << QByteArray() << "c" << registryBytes({"c"}) << 1;
        // Bare LF is accepted when reading, but the file is written back with CR LF throughout.
        QTest::newRow("LF line ends")
            << registryBytes({"a"}).replace("\r\n", "\n") << "b" << registryBytes({"a", "b"}) << 2;
        QTest::newRow("blanks and directory kept") << registryBytes({}) << " My Lists/family "
                                                   << registryBytes({" My Lists/family "}) << 1;
    }
    void registration() {
        QFETCH(QByteArray, before);
        QFETCH(QString, name);
        QFETCH(QByteArray, after);
        QFETCH(int, slot);
        WorkingFolder folder;
        writeBytes(registryFileName, before);
        const Result<Registration> registered = registerList(name);
        QVERIFY2(registered, qPrintable(registered.error()));
        QCOMPARE(registered->slot, slot);
        QVERIFY(!registered->created);
        QCOMPARE(readBytes(registryFileName), after);
    }

    // The 400 bytes of an empty registry already include the quotes of slot 1, so the six letters
    // of the name bring the file to 406.
    void familyGives406Bytes() {
        WorkingFolder folder;
        writeBytes(registryFileName, registryBytes({}));
        QVERIFY(registerList(QStringLiteral("family")));
        const QByteArray bytes = readBytes(registryFileName);
        QCOMPARE(bytes.size(), 406);
        QVERIFY(bytes.startsWith("\"family\"\r\n\"\"\r\n"));
    }

    void missingRegistryIsCreated() {
        WorkingFolder folder;
        // Shows that the file is missing at the start, and that reading alone reports this as a
        // failure; registerList() below makes the file instead.
        QVERIFY(!readRegistry());
        const Result<Registration> registered = registerList(QStringLiteral("family"));
        QVERIFY2(registered, qPrintable(registered.error()));
        QVERIFY(registered->created);
        QCOMPARE(registered->slot, 1);
        QCOMPARE(readBytes(registryFileName), registryBytes({"family"}));
    }

    // Reading does not pad a short file: `slotsInFile` tells how many lines were there, and asking
    // for a slot beyond them gives an empty name, not a failure.
    void shortRegistryReadsWhatItHolds() {
        WorkingFolder folder;
        writeBytes(registryFileName, registryBytes({"a", "b"}, 2));
        const Result<ListRegistry> registry = readRegistry();
        QVERIFY2(registry, qPrintable(registry.error()));
        QCOMPARE(registry->slotsInFile, 2);
        QCOMPARE(registry->name(2), QStringLiteral("b"));
        QCOMPARE(registry->name(3), QString());
    }

    // The double quote encloses names in the file, so a name containing one is refused, and the
    // registry must keep its old bytes.
    void unstorableNameIsRefused() {
        WorkingFolder folder;
        writeBytes(registryFileName, registryBytes({"a"}));
        const Result<Registration> registered = registerList(QStringLiteral("say \"x\""));
        QVERIFY(!registered);
        QVERIFY(registered.error().contains(QStringLiteral("double quote")));
        QCOMPARE(readBytes(registryFileName), registryBytes({"a"}));
    }

    void unreadableRegistryIsNotReplaced() {
        WorkingFolder folder;
        // A folder under the registry's name exists but cannot be read as a file. It must not be
        // mistaken for a missing registry, which registerList() would create.
        QVERIFY(QDir().mkdir(registryFileName));
        const Result<Registration> registered = registerList(QStringLiteral("a"));
        QVERIFY(!registered);
        QVERIFY2(registered.error().contains(registryFileName), qPrintable(registered.error()));
    }

    // A registered name's file is the name with ".lst" appended as it stands; a file is a list
    // file by its ending, in any case.
    void listFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("fileIsList");
        QTest::addColumn<bool>("nameIsList");
        QTest::newRow("plain name") << "family"
                                    << "family.lst" << true << false;
        // The ending is added even where the name already has it, so the result ends in it twice.
        QTest::newRow("name with .lst") << "family.lst"
                                        << "family.lst.lst" << true << true;
        QTest::newRow("upper case") << "FAMILY.LST"
                                    << "FAMILY.LST.lst" << true << true;
        QTest::newRow("mixed case") << "Work.Lst"
                                    << "Work.Lst.lst" << true << true;
        QTest::newRow("with a folder") << "old/work"
                                       << "old/work.lst" << true << false;
        QTest::newRow("blanks kept") << " family "
                                     << " family .lst" << true << false;
        // Just the ending is looked at, so a file name that is nothing but ".lst" still counts as
        // a list file.
        QTest::newRow("empty name") << ""
                                    << ".lst" << true << false;
        QTest::newRow("text export") << "family.lst.txt"
                                     << "family.lst.txt.lst" << true << false;
        QTest::newRow("lst without the dot") << "familylst"
                                             << "familylst.lst" << true << false;
    }
    void listFileNames() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(bool, fileIsList);
        QFETCH(bool, nameIsList);
        QCOMPARE(listFileFor(name), file);
        QCOMPARE(isListFileName(file), fileIsList);
        QCOMPARE(isListFileName(name), nameIsList);
    }
};

QTEST_GUILESS_MAIN(TestListRegistry)
#include "tst_listregistry.moc"
