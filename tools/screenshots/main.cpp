// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a PNG of every window of the program into the folder given as the first argument
// (docs/screenshots by default), each grabbed with the program's look. The second argument,
// if given, is a folder of lists (such as examples/) that the program starts in, on a copy;
// without it, one made-up list. Runs headless:
//     QT_QPA_PLATFORM=offscreen ./build/nomenkin_screenshots docs/screenshots examples
// To add a window, add a row to `shots` that opens it and returns it.
#include "language/language.h"
#include "lists/listcommands.h"
#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "storage/versionstore.h"
#include "ui/common/applicationlook.h"
#include "ui/common/filedialogs.h"
#include "ui/main/mainwindow.h"
#include "ui/main/notenewversionwindow.h"
#include "ui/sync/synccontroller.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// A top-level window by its object name, or null.
QWidget *topLevel(const QString &name) {
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            return w;
    }
    return nullptr;
}

void clickButton(QWidget *window, const char *name) {
    if (auto *button = window->findChild<QAbstractButton *>(QLatin1String(name)))
        button->click();
}

// A made-up list for the main window to show.
bool writeSampleList(const QString &path) {
    ListDocument d = newListDocument();
    PersonRecord &ann = d.edit(1);
    ann.name = QStringLiteral("Ann Example");
    ann.nickname = QStringLiteral("Annie");
    ann.age = QStringLiteral("34");
    ann.height = QStringLiteral("170 cm");
    ann.phone = QStringLiteral("555 0100");
    ann.email = QStringLiteral("ann@example.org");
    ann.location = QStringLiteral("Springfield");
    ann.description = QStringLiteral("Met at the book club");
    ann.alias(1) = QStringLiteral("Nan");
    ann.alias(2) = QStringLiteral("A. E.");
    d.edit(2).name = QStringLiteral("Bob Sample");
    d.edit(3).name = QStringLiteral("Cleo Placeholder");
    return writeListFile(path, d).ok();
}

// What Search looks for: the first alias of the first registered list, and the first name of
// the last, so that the results show a line of each kind.
QString searchedName;
QString searchedAlias;
void chooseSearch() {
    const Result<ListRegistry> registry = readRegistry();
    if (!registry)
        return;
    for (const QString &list : registry->names) {
        const Result<ListDocument> document = readListFile(listFileFor(list), ListForm::Current);
        if (list.isEmpty() || !document)
            continue;
        for (const PersonRecord &person : document->people()) {
            if (person.name.isEmpty())
                continue;
            if (searchedAlias.isEmpty())
                searchedAlias = person.alias(1);
            else
                searchedName = person.name;
            break;
        }
    }
}

// Copies the lists and the registry of `folder` into the working directory.
bool copyLists(const QString &folder) {
    const QDir from(folder);
    const QStringList files =
        from.entryList({QStringLiteral("*.lst"), registryFileName}, QDir::Files);
    for (const QString &file : files) {
        if (!QFile::copy(from.filePath(file), file))
            return false;
    }
    return !files.isEmpty();
}

struct Shot {
    const char *file; // PNG name without extension
    std::function<QWidget *(Main &)> open;
};

