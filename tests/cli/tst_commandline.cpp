// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as a user runs it: the built program started with no display and no
// platform chosen, its exit status, standard output byte for byte and standard error; the
// same bytes under German as under English, no platform plugin loaded, a closed pipe ended
// quietly, and the window started on a list file given to it.
#include "cli/addressquery.h"
#include "interop/contactcommands.h"
#include "interop/csv.h"
#include "interop/vcard.h"
#include "lists/currentformlist.h"
#include "lists/listcommands.h"
#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "storage/versionstore.h"
#include "support/testfiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testfiles::person;
using testfiles::writeList;

// The defaults describe a run that did not end by itself. runProgram returns them untouched after
// a timeout or a failed start, so a test comparing exitStatus with NormalExit fails there instead
// of judging half an output. Both streams stay raw bytes, because many expectations are exact to
// the byte.
struct Run {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray out;
    QByteArray err;
};

// The environment of a terminal without a display: no DISPLAY, no platform chosen, English
// unless told otherwise.
QProcessEnvironment terminalEnvironment(const QString &language = QStringLiteral("C.UTF-8")) {
    // Begins with the test's own environment, so that PATH and the folders the program keeps its
    // data in stay the same for both. The variables then removed would change results: LC_ALL and
    // the LC_ ones outrank the LANG set below, and QT_DEBUG_PLUGINS would add lines to a standard
    // error that tests compare whole.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "QT_DEBUG_PLUGINS",
                             "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), language);
    // LANGUAGE is a list of message languages of its own, so German is asked for there too. A test
    // that wants the German locale with messages in another language overwrites this entry in the
    // environment it gets back.
    if (language.startsWith(QLatin1String("de")))
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    return environment;
}

// The program run to its end; with `input`, that is its standard input, else nothing is
// written to it.
Run runProgram(const QStringList &arguments, const QString &folder,
               const QProcessEnvironment &environment = terminalEnvironment(),
               const std::optional<QByteArray> &input = std::nullopt) {
    // QProcess collects standard output and standard error while waitForFinished waits, so a
    // program writing more than a pipe holds does not stall here. The working folder is set before
    // the start, since tests pass relative names such as "../empty" and "./family.lst".
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(NOMENKIN_PROGRAM), arguments);
    // An empty array is not the same as std::nullopt: it closes the program's input at once, so
    // that the program reads an empty input, as the row "nothing on standard input" needs. Without
    // closeWriteChannel a program reading to the end of its input would go on waiting.
    if (input) {
        program.write(*input);
        program.closeWriteChannel();
    }
    Run run;
    // waitForFinished is false for a program that never started as well as for one still running
    // after a minute. The second wait takes in the killed process before the QProcess object goes
    // out of scope.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.exitCode = program.exitCode();
    run.exitStatus = program.exitStatus();
    run.out = program.readAllStandardOutput();
    run.err = program.readAllStandardError();
    return run;
}

// Compared whole, both for the installed program and for the copy that stands without its window
// module, so a change of the version number or of the licence text in the program has to be made
// here as well.
const QByteArray versionText = "nomenkin 1.2\n"
                               "License GPLv3+: GNU GPL version 3 or later "
                               "<https://gnu.org/licenses/gpl.html>.\n"
                               "This is free software: you are free to change and redistribute "
                               "it.\n"
                               "There is NO WARRANTY, to the extent permitted by law.\n";

// A terminal multiplexer server of the test's own (its own socket, no configuration), with one
// window of fixed size running one program; stopped with everything in it when it goes.
class Terminal {
public:
    // The socket lies in the folder given, so a tmux server the user already runs is not touched.
    // The folder has to outlive this object, because the destructor still reaches the server
    // through the socket; mailProgramCompletes therefore declares its temporary folder first.
    explicit Terminal(const QString &folder)
        : m_socket(QDir(folder).filePath(QStringLiteral("tmux.socket"))) {
        m_environment = terminalEnvironment();
        // TMUX is set inside a running tmux session, and the test may itself be started from one.
        // HOME and TERM are fixed below for the same reason: what the program in the window finds
        // should not depend on the user or the terminal that started the test.
        m_environment.remove(QStringLiteral("TMUX"));
        m_environment.insert(QStringLiteral("HOME"), folder);
        m_environment.insert(QStringLiteral("TERM"), QStringLiteral("xterm"));
    }
    // The result is not looked at: when no session was started there is no server, and the command
    // merely fails. Copying is deleted below because the destructor of a copy would end the server
    // while the first object still uses it.
    ~Terminal() { tmux({QStringLiteral("kill-server")}); }
    Terminal(const Terminal &) = delete;
    Terminal &operator=(const Terminal &) = delete;

    // The session is detached (-d), so the test needs no terminal of its own. The size is given
    // because a detached window has no terminal to take it from, and 120 columns keep a completed
    // To: line on one line, which the pattern in mailProgramCompletes needs.
    bool start(const QString &command) {
        return tmux({QStringLiteral("new-session"), QStringLiteral("-d"), QStringLiteral("-x"),
                     QStringLiteral("120"), QStringLiteral("-y"), QStringLiteral("30"), command});
    }
    // Here tmux reads each word as the name of a key where it is one: "Enter" and "C-t" press
    // those keys, while "m" is just the letter. Text that should arrive letter by letter goes
    // through type().
    bool keys(const QStringList &keys) {
        return tmux(QStringList{QStringLiteral("send-keys")} + keys);
    }
    // With -l the text is sent literally, so a typed word that happens to be the name of a key is
    // still typed.
    bool type(const QString &text) {
        return tmux({QStringLiteral("send-keys"), QStringLiteral("-l"), text});
    }
    // capture-pane -p prints what the window shows at the moment. When tmux fails to answer in
    // time the text stays empty, which waitFor treats like a screen that does not show the pattern
    // yet.
    QString screen() {
        QString text;
        tmux({QStringLiteral("capture-pane"), QStringLiteral("-p")}, &text);
        return text;
    }
    // Polls the screen until `pattern` shows, for at most 20 seconds; the screen as last seen.
    QString waitFor(const QRegularExpression &pattern) {
        // The result does not say whether the pattern came: after the deadline the last screen is
        // returned all the same. Callers check it again themselves, and so can print what was
        // really on the screen when the check fails.
        const QDeadlineTimer deadline(20000);
        QString text = screen();
        while (!pattern.match(text).hasMatch() && !deadline.hasExpired()) {
            QTest::qWait(50);
            text = screen();
        }
        return text;
    }

private:
    // Each call runs one short-lived tmux client against the server behind m_socket. -u makes it
    // use UTF-8 whatever the locale says, and -f /dev/null keeps the user's configuration out when
    // the first call starts the server. `out` is written only when the client ended in time.
    bool tmux(const QStringList &arguments, QString *out = nullptr) {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.start(QStringLiteral("tmux"),
                      QStringList{QStringLiteral("-u"), QStringLiteral("-S"), m_socket,
                                  QStringLiteral("-f"), QStringLiteral("/dev/null")} +
                          arguments);
        if (!process.waitForFinished(10000))
            return false;
        if (out)
            *out = QString::fromUtf8(process.readAllStandardOutput());
        return process.exitCode() == 0;
    }

    QString m_socket;
    QProcessEnvironment m_environment;
};

// A list of the format of versions before 1.2: the current form under the old header line.
QByteArray olderFormatList() {
    // Serialises a list in the current form and swaps its first line only. The cut is made at the
    // first "\r\n", which is kept, so a line such as "1.2,16777215,-2147483633,-2147483630"
    // becomes "16777215,-2147483633" and the lines of people after it stay the same.
    const QByteArray current =
        RESULT_VALUE(serialiseListDocument(testfiles::listWithNames({QStringLiteral("Ann")}), {}));
    return "16777215,-2147483633" + current.mid(current.indexOf("\r\n"));
}

// The output of a poppler tool run on a file.
QByteArray popplerOutput(const QString &tool, const QString &path) {
    // pdftotext writes to a file of its own unless it is told "-", while pdfinfo prints to
    // standard output anyway. The encoding is fixed so that the text can be compared with the
    // UTF-8 literals of this file, "Zoë Brontë" among them.
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8"), path};
    if (tool == QLatin1String("pdftotext"))
        arguments << QStringLiteral("-");
    QProcess process;
    process.start(tool, arguments);
    // A failure comes back as text and not as an empty array, so that the caller's next check for
    // a word fails and shows the tool's own message. A tool that is not installed ends here too,
    // since waitForFinished is false for a process that never started.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return "failed: " + process.readAllStandardError();
    return process.readAllStandardOutput();
}

// A PDF's bytes without its creation date, the one thing two writes of a list on one day may
// differ in.
QByteArray withoutCreationDate(QByteArray bytes) {
    // Matches from "(D:" to the next closing bracket, so the whole date goes whatever its length
    // or time zone, and an empty pair of brackets is left in its place.
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
    // Latin-1 turns each byte into one character and back into the same byte, so the compressed
    // streams of the PDF come through unchanged. Decoding as UTF-8 would replace byte sequences
    // that are not valid and make different files look alike.
    QString latin = QString::fromLatin1(bytes);
    latin.replace(date, QStringLiteral("/CreationDate ()"));
    return latin.toLatin1();
}

// Starts the program in `folder` with the terminal's environment and its standard streams as
// `actions` set them; gives its process id, or -1.
pid_t spawnProgram(QByteArrayList words, const QString &folder,
                   posix_spawn_file_actions_t &actions) {
    // The tests that hand over a pipe of their own, or start the program with a stream closed,
    // come here, because QProcess would set up the standard streams itself. The caller makes and
    // destroys `actions`; this function only adds to it.
    const QByteArray nativeFolder = QFile::encodeName(folder);
    // File actions are carried out in the order they were added, so the change of folder comes
    // after the caller's own. A relative path in one of those would be opened from the test's
    // current folder; the callers give absolute ones.
    posix_spawn_file_actions_addchdir_np(&actions, nativeFolder.constData());
    words.prepend(NOMENKIN_PROGRAM);
    // argv holds bare pointers into the byte arrays of `words`, so the program's name is put in
    // front before any pointer is taken, and the list is not changed afterwards. `words` is taken
    // by value, which leaves the caller's list as it was.
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    // Both argv and envp must end in a null pointer, since posix_spawn is told no length.
    argv.push_back(nullptr);
    QByteArrayList settings;
    // The settings are collected first and pointed to afterwards. The list has to live until
    // posix_spawn returns, because envp does not copy the texts.
    for (const QString &setting : terminalEnvironment().toStringList())
        settings << setting.toLocal8Bit();
    std::vector<char *> envp;
    for (QByteArray &setting : settings)
        envp.push_back(setting.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn takes the program's path as it stands and does not search PATH. It returns an
    // error number rather than setting errno. The callers check that the id is above 0, so -1
    // stops the test before anything waits for a process.
    if (::posix_spawn(&pid, NOMENKIN_PROGRAM, &actions, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    return pid;
}

// Everything a pipe's reading end gives until the last writer is gone.
QByteArray readToEnd(int fd) {
    QByteArray bytes;
    char chunk[65536];
    // read gives 0 only once no writing end is open. The caller must therefore have closed its own
    // copy of that end before it calls, or the loop would wait for the test itself.
    for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        // A real error ends the reading with what has come so far; the comparison with the
        // expected output then shows the shortfall.
        if (n < 0)
            break;
        bytes.append(chunk, n);
    }
    return bytes;
}

// The exit code of a program that ended normally, else -1.
int exitCodeOf(pid_t pid) {
    // waitpid can be interrupted by a signal before the program ends, which says nothing about the
    // program, so it is simply called again.
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    // A program killed by a signal has no exit code. It gives -1, which no test here expects, so a
    // crash is not mistaken for an ordinary failure with code 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every file under `folder` by its path there, with its bytes.
QMap<QString, QByteArray> filesUnder(const QString &folder) {
    // Hidden files are taken in as well, so a temporary file left behind shows up. The keys are
    // paths relative to `folder`, which lets two folders in different places be compared with one
    // ==.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), testfiles::readBytes(path));
    }
    return files;
}

} // namespace

// Qt Test runs initTestCase first and then the slots in the order declared, each once for every
// row its _data slot adds. initTestCase makes the folders the rows name. Many tests read m_folder,
// so one that has to write works on a copy in a folder of its own; several exports check that
// m_folder holds the same entries afterwards. Most tests go through runProgram, while those that
// need pipes or closed streams use spawnProgram.
class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void options_data();
    void options();
    void helpFitsTheTerminal_data();
    void helpFitsTheTerminal();
    void search_data();
    void search();
    void query_data();
    void query();
    void queryOnAnyNumberOfThreads_data();
    void queryOnAnyNumberOfThreads();
    void exportList_data();
    void exportList();
    void importList_data();
    void importList();
    void importRefused_data();
    void importRefused();
    void exportPdf_data();
    void exportPdf();
    void exportPdfQuietWithoutRuntimeFolder_data();
    void exportPdfQuietWithoutRuntimeFolder();
    void failureKinds_data();
    void failureKinds();
    void exportFailureInTheUsersLanguage_data();
    void exportFailureInTheUsersLanguage();
    void coreReasonInTheUsersLanguage_data();
    void coreReasonInTheUsersLanguage();
    void noPlatformPlugin_data();
    void noPlatformPlugin();
    void argumentNamingNothingToldBeforeTheDisplay_data();
    void argumentNamingNothingToldBeforeTheDisplay();
    void brokenPipeEndsQuietly();
    void largeAnswerEndsBeforeItIsRead();
    void closedStandardStreams_data();
    void closedStandardStreams();
    void nonBlockingOutputIsWaitedFor_data();
    void nonBlockingOutputIsWaitedFor();
    void nonBlockingInputIsWaitedFor();
    void fullDiskIsAnError();
    void windowOpensListFile();
    void bashCompletion_data();
    void bashCompletion();
    void manualDescribesCommand_data();
    void manualDescribesCommand();
    void mailProgramCompletes_data();
    void mailProgramCompletes();

private:
    // Holds the folders several tests share or make for themselves, side by side, so that a row
    // run in m_folder can reach another one as "../empty", "../clean" or "../many". It is removed
    // together with the test object.
    QTemporaryDir m_dir;
    QString m_folder;        // Lists.dat with family and work, and their lists
    QString m_emptyFolder;   // no Lists.dat
    QTemporaryDir m_locales; // de_DE.UTF-8, made by localedef
    QByteArray m_goneReason; // why the registered list without a file cannot be read
    void compareUnderEveryLanguage(const QStringList &arguments, int exitCode,
                                   const QByteArray &out, const QByteArray &err);
};

