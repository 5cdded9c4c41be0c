// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commandline.h"

#include "cli/addressquery.h"
#include "cli/failuremessage.h"
#include "cli/output.h"
#include "interop/contactcommands.h"
#include "interop/contacts.h"
#include "interop/csv.h"
#include "interop/vcard.h"
#include "language/language.h"
#include "lists/currentformlist.h"
#include "lists/listcommands.h"
#include "lists/listsearch.h"
#include "lists/textexport.h"
#include "programversion.h"
#include "storage/codepage.h"
#include "storage/messagetext.h"
#include "storage/versionstore.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace cli {

namespace {

// Turns a terminal invocation into one run of a table of commands and its outcome into an exit
// status. runInApplication keeps the functions lent by the modules, parses the options before the
// command and looks the command up; runCommand then parses the command's own options, enters the
// folder of -C and calls the command's run function. Each command declares its options in one
// define function, used both for running it and for its help, so the two agree. Results go out
// through writeOut, messages through tellError and writeError. isCommandLine, needsPdfModule and
// needsSyncModule answer from the raw arguments, while windowStart reads the arguments of a window
// start.
const QString programName = QStringLiteral("nomenkin");

// The options QGuiApplication and QApplication take from the arguments themselves, with one
// dash or two; the window is started with them.
constexpr std::array<const char *, 21> toolkitOptions = {"platform",
                                                         "platformpluginpath",
                                                         "platformtheme",
                                                         "plugin",
                                                         "qwindowgeometry",
                                                         "geometry",
                                                         "qwindowicon",
                                                         "icon",
                                                         "qwindowtitle",
                                                         "title",
                                                         "reverse",
                                                         "session",
                                                         "style",
                                                         "stylesheet",
                                                         "widgetcount",
                                                         "display",
                                                         "name",
                                                         "visual",
                                                         "nograb",
                                                         "dograb",
                                                         "qmljsdebugger"};

// Expects an argument that begins with a dash. It compares the name between the dashes and any '='
// with the table: "--style=fusion" leaves "style", five characters, and matches.
bool isToolkitOption(const char *argument) {
    const char *name = argument + 1;
    // One more dash at most is skipped, so "---style" leaves "-style" and is no toolkit option.
    if (*name == '-')
        ++name;
    const char *end = std::strchr(name, '=');
    const std::size_t size = end ? std::size_t(end - name) : std::strlen(name);
    // Both the length and the characters must agree. With strncmp alone any beginning of an option
    // would pass: "--s" would be taken for "session" and go to the window instead of being
    // reported as an unknown option.
    for (const char *option : toolkitOptions) {
        if (std::strlen(option) == size && std::strncmp(option, name, size) == 0)
            return true;
    }
    return false;
}

// --- The commands ---

struct Command {
    const char *name;
    // Kept untranslated, because the table is built before the translations are installed;
    // commandHelp and mainHelp translate it when they print it. It has no full stop, as both add
    // one.
    const char *summary;
    const char *usage; // after "nomenkin NAME "
    // Adds the options and arguments of this command alone; defineCommand adds the ones all
    // commands share. It is called for a run and again for the help, so it must do nothing but
    // fill the parser.
    void (*define)(QCommandLineParser &parser);
    // Called with a parser that has already parsed without error, and after -C has changed the
    // current folder, so relative paths can be used as they are. Returns the exit status.
    int (*run)(const QCommandLineParser &parser);
};

// Tells what is wrong and where to find help, and returns the error status so that a caller can
// leave with "return wrongUse(...)". With `command` "query" the hint is "Try 'nomenkin query
// --help'"; without one it points to the main help.
int wrongUse(const QString &what, const QString &command = QString()) {
    tellError(what);
    writeError(command.isEmpty() ? helpHint()
                                 : QCoreApplication::translate(
                                       "CommandLine", "Try '%1 %2 --help' for more information.\n")
                                       .arg(programName, command));
    return exitError;
}

// The result of a run whose output is written: a failed write other than to a closed pipe
// makes it an error.
int finished(int status) {
    // Has to be asked after the last writeOut, since only then is it known whether the output
    // failed. A search that found people still ends as an error when its lines could not be
    // written.
    return outputFailed() ? exitError : status;
}

void defineSearch(QCommandLineParser &parser) {
    parser.addOption(QCommandLineOption(
        QStringLiteral("alias"),
        QCoreApplication::translate("CommandLine", "Find the aliases equal to <text>."),
        QStringLiteral("text")));
    parser.addOption(
        QCommandLineOption(QStringLiteral("close"),
                           QCoreApplication::translate(
                               "CommandLine", "Show the close matches below the exact ones.")));
    // The brackets are only help text: the parser does not enforce how many arguments come, so
    // runSearch counts them itself. None is accepted, for a search by --alias alone.
    parser.addPositionalArgument(
        QStringLiteral("name"),
        QCoreApplication::translate("CommandLine", "Find the people named exactly <name>."),
        QStringLiteral("[<name>]"));
}

// Searches by name, alias or both and prints exact matches, then close ones if asked. Lists that
// could not be fully searched are told but do not change the exit status, which depends only on
// whether something was found.
int runSearch(const QCommandLineParser &parser) {
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return wrongUse(QCoreApplication::translate("CommandLine", "search takes one name, not %1")
                            .arg(positional.size()),
                        QStringLiteral("search"));
    // value(0) gives an empty string when no name was typed, where first() must not be called on
    // an empty list.
    const QString name = positional.value(0);
    const QString alias = parser.value(QStringLiteral("alias"));
    const bool close = parser.isSet(QStringLiteral("close"));
    const SearchResult result =
        close ? searchListsWithCloseMatches(name, alias) : searchLists(name, alias);
    if (!result.registryRead) {
        tellError(result.registryFailure);
        return exitError;
    }
    // The lists not fully searched are messages, in the user's language: standard error. The
    // lines on standard output are the window's others, the same under every language.
    for (const SearchFailure &failure : result.failures)
        tellError(QCoreApplication::translate("CommandLine", "Not fully searched: %1")
                      .arg(failure.reason));
    // The failures have just been told on standard error. They are taken out of a copy so that the
    // text made from it does not carry them again; `result` stays whole for the exit status below.
    SearchResult lines = result;
    lines.failures.clear();
    QString text = searchResultText(lines, Wording::English);
    if (close)
        text += closeMatchText(lines, Wording::English);
    text += QLatin1Char('\n');
    writeOut(text);
    // Close matches count as found only when --close asked for them. No exact match but one close
    // match thus gives exitFound with --close.
    const bool found = !result.matches.isEmpty() || (close && !result.closeMatches.isEmpty());
    return finished(found ? exitFound : exitNothing);
}

void defineQuery(QCommandLineParser &parser) {
    parser.addOption(QCommandLineOption(
        QStringLiteral("no-header"),
        QCoreApplication::translate("CommandLine",
                                    "Leave out the first line, which tells what was found.")));
    parser.addPositionalArgument(
        QStringLiteral("text"),
        QCoreApplication::translate(
            "CommandLine", "Matched with the close matches' folding against the names, nicknames, "
                           "aliases and e-mail addresses of every registered list."),
        QStringLiteral("<text>"));
}

// Takes exactly one text, so a name of two words has to be quoted in the shell: query ann lee is
// refused with the count 2, query "ann lee" is one text.
int runQuery(const QCommandLineParser &parser) {
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return wrongUse(QCoreApplication::translate("CommandLine", "query takes one text, not %1")
                            .arg(positional.size()),
                        QStringLiteral("query"));
    const QString typed = positional.first();
    const bool header = !parser.isSet(QStringLiteral("no-header"));
    // The answer comes as finished bytes in pieces, with the first line already among them if
    // `header` is set. Nothing is written before registryRead has been checked, so a failed
    // registry leaves standard output empty.
    const addressquery::Lines answer = addressquery::findAddressLines(typed, header);
    if (!answer.registryRead) {
        tellError(answer.registryFailure);
        return exitError;
    }
    // With the first line, the lists not searched are named there (see answerLines).
    if (!header) {
        for (const addressquery::ListFailure &failure : answer.failures)
            tellError(
                QCoreApplication::translate("CommandLine", "Not searched: %1").arg(failure.reason));
    }
    writeOut(answer.pieces);
    // Decided by the number of addresses, not by whether anything was written: with the header, a
    // query without a match still prints its first line and ends with exitNothing.
    return finished(answer.addresses == 0 ? exitNothing : exitFound);
}

// The four format options must bear the names in exportFormats, because runExport asks the parser
// for each of those names; a name the parser does not know counts as not set.
void defineExport(QCommandLineParser &parser) {
    parser.addOption(QCommandLineOption(
        QStringLiteral("text"),
        QCoreApplication::translate(
            "CommandLine", "The list as text, as File > Save as text writes it (in the list's code "
                           "page, Windows-1252, into a file; in UTF-8 on standard output).")));
    parser.addOption(
        QCommandLineOption(QStringLiteral("vcard"),
                           QCoreApplication::translate("CommandLine", "The list as vCard 3.0.")));
    parser.addOption(
        QCommandLineOption(QStringLiteral("csv"),
                           QCoreApplication::translate("CommandLine", "The list as a CSV table.")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("pdf"),
        QCoreApplication::translate(
            "CommandLine", "The list's printed pages as a PDF file, as File > Export as PDF writes "
                           "them (needs -o).")));
    // Either name reaches the same option, so the lookups below by "output" also see -o.
    // needsPdfModule reads both spellings by hand and has to be changed together with this one.
    parser.addOption(QCommandLineOption(
        {QStringLiteral("o"), QStringLiteral("output")},
        QCoreApplication::translate(
            "CommandLine",
            "Write <file>, replaced safely, instead of standard output (- is standard output)."),
        QStringLiteral("file")));
    parser.addPositionalArgument(
        QStringLiteral("list"),
        QCoreApplication::translate("CommandLine",
                                    "The list: a list file's path, or a list's name without .lst."),
        QStringLiteral("<list>"));
}

// A list named on the command line: the path as given, as Load List takes what is typed in
// List; a name without ".lst" when only that file exists, as Add List leaves it in List.
QString listPath(const QString &given) {
    // "friends" becomes "friends.lst" only if nothing called "friends" exists and "friends.lst"
    // does. An existing "friends" wins, even a folder. If neither exists the text is returned as
    // typed, so that a later message names what the user wrote.
    const QString withSuffix = given + QStringLiteral(".lst");
    if (!QFileInfo::exists(given) && QFileInfo::exists(withSuffix))
        return withSuffix;
    return given;
}

// Selects the writer in writeExportOut and in writeExportFile. A new kind needs a case in both
// switches, a row in exportFormats and an option in defineExport.
enum class ExportKind { Text, VCard, Csv, Pdf };

struct ExportFormat {
    // The long option's name without dashes, as defineExport declares it.
    const char *option;
    ExportKind kind;
    // The window's message when nothing was written, in the window's context so that one
    // translation serves both; `name` is its %1 where the window fills in the format's name.
    const char *failure;
    // Null means that the sentence in `failure` has one placeholder, for the reason. Otherwise the
    // sentence must have two: this name for %1 and the reason for %2.
    const char *name;
};

// The sentences are only marked for translation here, under the context "Main"; exportFailure must
// look them up under that same context to find the translation. The row order decides nothing,
// since runExport accepts only one format at a time.
const std::array<ExportFormat, 4> exportFormats = {{
    {"text", ExportKind::Text, QT_TRANSLATE_NOOP("Main", "Nothing was saved as text: %1"), nullptr},
    {"vcard", ExportKind::VCard, QT_TRANSLATE_NOOP("Main", "Nothing was exported as %1: %2"),
     "vCard"},
    {"csv", ExportKind::Csv, QT_TRANSLATE_NOOP("Main", "Nothing was exported as %1: %2"), "CSV"},
    {"pdf", ExportKind::Pdf, QT_TRANSLATE_NOOP("Main", "Nothing was exported as PDF: %1"), nullptr},
}};

// The export's failure message, with `reason` why.
QString exportFailure(const ExportFormat &format, const QString &reason) {
    const QString sentence = QCoreApplication::translate("Main", format.failure);
    // For the vcard row this gives "Nothing was exported as vCard: " and the reason. Both values
    // go into one arg call, which fills the places together, so a percent sign and digit inside
    // the reason are not taken for a placeholder.
    return format.name ? sentence.arg(QLatin1String(format.name), reason) : sentence.arg(reason);
}

// Export as PDF, given by the PDF module that runs export --pdf (see needsPdfModule).
PdfWriter pdfWriter;

int writePdfFile(const ListDocument &document, const QString &path, const QString &target,
                 const ExportFormat &format) {
    // The writer is empty when runInApplication was given none, as run does. Calling it unset must
    // be avoided, so the export ends with a message instead.
    if (!pdfWriter) {
        tellError(exportFailure(
            format, QCoreApplication::translate("CommandLine", "the PDF export is not loaded.")));
        return exitError;
    }
    const PdfExport made = pdfWriter(document, path, target);
    if (!made.report.written()) {
        tellError(exportFailure(format, failureMessage(made.report.failure)));
        return exitError;
    }
    // Returned without finished(), since nothing went to standard output whose failure would have
    // to be counted.
    return exitFound;
}

// The export of `document` to standard output: the text export in UTF-8, the contact files
// as they are written.
int writeExportOut(const ListDocument &document, const QString &path, const ExportFormat &format) {
    switch (format.kind) {
    case ExportKind::Text: {
        // The export is made in the list's code page, the same form a file gets. It is decoded
        // before writing so that standard output receives text in UTF-8 rather than code page
        // bytes.
        const Result<QByteArray> bytes = textExportBytes(document, path);
        if (!bytes) {
            tellError(exportFailure(format, failureMessage(bytes.failure())));
            return exitError;
        }
        writeOut(codepage::decode(*bytes));
        break;
    }
    case ExportKind::VCard:
        writeOut(vcard::write(document));
        break;
    case ExportKind::Csv:
        writeOut(csv::write(document));
        break;
    case ExportKind::Pdf: // needs a file
        // runExport refuses a PDF without an output file before it comes here; the case keeps the
        // switch complete and yields an error rather than an empty success.
        return exitError;
    }
    return finished(exitFound);
}

// The export of `document` into `target`, by the command the menu runs.
int writeExportFile(const ListDocument &document, const QString &path, const QString &target,
                    const ExportFormat &format) {
    // Filled by the text and contact branches and judged once below the switch. The PDF branch
    // returns on its own, because its writer reports through a different type.
    listcommands::Report report;
    switch (format.kind) {
    case ExportKind::Text:
        report = listcommands::saveAsText(document, path, target).report;
        break;
    case ExportKind::VCard:
    case ExportKind::Csv:
        report = contactcommands::exportList(document,
                                             format.kind == ExportKind::VCard
                                                 ? contactcommands::ContactFormat::VCard
                                                 : contactcommands::ContactFormat::Csv,
                                             target)
                     .report;
        break;
    case ExportKind::Pdf:
        return writePdfFile(document, path, target, format);
    }
    // The menu's command reports failure in the report and not by a status, so written() decides
    // here. Success returns exitFound directly, as standard output was not used.
    if (!report.written()) {
        tellError(exportFailure(format, failureMessage(report.failure)));
        return exitError;
    }
    return exitFound;
}

// Checks run from cheap to costly: one format, one list, a file for a PDF, then the list is read,
// and only after that is the target examined. Nothing is written until all of them have passed, so
// a refused export leaves an existing target as it was.
int runExport(const QCommandLineParser &parser) {
    const ExportFormat *format = nullptr;
    // The loop goes on after the first hit in order to notice a second one. With --csv --text the
    // text row sets `format`, then the csv row finds it set and the command is refused.
    for (const ExportFormat &candidate : exportFormats) {
        if (!parser.isSet(QLatin1String(candidate.option)))
            continue;
        if (format)
            return wrongUse(
                QCoreApplication::translate("CommandLine",
                                            "export takes one of --text, --vcard, --csv and --pdf"),
                QStringLiteral("export"));
        format = &candidate;
    }
    if (!format)
        return wrongUse(QCoreApplication::translate("CommandLine",
                                                    "export needs --text, --vcard, --csv or --pdf"),
                        QStringLiteral("export"));
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return wrongUse(QCoreApplication::translate("CommandLine", "export takes one list, not %1")
                            .arg(positional.size()),
                        QStringLiteral("export"));
    // "-o -" names standard output, as it does for other programs; a file named "-" is
    // written as "./-".
    const bool toFile = parser.isSet(QStringLiteral("output")) &&
                        parser.value(QStringLiteral("output")) != QLatin1String("-");
    // A PDF is no text for a terminal.
    if (format->kind == ExportKind::Pdf && !toFile)
        return wrongUse(QCoreApplication::translate("CommandLine", "export --pdf needs -o <file>"),
                        QStringLiteral("export"));
    const QString path = listPath(positional.first());
    // Read in full before any output is begun, so an unreadable list neither prints a part nor
    // touches the target. The failure is worded with the sentence of the chosen format.
    const Result<ListDocument> read = readCurrentFormList(path);
    if (!read) {
        tellError(exportFailure(*format, failureMessage(read.failure())));
        return exitError;
    }
    if (!toFile)
        return writeExportOut(*read, path, *format);
    // An empty name, as from -o "" with an unset variable, differs from "-" and therefore counts
    // as a file above; it is refused here.
    const QString target = parser.value(QStringLiteral("output"));
    if (target.isEmpty())
        return wrongUse(
            QCoreApplication::translate("CommandLine", "the output file's name is empty"),
            QStringLiteral("export"));
    // An export over the list it is made from would lose the list.
    if (QFileInfo(target).canonicalFilePath() == QFileInfo(path).canonicalFilePath()) {
        tellError(exportFailure(
            *format,
            QCoreApplication::translate("CommandLine", "%1 is the list itself; give another file.")
                .arg(shownPath(target))));
        return exitError;
    }
    return writeExportFile(*read, path, target, *format);
}

void defineSync(QCommandLineParser &parser) {
    parser.addPositionalArgument(
        QStringLiteral("list"),
        QCoreApplication::translate(
            "CommandLine", "Sync <list> with the address book it is paired with in the window."),
        QStringLiteral("<list>"));
}

// The sync, given by the sync module that runs it (see needsSyncModule).
ListSync listSync;

// Checks the list before the module, so a mistyped name is reported as such even when no sync is
// loaded. The status of the sync itself is passed on unchanged, as it has a value of its own for a
// password that must be typed.
int runSync(const QCommandLineParser &parser) {
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return wrongUse(QCoreApplication::translate("CommandLine", "sync takes one list, not %1")
                            .arg(positional.size()),
                        QStringLiteral("sync"));
    const QString path = listPath(positional.first());
    // isFile and not exists, because listPath may return the name of an existing folder.
    if (!QFileInfo(path).isFile()) {
        tellError(QCoreApplication::translate("CommandLine", "Not synced: there is no list %1.")
                      .arg(shownPath(path)));
        return exitError;
    }
    if (!listSync) {
        tellError(QCoreApplication::translate("CommandLine", "Not synced: %1")
                      .arg(QCoreApplication::translate("CommandLine", "the sync is not loaded.")));
        return exitError;
    }
    return listSync(path);
}

void defineImport(QCommandLineParser &parser) {
    parser.addOption(QCommandLineOption(
        QStringLiteral("into"),
        QCoreApplication::translate(
            "CommandLine", "The list the contacts go into: a list file's path, or a list's name "
                           "without .lst."),
        QStringLiteral("list")));
    // The words listed here are those columnsOption prints in the guess; a changed word has to be
    // changed there and in what columnChoicesFrom accepts as well.
    parser.addOption(QCommandLineOption(
        QStringLiteral("columns"),
        QCoreApplication::translate(
            "CommandLine", "What each column of a table holds, in column order, where its first "
                           "line names no field: name, nickname, height, age, phone, email, "
                           "description, location, alias, or - for a column not taken."),
        QStringLiteral("fields")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("first-line-names"),
        QCoreApplication::translate(
            "CommandLine", "With --columns: the first line names the columns, and is not taken.")));
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate(
            "CommandLine", "The contact file: vCard or a CSV table (- is standard input)."),
        QStringLiteral("<file>"));
}