const Shot shots[] = {
    {"Main",
     [](Main &main) -> QWidget * {
         return &main;
     }},
    {"Main-colours",
     [](Main &main) -> QWidget * {
         main.pickColour(ColourGroup::Background, 0x00C0C0C0);
         main.pickColour(ColourGroup::Label, 0x00FF0000);
         main.pickColour(ColourGroup::Font, 0x00FFFFFF);
         return &main;
     }},
    {"frmEditColors",
     [](Main &main) {
         main.openEditColors();
         return topLevel(QStringLiteral("frmEditColors"));
     }},
    {"frmHelp",
     [](Main &main) {
         main.openHelp();
         QWidget *help = topLevel(QStringLiteral("frmHelp"));
         if (help)
             clickButton(help, "cmdNames");
         return help;
     }},
    {"frmAbout",
     [](Main &main) {
         main.openAbout();
         return topLevel(QStringLiteral("frmAbout"));
     }},
    {"frmNotes",
     [](Main &main) {
         main.openNotes();
         return topLevel(QStringLiteral("frmNotes"));
     }},
    {"frmRenameName",
     [](Main &main) {
         // The last person of the list: the prompt's label has room for a short name only.
         auto *names = main.findChild<QComboBox *>(QStringLiteral("cmbName"));
         if (names->count() > 0)
             names->setEditText(names->itemText(names->count() - 1));
         main.openRenameName();
         return topLevel(QStringLiteral("frmRenameName"));
     }},
    {"frmRenameAlias",
     [](Main &main) {
         // The shown person's first alias, as if picked.
         auto *aliases = main.findChild<QComboBox *>(QStringLiteral("cmbAlias"));
         if (aliases->count() > 0)
             aliases->setEditText(aliases->itemText(0));
         main.openRenameAlias();
         return topLevel(QStringLiteral("frmRenameAlias"));
     }},
    {"frmSearch",
     [](Main &main) {
         // A name and an alias, found across the registered lists.
         main.openSearch();
         QWidget *search = topLevel(QStringLiteral("frmSearch"));
         if (search) {
             search->findChild<QLineEdit *>(QStringLiteral("txtSName"))->setText(searchedName);
             search->findChild<QLineEdit *>(QStringLiteral("txtSAlias"))->setText(searchedAlias);
             clickButton(search, "cmdSearch");
         }
         return search;
     }},
    {"frmSearch-close",
     [](Main &main) {
         // A name typed without one of its letters and an alias in small letters: what the
         // exact search misses comes below as close matches. Wide enough to show them whole.
         main.openSearch();
         QWidget *search = topLevel(QStringLiteral("frmSearch"));
         if (search) {
             search->resize(560, 330);
             search->findChild<QLineEdit *>(QStringLiteral("txtSName"))
                 ->setText(QStringLiteral("quakenbush"));
             search->findChild<QLineEdit *>(QStringLiteral("txtSAlias"))
                 ->setText(searchedAlias.toLower());
             clickButton(search, "cmdSearch");
         }
         return search;
     }},
    {"frmListInfo",
     [](Main &main) {
         main.openListInfo();
         return topLevel(QStringLiteral("frmListInfo"));
     }},
    {"frmNoteNewV",
     [](Main &main) -> QWidget * {
         auto *notice = new NoteNewVersionWindow(&main);
         notice->show();
         return notice;
     }},
    {"frmEarlierVersions",
     [](Main &main) {
         // A person deleted and the deletion undone: two versions kept of the list.
         auto *names = main.findChild<QComboBox *>(QStringLiteral("cmbName"));
         if (names->count() > 0)
             names->setEditText(names->itemText(names->count() - 1));
         main.deleteName();
         main.undo();
         main.openEarlierVersions();
         return topLevel(QStringLiteral("frmEarlierVersions"));
     }},
    {"frmSync",
     [](Main &main) -> QWidget * {
         // The account typed, as before Find Address Books; the sync's files in a scratch
         // folder, never the user's.
         static QTemporaryDir syncFiles;
         main.syncController().setRoots(syncFiles.filePath(QStringLiteral("config")),
                                        syncFiles.filePath(QStringLiteral("state")));
         main.openSync();
         QWidget *window = topLevel(QStringLiteral("frmSync"));
         if (!window)
             return nullptr;
         window->findChild<QLineEdit *>(QStringLiteral("txtServer"))
             ->setText(QStringLiteral("https://dav.example.org"));
         window->findChild<QLineEdit *>(QStringLiteral("txtUser"))->setText(QStringLiteral("ann"));
         window->findChild<QComboBox *>(QStringLiteral("cmbBook"))
             ->addItem(QStringLiteral("Family"));
         return window;
     }},
    // Last, as it adds people to the list: File > Import of a few cards from a phone.
    {"frmImportReport",
     [](Main &main) -> QWidget * {
         QFile cards(QStringLiteral("contacts.vcf"));
         if (!cards.open(QIODevice::WriteOnly) ||
             cards.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:\xc5\x81ucja Nowak\r\n"
                         "NICKNAME:Lusia,Lu\r\nTEL;TYPE=CELL,PREF:+48 600 100 200\r\n"
                         "TEL;TYPE=HOME:+48 22 100 2000\r\nBDAY:1990-04-01\r\nEND:VCARD\r\n"
                         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Dan \"Danny\" Lee\r\n"
                         "NOTE:Plays chess\\non Tuesdays\r\nEND:VCARD\r\n"
                         "BEGIN:VCARD\r\nVERSION:3.0\r\nCATEGORIES:work\r\nEND:VCARD\r\n") < 0)
             return nullptr;
         cards.close();
         filedialogs::setOpenAsker(
             [](const filedialogs::Request &) { return QStringLiteral("contacts.vcf"); });
         main.importContactFile();
         filedialogs::setOpenAsker({});
         return topLevel(QStringLiteral("frmImportReport"));
     }},
    // After the import: a person entered twice, once with a letter off and the same phone.
    {"frmDuplicates",
     [](Main &main) -> QWidget * {
         const QString list = main.listPath();
         Result<ListDocument> read = readListFile(list, ListForm::Current);
         if (!read)
             return nullptr;
         for (int slot = 1; slot <= maxPeople; ++slot) {
             if (!read->name(slot).isEmpty())
                 continue;
             PersonRecord twin = read->person(1);
             twin.name.replace(QStringLiteral("Quackenbush"), QStringLiteral("Quakenbush"));
             twin.nickname.clear();
             twin.aliases = {};
             read->edit(slot) = twin;
             break;
         }
         if (!writeListFile(list, *read))
             return nullptr;
         main.openDuplicates();
         return topLevel(QStringLiteral("frmDuplicates"));
     }},
    {"frmMerge",
     [](Main &) -> QWidget * {
         if (QWidget *duplicates = topLevel(QStringLiteral("frmDuplicates")))
             clickButton(duplicates, "cmdMerge");
         return topLevel(QStringLiteral("frmMerge"));
     }},
    // File > Import of a table without a header of known names: which column is which.
    {"frmImportColumns",
     [](Main &main) -> QWidget * {
         QFile table(QStringLiteral("addresses.csv"));
         if (!table.open(QIODevice::WriteOnly) ||
             table.write("Ann Example,ann@example.org,555 0100,Springfield\r\n"
                         "Bob Sample,bob@example.org,555 0101,Shelbyville\r\n"
                         "Cleo Placeholder,cleo@example.org,555 0102,Ogdenville\r\n") < 0)
             return nullptr;
         table.close();
         filedialogs::setOpenAsker(
             [](const filedialogs::Request &) { return QStringLiteral("addresses.csv"); });
         main.importContactFile();
         filedialogs::setOpenAsker({});
         return topLevel(QStringLiteral("frmImportColumns"));
     }},
};