// The expected outputs in the _data slots follow from the people and registries written here, so
// the two have to be changed together. When a check in it fails, Qt Test runs none of the tests.
void TestCommandLine::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_folder = m_dir.filePath(QStringLiteral("lists"));
    m_emptyFolder = m_dir.filePath(QStringLiteral("empty"));
    QVERIFY(QDir().mkpath(m_folder));
    QVERIFY(QDir().mkpath(m_emptyFolder));
    QVERIFY(m_locales.isValid());
    QProcess localedef;
    // Compiles the German locale into the test's own folder, so it need not be installed on the
    // system. The runs find it through LOCPATH. The name of the folder is the value LANG is given
    // later.
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                     QStringLiteral("UTF-8"), m_locales.filePath(QStringLiteral("de_DE.UTF-8"))});
    QVERIFY2(localedef.waitForFinished(60000) && localedef.exitCode() == 0,
             "localedef is needed (package locales)");
    const QDir folder(m_folder);
    // Chosen so that a query for "Ann" finds people by different texts: a name, Bob's alias
    // "Annie", the nickname "Annika" and an e-mail that starts with "ann". The second Ann has no
    // e-mail, so `search` shows two people of that name in this list while `query` gives one
    // address.
    writeList(
        folder.filePath(QStringLiteral("family.lst")),
        {person(QStringLiteral("Ann"), QStringLiteral("ann@family.example"),
                {QStringLiteral("Nan")}),
         person(QStringLiteral("Bob"), QStringLiteral("bob@family.example"),
                {QStringLiteral("Annie")}, QStringLiteral("Bobby")),
         // Nameless slots: the nickname, else the address stands for the name.
         person(QString(), QStringLiteral("nan@family.example"), {}, QStringLiteral("Annika")),
         person(QString(), QStringLiteral(" annex@family.example ")),
         // No e-mail: never an address.
         person(QStringLiteral("Ann"), QString()),
         person(QStringLiteral("Zoë Brontë"), QStringLiteral("zoe@family.example"))});
    // The second list adds a name that differs in case only, one that holds "ann" in its middle,
    // and one with a tab inside. The tab matters because `query` separates its fields by tabs and
    // has to give this name with a blank instead.
    writeList(folder.filePath(QStringLiteral("work.lst")),
              {person(QStringLiteral("ANN"), QStringLiteral("ann@work.example")),
               person(QStringLiteral("Joanna"), QStringLiteral("jo@work.example"),
                      {QStringLiteral("Nan")}),
               person(QStringLiteral("Ann\tLee"), QStringLiteral("lee@work.example"))});
    // Slot 2 stays empty, so the commands also have to pass over a gap in the registry. The order
    // family, work, gone is the one answers keep between people who match equally well.
    ListRegistry registry;
    registry.name(1) = QStringLiteral("family");
    registry.name(3) = QStringLiteral("work");
    registry.name(4) = QStringLiteral("gone"); // its file was deleted
    QVERIFY(writeRegistry(registry, folder.filePath(registryFileName)));

    // Only lists that can be read.
    const QDir clean(m_dir.filePath(QStringLiteral("clean")));
    // Without the list that has no file, this folder shows the answers in which nothing is said
    // about lists not searched.
    QVERIFY(QDir().mkpath(clean.path()));
    QVERIFY(QFile::copy(folder.filePath(QStringLiteral("work.lst")),
                        clean.filePath(QStringLiteral("work.lst"))));
    ListRegistry cleanRegistry;
    cleanRegistry.name(1) = QStringLiteral("work");
    QVERIFY(writeRegistry(cleanRegistry, clean.filePath(registryFileName)));

    // More lists than one thread takes, registered against the order of their names.
    const QDir many(m_dir.filePath(QStringLiteral("many")));
    QVERIFY(QDir().mkpath(many.path()));
    ListRegistry manyRegistry;
    // Slot 1 gets "list40" and slot 40 gets "list01", so an answer put in the order of names, or
    // in the order in which threads finish, differs from one in registry order. Each list holds
    // one person who matches "ann" and one who does not.
    for (int l = 1; l <= 40; ++l) {
        const QString name = QStringLiteral("list%1").arg(41 - l, 2, 10, QLatin1Char('0'));
        manyRegistry.name(l) = name;
        writeList(many.filePath(name + QStringLiteral(".lst")),
                  {person(QStringLiteral("Ann %1").arg(l), QStringLiteral("a%1@x.example").arg(l)),
                   person(QStringLiteral("Bob"), QStringLiteral("b%1@x.example").arg(l))});
    }
    QVERIFY(writeRegistry(manyRegistry, many.filePath(registryFileName)));

    // The reason is asked for from inside m_folder with the relative name, as the program does
    // when it runs there, so that the text is the same. The former folder is restored before the
    // result is checked, because a failing check leaves this function at once.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_folder));
    const Result<ListDocument> gone = readCurrentFormList(QStringLiteral("gone.lst"));
    QVERIFY(QDir::setCurrent(previous));
    QVERIFY(!gone && gone.error().contains(QLatin1String("gone.lst")));
    m_goneReason = gone.error().toUtf8();
}

// Runs the program under English and under German (a locale of the test's own, with a decimal
// comma) and checks that both give these results; messages are checked under English.
void TestCommandLine::compareUnderEveryLanguage(const QStringList &arguments, int exitCode,
                                                const QByteArray &out, const QByteArray &err) {
    // Each check below leaves this function at the first difference, so German is not tried once
    // English has failed. The caller is not left by that, and nothing in it should rely on the
    // comparison having passed.
    for (const QString &language : {QStringLiteral("C.UTF-8"), QStringLiteral("de_DE.UTF-8")}) {
        QProcessEnvironment environment = terminalEnvironment(language);
        // LOCPATH is where the C library looks for compiled locales; without it de_DE.UTF-8 would
        // count as missing on a system that does not have it, and the program would not see the
        // decimal comma.
        environment.insert(QStringLiteral("LOCPATH"), m_locales.path());
        const Run run = runProgram(arguments, m_folder, environment);
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        // A plain QCOMPARE would show two numbers only. The message adds the language and what the
        // program wrote to standard error, which is usually the reason for a wrong exit code.
        QVERIFY2(run.exitCode == exitCode, qPrintable(QStringLiteral("%1: exit %2, %3")
                                                          .arg(language)
                                                          .arg(run.exitCode)
                                                          .arg(QString::fromUtf8(run.err))));
        QCOMPARE(run.out, out);
        // The messages are translated, so under German it is only checked that something is told
        // exactly when something is told under English. Standard output is data for other programs
        // and was compared to the byte above.
        if (language.startsWith(QLatin1String("C")))
            QCOMPARE(run.err, err);
        else
            QCOMPARE(run.err.isEmpty(), err.isEmpty());
    }
}

void TestCommandLine::options_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("outStart"); // the output begins with it (all of it: outAll)
    QTest::addColumn<bool>("outAll");
    QTest::addColumn<QByteArray>("err");

    // A wrong option given before any command points to the general help, one given after a
    // command to that command's own help. commandHint("search"), for example, gives "Try 'nomenkin
    // search --help' for more information."
    const QByteArray hint = "Try 'nomenkin --help' for more information.\n";
    auto commandHint = [](const char *command) {
        return QByteArray("Try 'nomenkin ") + command + " --help' for more information.\n";
    };
    QTest::newRow("--version") << QStringList{"--version"} << 0 << versionText << true
                               << QByteArray();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << versionText << true << QByteArray();
    // Only the first line of a help text is fixed here, hence `false` for outAll. Its sentences
    // and the width of its lines are checked by helpFitsTheTerminal.
    QTest::newRow("--help") << QStringList{"--help"} << 0
                            << QByteArray("Usage: nomenkin [<folder> | <list-file>]\n") << false
                            << QByteArray();
    QTest::newRow("search --help")
        << QStringList{"search", "--help"} << 0
        << QByteArray("Usage: nomenkin search [-C <folder>] [--alias <text>] [--close] "
                      "[<name>]\n")
        << false << QByteArray();
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << QByteArray() << true
                                    << "nomenkin: Unknown option 'frobnicate'.\n" + hint;
    QTest::newRow("unknown command option")
        << QStringList{"search", "--frobnicate", "Ann"} << 2 << QByteArray() << true
        << "nomenkin: Unknown option 'frobnicate'.\n" + commandHint("search");
    QTest::newRow("option without its value")
        << QStringList{"search", "--alias"} << 2 << QByteArray() << true
        << "nomenkin: Missing value after '--alias'.\n" + commandHint("search");
    QTest::newRow("two names") << QStringList{"search", "Ann", "Bob"} << 2 << QByteArray() << true
                               << "nomenkin: search takes one name, not 2\n" +
                                      commandHint("search");
    QTest::newRow("query without text")
        << QStringList{"query"} << 2 << QByteArray() << true
        << "nomenkin: query takes one text, not 0\n" + commandHint("query");
    QTest::newRow("export without a format")
        << QStringList{"export", "family"} << 2 << QByteArray() << true
        << "nomenkin: export needs --text, --vcard, --csv or --pdf\n" + commandHint("export");
    QTest::newRow("export in two formats")
        << QStringList{"export", "--text", "--csv", "family"} << 2 << QByteArray() << true
        << "nomenkin: export takes one of --text, --vcard, --csv and --pdf\n" +
               commandHint("export");
    QTest::newRow("export --pdf without -o")
        << QStringList{"export", "--pdf", "family"} << 2 << QByteArray() << true
        << "nomenkin: export --pdf needs -o <file>\n" + commandHint("export");
    // The same "-" in the four spellings an option parser accepts: short or long, with the value
    // joined or apart. A PDF is not written to standard output, so each of them is answered like a
    // missing -o. addRow builds a name for each row from the words.
    for (const QStringList &dash : {QStringList{"-o", "-"}, QStringList{"-o-"},
                                    QStringList{"--output=-"}, QStringList{"--output", "-"}})
        QTest::addRow("export --pdf %s", qPrintable(dash.join(QLatin1Char(' '))))
            << QStringList{"export", "--pdf", "family"} + dash << 2 << QByteArray() << true
            << "nomenkin: export --pdf needs -o <file>\n" + commandHint("export");
    QTest::newRow("import --help")
        << QStringList{"import", "--help"} << 0
        << QByteArray("Usage: nomenkin import [-C <folder>] <file> --into <list> [--columns "
                      "<fields> [--first-line-names]]\n")
        << false << QByteArray();
    // The arguments are well formed and only the folder is missing, so no hint to the help follows
    // the message.
    QTest::newRow("no folder")
        << QStringList{"search", "-C", "no such folder", "Ann"} << 2 << QByteArray() << true
        << QByteArray("nomenkin: Cannot work in no such folder: there is no such folder.\n");
    // An empty name is refused, not taken as the current folder. A script whose variable is unset
    // would otherwise search the wrong lists without a word.
    QTest::newRow("empty folder name")
        << QStringList{"query", "-C", "", "ann"} << 2 << QByteArray() << true
        << "nomenkin: -C needs the name of a folder.\n" + commandHint("query");
    QTest::newRow("empty folder name, long option")
        << QStringList{"search", "--directory=", "Ann"} << 2 << QByteArray() << true
        << "nomenkin: -C needs the name of a folder.\n" + commandHint("search");
}

void TestCommandLine::options() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, outStart);
    QFETCH(bool, outAll);
    QFETCH(QByteArray, err);

    const Run run = runProgram(arguments, m_folder);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, exitCode);
    // A row with outAll false still fails on an empty output, since its outStart is not empty. For
    // the refused calls outAll is true with an empty text, which demands that nothing at all went
    // to standard output.
    if (outAll)
        QCOMPARE(run.out, outStart);
    else
        QVERIFY2(run.out.startsWith(outStart), run.out.constData());
    QCOMPARE(run.err, err);
}