// The columns as --columns would name them, "-" for a column not taken.
QString columnsOption(const QList<csv::ColumnChoice> &columns) {
    QStringList words;
    for (const csv::ColumnChoice &column : columns) {
        switch (column.use) {
        case csv::ColumnChoice::Use::NotTaken:
            words << QStringLiteral("-");
            break;
        case csv::ColumnChoice::Use::Alias:
            words << QStringLiteral("alias");
            break;
        case csv::ColumnChoice::Use::Field:
            words << QLatin1String(fieldName(column.field));
            break;
        }
    }
    return words.join(QLatin1Char(','));
}

// A table whose columns must be chosen: what to give, with a guess and each column's first
// values to choose by. Nothing is asked on the terminal.
void tellColumnsNeeded(const QString &source, const csv::UnnamedTable &table) {
    // The output is made to be acted on: after the message come the columns with sample values,
    // then an option that can be copied into the next call and corrected. The caller returns the
    // error status.
    tellError(QCoreApplication::translate(
                  "CommandLine", "Nothing was imported: the first line of %1 names no column. Say "
                                 "what each column holds with --columns.")
                  .arg(shownPath(source)));
    QString text;
    for (qsizetype c = 0; c < table.firstValues.size(); ++c) {
        QStringList values;
        for (const QString &value : table.firstValues.at(c))
            values << quoted(value);
        // Columns are counted from 1 for the reader. The values are filled in last, so that a "%1"
        // or "%2" in the contents of the table stays as it is and is not replaced by a later arg.
        text += QCoreApplication::translate("CommandLine", "  column %1: %2\n")
                    .arg(c + 1)
                    .arg(values.join(QStringLiteral(", ")));
    }
    text += QCoreApplication::translate(
                "CommandLine", "A guess from the contents: --columns %1\n"
                               "Add --first-line-names where the first line names the columns.\n")
                .arg(columnsOption(table.guess));
    writeError(text);
}

