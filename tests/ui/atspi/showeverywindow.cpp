// SPDX-License-Identifier: GPL-3.0-or-later
// Shows every window of the program at once on a real display, with a list of accented names
// loaded, and writes what a sighted user can read in each as JSON: the window's title and
// description, and each visible text (captions, box contents, list entries, text views, the
// status bar's message, whole texts behind a shortened one). check_every_window.py then looks
// for each of them on the accessibility bus. Runs until it is ended.
// With NOMENKIN_ATSPI_FAULT=1 it first names List Info's value labels after their headings,
// which hides the figures from a screen reader, and lists those figures as the texts the check
// must find missing: a run that shows the check sees such a fault.
// Usage: showeverywindow OUTPUT.json
#include "everywindow.h"
#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "support/testfiles.h"
#include "ui/common/applicationlook.h"
#include "ui/main/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>

namespace {

const QString listName = QStringLiteral("\u00C5ngby.lst");

ListDocument accentedList() {
    ListDocument d = testfiles::listWithNames(
        {QStringLiteral("\u00C9lodie \u00DCnal"), QStringLiteral("Gjyqi \u00C7elik")});
    PersonRecord &p = d.edit(1);
    p.nickname = QStringLiteral("\u00C9lo");
    p.age = QStringLiteral("41");
    p.height = QStringLiteral("1.68 m");
    p.phone = QStringLiteral("+33 1 23 45 67 89");
    p.email = QStringLiteral("elodie@example.org");
    p.location = QStringLiteral("\u00C5lesund");
    p.description = QStringLiteral("Tall, quiet, joyful");
    p.alias(1) = QStringLiteral("\u00D1and\u00FA");
    p.alias(2) = QStringLiteral("Jygg");
    return d;
}

QString withoutMnemonic(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// What a sighted user reads in a window.
QJsonArray visibleTexts(QWidget *window) {
    QStringList texts;
    auto add = [&texts](const QString &text) {
        const QString t = text.trimmed();
        if (!t.isEmpty() && !texts.contains(t))
            texts << t;
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        // A control that shows a shortened text gives the whole one as its tooltip.
        add(w->toolTip());
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->toolTip().isEmpty())
                add(label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            add(withoutMnemonic(button->text()));
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            add(edit->text());
        } else if (auto *list = qobject_cast<QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                add(list->item(i)->text());
        } else if (auto *view = qobject_cast<QPlainTextEdit *>(w)) {
            for (const QString &line : view->toPlainText().split(QLatin1Char('\n')))
                add(line);
        } else if (auto *bar = qobject_cast<QStatusBar *>(w)) {
            add(bar->currentMessage());
        } else if (auto *menus = qobject_cast<QMenuBar *>(w)) {
            for (QAction *menu : menus->actions())
                add(withoutMnemonic(menu->text()));
        }
    }
    QJsonArray out;
    for (const QString &t : texts)
        out.append(t);
    return out;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: showeverywindow OUTPUT.json\n", stderr);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QApplication::setApplicationName(QStringLiteral("Nomenkin"));
    installApplicationLook(app);

    testfiles::WorkingFolder folder;
    if (!folder.isValid() || !writeListFile(listName, accentedList()) ||
        !registerList(listName.chopped(4))) {
        std::fputs("showeverywindow: could not write the list\n", stderr);
        return 1;
    }
    Main main;
    QList<QWidget *> shown;
    // The notice comes from loading an old list: first, so that the list loaded next shows.
    if (QWidget *notice = uitest::openFromMain(main, QStringLiteral("frmNoteNewV")))
        shown << notice;
    main.findChild<QLineEdit *>(QStringLiteral("txtList"))->setText(listName);
    main.loadList();
    auto *names = main.findChild<QComboBox *>(QStringLiteral("cmbName"));
    names->setCurrentIndex(0);
    main.selectPerson();
    auto *aliases = main.findChild<QComboBox *>(QStringLiteral("cmbAlias"));
    aliases->setCurrentIndex(0);

    for (const QString &name : uitest::everyWindow()) {
        if (name == QLatin1String("frmNoteNewV"))
            continue;
        if (QWidget *window = uitest::openFromMain(main, name))
            shown << window;
    }
    // Search finds the person; Help shows a topic.
    for (QWidget *window : std::as_const(shown)) {
        if (window->objectName() == QLatin1String("frmSearch")) {
            window->findChild<QLineEdit *>(QStringLiteral("txtSName"))
                ->setText(QStringLiteral("\u00C9lodie \u00DCnal"));
            window->findChild<QPushButton *>(QStringLiteral("cmdSearch"))->click();
        } else if (window->objectName() == QLatin1String("frmHelp")) {
            window->findChild<QPushButton *>(QStringLiteral("cmdNames"))->click();
        }
    }

    // A message longer than the status bar: Add List refuses a list that exists.
    main.findChild<QLineEdit *>(QStringLiteral("txtList"))->setText(listName.chopped(4));
    main.addList();

    QJsonArray windows;
    // Listed once the event loop runs, every window up.
    QTimer::singleShot(0, [&] {
        const bool fault = qEnvironmentVariable("NOMENKIN_ATSPI_FAULT") == QLatin1String("1");
        for (QWidget *window : std::as_const(shown)) {
            QJsonArray missing;
            if (fault && window->objectName() == QLatin1String("frmListInfo")) {
                const char *const rows[][2] = {{"Label4", "lblVersion"},
                                               {"Label1", "lblList"},
                                               {"Label2", "lblPeople"},
                                               {"Label3", "lblAlias"}};
                for (const auto &[heading, value] : rows) {
                    auto *label = window->findChild<QLabel *>(QLatin1String(value));
                    label->setAccessibleName(
                        window->findChild<QLabel *>(QLatin1String(heading))->text());
                    if (!missing.contains(label->text()))
                        missing.append(label->text());
                }
            }
            windows.append(
                QJsonObject{{QStringLiteral("window"), window->objectName()},
                            {QStringLiteral("title"), window->windowTitle()},
                            {QStringLiteral("description"), window->accessibleDescription()},
                            {QStringLiteral("texts"), visibleTexts(window)},
                            {QStringLiteral("missing"), missing}});
        }
        QSaveFile file(output);
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(windows).toJson()) < 0 ||
            !file.commit()) {
            std::fputs("showeverywindow: could not write its output\n", stderr);
            QApplication::exit(1);
        }
    });
    return app.exec();
}