void TestCommandLine::helpFitsTheTerminal_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("sentences"); // whole in the help, whatever its line breaks

    // The sentences are written with single blanks, as the test compares them with the help after
    // its line breaks and indents have been folded into single blanks. So "search Search every" is
    // the name in the left column followed by the description in the right one.
    const QStringList english{
        QStringLiteral("search Search every registered list for a name or an alias, as the "
                       "Search window does."),
        QStringLiteral("export Write a list as text, vCard, CSV or PDF, to a file or standard "
                       "output."),
        QStringLiteral("Without a command the window opens in <folder> (default: the current "
                       "folder), or in the folder of <list-file> with that list loaded."),
        QStringLiteral("Exit status: 0 done or found, 1 nothing found, 2 an error, 3 a sync "
                       "that needs a password typed.")};
    const QStringList german{
        QStringLiteral("export Eine Liste als Text, vCard, CSV oder PDF in eine Datei oder auf "
                       "die Standardausgabe schreiben."),
        QStringLiteral("3 ein Abgleich, der ein eingegebenes Passwort braucht.")};
    QTest::newRow("--help") << "C.UTF-8"
                            << "--help" << english;
    // --help-all has to hold what --help holds and the commands' own help besides; the added
    // sentence begins with the usage line of `search`, which shows that.
    QTest::newRow("--help-all") << "C.UTF-8"
                                << "--help-all"
                                << english + QStringList{QStringLiteral(
                                                 "Usage: nomenkin search [-C <folder>] [--alias "
                                                 "<text>] [--close] [<name>] Search every "
                                                 "registered list for a name or an alias, as the "
                                                 "Search window does.")};
    QTest::newRow("--help in German") << "de_DE.UTF-8"
                                      << "--help" << german;
    QTest::newRow("--help-all in German") << "de_DE.UTF-8"
                                          << "--help-all" << german;
}

void TestCommandLine::helpFitsTheTerminal() {
    QFETCH(QString, language);
    QFETCH(QString, argument);
    QFETCH(QStringList, sentences);

    QProcessEnvironment environment = terminalEnvironment(language);
    environment.insert(QStringLiteral("LOCPATH"), m_locales.path());
    const Run run = runProgram({argument}, m_folder, environment);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    // Decoded before it is measured, so that the width counts characters. An umlaut in the German
    // help takes two bytes in UTF-8 but one column on the terminal.
    const QString help = QString::fromUtf8(run.out);
    // Every line fits a terminal of 80 columns, so that none breaks in the middle of a word;
    // but the synopses, which stay on one line each as scripts and the manual quote them.
    for (const QString &line : help.split(QLatin1Char('\n'))) {
        if (!line.contains(QLatin1String("[-C <folder>]")))
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }
    // The breaks lose no word.
    const QString flowing = help.simplified();
    for (const QString &sentence : sentences)
        QVERIFY2(flowing.contains(sentence), qPrintable(sentence));
}

void TestCommandLine::search_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    const QByteArray heading = "SEARCH RESULTS:   List / Name / Alias\n";
    // Both Anns of the family list are found, the one without an e-mail too, since searching by
    // name does not ask for an address. The "--" fills the alias column when the name itself was
    // found.
    QTest::newRow("a name in two slots")
        << QStringList{"search", "Ann"} << 0 << heading + "family   Ann   --\nfamily   Ann   --\n"
        << QByteArray();
    // The columns are as wide as their longest entry and three blanks: "family" with 3 and "work"
    // with 5 blanks both make 9, as do "Ann" with 6 and "Joanna" with 3.
    QTest::newRow("an alias in two lists, columns padded")
        << QStringList{"search", "--alias", "Nan"} << 0
        << heading + "family   Ann      Nan\nwork     Joanna   Nan\n"
        << QByteArray();
    QTest::newRow("accents, in UTF-8") << QStringList{"search", "Zoë Brontë"} << 0
                                       << heading + "family   Zo\xc3\xab Bront\xc3\xab   --\n"
                                       << QByteArray();
    // Without --close the case has to be right, so "ann" finds no "Ann". The heading is still
    // printed, and only exit status 1 tells a script that nothing was found.
    QTest::newRow("nothing found: exit 1")
        << QStringList{"search", "ann"} << 1 << heading << QByteArray();
    // Close matches come nearest first: another case, then the start of a word, then a part inside
    // one. Within one kind the order of the registry and of the slots is kept. The tab in the name
    // is shown as it is here, unlike in a query's answer.
    QTest::newRow("close matches") << QStringList{"search", "--close", "-C", ".", "ann"} << 0
                                   << heading + "\nCLOSE MATCHES:\n"
                                                "family   Ann       --   other case\n"
                                                "family   Ann       --   other case\n"
                                                "work     ANN       --   other case\n"
                                                "work     Ann\tLee   --   start of a word\n"
                                                "work     Joanna    --   part\n"
                                   << QByteArray();
    QTest::newRow("no Lists.dat")
        << QStringList{"search", "-C", "../empty", "Ann"} << 2 << QByteArray()
        << QByteArray("nomenkin: Lists.dat does not exist, so no list is registered yet (Add "
                      "List registers each new list there).\n");
}

void TestCommandLine::search() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    // The registered list without a file is told on standard error, the others searched.
    if (err.isEmpty())
        err = "nomenkin: Not fully searched: " + m_goneReason + '\n';
    compareUnderEveryLanguage(arguments, exitCode, out, err);
}

void TestCommandLine::query_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    // Names that equal the typed text but for case come first, then the texts that begin with it
    // or have a word that does, and last "Joanna", which holds it inside. Where a person has no
    // name the nickname takes its place, and after that the address, and the blanks around the
    // address are gone.
    const QByteArray annLines = "ann@family.example\tAnn\tfamily\n"
                                "ann@work.example\tANN\twork\n"
                                "bob@family.example\tBob\tfamily\n"
                                "nan@family.example\tAnnika\tfamily\n"
                                "annex@family.example\tannex@family.example\tfamily\n"
                                "lee@work.example\tAnn Lee\twork\n"
                                "jo@work.example\tJoanna\twork\n";
    // The list whose file is gone is named in the first line, else told on standard error;
    // the others are still searched.
    const QByteArray gone = "nomenkin: Not searched: " + m_goneReason + '\n';
    QTest::newRow("nearest first, then list and slot order")
        << QStringList{"query", "Ann"} << 0
        << "Nomenkin: 7 addresses match \u201CAnn\u201D (not searched: gone)\n" + annLines
        << QByteArray();
    QTest::newRow("without the first line")
        << QStringList{"query", "--no-header", "Ann"} << 0 << annLines << gone;
    // One match is told in the singular, "1 address matches". The typed "zoe" has no accent and
    // still finds the name, which is printed with its accents in UTF-8.
    QTest::newRow("by e-mail, folded accents")
        << QStringList{"query", "-C", ".", "zoe"} << 0
        << QByteArray("Nomenkin: 1 address matches \u201Czoe\u201D (not searched: gone)\n"
                      "zoe@family.example\tZo\u00EB Bront\u00EB\tfamily\n")
        << QByteArray();
    QTest::newRow("by alias") << QStringList{"query", "--no-header", "nan"} << 0
                              << QByteArray("ann@family.example\tAnn\tfamily\n"
                                            "jo@work.example\tJoanna\twork\n"
                                            "nan@family.example\tAnnika\tfamily\n")
                              << gone;
    QTest::newRow("every list read") << QStringList{"query", "-C", "../clean", "jo"} << 0
                                     << QByteArray("Nomenkin: 1 address matches \u201Cjo\u201D\n"
                                                   "jo@work.example\tJoanna\twork\n")
                                     << QByteArray();
    // All forty match equally well, so the answer must be in registry order: "Ann 1" in list40
    // first and "Ann 40" in list01 last. The second arg() pads the number to two digits, so 41 -
    // 35 gives "06", like the names made in initTestCase.
    QByteArray manyLines;
    for (int l = 1; l <= 40; ++l)
        manyLines += QStringLiteral("a%1@x.example\tAnn %1\tlist%2\n")
                         .arg(l)
                         .arg(41 - l, 2, 10, QLatin1Char('0'))
                         .toUtf8();
    QTest::newRow("many lists, in registry order")
        << QStringList{"query", "-C", "../many", "--no-header", "ann"} << 0 << manyLines
        << QByteArray();
    // Finding nothing is told by exit status 1, and the first line is still written, so that a
    // mail program has something to show. With --no-header standard output stays empty.
    QTest::newRow("none")
        << QStringList{"query", "xyz"} << 1
        << QByteArray("Nomenkin: no address matches \u201Cxyz\u201D (not searched: gone)\n")
        << QByteArray();
    QTest::newRow("none, without the first line")
        << QStringList{"query", "--no-header", "xyz"} << 1 << QByteArray() << gone;
    QTest::newRow("no Lists.dat")
        << QStringList{"query", "-C", "../empty", "Ann"} << 2 << QByteArray()
        << QByteArray("nomenkin: Lists.dat does not exist, so no list is registered yet (Add "
                      "List registers each new list there).\n");
}

void TestCommandLine::query() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    compareUnderEveryLanguage(arguments, exitCode, out, err);
}

void TestCommandLine::queryOnAnyNumberOfThreads_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("typed");
    QTest::newRow("more lists than one thread takes")
        << QStringLiteral("many") << QStringLiteral("ann");
    QTest::newRow("nearest first, a list failing")
        << QStringLiteral("lists") << QStringLiteral("Ann");
}

// The query's answer is the one a single thread gives, in its order, with its failures,
// whatever the number of threads the lists are shared among.
void TestCommandLine::queryOnAnyNumberOfThreads() {
    // Calls the query in the test's own process, because the command offers no option for the
    // number of threads in these tests. The lists are opened by relative names, so the current
    // folder is changed for the comparison and put back at the end.
    QFETCH(QString, folder);
    QFETCH(QString, typed);
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.filePath(folder)));
    const addressquery::Answer alone = addressquery::findAddresses(typed, registryFileName, 1);
    // Without this check two empty answers would agree, and the test would prove nothing when the
    // folder is wrong.
    QVERIFY(!alone.addresses.isEmpty());
    for (unsigned threads : {2u, 3u, 0u}) {
        const addressquery::Answer shared =
            addressquery::findAddresses(typed, registryFileName, threads);
        QCOMPARE(shared.addresses, alone.addresses);
        QCOMPARE(shared.failures.size(), alone.failures.size());
        // Compared field by field, so that a difference names the list or the reason that went
        // wrong. The order counts too: the failures have to come in the order a single thread
        // meets them.
        for (qsizetype i = 0; i < alone.failures.size(); ++i) {
            QCOMPARE(shared.failures[i].list, alone.failures[i].list);
            QCOMPARE(shared.failures[i].reason, alone.failures[i].reason);
        }
        // The printed lines are compared as well, with the first line, since that one also names
        // the lists that were not searched.
        QCOMPARE(addressquery::answerLines(shared, typed, true),
                 addressquery::answerLines(alone, typed, true));
    }
    QVERIFY(QDir::setCurrent(previous));
}

void TestCommandLine::exportList_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("output"); // -o's value: "-" for standard output; none: empty

    // Gives 15 rows: for each of three formats the list by name and by file name, each to standard
    // output and to a file, and one row with "-o -". The name "family" and the file name
    // "family.lst" have to lead to the same list.
    for (const char *format : {"text", "vcard", "csv"}) {
        for (const char *list : {"family", "family.lst"}) {
            QTest::addRow("%s %s to standard output", format, list)
                << QString::fromLatin1(format) << QString::fromLatin1(list) << QString();
            QTest::addRow("%s %s to a file", format, list)
                << QString::fromLatin1(format) << QString::fromLatin1(list) << "out";
        }
        QTest::addRow("%s family to -o -", format)
            << QString::fromLatin1(format) << QStringLiteral("family") << "-";
    }
}

