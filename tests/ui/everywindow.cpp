// SPDX-License-Identifier: GPL-3.0-or-later
#include "everywindow.h"

#include "lists/listcommands.h"
#include "storage/listfile.h"
#include "storage/versionstore.h"
#include "support/testfiles.h"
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

// The New Version notice has no opener of its own: loading an old list shows it.
const Opener openers[] = {
    {"frmRenameName", nullptr, "cmdRenameName"},
    {"frmRenameAlias", nullptr, "cmdRenameAlias"},
    {"frmSearch", "D2", nullptr},
    {"frmListInfo", "D3", nullptr},
    {"frmEarlierVersions", "mnuEarlierVersions", nullptr},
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
        if (!listcommands::versionStore())
            listcommands::setVersionStore(&versions);
        if (o.menuItem)
            triggerMenu(&main, o.menuItem);
        else if (o.button)
            click(&main, o.button);
        else
            loadOldList(main);
        QWidget *window = topLevel(o.window);
        return window && window->isVisible() ? window : nullptr;
    }
    return nullptr;
}

} // namespace uitest