// Checks the options first, then reads the contacts from standard input or a file and hands them
// to the same import. Three outcomes are told apart: a table whose columns must be named, a failed
// import, and a done one, which may still carry a warning about the kept version.
int runImport(const QCommandLineParser &parser) {
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return wrongUse(QCoreApplication::translate("CommandLine", "import takes one file, not %1")
                            .arg(positional.size()),
                        QStringLiteral("import"));
    if (!parser.isSet(QStringLiteral("into")))
        return wrongUse(QCoreApplication::translate("CommandLine", "import needs --into <list>"),
                        QStringLiteral("import"));
    // Left empty without --columns, which leaves it to the import to find the columns from the
    // table's first line; if that fails the outcome comes back with `unnamed` set.
    std::optional<csv::TableColumns> columns;
    if (parser.isSet(QStringLiteral("columns"))) {
        const Result<QList<csv::ColumnChoice>> chosen =
            csv::columnChoicesFrom(parser.value(QStringLiteral("columns")));
        if (!chosen)
            return wrongUse(
                QCoreApplication::translate("CommandLine", "--columns: %1").arg(chosen.error()),
                QStringLiteral("import"));
        columns = csv::TableColumns{*chosen, parser.isSet(QStringLiteral("first-line-names"))};
    } else if (parser.isSet(QStringLiteral("first-line-names"))) {
        return wrongUse(
            QCoreApplication::translate("CommandLine", "--first-line-names goes with --columns"),
            QStringLiteral("import"));
    }
    // "-" is standard input, as for other programs (`cat cards/*.vcf | nomenkin import -`);
    // a file named "-" is read as "./-".
    const bool fromInput = positional.first() == QLatin1String("-");
    // For standard input this is a translated description used in messages, not a path, so it must
    // not be opened. In the other case it is the path that importIntoList reads.
    const QString source = fromInput ? QCoreApplication::translate("CommandLine", "standard input")
                                     : positional.first();
    const QString list = listPath(parser.value(QStringLiteral("into")));

    // The bytes the import replaces are kept as an earlier version, as the window keeps them.
    VersionStore versions;
    // Holds only the address of `versions`, so the store has to stay alive until the import calls
    // below have returned.
    const listcommands::Context context{&versions};
    contactcommands::ImportOutcome outcome;
    if (fromInput) {
        QByteArray bytes;
        // The limit is one byte above the largest contact file: input that is too long then shows
        // by its size, where a limit of exactly maxContactFileSize would make it look like a file
        // that just fits. A result other than 0 is an error number for strerror.
        if (const int error = readInput(bytes, maxContactFileSize + 1); error != 0) {
            tellError(QCoreApplication::translate("CommandLine",
                                                  "Nothing was imported: cannot read %1: %2.")
                          .arg(source, QString::fromLocal8Bit(std::strerror(error))));
            return exitError;
        }
        outcome = contactcommands::importContactBytes(context, list, bytes, source, columns);
    } else {
        outcome = contactcommands::importIntoList(context, list, source, columns);
    }
    // Asked before the general failure, since this case can be solved by the user and gets the
    // longer help with the guess instead of a bare reason.
    if (outcome.unnamed) {
        tellColumnsNeeded(source, *outcome.unnamed);
        return exitError;
    }
    if (!outcome.report.done()) {
        tellError(QCoreApplication::translate("CommandLine", "Nothing was imported: %1")
                      .arg(failureMessage(outcome.report.failure)));
        return exitError;
    }
    // The import report, as the import window shows it, then what the window says.
    writeError(outcome.imported.text());
    const qsizetype added = outcome.imported.added.size();
    // %n is filled by translate itself, which also chooses the singular or plural form; it takes
    // an int, hence the conversion. The two names are then filled in one arg call, so a percent
    // sign in a file name does no harm.
    QString message =
        QCoreApplication::translate("CommandLine", "Imported %n person(s) from %1 into %2.",
                                    nullptr, int(added))
            .arg(shownPath(source), shownPath(list));
    // A problem with keeping the earlier version does not undo the import: it is added to the
    // message and the status remains exitFound.
    if (!outcome.report.versionProblem.isEmpty())
        message += QLatin1Char(' ') + outcome.report.versionProblem;
    tellError(message);
    return exitFound;
}

