// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sweepafterfirstpaint.h"
#include "lists/listcommands.h"
#include "mainscreen.h"
#include "storage/listfile.h"
#include "storage/safefile.h"
#include "support/testfiles.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <unistd.h>

using namespace testfiles;
using namespace uitest;

namespace {

const QString family = QStringLiteral("family.lst");

QStringList hiddenFiles() {
    return QDir::current().entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A write that takes its time, so that the process can be killed in the middle of a save.
ssize_t slowWrite(int fd, const void *buffer, size_t count) {
    ::usleep(20000);
    return ::write(fd, buffer, std::min<size_t>(count, 64 * 1024));
}

// The child: saves a list of about 10 MB through the safe replacement, slowly, until killed.
int saveSlowly() {
    ListDocument document = listWithNames({"Ann"});
    document.edit(1).description = QString(10 * 1024 * 1024, QLatin1Char('x'));
    const Result<QByteArray> bytes = serialiseListDocument(document, family);
    fileOps().write = slowWrite;
    return replaceFile(family, *bytes) ? 0 : 1;
}

// A save killed with SIGKILL while it writes: its temporary file stays in the folder.
QString killASave() {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--save-slowly"});
    if (!child.waitForStarted())
        return QString();
    QString temporary;
    for (int i = 0; i < 500 && temporary.isEmpty(); ++i) {
        QTest::qWait(10);
        for (const QString &name : hiddenFiles()) {
            if (name.startsWith(QStringLiteral(".family.lst.")) && QFileInfo(name).size() > 0)
                temporary = name;
        }
    }
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished();
    return temporary;
}

} // namespace

class LitterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLook(); }

    // At start-up, once the window is painted, the working folder loses what killed saves
    // left; other hidden files and look-alikes stay.
    void startUpRemovesTheLitterOfKilledSaves() {
        WorkingFolder folder;
        QVERIFY(writeListFile(family, listWithNames({"Ann"})));
        const QString temporary = killASave();
        QVERIFY2(!temporary.isEmpty(), "the killed save left no temporary file");
        QVERIFY(QFile::exists(temporary));
        writeBytes(".family.lst.tmp", "not ours");
        writeBytes(".hidden", "the user's");
        writeBytes(".family.lst.0123ABCD.tmp", "not our form: upper case");
        const QByteArray list = readBytes(family);

        Main w;
        SweepAfterFirstPaint sweep; // as the program installs it
        w.installEventFilter(&sweep);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(!QFile::exists(temporary));
        QCOMPARE(hiddenFiles(),
                 (QStringList{".family.lst.0123ABCD.tmp", ".family.lst.tmp", ".hidden", family}));
        QCOMPARE(readBytes(family), list);
    }

    // The next command that writes into the folder removes it too.
    void theNextSaveRemovesIt() {
        WorkingFolder folder;
        QVERIFY(writeListFile(family, listWithNames({"Ann"})));
        const QString temporary = killASave();
        QVERIFY(!temporary.isEmpty());
        QVERIFY(listcommands::addAlias({}, family, "Ann", "Nan").report.written());
        QVERIFY(!QFile::exists(temporary));
        QCOMPARE(hiddenFiles(), QStringList{family});
    }
};

int main(int argc, char *argv[]) {
    if (argc > 1 && QByteArray(argv[1]) == "--save-slowly") {
        QCoreApplication app(argc, argv);
        return saveSlowly();
    }
    QApplication app(argc, argv);
    LitterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_litter.moc"