void TestCommandLine::exportList() {
    QFETCH(QString, format);
    QFETCH(QString, list);
    QFETCH(QString, output);
    // No -o and "-o -" both mean standard output; only another value is a file to look for
    // afterwards.
    const bool toFile = !output.isEmpty() && output != QLatin1String("-");

    // What the menus write for the list.
    testfiles::WorkingFolder work;
    QVERIFY(work.isValid());
    QVERIFY(QFile::copy(QDir(m_folder).filePath(QStringLiteral("family.lst")),
                        work.filePath(QStringLiteral("family.lst"))));
    // Reads the copy in the working folder, so that what the menu's functions write beside it
    // stays out of m_folder, which is compared with its earlier entries below.
    const ListDocument document =
        RESULT_VALUE(readListFile(QStringLiteral("family.lst"), ListForm::Current));
    QByteArray menuBytes;
    if (format == QLatin1String("text")) {
        // The menu's text export chooses the file name itself: the list's name with ".txt" added.
        // The other two formats are given their target, so they take a path in the working folder.
        QVERIFY(listcommands::saveAsText(QStringLiteral("family.lst")).report.written());
        menuBytes = testfiles::readBytes(work.filePath(QStringLiteral("family.lst.txt")));
        // The letter ë is the single byte EB here, not the two bytes of UTF-8. This makes sure
        // that the later comparison with standard output does compare two encodings.
        QVERIFY(menuBytes.contains("Zo\xeb Bront\xeb")); // Windows-1252
    } else {
        const QString menuFile = work.filePath(QStringLiteral("menu"));
        QVERIFY(format == QLatin1String("vcard") ? exportVCard(document, menuFile)
                                                 : exportCsv(document, menuFile));
        menuBytes = testfiles::readBytes(menuFile);
    }

    QStringList arguments{QStringLiteral("export"), QStringLiteral("--") + format, list};
    // The path is absolute, since the program runs in m_folder and would otherwise put the file
    // there. A "-" is passed on as it is.
    const QString target = toFile ? work.filePath(output) : output;
    if (!output.isEmpty())
        arguments << QStringLiteral("-o") << target;
    const QStringList before = testfiles::folderEntries(m_folder);
    const Run run = runProgram(arguments, m_folder);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(testfiles::folderEntries(m_folder), before);
    if (toFile) {
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(testfiles::readBytes(target), menuBytes);
    } else if (format == QLatin1String("text")) {
        // The same text, in UTF-8.
        QCOMPARE(run.out, QString::fromLatin1(menuBytes).toUtf8());
    } else {
        QCOMPARE(run.out, menuBytes);
    }

    // A list that cannot be read writes nothing, and says why.
    const Run missing = runProgram({QStringLiteral("export"), QStringLiteral("--") + format,
                                    QStringLiteral("nobody"), QStringLiteral("-o"),
                                    work.filePath(QStringLiteral("nothing"))},
                                   m_folder);
    QCOMPARE(missing.exitCode, 2);
    QCOMPARE(missing.out, QByteArray());
    // Only "Nothing was " is common to the formats, as text is "saved" and the others are
    // "exported". The exact sentences are checked in failureKinds.
    QVERIFY2(missing.err.startsWith("nomenkin: Nothing was ") && missing.err.contains("nobody"),
             missing.err.constData());
    // The target must not even exist: the list is read before the output file is made.
    QVERIFY(!QFile::exists(work.filePath(QStringLiteral("nothing"))));

    // Nor is the list ever written over with its own export.
    const QByteArray listBytes =
        testfiles::readBytes(QDir(m_folder).filePath(QStringLiteral("family.lst")));
    // The list is given as "family" or "family.lst" and the target as "./family.lst", so the
    // program has to notice the same file behind two spellings and not compare the words.
    const Run itself = runProgram({QStringLiteral("export"), QStringLiteral("--") + format, list,
                                   QStringLiteral("-o"), QStringLiteral("./family.lst")},
                                  m_folder);
    QCOMPARE(itself.exitCode, 2);
    QVERIFY2(itself.err.contains("./family.lst is the list itself"), itself.err.constData());
    QCOMPARE(testfiles::readBytes(QDir(m_folder).filePath(QStringLiteral("family.lst"))),
             listBytes);
}

// On a terminal without a display, a mistyped command or folder is what is wrong: the program
// says that, not that it needs a display. Without arguments the display is what it lacks.
void TestCommandLine::argumentNamingNothingToldBeforeTheDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("mistyped command")
        << QStringList{"serch"}
        << QByteArray("nomenkin: There is no folder or list file serch.\n"
                      "Try 'nomenkin --help' for more information.\n");
    // Two arguments are refused by their number alone, before it is looked at whether either
    // exists, so the message does not name "serch".
    QTest::newRow("mistyped command and its text")
        << QStringList{"serch", "Ann"}
        << QByteArray("nomenkin: the window opens one folder or list file, not 2\n"
                      "Try 'nomenkin --help' for more information.\n");
    // The only row in which the missing display is the real reason. Its text is a part of the
    // message, which is why the test looks for it with contains().
    QTest::newRow("no arguments") << QStringList{}
                                  << QByteArray("Nomenkin needs a graphical display and found "
                                                "none (DISPLAY is not set)");
}

void TestCommandLine::argumentNamingNothingToldBeforeTheDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const Run run = runProgram(arguments, m_folder);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), run.err.constData());
    // The wrong argument must be the whole story: a user told about the display as well would look
    // for the fault in the wrong place.
    if (!arguments.isEmpty())
        QVERIFY2(!run.err.contains("graphical display"), run.err.constData());
}

void TestCommandLine::importList_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("into");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("viaFolderOption"); // -C, else run in the folder
    QTest::addColumn<bool>("fromInput");       // given as "-", on standard input

    // Its first line is a person already, so no column is named and the program cannot know what
    // the columns hold without --columns.
    const QByteArray unnamed = "Cy,cy@x.example,555-0101\r\nDee,dee@x.example,555-0102\r\n";
    QTest::newRow("vCard, into a list by name")
        << "people.vcf" << testfiles::fixture(QStringLiteral("contacts30.vcf")) << "family"
        << QStringList() << false << false;
    QTest::newRow("CSV with a header, into a list by path, with -C")
        << "people.csv" << testfiles::fixture(QStringLiteral("google.csv")) << "./family.lst"
        << QStringList() << true << false;
    QTest::newRow("a table without a header, its columns chosen")
        << "t.csv" << unnamed << "family" << QStringList{"--columns", "name,email,phone"} << true
        << false;
    // The words for the columns may have blanks around them and any case, as "name , EMAIL,-" has.
    // With --first-line-names the line "Who,Mail" is taken as headings and not imported as a
    // person, and "-" leaves the phone numbers out.
    QTest::newRow("columns chosen, the first line naming them")
        << "t.csv"
        << "Who,Mail\r\n" + unnamed << "family.lst"
        << QStringList{"--columns", "name , EMAIL,-", "--first-line-names"} << false << false;
    // The option and its value are one argument here. The test has to take them apart in the same
    // way when it prepares the menu's import, so this spelling must stay the first of the row's
    // options.
    QTest::newRow("an alias column and one not taken")
        << "t.csv" << QByteArray("Cy,Cee,x\r\nDee,Dede,y\r\n") << "family"
        << QStringList{"--columns=name,alias,-"} << false << false;
    QTest::newRow("vCard from standard input")
        << "people.vcf" << testfiles::fixture(QStringLiteral("contacts30.vcf")) << "family"
        << QStringList() << false << true;
    QTest::newRow("a table from standard input, its columns chosen, with -C")
        << "t.csv" << unnamed << "family" << QStringList{"--columns", "name,email,phone"} << true
        << true;
}

void TestCommandLine::importList() {
    QFETCH(QString, source);
    QFETCH(QByteArray, contents);
    QFETCH(QString, into);
    QFETCH(QStringList, options);
    QFETCH(bool, viaFolderOption);
    QFETCH(bool, fromInput);
    // What the program calls the source in its messages and in the name of the kept version; the
    // "-" itself is not shown to the user.
    const QString shown = fromInput ? QStringLiteral("standard input") : source;

    testfiles::WorkingFolder work;
    QVERIFY(work.isValid());
    const QByteArray listBytes =
        testfiles::readBytes(QDir(m_folder).filePath(QStringLiteral("family.lst")));
    // Two folders with the same list and the same source: one is imported into by the function
    // behind the menu, the other by the program. Starting from equal bytes, the lists must end in
    // equal bytes.
    for (const char *name : {"menu", "cli"}) {
        const QDir folder(work.filePath(QLatin1String(name)));
        QVERIFY(QDir().mkpath(folder.path()));
        testfiles::writeBytes(folder.filePath(QStringLiteral("family.lst")), listBytes);
        testfiles::writeBytes(folder.filePath(source), contents);
    }
    const QString listName = into.endsWith(QLatin1String(".lst")) ? into : into + ".lst";

    // What the menu's import writes, with the same columns chosen.
    std::optional<csv::TableColumns> columns;
    // Finds the option where its value is the next argument. In the joined spelling the index is
    // -1, and filter() finds the argument by its beginning with the equals sign.
    const int columnsAt = options.indexOf(QStringLiteral("--columns"));
    if (columnsAt >= 0 || !options.filter(QStringLiteral("--columns=")).isEmpty()) {
        // For "--columns=name,alias,-" the first 10 characters are cut off, which leaves
        // "name,alias,-". In the other spelling the value is the element after the option.
        const QString fields = columnsAt >= 0
                                   ? options.at(columnsAt + 1)
                                   : options.first().mid(QStringLiteral("--columns=").size());
        // `columns` stays empty for a row without --columns, which leaves it to the import to go
        // by the names in the first line, or by the vCard itself.
        columns = csv::TableColumns{RESULT_VALUE(csv::columnChoicesFrom(fields)),
                                    options.contains(QStringLiteral("--first-line-names"))};
    }
    QVERIFY(QDir::setCurrent(work.filePath(QStringLiteral("menu"))));
    // The menu's import keeps its earlier version in a store of its own, so that the store looked
    // at below holds only what the program put there.
    VersionStore menuVersions(work.filePath(QStringLiteral("menu-versions")));
    const contactcommands::ImportOutcome menu =
        contactcommands::importIntoList({&menuVersions}, listName, source, columns);
    // Put back before the result is checked, since a failed check would leave the test in the
    // menu's folder.
    QVERIFY(QDir::setCurrent(work.path()));
    QVERIFY2(menu.report.written(), qPrintable(menu.report.failure.reason));
    const QByteArray menuBytes =
        testfiles::readBytes(work.filePath(QStringLiteral("menu/family.lst")));
    // Guards the comparison: if the import had changed nothing, a program that did nothing would
    // pass too.
    QVERIFY(menuBytes != listBytes);

    const QString cliFolder = work.filePath(QStringLiteral("cli"));
    QStringList arguments{QStringLiteral("import"), fromInput ? QStringLiteral("-") : source,
                          QStringLiteral("--into"), into};
    arguments += options;
    if (viaFolderOption)
        arguments << QStringLiteral("-C") << cliFolder;
    const std::optional<QByteArray> input =
        fromInput ? std::optional<QByteArray>(contents) : std::nullopt;
    // With -C the program is started one folder above. The source and the list do not lie there,
    // so they are found only when both relative names are taken from the folder given with -C.
    const QString runFolder = viaFolderOption ? work.path() : cliFolder;
    const Run run = runProgram(arguments, runFolder, terminalEnvironment(), input);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.out, QByteArray());
    // The import report as the import window shows it, then the window's message.
    const qsizetype added = menu.imported.added.size();
    // The sentence expected below says "people", which is right only for two or more, so a source
    // with a single new person would need another text.
    QVERIFY(added >= 2);
    // The menu read its contacts from a file even where the program reads standard input. Only the
    // name in the copied report is changed; who was added and who was left out must be the same.
    ImportReport report = menu.imported;
    report.fileName = shown;
    // The report goes to standard error, as standard output was found empty above. A list given by
    // name is shown with its file name, "family" as "family.lst", while a path is shown as it was
    // typed.
    QCOMPARE(QString::fromUtf8(run.err),
             report.text() + QStringLiteral("nomenkin: Imported %1 people from %2 into %3.\n")
                                 .arg(added)
                                 .arg(shown, into == QLatin1String("family") ? listName : into));
    const QString cliList = QDir(cliFolder).filePath(QStringLiteral("family.lst"));
    QCOMPARE(testfiles::readBytes(cliList), menuBytes);
    // No temporary file and no copy may stay behind beside the list.
    QCOMPARE(testfiles::folderEntries(cliFolder),
             (QStringList{QStringLiteral("family.lst"), source}));

    // The list as it was is kept as an earlier version, where the window keeps them.
    const VersionStore versions;
    const QList<EarlierVersion> kept = versions.versions(cliList);
    // Exactly one version is kept for one import, and reading it back gives the list as it was
    // before. That is what allows the user to undo the command from the window.
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().command, QStringLiteral("Import “%1”").arg(shown));
    QCOMPARE(RESULT_VALUE(versions.read(cliList, kept.first().id)), listBytes);

    // The same file again: everyone is in the list already, so nothing is written or kept,
    // and the report says who was left out.
    const Run again = runProgram(arguments, runFolder, terminalEnvironment(), input);
    QVERIFY2(again.exitCode == 0, again.err.constData());
    QVERIFY2(again.err.contains("was skipped: the same person is already in slot ") &&
                 again.err.endsWith(" people from " + shown.toUtf8() + " into " +
                                    (into == QLatin1String("family") ? listName : into).toUtf8() +
                                    ".\n") &&
                 again.err.contains("nomenkin: Imported 0 people"),
             again.err.constData());
    QCOMPARE(testfiles::readBytes(cliList), menuBytes);
    // Still one: a second version equal to the list as it stands would only push older ones
    // further down.
    QCOMPARE(versions.versions(cliList).size(), 1);
}