// The order of the rows is the order in both helps. The names are also compared with raw arguments
// in needsPdfModule ("export") and needsSyncModule ("sync"), so renaming one of these commands
// means changing it there too.
const std::array<Command, 5> commands = {{
    {"search",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Search every registered list for a name or an alias, as the Search window does"),
     "[--alias <text>] [--close] [<name>]", &defineSearch, &runSearch},
    {"query",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Answer a mail program's address query: e-mail, name and list per line"),
     "[--no-header] <text>", &defineQuery, &runQuery},
    {"export",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Write a list as text, vCard, CSV or PDF, to a file or standard output"),
     "--text|--vcard|--csv|--pdf <list> [-o <file>]", &defineExport, &runExport},
    {"import",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Fit the contacts of a vCard or CSV file into a list, as File > Import does"),
     "<file> --into <list> [--columns <fields> [--first-line-names]]", &defineImport, &runImport},
    {"sync",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Sync a list with the address book it is paired with, with the stored "
                       "password"),
     "<list>", &defineSync, &runSync},
}};

// Takes the whole name in its exact case, no abbreviations. The pointer leads into the constant
// table and stays valid for the whole run; null means an unknown command.
const Command *findCommand(const QString &name) {
    for (const Command &command : commands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// The parser of a command, with the options every command takes.
void defineCommand(const Command &command, QCommandLineParser &parser) {
    // In this mode "-opages.pdf" is -o with the value "pages.pdf" and not a row of words;
    // needsPdfModule counts on the same reading.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOption(QCommandLineOption(
        {QStringLiteral("C"), QStringLiteral("directory")},
        QCoreApplication::translate(
            "CommandLine", "Use the Lists.dat and the lists of <folder> (default: the current "
                           "folder)."),
        QStringLiteral("folder")));
    parser.addOption(
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           QCoreApplication::translate("CommandLine", "Show this help and exit.")));
    // Comes last, so the help lists the shared options first. A command must not declare C,
    // directory, h or help again, since the parser refuses a name it already has.
    command.define(parser);
}