// The first printed page of the list, as File > Export as PDF… writes it, turned into a
// picture by poppler's pdftoppm.
bool writePrintedPage(Main &main, const QString &outDir) {
    const QString pdf = QDir::current().filePath(QStringLiteral("printed.pdf"));
    filedialogs::setSaveAsker([&pdf](const filedialogs::Request &) { return pdf; });
    main.exportAsPdf();
    filedialogs::setSaveAsker({});
    return QProcess::execute(QStringLiteral("pdftoppm"),
                             {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                              QStringLiteral("-singlefile"), QStringLiteral("-f"),
                              QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                              outDir + QStringLiteral("/printed-page")}) == 0;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    installApplicationLook(app);
    const QString outDir =
        QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots"))
            .absolutePath();
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "Cannot create %s\n", qPrintable(outDir));
        return 1;
    }

    // The main window lists the lists of the folder it starts in: a scratch one here.
    const QString lists =
        argc > 2 ? QDir(QString::fromLocal8Bit(argv[2])).absolutePath() : QString();
    QTemporaryDir scratch;
    if (!scratch.isValid() || !QDir::setCurrent(scratch.path()) ||
        !(lists.isEmpty() ? writeSampleList(QStringLiteral("family.lst")) : copyLists(lists))) {
        std::fprintf(stderr, "Cannot prepare the lists in a temporary folder\n");
        return 1;
    }
    chooseSearch();
    // Earlier versions go to a scratch folder too.
    QTemporaryDir state;
    VersionStore versions(state.path());

    Main main(listcommands::Context{&versions});
    main.show();
    main.findChild<QLineEdit *>(QStringLiteral("txtList"))->setText(QStringLiteral("family.lst"));
    main.loadList();

    int failures = 0;
    for (const Shot &shot : shots) {
        QWidget *window = shot.open(main);
        QApplication::processEvents();
        const QString path =
            outDir + QLatin1Char('/') + QLatin1String(shot.file) + QStringLiteral(".png");
        if (!window || !window->grab().save(path)) {
            std::fprintf(stderr, "Could not grab %s\n", shot.file);
            ++failures;
            continue;
        }
        std::printf("%s\n", qPrintable(path));
    }
    // The main window, Search with its results and Help once more in each translation, into a
    // folder of the language's own (de/, fr/, es/).
    for (const QString &code : language::translatedLanguages()) {
        language::installTranslations(code, true);
        Main translated(listcommands::Context{&versions});
        translated.show();
        translated.findChild<QLineEdit *>(QStringLiteral("txtList"))
            ->setText(QStringLiteral("family.lst"));
        translated.loadList();
        const QString folder = outDir + QLatin1Char('/') + code;
        QDir().mkpath(folder);
        for (const Shot &shot : shots) {
            const QLatin1String file(shot.file);
            if (file != QLatin1String("Main") && file != QLatin1String("frmSearch") &&
                file != QLatin1String("frmHelp"))
                continue;
            QWidget *window = shot.open(translated);
            QApplication::processEvents();
            const QString path = folder + QLatin1Char('/') + file + QStringLiteral(".png");
            if (!window || !window->grab().save(path)) {
                std::fprintf(stderr, "Could not grab %s in %s\n", shot.file, qPrintable(code));
                ++failures;
                continue;
            }
            std::printf("%s\n", qPrintable(path));
            if (window != &translated)
                window->close();
        }
        language::removeTranslations();
    }
    if (writePrintedPage(main, outDir)) {
        std::printf("%s/printed-page.png\n", qPrintable(outDir));
    } else {
        std::fprintf(stderr, "Could not draw the printed page (is pdftoppm there?)\n");
        ++failures;
    }
    QDir::setCurrent(QDir::rootPath());
    return failures == 0 ? 0 : 1;
}
