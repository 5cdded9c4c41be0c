// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in each translation: the menus in the desktops' words, every accelerator letter
// used once within its menu and within its window, and the layout left to right.
#include "everywindow.h"
#include "language/language.h"
#include "support/testfiles.h"
#include "ui/common/commandwords.h"
#include "ui/main/mainwindow.h"
#include "ui/tools/earlierversionswindow.h"
#include "ui/tools/listinfowindow.h"
#include "uisupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace uitest;

namespace {

// The accelerator letter of a caption ("&Datei" -> 'd'), or none.
QChar accelerator(const QString &text) {
    // The bound i + 1 leaves a lone "&" at the end without a letter, and an empty caption never
    // enters the loop.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        // Lower case makes "&Datei" and "&drucken" count as the same letter, as the keyboard
        // treats them.
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toLower();
        // Both characters of the pair are stepped over, or the second "&" would be read as a
        // marker of its own. In "Fish && &Chips" the pair at 5 and 6 is passed and the "&" at 8
        // gives 'c'.
        ++i; // "&&" is an ampersand
    }
    // A null QChar stands for "no accelerator"; sharedAccelerators tests for it with isNull().
    return {};
}

// Each letter used by more than one of `captions`, with the captions that share it.
QStringList sharedAccelerators(const QStringList &captions) {
    // QMap keeps its keys sorted, so clashes come out in letter order, and the captions within one
    // clash in the order they were passed.
    QMap<QChar, QStringList> byLetter;
    for (const QString &caption : captions) {
        // Captions without a letter must stay out: under a common null key, two plain captions
        // would be reported as a clash.
        if (const QChar letter = accelerator(caption); !letter.isNull())
            byLetter[letter] << caption;
    }
    QStringList shared;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it) {
        // One entry per clashing letter, naming the captions, so a failed comparison shows which
        // ones to change.
        if (it.value().size() > 1)
            shared << it.value().join(QLatin1String(" / "));
    }
    return shared;
}

// Keeps the order of the actions, so the result can be compared with an expected menu row as well
// as searched for clashes. Separators are dropped because they are not entries of their own.
QStringList menuCaptions(const QList<QAction *> &actions) {
    QStringList captions;
    for (const QAction *action : actions) {
        if (!action->isSeparator())
            captions << action->text();
    }
    return captions;
}

// The column names must match the QFETCH names in menusInTheDesktopsWords. Undo and redo are the
// bare captions, expected in a new window where no command has been given yet.
void languageRows() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("redo");
    QTest::newRow("de") << QStringLiteral("de")
                        << QStringList{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"),
                                       QStringLiteral("E&xtras"), QStringLiteral("&Hilfe")}
                        << QStringLiteral("&Rückgängig") << QStringLiteral("&Wiederherstellen");
    // The letters here are f, d, o and a: the marker may stand inside a word, and an accented
    // first letter is passed over.
    QTest::newRow("fr") << QStringLiteral("fr")
                        << QStringList{QStringLiteral("&Fichier"), QStringLiteral("É&dition"),
                                       QStringLiteral("&Outils"), QStringLiteral("&Aide")}
                        << QStringLiteral("&Annuler") << QStringLiteral("&Rétablir");
    // "A&yuda" answers to y, since a already belongs to "&Archivo".
    QTest::newRow("es") << QStringLiteral("es")
                        << QStringList{QStringLiteral("&Archivo"), QStringLiteral("&Editar"),
                                       QStringLiteral("&Herramientas"), QStringLiteral("A&yuda")}
                        << QStringLiteral("&Deshacer") << QStringLiteral("&Rehacer");
}

} // namespace