// The help fits a terminal of 80 columns, as the options' descriptions that the parser wraps
// already do.
constexpr qsizetype helpWidth = 80;

// `line` broken at blanks into lines of at most helpWidth characters (a longer word stands
// alone), each line after the first indented by `indent` blanks; the blanks within a line, as
// those that align the columns, stay as they are.
QString wrappedLine(QString line, qsizetype indent) {
    // Each round moves at least one word from `line` to `text`, which is what ends the loop. With
    // blanks at 76 and 83 in a line of 100 characters and an indent of 12, the first line gets 76
    // characters and the rest becomes 12 + 23 = 35.
    const QString continuation = QString(indent, QLatin1Char(' '));
    QString text;
    while (line.size() > helpWidth) {
        qsizetype firstWord = 0;
        while (firstWord < line.size() && line.at(firstWord) == QLatin1Char(' '))
            ++firstWord;
        // The search starts at index 80 and not 79, because a blank exactly there leaves a line of
        // 80 characters, which still fits.
        qsizetype blank = line.lastIndexOf(QLatin1Char(' '), helpWidth);
        // A blank inside the indentation, or none at all, is no place to break: the line would
        // come out empty and the same text would return in the next round without end. The break
        // moves behind the first word instead, however long that is.
        if (blank <= firstWord)
            blank = line.indexOf(QLatin1Char(' '), firstWord);
        // Only one unbreakable word is left, or nothing but blanks; it is put out as it is below
        // the loop.
        if (blank < 0)
            break;
        // Steps back over a run of blanks, so the finished line does not end in any, while `next`
        // steps forward over the same run to the following word.
        qsizetype end = blank;
        while (end > 0 && line.at(end - 1) == QLatin1Char(' '))
            --end;
        qsizetype next = blank;
        while (next < line.size() && line.at(next) == QLatin1Char(' '))
            ++next;
        // Only blanks follow. Going on would add a last line made of the indentation alone.
        if (next == line.size()) {
            line.truncate(end);
            break;
        }
        text += line.left(end) + QLatin1Char('\n');
        line = continuation + line.mid(next);
    }
    return text + line;
}