void TestCommandLine::importRefused_data() {
    QTest::addColumn<QStringList>("arguments"); // after "import"
    QTest::addColumn<QByteArray>("err");        // all of it, or its start where it ends in "…"
    QTest::addColumn<QByteArray>("input");      // standard input, for the file "-"

    const QByteArray hint = "Try 'nomenkin import --help' for more information.\n";
    // The program shows the first cells of each column and a guess, so that the user can copy the
    // option from the message. The guess is not acted on; the user has to give it.
    QTest::newRow("a table without a header, its columns not chosen")
        << QStringList{"t.csv", "--into", "family"}
        << QByteArray("nomenkin: Nothing was imported: the first line of t.csv names no column. "
                      "Say what each column holds with --columns.\n"
                      "  column 1: “Cy”, “Dee”\n"
                      "  column 2: “cy@x.example”, “dee@x.example”\n"
                      "  column 3: “555-0101”, “555-0102”\n"
                      "A guess from the contents: --columns name,email,phone\n"
                      "Add --first-line-names where the first line names the columns.\n")
        << QByteArray();
    // The words are checked before the table is imported, so the message lists the words that may
    // be used and ends with the hint to the help.
    QTest::newRow("a wrong --columns word")
        << QStringList{"t.csv", "--into", "family", "--columns", "name,mail,phone"}
        << "nomenkin: --columns: “mail” names no column: use name, nickname, height, age, "
           "phone, email, description, location, alias or -.\n" +
               hint
        << QByteArray();
    // Each word is valid here, but a person with a phone number only could neither be named nor
    // told apart from another, so the import is refused as a whole.
    QTest::newRow("columns giving neither name nor e-mail")
        << QStringList{"t.csv", "--into", "family", "--columns", "-,-,phone"}
        << QByteArray("nomenkin: Nothing was imported: …") << QByteArray();
    QTest::newRow("a table cut short inside a quoted cell")
        << QStringList{"bad.csv", "--into", "family"}
        << QByteArray("nomenkin: Nothing was imported: …") << QByteArray();
    QTest::newRow("no such file") << QStringList{"missing.vcf", "--into", "family"}
                                  << QByteArray("nomenkin: Nothing was imported: …")
                                  << QByteArray();
    // The columns are chosen rightly in this row, so that the list that does not exist is the only
    // thing left to refuse.
    QTest::newRow("no such list") << QStringList{"t.csv", "--into", "nobody", "--columns",
                                                 "name,email,phone"}
                                  << QByteArray("nomenkin: Nothing was imported: …")
                                  << QByteArray();
    QTest::newRow("without --into")
        << QStringList{"t.csv"} << "nomenkin: import needs --into <list>\n" + hint << QByteArray();
    QTest::newRow("--first-line-names without --columns")
        << QStringList{"t.csv", "--into", "family", "--first-line-names"}
        << "nomenkin: --first-line-names goes with --columns\n" + hint << QByteArray();
    QTest::newRow("two files") << QStringList{"t.csv", "bad.csv", "--into", "family"}
                               << "nomenkin: import takes one file, not 2\n" + hint << QByteArray();
    // The empty input given here reaches the program as an input closed at once. It is told as its
    // own case and not as a table without columns.
    QTest::newRow("nothing on standard input")
        << QStringList{"-", "--into", "family"}
        << QByteArray("nomenkin: Nothing was imported: standard input is empty.\n") << QByteArray();
    QTest::newRow("a table without a header on standard input, its columns not chosen")
        << QStringList{"-", "--into", "family"}
        << QByteArray("nomenkin: Nothing was imported: the first line of standard input names no "
                      "column. Say what each column holds with --columns.\n"
                      "  column 1: “Cy”\n"
                      "  column 2: “cy@x.example”\n"
                      "A guess from the contents: --columns name,email\n"
                      "Add --first-line-names where the first line names the columns.\n")
        << QByteArray("Cy,cy@x.example\r\n");
}

void TestCommandLine::importRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, err);
    QFETCH(QByteArray, input);

    testfiles::WorkingFolder work;
    QVERIFY(work.isValid());
    const QString list = work.filePath(QStringLiteral("family.lst"));
    QVERIFY(QFile::copy(QDir(m_folder).filePath(QStringLiteral("family.lst")), list));
    testfiles::writeBytes(work.filePath(QStringLiteral("t.csv")),
                          "Cy,cy@x.example,555-0101\r\nDee,dee@x.example,555-0102\r\n");
    // The quote before "Cy" is never closed, so the cell runs on to the end of the file. Taking it
    // as it is would make one person out of whatever followed.
    testfiles::writeBytes(work.filePath(QStringLiteral("bad.csv")),
                          "Name,E-mail\r\n\"Cy,cy@x.example\r\n");
    const QByteArray before = testfiles::readBytes(list);
    const QStringList entries = testfiles::folderEntries(work.path());

    // Only the rows whose file is "-" get an input, even when it is empty; for the others
    // std::nullopt leaves the program's input alone.
    const Run run = runProgram(
        QStringList{QStringLiteral("import")} + arguments, work.path(), terminalEnvironment(),
        arguments.first() == QLatin1String("-") ? std::optional<QByteArray>(input) : std::nullopt);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    // The mark takes three bytes in UTF-8, so it is cut off by its size and not as one character.
    // What remains is the text the message has to begin with.
    if (err.endsWith("…")) {
        const QByteArray start = err.chopped(QByteArray("…").size());
        // The message must be a single line and go on after the expected start: more than its size
        // and one byte for the line break means that a reason is given.
        QVERIFY2(run.err.startsWith(start) && run.err.endsWith('\n') && run.err.count('\n') == 1 &&
                     run.err.size() > start.size() + 1,
                 run.err.constData());
    } else {
        QCOMPARE(QString::fromUtf8(run.err), QString::fromUtf8(err));
    }
    // Nothing written, nothing kept, nothing asked.
    QCOMPARE(testfiles::readBytes(list), before);
    QCOMPARE(testfiles::folderEntries(work.path()), entries);
    // A version is kept only for a list that is changed. One kept for a refused import would offer
    // the user a step back that leads nowhere.
    QVERIFY(VersionStore().versions(list).isEmpty());
}

void TestCommandLine::exportPdf_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("by name") << "family";
    QTest::newRow("by path") << "./family.lst";
}

void TestCommandLine::exportPdf() {
    QFETCH(QString, list);

    testfiles::WorkingFolder work;
    QVERIFY(work.isValid());
    const QString target = work.filePath(QStringLiteral("family.pdf"));
    // The order of the fonts in a PDF follows Qt's hashing, seeded anew in each process unless
    // the seed is fixed: fixed here, for the two files to be compared byte for byte.
    QProcessEnvironment environment = terminalEnvironment();
    // The helper below gets the same seed. With different seeds the two files could hold the same
    // pages and still differ in their bytes.
    environment.insert(QStringLiteral("QT_HASH_SEED"), QStringLiteral("0"));
    // Makes Qt name on standard error each plugin library it loads, so this run's standard error
    // is searched for those lines and not expected to be empty. The quiet case is tested by
    // exportPdfQuietWithoutRuntimeFolder.
    environment.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    const Run run = runProgram(
        {QStringLiteral("export"), QStringLiteral("--pdf"), list, QStringLiteral("-o"), target},
        m_folder, environment);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.out, QByteArray());
    // The offscreen platform is the one plugin loaded, though none was chosen.
    QStringList loaded;
    for (const QByteArray &line : run.err.split('\n')) {
        // "unloaded library" contains "loaded library", so the lines written when a plugin is let
        // go have to be sorted out, or the one plugin would be counted twice.
        if (line.contains("loaded library") && !line.contains("unloaded library"))
            loaded << QString::fromUtf8(line);
    }
    QCOMPARE(loaded.size(), 1);
    QVERIFY2(loaded.first().contains(QLatin1String("/platforms/libqoffscreen.so")),
             qPrintable(loaded.first()));

    // The bytes the menu's Export as PDF writes for the list today, but for the second the
    // file was made at (its creation date).
    const QString menuPdf = work.filePath(QStringLiteral("menu.pdf"));
    QProcess menu;
    // The helper is an ordinary GUI program and has to be told to use the offscreen platform,
    // whereas the command chose it by itself in the run above.
    QProcessEnvironment offscreen = terminalEnvironment();
    offscreen.insert(QStringLiteral("QT_HASH_SEED"), QStringLiteral("0"));
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    menu.setProcessEnvironment(offscreen);
    menu.setWorkingDirectory(m_folder);
    menu.start(QStringLiteral(NOMENKIN_MENU_PDF), {QStringLiteral("family.lst"), menuPdf});
    QVERIFY(menu.waitForFinished(60000));
    QVERIFY2(menu.exitCode() == 0, menu.readAllStandardError().constData());
    const QByteArray bytes = testfiles::readBytes(target);
    // Checks that the date is there in the form withoutCreationDate looks for. If it were written
    // otherwise, nothing would be removed, and the comparison would fail whenever the two files
    // were made in different seconds.
    QVERIFY(bytes.startsWith("%PDF-") && bytes.contains("/CreationDate (D:"));
    QCOMPARE(withoutCreationDate(bytes), withoutCreationDate(testfiles::readBytes(menuPdf)));
    // Equal bytes could still be two equally empty pages, so the text is taken out again: the
    // title, names, accents, an e-mail and the line with the page number have to be readable.
    const QByteArray text = popplerOutput(QStringLiteral("pdftotext"), target);
    for (const char *wanted : {"family", "Ann", "Zoë Brontë", "bob@family.example", "Page 1 of 1"})
        QVERIFY2(text.contains(wanted), text.constData());
    QCOMPARE(text, popplerOutput(QStringLiteral("pdftotext"), menuPdf));
    // The blanks are those pdfinfo pads its labels with. The title is the list's name without
    // ".lst", whether the list was given by name or by path.
    const QByteArray info = popplerOutput(QStringLiteral("pdfinfo"), target);
    QVERIFY2(info.contains("Pages:           1\n") && info.contains("Title:           family\n"),
             info.constData());
    // The working folder was empty, so anything else in it would be left over from writing the
    // PDF.
    QCOMPARE(testfiles::folderEntries(work.path()),
             (QStringList{QStringLiteral("family.pdf"), QStringLiteral("menu.pdf")}));

    // Nothing is written for a list that cannot be read, nor over the list itself.
    const Run missing =
        runProgram({QStringLiteral("export"), QStringLiteral("--pdf"), QStringLiteral("nobody"),
                    QStringLiteral("-o"), work.filePath(QStringLiteral("nothing.pdf"))},
                   m_folder);
    QCOMPARE(missing.exitCode, 2);
    QVERIFY2(missing.err.startsWith("nomenkin: Nothing was exported as PDF: ") &&
                 missing.err.contains("nobody"),
             missing.err.constData());
    QVERIFY(!QFile::exists(work.filePath(QStringLiteral("nothing.pdf"))));
    const QByteArray listBytes =
        testfiles::readBytes(QDir(m_folder).filePath(QStringLiteral("family.lst")));
    // Here the list may be "./family.lst" and the target "family.lst", again two spellings of one
    // file. Its bytes are compared afterwards, since an error message alone would not show that
    // nothing was written.
    const Run itself = runProgram({QStringLiteral("export"), QStringLiteral("--pdf"), list,
                                   QStringLiteral("-o"), QStringLiteral("family.lst")},
                                  m_folder);
    QCOMPARE(itself.exitCode, 2);
    QVERIFY2(itself.err.contains("family.lst is the list itself"), itself.err.constData());
    QCOMPARE(testfiles::readBytes(QDir(m_folder).filePath(QStringLiteral("family.lst"))),
             listBytes);
}

void TestCommandLine::exportPdfQuietWithoutRuntimeFolder_data() {
    QTest::addColumn<bool>("runtimeFolderSet");
    QTest::newRow("in a desktop session") << true;
    QTest::newRow("from cron or ssh, no XDG_RUNTIME_DIR") << false;
}

void TestCommandLine::exportPdfQuietWithoutRuntimeFolder() {
    QFETCH(bool, runtimeFolderSet);

    testfiles::WorkingFolder work;
    QVERIFY(work.isValid());
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // The folder named by XDG_RUNTIME_DIR is meant for its owner alone, and Qt warns about one
    // with other permissions. Such a warning would break the check for an empty standard error in
    // the row that sets it.
    QVERIFY(QFile::setPermissions(runtime.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment environment = terminalEnvironment();
    // Removed in both rows first, so that a folder inherited from the session that runs the test
    // does not decide the result.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    if (runtimeFolderSet)
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    const QString target = work.filePath(QStringLiteral("family.pdf"));
    const Run run = runProgram({QStringLiteral("export"), QStringLiteral("--pdf"),
                                QStringLiteral("family"), QStringLiteral("-o"), target},
                               m_folder, environment);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    // A command on a timer mails whatever it writes there: a PDF written is told by nothing.
    QCOMPARE(QString::fromUtf8(run.err), QString());
    QCOMPARE(run.out, QByteArray());
    QVERIFY(testfiles::readBytes(target).startsWith("%PDF-"));
}

void TestCommandLine::failureKinds_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("err");

    // The reason is the same for each command and only the words before it differ. The list is
    // named "old.lst" whether "old" or "old.lst" was given.
    const QByteArray older = "old.lst is in the format of versions before 1.2: load it once in "
                             "the window's Load List, which upgrades it, then try again.\n";
    const QByteArray noList = "No list is named: give a list's name or path.\n";
    QTest::newRow("export of an older list") << QStringList{"export", "--csv", "old"}
                                             << "nomenkin: Nothing was exported as CSV: " + older;
    QTest::newRow("text export of an older list")
        << QStringList{"export", "--text", "old.lst", "-o", "old.txt"}
        << "nomenkin: Nothing was saved as text: " + older;
    QTest::newRow("PDF export of an older list")
        << QStringList{"export", "--pdf", "old", "-o", "old.pdf"}
        << "nomenkin: Nothing was exported as PDF: " + older;
    QTest::newRow("import into an older list") << QStringList{"import", "t.vcf", "--into", "old"}
                                               << "nomenkin: Nothing was imported: " + older;
    // An empty name is an argument all the same, so the command is well formed; it gets a message
    // of its own, not one about a file called ".lst".
    QTest::newRow("export of no list") << QStringList{"export", "--vcard", ""}
                                       << "nomenkin: Nothing was exported as vCard: " + noList;
    QTest::newRow("import into no list") << QStringList{"import", "t.vcf", "--into", ""}
                                         << "nomenkin: Nothing was imported: " + noList;
}

void TestCommandLine::failureKinds() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, err);

    testfiles::WorkingFolder work;
    QVERIFY(work.isValid());
    const QString old = work.filePath(QStringLiteral("old.lst"));
    testfiles::writeBytes(old, olderFormatList());
    testfiles::writeBytes(work.filePath(QStringLiteral("t.vcf")),
                          testfiles::fixture(QStringLiteral("contacts30.vcf")));
    const QStringList entries = testfiles::folderEntries(work.path());
    const Run run = runProgram(arguments, work.path());
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.err), QString::fromUtf8(err));
    // The window upgrades an older list when it loads it; the commands must leave it exactly as it
    // is, even the import, which would have written to it.
    QCOMPARE(testfiles::readBytes(old), olderFormatList());
    QCOMPARE(testfiles::folderEntries(work.path()), entries);
}