// The tests install a translation for the whole application and then build their windows, so the
// order inside each test matters, and cleanup has to undo the installation before the next row.
class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLook(); }
    // Qt Test runs this after each data row, even when a check or a skip has left the test early.
    // The English rows install nothing and depend on the previous row's translation being gone.
    void cleanup() { language::removeTranslations(); }

    void menusInTheDesktopsWords_data() { languageRows(); }
    void menusInTheDesktopsWords() {
        QFETCH(QString, code);
        QFETCH(QStringList, menus);
        QFETCH(QString, undo);
        QFETCH(QString, redo);
        // Declared before the window, so it is destroyed after it.
        testfiles::WorkingFolder folder;
        // Installed before Main is built, so that the window makes its captions in this language
        // from the start.
        QVERIFY(language::installTranslations(code, true));
        Main main;
        // Compares wording, order and number of the menus at once; an extra or missing menu fails
        // too.
        QCOMPARE(menuCaptions(main.menuBar()->actions()), menus);
        // The items are looked up by object name, which stays the same in every language, while
        // their text is what is being tested.
        QCOMPARE(main.findChild<QAction *>(QStringLiteral("mnuUndo"))->text(), undo);
        QCOMPARE(main.findChild<QAction *>(QStringLiteral("mnuRedo"))->text(), redo);
        // Qt takes the application's direction from the installed translations, so a catalogue
        // could turn the layout round.
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    }

    // Within the menu bar, within each menu, and among the captions of each window.
    void acceleratorsUnique_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("window");
        // Crosses the four languages with the windows, one row for each pair, so a clash in one
        // window does not hide the others.
        for (const char *code : {"en", "de", "fr", "es"}) {
            for (const QString &window : everyWindow()) {
                QTest::addRow("%s %s", code, qPrintable(window))
                    << QString::fromLatin1(code) << window;
            }
        }
    }
    void acceleratorsUnique() {
        QFETCH(QString, code);
        QFETCH(QString, window);
        testfiles::WorkingFolder folder;
        // English is the wording without a translation, so there is nothing to install for it.
        if (code != QLatin1String("en"))
            QVERIFY(language::installTranslations(code, true));
        Main main;
        main.show();
        // The window is opened through Main, which therefore has to be shown first and to live
        // until the end of the test.
        QWidget *shown = openFromMain(main, window);
        // A null result means that the window cannot be reached in this state; the row is skipped
        // rather than failed.
        if (!shown)
            QSKIP("the window does not open from an empty folder");
        // The menus belong to Main, so they are checked in its row only and not again for each
        // other window.
        if (window == QLatin1String("Main")) {
            QCOMPARE(sharedAccelerators(menuCaptions(main.menuBar()->actions())), QStringList());
            // Each menu is a scope of its own: two menus may use the same letter, two entries of
            // one menu may not. findChildren searches all levels, so nested menus below the bar
            // are included.
            for (QMenu *menu : main.menuBar()->findChildren<QMenu *>()) {
                QVERIFY2(sharedAccelerators(menuCaptions(menu->actions())).isEmpty(),
                         qPrintable(sharedAccelerators(menuCaptions(menu->actions()))
                                        .join(QLatin1String(", "))));
            }
        }
        // Buttons and labels go into one list, because a label's letter and a button's letter
        // compete within the same window. Buttons without text add empty captions, which carry no
        // letter and drop out.
        QStringList captions;
        for (const QAbstractButton *button : shown->findChildren<QAbstractButton *>())
            captions << button->text();
        // In rich text "&" begins an entity, so "&amp;" would be misread as the accelerator a.
        // Only labels set explicitly to Qt::RichText are left out.
        for (const QLabel *label : shown->findChildren<QLabel *>()) {
            if (label->textFormat() != Qt::RichText)
                captions << label->text();
        }
        QCOMPARE(sharedAccelerators(captions), QStringList());
    }

    // The kept English words of a command, worded in the language shown.
    void commandWordsShown_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("shown");
        // An empty code means that no translation is installed, and the words must come back
        // unchanged.
        QTest::newRow("English stays") << QString() << QStringLiteral("Delete Name \u201CAnn\u201D")
                                       << QStringLiteral("Delete Name \u201CAnn\u201D");
        // The verb moves behind the name in German, so the name has to be taken out and placed
        // anew; swapping single words would not do.
        QTest::newRow("German") << QStringLiteral("de")
                                << QStringLiteral("Delete Name \u201CAnn\u201D")
                                << QStringLiteral("Name \u201CAnn\u201D l\u00F6schen");
        // Two names must both survive, and in the right order: A is the old one, B the new.
        QTest::newRow("French, two names")
            << QStringLiteral("fr") << QStringLiteral("Rename Alias \u201CA\u201D to \u201CB\u201D")
            << QStringLiteral("Renommer l'alias \u201CA\u201D en \u201CB\u201D");
        // The time stamp is carried over as it was kept, not reformatted for the language.
        QTest::newRow("Spanish restore")
            << QStringLiteral("es") << QStringLiteral("Restore the version of 2026-03-14 10:00:00")
            << QStringLiteral("Restaurar la versi\u00F3n del 2026-03-14 10:00:00");
        // German is installed here, so this row tests the fallback for words that match no known
        // command.
        QTest::newRow("unknown words as they are")
            << QStringLiteral("de") << QStringLiteral("Something else")
            << QStringLiteral("Something else");
    }
    void commandWordsShown() {
        QFETCH(QString, code);
        QFETCH(QString, kept);
        QFETCH(QString, shown);
        if (!code.isEmpty())
            QVERIFY(language::installTranslations(code, true));
        QCOMPARE(shownCommand(kept), shown);
    }

    // List Info's figures in the locale's digits while a translation is shown; English as ever.
    void listInfoFiguresInTheLocale_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("people");
        QTest::addColumn<QString>("version");
        // The default locale is German in this row too. Plain "1234" and "1.2" show that without a
        // translation the locale has no say.
        QTest::newRow("English") << QString() << QStringLiteral("1234") << QStringLiteral("1.2");
        // German swaps the signs: a point groups the thousands and a comma marks the decimals.
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("1.234")
                                << QStringLiteral("1,2");
    }
    void listInfoFiguresInTheLocale() {
        QFETCH(QString, code);
        QFETCH(QString, people);
        QFETCH(QString, version);
        // A default-constructed QLocale is the current default, kept here to be put back later.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        if (!code.isEmpty())
            QVERIFY(language::installTranslations(code, true));
        ListInfo info;
        info.version = 1.2;
        // Above a thousand, so that a grouping sign has a place to appear.
        info.figures.people = 1234;
        info.figures.aliases = 7;
        ListInfoWindow window(QStringLiteral("family.lst"), info);
        // Put back before the comparisons, because a failing QCOMPARE returns at once and would
        // leave German set for later tests. The labels must therefore have their text by the end
        // of the constructor.
        QLocale::setDefault(before);
        QCOMPARE(find<QLabel>(&window, "lblPeople")->text(), people);
        QCOMPARE(find<QLabel>(&window, "lblVersion")->text(), version);
    }

    // Earlier Versions' counts of people and of lists in the same digits as List Info's.
    void earlierVersionsCountsInTheLocale_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("people");
        QTest::addColumn<QString>("lists");
        QTest::newRow("English") << QString() << 1234 << QStringLiteral("1234 people")
                                 << QStringLiteral("1234 lists");
        // A count of one needs the singular noun; the digits are the same in both languages.
        QTest::newRow("English, one")
            << QString() << 1 << QStringLiteral("1 person") << QStringLiteral("1 list");
        QTest::newRow("German") << QStringLiteral("de") << 1234 << QStringLiteral("1.234 Personen")
                                << QStringLiteral("1.234 Listen");
        QTest::newRow("German, one")
            << QStringLiteral("de") << 1 << QStringLiteral("1 Person") << QStringLiteral("1 Liste");
        // 999 is the largest count without a grouping sign, so only the nouns differ from English.
        QTest::newRow("German, below a thousand")
            << QStringLiteral("de") << 999 << QStringLiteral("999 Personen")
            << QStringLiteral("999 Listen");
    }
    void earlierVersionsCountsInTheLocale() {
        QFETCH(QString, code);
        QFETCH(int, count);
        QFETCH(QString, people);
        QFETCH(QString, lists);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        if (!code.isEmpty())
            QVERIFY(language::installTranslations(code, true));
        const QDateTime when(QDate(2026, 3, 14), QTime(10, 0), Qt::UTC);
        // One version of the list and one of the registry, with the same count, so that the two
        // rows differ only in what is counted: people in a list, lists in the registry.
        listcommands::KeptVersions kept;
        kept.listPath = QStringLiteral("family.lst");
        kept.registryPath = QStringLiteral("Lists.dat");
        kept.list = {EarlierVersion{QStringLiteral("1"), when, QStringLiteral("Save"), count, 10}};
        kept.registry = {
            EarlierVersion{QStringLiteral("2"), when, QStringLiteral("Add List"), count, 10}};
        EarlierVersionsWindow window(kept);
        QLocale::setDefault(before);
        auto *view = find<QTreeWidget>(&window, "tvVersions");
        QVERIFY(view);
        // The tree has two groups, the list's versions first and the registry's second. Each holds
        // its versions as children, with the count in column 2.
        QCOMPARE(view->topLevelItemCount(), 2);
        QCOMPARE(view->topLevelItem(0)->child(0)->text(2), people);
        QCOMPARE(view->topLevelItem(1)->child(0)->text(2), lists);
    }

    // Help's text is never wrapped or scrolled: every line of every topic fits its width.
    void helpLinesFit_data() {
        QTest::addColumn<QString>("code");
        for (const char *code : {"en", "de", "fr", "es"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void helpLinesFit() {
        QFETCH(QString, code);
        testfiles::WorkingFolder folder;
        if (code != QLatin1String("en"))
            QVERIFY(language::installTranslations(code, true));
        Main main;
        main.show();
        // Unlike in acceleratorsUnique, a window that does not open is a failure here, since Help
        // is the subject of the test.
        QWidget *help = openFromMain(main, QStringLiteral("frmHelp"));
        QVERIFY(help);
        auto *text = find<QPlainTextEdit>(help, "txtTopic");
        // The document keeps its margin on both sides, so the text has less than the viewport: 400
        // pixels with a margin of 4 leave 392. The window is already shown, so the viewport has
        // its real width.
        const int room = text->viewport()->width() - 2 * int(text->document()->documentMargin());
        // Collected over all topics and checked once at the end, so one run lists every line that
        // needs shortening.
        QStringList tooWide;
        for (const char *topic :
             {"cmdGeneral", "cmdLists", "cmdNames", "cmdAlias", "cmdColors", "cmdSearch"}) {
            QTest::mouseClick(find<QPushButton>(help, topic), Qt::LeftButton);
            const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
            // split gives one empty line for an empty text, which would fit any width; this makes
            // sure that the click brought up a topic.
            QVERIFY(lines.size() > 1);
            for (const QString &line : lines) {
                // Measured in the box's own font; a line exactly as wide as the room still fits.
                if (text->fontMetrics().horizontalAdvance(line) > room)
                    tooWide << line;
            }
        }
        QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QLatin1String(" | "))));
    }

    // Tests the checker itself: if it found nothing whatever it was given, acceleratorsUnique
    // would pass for any captions. The third caption yields c, so only the two with d are
    // reported.
    void checkSeesASharedLetter() {
        QCOMPARE(sharedAccelerators({QStringLiteral("&Datei"), QStringLiteral("&Drucken"),
                                     QStringLiteral("Fish && &Chips")}),
                 QStringList{QStringLiteral("&Datei / &Drucken")});
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