// Every line of `text` wrapped, continuing at its own indentation.
QString wrappedText(const QString &text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // The blanks at the start become the indent of the continuation, so a wrapped entry stays
        // under its own beginning. An empty line has indent 0 and passes unchanged, which keeps
        // the paragraphs apart.
        qsizetype indent = 0;
        while (indent < line.size() && line.at(indent) == QLatin1Char(' '))
            ++indent;
        line = wrappedLine(line, indent);
    }
    return lines.join(QLatin1Char('\n'));
}

// A parser's help below its first line, which names the program as it was started.
QString helpBelowUsage(const QCommandLineParser &parser) {
    const QString text = parser.helpText();
    // Everything up to the first line break is the parser's own usage line; the callers put theirs
    // in its place. Text without a line break has nothing below it and gives an empty string.
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    return lineEnd < 0 ? QString() : text.mid(lineEnd + 1);
}

// Uses a parser of its own that is only defined and never parses, so the help can be made for any
// command, as --help-all does for all of them in turn.
QString commandHelp(const Command &command) {
    QCommandLineParser parser;
    defineCommand(command, parser);
    parser.setApplicationDescription(wrappedText(
        QCoreApplication::translate("CommandLine", command.summary) + QLatin1Char('.')));
    return QCoreApplication::translate("CommandLine", "Usage: %1 %2 [-C <folder>] %3\n")
               .arg(programName, QLatin1String(command.name), QLatin1String(command.usage)) +
           helpBelowUsage(parser);
}