// An export that writes nothing says so in the window's words for it, translated as the
// window translates them; the reason follows.
void TestCommandLine::exportFailureInTheUsersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("errStart");

    const QStringList missingList{"nobody", "-o", "out"};
    const QStringList missingFolder{"family", "-o", "no/such/folder/out"};
    // The words before the reason for each language and format. Each string ends in a blank, and
    // the French ones have a blank before the colon as well, so the row checks the punctuation
    // too.
    const struct {
        const char *language;
        const char *text;
        const char *vcard;
        const char *csv;
        const char *pdf;
    } sentences[] = {
        {"en", "Nothing was saved as text: ", "Nothing was exported as vCard: ",
         "Nothing was exported as CSV: ", "Nothing was exported as PDF: "},
        {"de", "Nichts wurde als Text gespeichert: ", "Nichts wurde als vCard exportiert: ",
         "Nichts wurde als CSV exportiert: ", "Nichts wurde als PDF exportiert: "},
        {"fr", "Rien n'a \u00E9t\u00E9 enregistr\u00E9 en texte : ",
         "Rien n'a \u00E9t\u00E9 export\u00E9 en vCard : ",
         "Rien n'a \u00E9t\u00E9 export\u00E9 en CSV : ",
         "Rien n'a \u00E9t\u00E9 export\u00E9 en PDF : "},
        {"es", "No se guard\u00F3 nada como texto: ", "No se export\u00F3 nada como vCard: ",
         "No se export\u00F3 nada como CSV: ", "No se export\u00F3 nada como PDF: "},
    };
    // Makes 32 rows: four languages, four formats and two causes. The causes come at different
    // moments, one when the list is read and one when the output is opened, and both must use the
    // same sentence.
    for (const auto &s : sentences) {
        const QString language = QString::fromLatin1(s.language);
        const std::pair<const char *, const char *> formats[] = {
            {"text", s.text}, {"vcard", s.vcard}, {"csv", s.csv}, {"pdf", s.pdf}};
        for (const auto &[format, sentence] : formats) {
            const QStringList exportFormat{"export", QStringLiteral("--") + QLatin1String(format)};
            const QByteArray start = QByteArray("nomenkin: ") + sentence;
            QTest::addRow("%s, %s of a list that cannot be read", s.language, format)
                << language << exportFormat + missingList << start;
            QTest::addRow("%s, %s into a folder that is not there", s.language, format)
                << language << exportFormat + missingFolder << start;
        }
    }
}

void TestCommandLine::exportFailureInTheUsersLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, errStart);

    // Only the German locale is made by initTestCase, so it serves for all the rows. LANGUAGE,
    // which replaces the "de" set by terminalEnvironment, chooses the language of the messages.
    QProcessEnvironment environment = terminalEnvironment(QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("LOCPATH"), m_locales.path());
    environment.insert(QStringLiteral("LANGUAGE"), language);
    const QStringList before = testfiles::folderEntries(m_folder);
    const Run run = runProgram(arguments, m_folder, environment);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    // The message is the last line (the toolkit may warn before it, when it runs for a PDF).
    QVERIFY2(run.err.endsWith('\n'), run.err.constData());
    // The search for a line break starts before the final one. In "a\nb\n" it starts at index 2
    // and finds the break at 1, which gives "b\n". With a single line nothing is found, and -1 + 1
    // takes the text from its beginning.
    const QByteArray message = run.err.mid(run.err.lastIndexOf('\n', run.err.size() - 2) + 1);
    // Longer than the start and a line break, so a reason has to follow the sentence. Its wording
    // is not checked here, but in coreReasonInTheUsersLanguage.
    QVERIFY2(message.startsWith(errStart) && message.size() > errStart.size() + 1,
             run.err.constData());
    QCOMPARE(testfiles::folderEntries(m_folder), before);
}

// The reason the core gives, after the command's own words, is in the user's language too.
void TestCommandLine::coreReasonInTheUsersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("English") << QStringLiteral("en")
                             << QByteArray("nomenkin: Nothing was exported as vCard: junk.lst is "
                                           "not a list file: it does not begin with a version "
                                           "number.\n");
    QTest::newRow("German") << QStringLiteral("de")
                            << QByteArray("nomenkin: Nichts wurde als vCard exportiert: junk.lst "
                                          "ist keine Listendatei: Sie beginnt nicht mit einer "
                                          "Versionsnummer.\n");
}

void TestCommandLine::coreReasonInTheUsersLanguage() {
    QFETCH(QString, language);
    QFETCH(QByteArray, err);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file exists and can be read, so the refusal comes from the reader of lists, after it has
    // seen that the first line is no version number.
    testfiles::writeBytes(dir.filePath(QStringLiteral("junk.lst")), "hello\r\n");
    QProcessEnvironment environment = terminalEnvironment(QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("LOCPATH"), m_locales.path());
    environment.insert(QStringLiteral("LANGUAGE"), language);
    const Run run =
        runProgram({QStringLiteral("export"), QStringLiteral("--vcard"), QStringLiteral("junk"),
                    QStringLiteral("-o"), QStringLiteral("out.vcf")},
                   dir.path(), environment);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    // Both halves are compared as one text: a sentence translated only in its first half, with an
    // English reason behind it, would fail.
    QCOMPARE(run.err, err);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.vcf"))));
}

void TestCommandLine::noPlatformPlugin_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--version") << QStringList{"--version"};
    QTest::newRow("--help-all") << QStringList{"--help-all"};
    QTest::newRow("search") << QStringList{"search", "--close", "Ann"};
    QTest::newRow("query") << QStringList{"query", "Ann"};
    QTest::newRow("export") << QStringList{"export", "--vcard", "family"};
    // The file does not exist, so the import is refused and m_folder stays as it is for the other
    // tests.
    QTest::newRow("import") << QStringList{"import", "nothing.vcf", "--into", "family"};
    QTest::newRow("wrong use") << QStringList{"--frobnicate"};
    // Refused for its missing output file before a page could be drawn.
    QTest::newRow("export --pdf without -o") << QStringList{"export", "--pdf", "family"};
}

