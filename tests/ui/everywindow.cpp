// SPDX-License-Identifier: GPL-3.0-or-later
#include "everywindow.h"

#include "lists/listcommands.h"
#include "storage/listfile.h"
#include "storage/versionstore.h"
#include "support/testfiles.h"
#include "ui/common/filedialogs.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QApplication>
#include <QLineEdit>

namespace uitest {

namespace {

struct Opener {
    const char *window;
    const char *menuItem; // an action of Main, or
    const char *button;   // a button of Main
};

// The New Version notice has no opener of its own: loading an old list shows it; the import
// report shows after File > Import, the choice of columns after the import of a table whose
// first line names no field.
const Opener openers[] = {
    {"frmRenameName", nullptr, "cmdRenameName"},
    {"frmRenameAlias", nullptr, "cmdRenameAlias"},
    {"frmSearch", "D2", nullptr},
    {"frmListInfo", "D3", nullptr},
    {"frmEarlierVersions", "mnuEarlierVersions", nullptr},
    {"frmSync", "D5", nullptr},
    {"frmImportReport", nullptr, nullptr},
    {"frmImportColumns", nullptr, nullptr},
    {"frmDuplicates", nullptr, nullptr},
    {"frmMerge", nullptr, nullptr},
    {"frmEditColors", "B2", nullptr},
    {"frmHelp", "C2", nullptr},
    {"frmNotes", "C4", nullptr},
    {"frmAbout", "C3", nullptr},
    {"frmNoteNewV", nullptr, nullptr},
};

void loadOldList(Main &main) {
    const QString path = QStringLiteral("old.lst");
    if (!writeListFile(path, newListDocument()))
        return;
    QByteArray bytes = testfiles::readBytes(path);
    bytes.replace("1.2,16777215,-2147483633,-2147483630", "16777215,-2147483633");
    testfiles::writeBytes(path, bytes);
    auto *list = main.findChild<QLineEdit *>(QStringLiteral("txtList"));
    list->setText(path);
    click(&main, "cmdLoadList");
}

// File > Import of two cards into the list on show (a new one when none is), the file dialog
// answered with their file.
void importTwoCards(Main &main) {
    auto *list = main.findChild<QLineEdit *>(QStringLiteral("txtList"));
    if (list->text().isEmpty()) {
        if (!writeListFile(QStringLiteral("imported.lst"), newListDocument()))
            return;
        list->setText(QStringLiteral("imported.lst"));
    }
    testfiles::writeBytes(QStringLiteral("cards.vcf"),
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:\xc3\x89"
                          "lodie \xc3\x9c"
                          "nal\r\n"
                          "BDAY:1990-04-01\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\n"
                          "FN:Gjyqi \xc3\x87"
                          "elik\r\nNICKNAME:Gigi\r\nEND:VCARD\r\n");
    filedialogs::setOpenAsker(
        [](const filedialogs::Request &) { return QStringLiteral("cards.vcf"); });
    triggerMenu(&main, "A8");
    filedialogs::setOpenAsker({});
}

// File > Import of a table whose first line names no field, into the list on show (a new one
// when none is): the choice of its columns opens.
void importUnnamedTable(Main &main) {
    auto *list = main.findChild<QLineEdit *>(QStringLiteral("txtList"));
    if (list->text().isEmpty()) {
        if (!writeListFile(QStringLiteral("imported.lst"), newListDocument()))
            return;
        list->setText(QStringLiteral("imported.lst"));
    }
    testfiles::writeBytes(QStringLiteral("table.csv"),
                          "\xc3\x89"
                          "lodie \xc3\x9c"
                          "nal,elodie@example.org,+33 1 23 45 67 89,"
                          "a description that runs on for a good while,Lyon\r\n"
                          "Gjyqi \xc3\x87"
                          "elik,gigi@example.org,555 0100,,Tirana\r\n");
    filedialogs::setOpenAsker(
        [](const filedialogs::Request &) { return QStringLiteral("table.csv"); });
    triggerMenu(&main, "A8");
    filedialogs::setOpenAsker({});
}

// Tools > Find Duplicates… on a list of two people who are one, and with `merge` the Merge…
// of that pair.
void findTwins(Main &main, bool merge) {
    auto *list = main.findChild<QLineEdit *>(QStringLiteral("txtList"));
    {
        ListDocument twins = newListDocument();
        twins.edit(1).name = QStringLiteral("Ren\u00E9e Dubois");
        twins.edit(1).age = QStringLiteral("41");
        twins.edit(1).alias(1) = QStringLiteral("Ren");
        twins.edit(2).name = QStringLiteral("Renee Dubois");
        twins.edit(2).age = QStringLiteral("42");
        if (!writeListFile(QStringLiteral("twins.lst"), twins))
            return;
        list->setText(QStringLiteral("twins.lst"));
    }
    triggerMenu(&main, "D4");
    if (merge)
        if (QWidget *duplicates = topLevel("frmDuplicates"))
            click(duplicates, "cmdMerge");
}

} // namespace

QStringList everyWindow() {
    QStringList names{QStringLiteral("Main")};
    for (const Opener &o : openers)
        names << QLatin1String(o.window);
    return names;
}

QWidget *openFromMain(Main &main, const QString &windowName) {
    main.show();
    if (windowName == QLatin1String("Main"))
        return &main;
    for (const Opener &o : openers) {
        if (windowName != QLatin1String(o.window))
            continue;
        // Earlier versions are kept under the test's own state folder, as the program keeps
        // them under the user's.
        static VersionStore versions;
        if (!main.commandContext().versions)
            main.setCommandContext({&versions});
        if (o.menuItem)
            triggerMenu(&main, o.menuItem);
        else if (o.button)
            click(&main, o.button);
        else if (windowName == QLatin1String("frmImportReport"))
            importTwoCards(main);
        else if (windowName == QLatin1String("frmImportColumns"))
            importUnnamedTable(main);
        else if (windowName == QLatin1String("frmDuplicates") ||
                 windowName == QLatin1String("frmMerge"))
            findTwins(main, windowName == QLatin1String("frmMerge"));
        else
            loadOldList(main);
        QWidget *window = topLevel(o.window);
        return window && window->isVisible() ? window : nullptr;
    }
    return nullptr;
}

} // namespace uitest