void defineTopLevel(QCommandLineParser &parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    // Everything from the command's name on is left unread here: "query --no-header ann" yields
    // three positional arguments, which runCommand parses again. Without this mode --no-header
    // would be reported as an unknown option. It also means that -C has to follow the command.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addOption(
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           QCoreApplication::translate("CommandLine", "Show this help and exit.")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("help-all"),
        QCoreApplication::translate("CommandLine", "Show the help of every command too.")));
    parser.addOption(QCommandLineOption(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Show the version and exit.")));
}

// The usage line and the list of commands are written here, since the parser knows only the
// options. Its own text is placed between them.
QString mainHelp() {
    QCommandLineParser parser;
    defineTopLevel(parser);
    parser.setApplicationDescription(wrappedText(QCoreApplication::translate(
        "CommandLine",
        "Keeps named lists of people and the aliases they go by.\n\n"
        "Without a command the window opens in <folder> (default: the current folder), or in "
        "the folder of <list-file> with that list loaded.")));
    QString text =
        QCoreApplication::translate("CommandLine",
                                    "Usage: %1 [<folder> | <list-file>]\n"
                                    "       %1 <command> [-C <folder>] [<options>] [<arguments>]\n")
            .arg(programName);
    text += helpBelowUsage(parser);
    // Two blanks, the name filled up to 8 characters and two more blanks make 12, the indent
    // passed to wrappedLine. A command name longer than 8 letters would push its summary out of
    // the column, so both numbers would have to grow.
    text += QCoreApplication::translate("CommandLine", "\nCommands:\n");
    // A summary too long for its line goes on under itself, past the command's name.
    for (const Command &command : commands)
        text += wrappedLine(QStringLiteral("  %1  %2.")
                                .arg(QString(QLatin1String(command.name)).leftJustified(8),
                                     QCoreApplication::translate("CommandLine", command.summary)),
                            12) +
                QLatin1Char('\n');
    // The program name is filled in before the text is wrapped, so the widths are measured on the
    // text as it will be shown.
    text += wrappedText(QCoreApplication::translate(
                            "CommandLine",
                            "\nRun '%1 <command> --help' for the options of a command.\n"
                            "Exit status: 0 done or found, 1 nothing found, 2 an error, 3 a "
                            "sync that needs a password typed.\n")
                            .arg(programName));
    return text;
}

QString versionText() {
    return QCoreApplication::translate(
               "CommandLine", "%1 %2\n"
                              "License GPLv3+: GNU GPL version 3 or later "
                              "<https://gnu.org/licenses/gpl.html>.\n"
                              "This is free software: you are free to change and redistribute it.\n"
                              "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(programName, QLatin1String(programVersion));
}

// The second parse of a run, over the arguments after the command's name. Help is answered before
// the folder is entered and before arguments are counted, so "export --help" works without a list.
int runCommand(const Command &command, const QStringList &arguments) {
    QCommandLineParser parser;
    defineCommand(command, parser);
    const QString name = QLatin1String(command.name);
    // The parser takes the first entry for the program's name and skips it. "nomenkin query"
    // stands there so that the command's first real argument is not lost.
    if (!parser.parse(QStringList{programName + QLatin1Char(' ') + name} + arguments))
        return wrongUse(parser.errorText(), name);
    if (parser.isSet(QStringLiteral("help"))) {
        writeOut(commandHelp(command));
        return finished(exitFound);
    }
    if (parser.isSet(QStringLiteral("directory"))) {
        const QString folder = parser.value(QStringLiteral("directory"));
        // An empty name (-C "", a variable not set) names no folder at all: a wrong use, not
        // the current folder.
        if (folder.isEmpty())
            return wrongUse(
                QCoreApplication::translate("CommandLine", "-C needs the name of a folder."), name);
        // setCurrent can fail for a folder that exists but may not be entered, so both are asked.
        // The change holds for the whole process: Lists.dat, the lists and also relative paths
        // given to -o or as a contact file are then looked up in that folder.
        if (!QFileInfo(folder).isDir() || !QDir::setCurrent(folder)) {
            tellError(QCoreApplication::translate("CommandLine",
                                                  "Cannot work in %1: there is no such folder.")
                          .arg(shownPath(folder)));
            return exitError;
        }
    }
    return command.run(parser);
}

} // namespace

QString helpHint() {
    return QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.\n")
        .arg(programName);
}

// True for a command's name or an option that the toolkit does not own; in other cases the
// arguments belong to the window. "query" and "--help" give true; "friends.lst", "-style" and a
// single "-" give false. A mistyped command is therefore taken for a folder or list file.
bool isCommandLine(int argc, char **argv) {
    if (argc < 2)
        return false;
    const char *first = argv[1];
    for (const Command &command : commands) {
        if (std::strcmp(first, command.name) == 0)
            return true;
    }
    // The order of the tests matters: an empty argument stops at the first, before a second
    // character is looked at, and isToolkitOption is called only with something that begins with a
    // dash.
    return first[0] == '-' && first[1] != '\0' && !isToolkitOption(first);
}

// Reads by hand what the parser will find later, because the choice of the module comes before any
// parser runs. Changes to the options of export must be repeated here.
bool needsPdfModule(int argc, char **argv) {
    if (argc < 2 || std::strcmp(argv[1], "export") != 0)
        return false;
    // Without an output file export --pdf is refused before anything is drawn, so the
    // module (and the platform it starts) is not loaded for it.
    bool pdf = false;
    // Set anew by each output option, so the last one counts, as it does for the parser's value():
    // "-o - -o a.pdf" ends as true.
    bool output = false;
    // Starts behind the command's name and stops at "--", after which the parser takes everything
    // as a positional argument, even "--pdf".
    for (int i = 2; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string_view argument = argv[i];
        // "-" as the output is standard output, which a PDF is refused.
        if (argument == "--pdf") {
            pdf = true;
        } else if (argument == "-o" || argument == "--output") {
            // An -o at the very end has no value and gives false. The value is then skipped, so
            // that in "-o --pdf" the second word counts as a file name and not as the format.
            output = i + 1 < argc && std::strcmp(argv[i + 1], "-") != 0;
            ++i;
        } else if (argument.starts_with("--output=")) {
            output = argument.substr(std::strlen("--output=")) != "-";
        } else if (argument.starts_with("-o")) {
            output = argument.substr(2) != "-";
        }
    }
    return pdf && output;
}

// Looks at the command alone, so "sync --help" asks for the module as well.
bool needsSyncModule(int argc, char **argv) {
    return argc >= 2 && std::strcmp(argv[1], "sync") == 0;
}

namespace {

// A command lives for milliseconds, and its threads (the query's) take new memory while they
// read: grown 128 KB at a time, and given back when freed, the heap changed its mapping again
// and again, each change stopping every thread's page faults. Grown a few megabytes at a time
// and never shrunk, it seldom changes; pages never touched cost nothing, and all of it goes
// at the exit.
void growHeapInLargeSteps() {
#if defined(__GLIBC__)
    // 4 << 20 is 4 MB added to each growth of the heap. 256 << 20 is 256 MB that must lie free at
    // its top before any of it is given back.
    mallopt(M_TOP_PAD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

} // namespace

// The heap is set up first, before the application object takes memory of its own. The empty
// ModuleCommands leave the PDF writer and the sync unset, so a run that needs one of them has to
// come through runInApplication with it filled in.
int run(int argc, char **argv) {
    growHeapInLargeSteps();
    QCoreApplication application(argc, argv);
    return runInApplication({});
}

// Needs an application object that already exists, as it takes the arguments from
// QCoreApplication. Of the options before the command the first in the order help, help-all,
// version is answered, and a command behind it is then not run.
int runInApplication(const ModuleCommands &added) {
    // Has to come before the first output, so that a reader who closes the pipe early does not end
    // the process in the middle of a write.
    ignoreBrokenPipes();
    QCoreApplication::setApplicationName(programName);
    QCoreApplication::setApplicationVersion(QLatin1String(programVersion));
    // Messages and help in the user's language; the results never change with it.
    language::installTranslations(language::chooseLanguage(language::processEnvironment()), true);

    // Both are set on every call, also to empty ones, before any command can run; writePdfFile and
    // runSync test them before use.
    pdfWriter = added.writePdf;
    listSync = added.syncList;
    QCommandLineParser parser;
    defineTopLevel(parser);
    // Declared on this parser only and without a description: mainHelp builds another parser, so
    // the argument does not appear in the help.
    parser.addPositionalArgument(QStringLiteral("command"), QString());
    const QStringList arguments = QCoreApplication::arguments();
    if (!parser.parse(arguments))
        return wrongUse(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        writeOut(mainHelp());
        return finished(exitFound);
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        QString text = mainHelp();
        for (const Command &command : commands)
            text += QLatin1Char('\n') + commandHelp(command);
        writeOut(text);
        return finished(exitFound);
    }
    if (parser.isSet(QStringLiteral("version"))) {
        writeOut(versionText());
        return finished(exitFound);
    }
    const QStringList positional = parser.positionalArguments();
    // Reached for example with "--" alone, which ends the options and leaves no argument behind.
    if (positional.isEmpty())
        return wrongUse(QCoreApplication::translate("CommandLine", "a command is missing"));
    const Command *command = findCommand(positional.first());
    if (!command)
        return wrongUse(QCoreApplication::translate("CommandLine", "unknown command %1")
                            .arg(quoted(positional.first())));
    return runCommand(*command, positional.mid(1));
}

// Expects the arguments without the program's name. No argument leaves folder, list and failure as
// they are by default; otherwise either `failure` is set or `folder` is, with `list` added for a
// file.
WindowStart windowStart(const QStringList &arguments) {
    WindowStart start;
    if (arguments.isEmpty())
        return start;
    if (arguments.size() > 1) {
        start.failure = QCoreApplication::translate(
                            "CommandLine", "the window opens one folder or list file, not %1")
                            .arg(arguments.size());
        return start;
    }
    const QString given = arguments.first();
    const QFileInfo info(given);
    if (info.isDir()) {
        start.folder = given;
    } else if (info.exists()) {
        // "lists/friends.lst" is split into the folder "lists" and the list "friends.lst"; a bare
        // "friends.lst" gives the folder ".". The list's name is thus relative to the folder and
        // only valid once that has been entered.
        start.folder = info.path();
        start.list = info.fileName();
    } else {
        start.failure =
            QCoreApplication::translate("CommandLine", "There is no folder or list file %1.")
                .arg(shownPath(given));
    }
    return start;
}

} // namespace cli