void TestCommandLine::noPlatformPlugin() {
    QFETCH(QStringList, arguments);
    QProcessEnvironment environment = terminalEnvironment();
    environment.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    const Run run = runProgram(arguments, m_folder, environment);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    // What the command answers does not matter here, as the rows include refused ones; it only has
    // to end with one of its ordinary codes, so that the output searched below is that of a whole
    // run.
    QVERIFY(run.exitCode >= 0 && run.exitCode <= 2);
    QVERIFY2(!run.err.contains("/platforms"), run.err.constData());
    QVERIFY2(!run.err.contains("needs a graphical display"), run.err.constData());

    // Nor are the widgets or the GUI library loaded (the dynamic loader tells each library).
    QProcessEnvironment loader = terminalEnvironment();
    // LD_DEBUG=libs makes the dynamic loader of the C library write to standard error which
    // libraries it looks for. That would mix with the plugin lines, so it is a run of its own.
    loader.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    const Run loaded = runProgram(arguments, m_folder, loader);
    // Shows that the loader did write its report. Without that, the absence of the widgets in the
    // next check would mean nothing.
    QVERIFY(loaded.err.contains("libQt6Core.so"));
    QVERIFY2(!loaded.err.contains("libQt6Widgets.so") && !loaded.err.contains("libQt6Gui.so"),
             "the command line loaded the widgets");

    // The checks see a platform plugin and the widgets where they are loaded: the window's.
    for (QProcessEnvironment *window : {&environment, &loader}) {
        window->insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        window->insert(QStringLiteral("NOMENKIN_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    }
    const Run window = runProgram({}, m_folder, environment);
    QCOMPARE(window.exitCode, 0);
    QVERIFY(window.err.contains("/platforms"));
    QVERIFY(runProgram({}, m_folder, loader).err.contains("libQt6Widgets.so"));
}

void TestCommandLine::brokenPipeEndsQuietly() {
    // More than a pipe holds, so that the program is still writing when the reader goes.
    const QString folder = m_dir.filePath(QStringLiteral("big"));
    QVERIFY(QDir().mkpath(folder));
    QList<PersonRecord> people;
    QStringList aliases;
    for (int a = 1; a <= maxAliases; ++a)
        aliases << QStringLiteral("Alias number %1 of a long list of aliases").arg(a);
    for (int p = 1; p <= maxPeople; ++p)
        people << person(QStringLiteral("Person %1").arg(p),
                         QStringLiteral("p%1@example.org").arg(p), aliases);
    writeList(QDir(folder).filePath(QStringLiteral("big.lst")), people);

    QProcess program;
    program.setProcessEnvironment(terminalEnvironment());
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(NOMENKIN_PROGRAM),
                  {QStringLiteral("export"), QStringLiteral("--vcard"), QStringLiteral("big")});
    QVERIFY(program.waitForStarted());
    // Waits for the first bytes, so that the pipe is closed in the middle of the output and not
    // before the program has begun to write.
    QVERIFY(program.waitForReadyRead(30000));
    program.closeReadChannel(QProcess::StandardOutput);
    QVERIFY(program.waitForFinished(30000));
    // NormalExit means that the program was not killed by SIGPIPE, which is the default for a
    // write to a pipe nobody reads. It has to end by itself, with status 0 and no message, as in
    // `nomenkin export ... | head -1`.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardError(), QByteArray());
}

// An answer larger than a pipe holds at first is written at once: the program ends while the
// reader has taken nothing yet, and the reader then gets every byte.
void TestCommandLine::largeAnswerEndsBeforeItIsRead() {
    const QString folder = m_dir.filePath(QStringLiteral("wide"));
    QVERIFY(QDir().mkpath(folder));
    QList<PersonRecord> people;
    // The 50 is written out and has to equal maxPeople, as everyone in the list matches. The lines
    // are put together beside the people, so both come from the same texts.
    QByteArray expected = "Nomenkin: 50 addresses match \u201Cann\u201D\n";
    for (int p = 1; p <= maxPeople; ++p) {
        // 50 names of more than 2000 characters make over 100000 bytes, more than the 65536 a
        // Linux pipe usually holds at first.
        people << person(QStringLiteral("Ann %1 ").arg(p) + QString(2000, QLatin1Char('w')),
                         QStringLiteral("p%1@example.org").arg(p));
        expected += people.last().email.toUtf8() + '\t' + people.last().name.toUtf8() + "\twide\n";
    }
    writeList(QDir(folder).filePath(QStringLiteral("wide.lst")), people);
    ListRegistry registry;
    registry.name(1) = QStringLiteral("wide");
    QVERIFY(writeRegistry(registry, QDir(folder).filePath(registryFileName)));

    int fds[2];
    QCOMPARE(::pipe2(fds, O_CLOEXEC), 0);
    // Asks how much a new pipe holds. If the answer fitted into it, the program could end early
    // without doing anything special, and the test would not show what it is for.
    const int room = ::fcntl(fds[0], F_GETPIPE_SZ);
    QVERIFY(room > 0 && room < expected.size());
    // Tries on this pipe whether the system allows one as large as the answer at all, because an
    // ordinary user may enlarge a pipe only up to a limit. The pipe is thrown away afterwards.
    if (::fcntl(fds[0], F_SETPIPE_SZ, int(expected.size())) < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        QSKIP("This system lets no pipe hold the answer.");
    }
    ::close(fds[0]);
    ::close(fds[1]);

    // A new pipe, left at its first size, so the answer does not fit into it as it is handed over.
    // O_CLOEXEC keeps the test's two descriptors out of the program; the copy made by adddup2 is
    // its standard output and stays open.
    QCOMPARE(::pipe2(fds, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const pid_t pid = spawnProgram({"query", "ann"}, folder, actions);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    QVERIFY(pid > 0);

    // Nothing is read until the program has ended, or until it has had long enough.
    int status = 0;
    pid_t ended = 0;
    const QDeadlineTimer deadline(30000);
    // WNOHANG makes waitpid return 0 while the program still runs, so the loop ends when the
    // program does or after 30 seconds, and nothing is read in between.
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && !deadline.hasExpired())
        QTest::qSleep(10);
    const QByteArray output = readToEnd(fds[0]);
    ::close(fds[0]);
    // After the deadline the program may have been waiting for room in the pipe. Reading to the
    // end above let it go on, so it can be waited for here and is not left behind; `ended` stays
    // 0, and the next check fails.
    if (ended == 0)
        ::waitpid(pid, &status, 0);
    QVERIFY2(ended == pid, "the program waited for its answer to be read");
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(output, expected);
}

void TestCommandLine::closedStandardStreams_data() {
    QTest::addColumn<QByteArrayList>("arguments");
    // The numbers are the descriptors: 0 for standard input, 1 for standard output, 2 for standard
    // error.
    QTest::addColumn<QList<int>>("closed"); // the streams the program is started without
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("err"); // when standard error is open

    // The text after the colon is the system's message for writing to a descriptor that is not
    // open. Output that was asked for and is lost is an error, hence exit status 2 in the rows
    // that use it.
    const QByteArray lost = "nomenkin: cannot write the output: Bad file descriptor\n";
    QTest::newRow("--version without output")
        << QByteArrayList{"--version"} << QList<int>{1} << 2 << lost;
    QTest::newRow("query without output")
        << QByteArrayList{"query", "ann"} << QList<int>{1} << 2 << lost;
    // An import puts its result into the list, and its report is only told. With nowhere to tell
    // it the import is still done, so the status is 0. The second run, with all streams open,
    // supplies the files to compare with.
    QTest::newRow("import without output and errors")
        << QByteArrayList{"import", "cleo.vcf", "--into", "family"} << QList<int>{1, 2} << 0
        << QByteArray();
    QTest::newRow("export to a file without any stream")
        << QByteArrayList{"export", "--csv", "family", "-o", "family.csv"} << QList<int>{0, 1, 2}
        << 0 << QByteArray();
}

// A stream the program is started without is never taken by a file it opens: what it would
// have written there (its output, the import report) goes nowhere, and every file ends as it
// does with all the streams open.
void TestCommandLine::closedStandardStreams() {
    QFETCH(QByteArrayList, arguments);
    QFETCH(QList<int>, closed);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, err);

    testfiles::WorkingFolder work;
    QVERIFY(work.isValid());
    // Index 0 takes the files of the run with all streams open, index 1 those of the run without
    // some. Both runs get folders of their own with equal contents.
    QMap<QString, QByteArray> ended[2];
    for (const bool open : {true, false}) {
        const QString folder =
            work.filePath(open ? QStringLiteral("open") : QStringLiteral("closed"));
        QVERIFY(QDir().mkpath(folder));
        for (const QString &name : {QStringLiteral("family.lst"), QString(registryFileName)})
            QVERIFY(QFile::copy(QDir(m_folder).filePath(name), QDir(folder).filePath(name)));
        testfiles::writeBytes(QDir(folder).filePath(QStringLiteral("cleo.vcf")),
                              "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cleo\r\n"
                              "EMAIL:cleo@example.org\r\nEND:VCARD\r\n");
        // Lies beside the two folders and not in them, so that filesUnder does not count it among
        // the files the program made.
        const QByteArray errFile = QFile::encodeName(work.filePath(QStringLiteral("err")));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Each of the three streams gets an action of its own, so that nothing is inherited from
        // the test: closed, standard error into a file, or the others at /dev/null.
        for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
            if (!open && closed.contains(fd))
                posix_spawn_file_actions_addclose(&actions, fd);
            else if (fd == STDERR_FILENO)
                posix_spawn_file_actions_addopen(&actions, fd, errFile.constData(),
                                                 O_WRONLY | O_CREAT | O_TRUNC, 0600);
            else
                posix_spawn_file_actions_addopen(&actions, fd, "/dev/null",
                                                 fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
        }
        const pid_t pid = spawnProgram(arguments, folder, actions);
        posix_spawn_file_actions_destroy(&actions);
        QVERIFY(pid > 0);
        const int code = exitCodeOf(pid);
        const QByteArray told = testfiles::readBytes(QString::fromLocal8Bit(errFile));
        QFile::remove(QString::fromLocal8Bit(errFile)); // not made when standard error is closed
        // The run with all streams open has to succeed in each row, or its files would be no
        // measure for the other run.
        if (open) {
            QVERIFY2(code == 0, told.constData());
        } else {
            QCOMPARE(code, exitCode);
            if (!closed.contains(STDERR_FILENO))
                QCOMPARE(told, err);
        }
        ended[open ? 0 : 1] = filesUnder(folder);
    }
    // A newly opened file gets the lowest free descriptor. If the program did not guard against
    // that, the CSV file could become descriptor 1 or 2, and a message meant for the stream would
    // land in it; the contents would then differ here.
    QCOMPARE(ended[1], ended[0]);
}

void TestCommandLine::nonBlockingOutputIsWaitedFor_data() {
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("query, in pieces")
        << QStringList{QStringLiteral("query"), QStringLiteral("ann")};
    QTest::newRow("export as text, whole")
        << QStringList{QStringLiteral("export"), QStringLiteral("--text"), QStringLiteral("huge")};
}

// Standard output handed over non-blocking (the caller's choice, which the program inherits)
// and larger than any pipe may grow: the program waits until the reader takes more, and the
// output is the same as through an ordinary pipe.
void TestCommandLine::nonBlockingOutputIsWaitedFor() {
    QFETCH(QStringList, arguments);

    const QString folder = m_dir.filePath(QStringLiteral("huge"));
    // The folder is made by the first row and used again by the next. The registry is written
    // last, so its presence means that the list is there too.
    if (!QFileInfo::exists(QDir(folder).filePath(registryFileName))) {
        QVERIFY(QDir().mkpath(folder));
        QList<PersonRecord> people;
        // 50 names of 25000 characters make at least 1250000 bytes, more than the 1048576 up to
        // which Linux by default lets an ordinary user enlarge a pipe. So the program cannot get
        // round waiting by making the pipe larger.
        for (int p = 1; p <= maxPeople; ++p)
            people << person(QStringLiteral("Ann %1 ").arg(p) + QString(25000, QLatin1Char('w')),
                             QStringLiteral("p%1@example.org").arg(p));
        writeList(QDir(folder).filePath(QStringLiteral("huge.lst")), people);
        ListRegistry registry;
        registry.name(1) = QStringLiteral("huge");
        QVERIFY(writeRegistry(registry, QDir(folder).filePath(registryFileName)));
    }
    // The same command through an ordinary pipe, read all the time by QProcess, gives the output
    // to compare with.
    const Run plain = runProgram(arguments, folder);
    QCOMPARE(plain.exitCode, 0);
    QVERIFY(plain.out.size() > (1 << 20));

    int fds[2];
    QCOMPARE(::pipe2(fds, O_CLOEXEC | O_NONBLOCK), 0);
    // Only the program's end does not wait: the test reads as usual.
    QCOMPARE(::fcntl(fds[0], F_SETFL, 0), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy shares the open pipe with the original, and the non-blocking flag belongs to that
    // and not to the descriptor. So the program's standard output is non-blocking, and a full pipe
    // answers its write with an error instead of making it wait.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    QByteArrayList words;
    for (const QString &argument : arguments)
        words << argument.toUtf8();
    const pid_t pid = spawnProgram(words, folder, actions);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    QVERIFY(pid > 0);
    // The program fills the pipe before anything is read.
    QTest::qSleep(200);
    const QByteArray output = readToEnd(fds[0]);
    ::close(fds[0]);
    QCOMPARE(exitCodeOf(pid), 0);
    // The size is compared first because it makes a short message. The contents are checked with
    // QVERIFY, so that a difference does not print more than a megabyte.
    QCOMPARE(output.size(), plain.out.size());
    QVERIFY(output == plain.out);
}

// Standard input handed over non-blocking, its contacts written a little later: import -
// waits for them as for any other input.
void TestCommandLine::nonBlockingInputIsWaitedFor() {
    testfiles::WorkingFolder work;
    QVERIFY(work.isValid());
    QVERIFY(QFile::copy(QDir(m_folder).filePath(QStringLiteral("family.lst")),
                        work.filePath(QStringLiteral("family.lst"))));
    int fds[2];
    // pipe2 sets the flag on both ends, so it is taken off again from the end the test keeps. In
    // this test that is the writing one.
    QCOMPARE(::pipe2(fds, O_CLOEXEC | O_NONBLOCK), 0);
    // Only the program's end does not wait: the test writes as usual.
    QCOMPARE(::fcntl(fds[1], F_SETFL, 0), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input of the program shares the non-blocking flag with fds[0]. A read from the
    // empty pipe then fails at once, which must not be taken for the end of the input.
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const pid_t pid = spawnProgram({"import", "-", "--into", "family"}, work.path(), actions);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    QVERIFY(pid > 0);
    // The program finds nothing to read yet.
    QTest::qSleep(200);
    const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cleo Later\r\n"
                            "EMAIL:cleo@example.org\r\nEND:VCARD\r\n";
    // The card is far smaller than a pipe, so one write takes all of it. Closing the end
    // afterwards is what tells the program that no more contacts come.
    QCOMPARE(::write(fds[1], card.constData(), size_t(card.size())), ssize_t(card.size()));
    ::close(fds[1]);
    QCOMPARE(exitCodeOf(pid), 0);
    const ListDocument list =
        RESULT_VALUE(readListFile(work.filePath(QStringLiteral("family.lst")), ListForm::Current));
    bool found = false;
    // All the slots are searched, because the import chooses the slot itself; the test only asks
    // that the person arrived.
    for (int slot = 1; slot <= maxPeople; ++slot)
        found = found || list.person(slot).name == QLatin1String("Cleo Later");
    QVERIFY(found);
}

void TestCommandLine::fullDiskIsAnError() {
    QProcess program;
    program.setProcessEnvironment(terminalEnvironment());
    program.setWorkingDirectory(m_folder);
    // Each write to /dev/full fails as on a disk without room, so the program has to notice the
    // failed write and end with 2 instead of reporting success for an export that is lost.
    program.setStandardOutputFile(QStringLiteral("/dev/full"));
    program.start(QStringLiteral(NOMENKIN_PROGRAM),
                  {QStringLiteral("export"), QStringLiteral("--csv"), QStringLiteral("family")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 2);
    const QByteArray err = program.readAllStandardError();
    QVERIFY2(err.startsWith("nomenkin: cannot write the output: ") && err.count('\n') == 1,
             err.constData());
}

void TestCommandLine::windowOpensListFile() {
    // A list in the form of earlier versions, given by its path from another folder: Load
    // List upgrades it in place, which shows that the window loaded it.
    const QString folder = m_dir.filePath(QStringLiteral("old"));
    QVERIFY(QDir().mkpath(folder));
    const QString legacy = QDir(folder).filePath(QStringLiteral("old.lst"));
    // One person with a name and seven empty fields, then the alias lines, then the empty slots:
    // the same lines in the old form and in the current one. So after the upgrade only the first
    // line may differ.
    const QByteArray body = "\"Ann\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n" +
                            QByteArray("\"\"\r\n").repeated(maxAliases) +
                            testfiles::emptySlotLines(maxPeople - 1);
    testfiles::writeBytes(legacy, "16777215,-2147483633\r\n" + body);

    QProcessEnvironment environment = terminalEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Lets the window close itself once it has been painted, so that the run ends. The list has to
    // be loaded by then, as the file is looked at right afterwards.
    environment.insert(QStringLiteral("NOMENKIN_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    const Run run = runProgram({legacy}, m_emptyFolder, environment);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The first line now begins with 1.2 and has one number more; `body` is compared unchanged, so
    // nobody was lost or moved by the upgrade.
    QCOMPARE(testfiles::readBytes(legacy), "1.2,16777215,-2147483633,-2147483630\r\n" + body);

    // A folder opens the window there, and loads nothing.
    testfiles::writeBytes(legacy, "16777215,-2147483633\r\n" + body);
    // The older list lies in this folder again, freshly written. Its first line staying as it was
    // shows that opening the folder did not load it.
    const Run inFolder = runProgram({folder}, m_emptyFolder, environment);
    QVERIFY2(inFolder.exitCode == 0, inFolder.err.constData());
    QCOMPARE(testfiles::readBytes(legacy), "16777215,-2147483633\r\n" + body);

    // The program without its window's module: the commands still run; the window says why
    // it cannot open.
    const QString alone = m_dir.filePath(QStringLiteral("alone"));
    QVERIFY(QDir().mkpath(alone));
    // Only the program itself is copied, so nomenkin-window.so is not found beside it.
    QVERIFY(QFile::copy(QStringLiteral(NOMENKIN_PROGRAM), alone + QStringLiteral("/nomenkin")));
    QProcess program;
    // The environment still names the offscreen platform, so the missing display cannot be the
    // reason the window does not open.
    program.setProcessEnvironment(environment);
    program.start(alone + QStringLiteral("/nomenkin"), {QStringLiteral("--version")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardOutput(), versionText);
    // The same QProcess is used again, which is allowed once the former program has finished. Its
    // standard output was read above, and the new start begins with empty buffers.
    program.start(alone + QStringLiteral("/nomenkin"), QStringList{});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 2);
    const QByteArray noModule = program.readAllStandardError();
    QVERIFY2(noModule.startsWith("nomenkin: cannot load the window from ") &&
                 noModule.contains("nomenkin-window.so"),
             noModule.constData());

    const Run missing = runProgram({QStringLiteral("no-such.lst")}, m_emptyFolder, environment);
    QCOMPARE(missing.exitCode, 2);
    QCOMPARE(missing.err, QByteArray("nomenkin: There is no folder or list file no-such.lst.\n"
                                     "Try 'nomenkin --help' for more information.\n"));
}

void TestCommandLine::manualDescribesCommand_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("exitCodes"); // those the manual's EXIT STATUS must name

    QTest::newRow("search") << QStringLiteral("search") << QStringList{"0", "1", "2"};
    QTest::newRow("query") << QStringLiteral("query") << QStringList{"0", "1", "2"};
    QTest::newRow("export") << QStringLiteral("export") << QStringList{"0", "2"};
    QTest::newRow("import") << QStringLiteral("import") << QStringList{"0", "2"};
    // A sync can end with 3 when a password has to be typed, and it has no status 1, as there is
    // nothing to be found. A command that gets a new exit status needs it here and in the manual.
    QTest::newRow("sync") << QStringLiteral("sync") << QStringList{"0", "2", "3"};
}

// Every command --help names has its use in the manual page's SYNOPSIS, an entry under
// COMMANDS, and each exit status it can end with under EXIT STATUS.
void TestCommandLine::manualDescribesCommand() {
    QFETCH(QString, command);
    QFETCH(QStringList, exitCodes);

    const Run help = runProgram({QStringLiteral("--help")}, m_emptyFolder);
    QCOMPARE(help.exitCode, 0);
    // Everything after the heading "Commands:", so that a command's name in the usage lines above
    // it does not count.
    const QString commands = QString::fromUtf8(help.out).section(QStringLiteral("Commands:\n"), 1);
    // The name has to stand at the beginning of a line after two blanks and be followed by a
    // blank, which is the form of the help's list. A mention of the word inside a description does
    // not match.
    QVERIFY2(QRegularExpression(QStringLiteral("^  %1 ").arg(command),
                                QRegularExpression::MultilineOption)
                 .match(commands)
                 .hasMatch(),
             "--help does not name the command");

    const QString manual = QString::fromUtf8(testfiles::readBytes(QStringLiteral(NOMENKIN_MANUAL)));
    // Cuts one section out of the manual's source, from its .SH line to the next one. The search
    // for the end starts one character later, or it would find the same heading again. A missing
    // section gives an empty text, and the check that uses it then fails with its own message.
    const auto section = [&manual](const char *name) {
        const qsizetype begin =
            manual.indexOf(QStringLiteral("\n.SH %1\n").arg(QLatin1String(name)));
        const qsizetype end = manual.indexOf(QStringLiteral("\n.SH "), begin + 1);
        return begin < 0 ? QString() : manual.mid(begin, end - begin);
    };
    QVERIFY2(section("SYNOPSIS").contains(QStringLiteral("\n.B nomenkin %1\n").arg(command)),
             "no use of the command in SYNOPSIS");
    // An entry is a .TP line followed by the command in bold. The blank or line break after the
    // name keeps a longer word with the same beginning from passing for it.
    QVERIFY2(QRegularExpression(QStringLiteral("\\n\\.TP\\n\\.B %1[ \\n]").arg(command))
                 .match(section("COMMANDS"))
                 .hasMatch(),
             "no entry for the command under COMMANDS");
    const QString exitStatus = section("EXIT STATUS");
    for (const QString &code : exitCodes)
        QVERIFY2(exitStatus.contains(QStringLiteral("\n.TP\n.B %1\n").arg(code)),
                 qPrintable(QStringLiteral("exit status %1 is not described").arg(code)));
}

void TestCommandLine::bashCompletion_data() {
    QTest::addColumn<QStringList>("words"); // the last one is being completed
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("a command") << QStringList{"nomenkin", "se"} << QStringList{"search"};
    QTest::newRow("the program's options")
        << QStringList{"nomenkin", "--"} << QStringList{"--help", "--help-all", "--version"};
    QTest::newRow("a command's options")
        << QStringList{"nomenkin", "search", "--"}
        << QStringList{"--alias", "--close", "--directory", "--help"};
    QTest::newRow("query's option")
        << QStringList{"nomenkin", "query", "--n"} << QStringList{"--no-header"};
    QTest::newRow("export's PDF") << QStringList{"nomenkin", "export", "--p"}
                                  << QStringList{"--pdf"};
    QTest::newRow("import") << QStringList{"nomenkin", "im"} << QStringList{"import"};
    QTest::newRow("import's options")
        << QStringList{"nomenkin", "import", "--"}
        << QStringList{"--columns", "--directory", "--first-line-names", "--help", "--into"};
    QTest::newRow("the list to import into")
        << QStringList{"nomenkin", "import", "people.vcf", "--into", "fa"}
        << QStringList{"family", "family.lst"};
    // A list of columns is one word for bash, so the part up to the last comma has to be given
    // back with the completion: "name,-,e" becomes "name,-,email". Offering "email" alone would
    // replace what was typed before.
    QTest::newRow("a column's word after the others")
        << QStringList{"nomenkin", "import", "t.csv", "--columns", "name,-,e"}
        << QStringList{"name,-,email"};
    // The registered names, and the list files of the folder.
    QTest::newRow("a list") << QStringList{"nomenkin", "export", "--vcard", ""}
                            << QStringList{"family", "family.lst", "gone", "work", "work.lst"};
    QTest::newRow("a list by its start")
        << QStringList{"nomenkin", "export", "--csv", "wo"} << QStringList{"work", "work.lst"};
    QTest::newRow("the lists of another folder")
        << QStringList{"nomenkin", "export", "-C", ".", "--text", ""}
        << QStringList{"family", "gone", "work"};
    QTest::newRow("a folder without Lists.dat")
        << QStringList{"nomenkin", "export", "-C", "../empty", "--text", ""} << QStringList{};
    QTest::newRow("sync") << QStringList{"nomenkin", "sy"} << QStringList{"sync"};
    QTest::newRow("sync's options")
        << QStringList{"nomenkin", "sync", "--"} << QStringList{"--directory", "--help"};
    QTest::newRow("the list to sync")
        << QStringList{"nomenkin", "sync", "fa"} << QStringList{"family", "family.lst"};
    QTest::newRow("the list to sync in another folder")
        << QStringList{"nomenkin", "sync", "-C", ".", "w"} << QStringList{"work"};
}

void TestCommandLine::bashCompletion() {
    QFETCH(QStringList, words);
    QFETCH(QStringList, expected);

    const QString bashCompletion = QStringLiteral("/usr/share/bash-completion/bash_completion");
    QVERIFY2(QFile::exists(bashCompletion), "bash-completion is needed (package bash-completion)");
    // The completion as bash calls it at a Tab after the words.
    const QString script = QStringLiteral(
        "source \"$1\"; source \"$2\"; shift 2\n"
        "COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); COMP_LINE=\"$*\"; "
        "COMP_POINT=${#COMP_LINE}\n"
        "_nomenkin nomenkin \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD - 1]}\"\n"
        "printf '%s\\n' \"${COMPREPLY[@]}\"\n");
    QProcess bash;
    bash.setWorkingDirectory(m_folder);
    // After -c and the script, the word "bash" becomes $0, so that the two files are $1 and $2.
    // `shift 2` removes them, and only the words to complete are left.
    bash.start(QStringLiteral("bash"),
               QStringList{QStringLiteral("-c"), script, QStringLiteral("bash"), bashCompletion,
                           QStringLiteral(NOMENKIN_COMPLETION)} +
                   words);
    QVERIFY(bash.waitForFinished(30000));
    QVERIFY2(bash.exitCode() == 0, bash.readAllStandardError().constData());
    // With no completions printf still writes one empty line. It is left out here, so that the
    // result is an empty list, as the row for the folder without Lists.dat expects.
    QStringList offered = QString::fromUtf8(bash.readAllStandardOutput())
                              .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // bash sorts what it shows, so the order in which the function finds the words means nothing.
    // The expected lists are written in sorted order for this reason.
    offered.sort();
    QCOMPARE(offered, expected);
}

void TestCommandLine::mailProgramCompletes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("menu");  // the query menu's addresses; none: completed at once
    QTest::addColumn<QString>("completed"); // the To: line after it; empty: one of the menu's

    QTest::newRow("one address, completed at once")
        << QStringLiteral("zoe") << QStringList{}
        << QStringLiteral("To: Zo\u00EB Bront\u00EB <zoe@family.example>");
    // The addresses stand in the order the query gives them, nearest first. The last one also
    // serves as the sign that the menu has been drawn to its end.
    QTest::newRow("several, picked from the menu")
        << QStringLiteral("Ann")
        << QStringList{"ann@family.example", "ann@work.example",     "bob@family.example",
                       "nan@family.example", "annex@family.example", "lee@work.example",
                       "jo@work.example"}
        << QString();
}

void TestCommandLine::mailProgramCompletes() {
    QFETCH(QString, typed);
    QFETCH(QStringList, menu);
    QFETCH(QString, completed);

    for (const char *program : {"neomutt", "tmux"}) {
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(program)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is needed (package %1)").arg(program)));
    }
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QDir dir(home.path());
    testfiles::writeBytes(dir.filePath(QStringLiteral("inbox")), QByteArray());
    // The one line a user puts in the configuration, and what a mail program needs to run
    // headless here: no system configuration, no cache, nothing sent.
    const QByteArray configuration = "set query_command = \"'" NOMENKIN_PROGRAM "' query -C '" +
                                     m_folder.toUtf8() +
                                     "' %s\"\n"
                                     "set mbox_type = mbox\n"
                                     "set folder = '" +
                                     home.path().toUtf8() +
                                     "'\n"
                                     "set spool_file = '" +
                                     dir.filePath(QStringLiteral("inbox")).toUtf8() +
                                     "'\n"
                                     "set record = ''\n"
                                     "set header_cache = ''\n"
                                     "set help = no\n"
                                     "set sendmail = /bin/true\n"
                                     "set from = me@example.org\n"
                                     "set askcc = no\n"
                                     "set askbcc = no\n";
    testfiles::writeBytes(dir.filePath(QStringLiteral("neomuttrc")), configuration);

    // Declared after `home`, so it is destroyed first: the server and the mail program in it are
    // gone before their folder is removed.
    Terminal terminal(home.path());
    QVERIFY(terminal.start(QStringLiteral("neomutt -n -F '%1' -f '%2'")
                               .arg(dir.filePath(QStringLiteral("neomuttrc")),
                                    dir.filePath(QStringLiteral("inbox")))));
    QString screen = terminal.waitFor(QRegularExpression(QStringLiteral("NeoMutt: ")));
    QVERIFY2(screen.contains(QLatin1String("NeoMutt: ")), qPrintable(screen));
    // Mail: the To: prompt, the start of a name, then complete-query (Ctrl-T).
    QVERIFY(terminal.keys({QStringLiteral("m")}));
    // The next keys may only be sent when the prompt is there and empty. Typed earlier, the
    // letters would be taken as commands by the list of messages.
    screen = terminal.waitFor(
        QRegularExpression(QStringLiteral("^To: *$"), QRegularExpression::MultilineOption));
    QVERIFY2(screen.contains(QLatin1String("To:")), qPrintable(screen));
    QVERIFY(terminal.type(typed));
    QVERIFY(terminal.keys({QStringLiteral("C-t")}));

    if (!menu.isEmpty()) {
        // Waits for the last address, then looks for the others on that same screen. The address
        // is escaped because its dots would otherwise match other characters too.
        screen = terminal.waitFor(
            QRegularExpression(QRegularExpression::escape(QLatin1Char('<') + menu.last())));
        for (const QString &address : menu)
            QVERIFY2(screen.contains(QLatin1Char('<') + address + QLatin1Char('>')),
                     qPrintable(address + QLatin1Char('\n') + screen));
        // Takes the entry the menu has marked. Which one that is depends on the mail program, so
        // for this row the last check accepts whichever address of the menu it was.
        QVERIFY(terminal.keys({QStringLiteral("Enter")}));
    }
    // The second group is the address between the angle brackets. The To: line has this form only
    // after the completion, because the typed text alone has no brackets, so the same pattern
    // serves for the waiting and for the check.
    const QRegularExpression toLine(QStringLiteral("^To: (.+) <([^>]+)>$"),
                                    QRegularExpression::MultilineOption);
    screen = terminal.waitFor(toLine);
    const QRegularExpressionMatch taken = toLine.match(screen);
    QVERIFY2(taken.hasMatch(), qPrintable(screen));
    // With one match the whole line is compared, which shows that the name came through with its
    // accents, from the program's output over the mail program to the screen.
    if (!completed.isEmpty())
        QCOMPARE(taken.captured(0), completed);
    else
        QVERIFY2(menu.contains(taken.captured(2)), qPrintable(taken.captured(0)));
}

// Gives the test a QCoreApplication without the GUI, which is enough for QProcess and qWait, so
// the test itself can run where there is no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
