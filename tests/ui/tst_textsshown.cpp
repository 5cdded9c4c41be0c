// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a window shows or gives a screen reader, in each translation, against the same
// control's text in English: none is left in English.
#include "everywindow.h"
#include "language/language.h"
#include "storage/listfile.h"
#include "support/testfiles.h"
#include "ui/common/filedialogs.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace uitest;

namespace {

using Texts = QMap<QString, QString>;

// Blank texts get no entry, so a key that is present always holds something to compare. A key
// added twice keeps the later text.
void add(Texts &texts, const QString &key, const QString &text) {
    if (!text.trimmed().isEmpty())
        texts.insert(key, text);
}

// The texts of `window` and everything in it, each under the control's name and the
// property's, so that the same control's text can be found in another language.
Texts textsOf(QWidget *window) {
    // The same keys must come out in both languages for the two maps to be compared, so keys are
    // built from object names, class names and indexes, and not from the texts themselves.
    Texts texts;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // findChildren returns descendants only, so the window itself is put in front.
    widgets.prepend(window);
    // Counts the nameless widgets of each class separately: the third nameless QLabel becomes
    // "QLabel#2". These keys match between languages only while the window creates such widgets in
    // the same order.
    QMap<QString, int> unnamed;
    for (QWidget *w : widgets) {
        QString name = w->objectName();
        // Names that begin with "qt_" are given by Qt to its internal widgets and can occur many
        // times in one window, so they are numbered like nameless ones.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            name = QLatin1String(w->metaObject()->className()) + QLatin1Char('#') +
                   QString::number(unnamed[QLatin1String(w->metaObject()->className())]++);
        if (w == window)
            add(texts, name + QStringLiteral(".windowTitle"), w->windowTitle());
        add(texts, name + QStringLiteral(".toolTip"), w->toolTip());
        add(texts, name + QStringLiteral(".statusTip"), w->statusTip());
        add(texts, name + QStringLiteral(".whatsThis"), w->whatsThis());
        add(texts, name + QStringLiteral(".accessibleName"), w->accessibleName());
        add(texts, name + QStringLiteral(".accessibleDescription"), w->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(texts, name + QStringLiteral(".text"), label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(texts, name + QStringLiteral(".text"), button->text());
        if (auto *box = qobject_cast<QGroupBox *>(w))
            add(texts, name + QStringLiteral(".title"), box->title());
        // Only the placeholder is taken; what is typed in the box is content, not a text of the
        // window.
        if (auto *line = qobject_cast<QLineEdit *>(w))
            add(texts, name + QStringLiteral(".placeholder"), line->placeholderText());
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                add(texts, name + QStringLiteral(".item") + QString::number(i), combo->itemText(i));
        }
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(texts, name + QStringLiteral(".tab") + QString::number(i), tabs->tabText(i));
        }
        if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
            for (int i = 0; i < tree->columnCount(); ++i)
                add(texts, name + QStringLiteral(".header") + QString::number(i),
                    tree->headerItem()->text(i));
        }
    }
    // Actions are not widgets, so the loop above does not meet them. One without an object name is
    // skipped, not numbered. Where no tooltip was set, QAction gives one made from its text.
    for (QAction *action : window->findChildren<QAction *>()) {
        const QString name = action->objectName();
        if (name.isEmpty())
            continue;
        add(texts, name + QStringLiteral(".text"), action->text());
        add(texts, name + QStringLiteral(".toolTip"), action->toolTip());
        add(texts, name + QStringLiteral(".statusTip"), action->statusTip());
    }
    return texts;
}

// Whether `text`, the same in `code` as in English, is a word that language shares with
// English ("Name" in German, "Notes" in French, "General" in Spanish), the program's name or
// version, or no words at all (a number, a colour's value).
bool sameInLanguage(const QString &code, const QString &text) {
    static const QStringList everywhere{QStringLiteral("Nomenkin"), QStringLiteral("Info"),
                                        QStringLiteral("Version"), QStringLiteral("Alias")};
    // A language with no entry here gets an empty list from value(), which leaves it only the
    // words in `everywhere`.
    static const QMap<QString, QStringList> shared{
        {QStringLiteral("de"), {QStringLiteral("Name"), QStringLiteral("Server")}},
        {QStringLiteral("fr"),
         {QStringLiteral("Notes"), QStringLiteral("Description"), QStringLiteral("Age"),
          QStringLiteral("magenta"), QStringLiteral("cyan"), QStringLiteral("olive"),
          QStringLiteral("orange")}},
        {QStringLiteral("es"), {QStringLiteral("General"), QStringLiteral("magenta")}},
    };
    // Tested before the words, because the hex letters would count as words: "0xFF00AA11" holds
    // "xFF" and "AA".
    static const QRegularExpression colourValue(QStringLiteral("^0x[0-9A-F]{8}$"));
    if (colourValue.match(text).hasMatch())
        return true;
    static const QRegularExpression word(QStringLiteral("[[:alpha:]]+"));
    // One unknown word is enough to refuse the text. Case counts: in German "Name:" passes, but
    // "Server name" does not, because "name" is not in the lists. A text without letters, such as
    // "47", never enters the loop and passes.
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString found = it.next().captured();
        if (!everywhere.contains(found) && !shared.value(code).contains(found))
            return false;
    }
    return true;
}

// Controls that show the list's own people or the file being imported, never a text of the
// program's, and the example address a box shows before anything is typed.
bool showsData(const QString &key) {
    // Matched against keys from textsOf, and anchored only at the start. "lblColumnValues3."
    // therefore covers every property of that label, while of cmbColumn3 only the accessible
    // description is exempt and its items are still checked.
    static const QRegularExpression data(
        QStringLiteral("^(lblColumnValues\\d+\\.|cmbColumn\\d+\\.accessibleDescription|"
                       "lbl(First|Second|Merged)[A-Za-z]+\\.text|txtServer\\.placeholder)"));
    return data.match(key).hasMatch();
}

} // namespace

class TestTextsShown : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLook(); }
    // Runs after every data row, failed ones too. Each test takes its English texts first, so a
    // translation left from the row before would spoil the reference.
    void cleanup() { language::removeTranslations(); }

    // The file dialogs' titles and filters in the language, each filter with its patterns as
    // they are: the dialog matches files by them.
    void fileDialogsInTheLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("command");
        // Three languages by four commands give 12 rows, named like "de import".
        for (const char *code : {"de", "fr", "es"}) {
            for (const char *command : {"import", "vCard", "CSV", "PDF"})
                QTest::addRow("%s %s", code, command)
                    << QString::fromLatin1(code) << QString::fromLatin1(command);
        }
    }
    void fileDialogsInTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, command);
        // Runs the command in a new Main under whatever language is installed at the time, and
        // returns what the file dialog was asked for. It is called once before and once after the
        // translation is installed.
        const auto asked = [&command]() {
            testfiles::WorkingFolder folder;
            filedialogs::Request request;
            if (!writeListFile(QStringLiteral("family.lst"), newListDocument()).ok())
                return request; // with no caption: the test fails below
            Main main;
            main.show();
            typeInto(&main, "txtList", QStringLiteral("family.lst"));
            click(&main, "cmdLoadList");
            // Keeps the request and answers with an empty file name, as a cancelled dialog does,
            // so no real dialog has to be closed.
            const filedialogs::Asker asker = [&request](const filedialogs::Request &r) {
                request = r;
                return QString();
            };
            filedialogs::setOpenAsker(asker);
            filedialogs::setSaveAsker(asker);
            if (command == QLatin1String("import"))
                main.importContactFile();
            else if (command == QLatin1String("vCard"))
                main.exportAsVCard();
            else if (command == QLatin1String("CSV"))
                main.exportAsCsv();
            else
                main.exportAsPdf();
            // The askers hold a reference to the local `request`, so they must be unset before it
            // goes out of scope.
            filedialogs::setOpenAsker({});
            filedialogs::setSaveAsker({});
            return request;
        };
        const filedialogs::Request english = asked();
        // Without this, an empty English request would make the "differs from English" checks
        // below pass for nothing.
        QVERIFY(!english.caption.isEmpty() && !english.filter.isEmpty());
        QVERIFY(language::installTranslations(code, true));
        const filedialogs::Request translated = asked();
        QVERIFY2(translated.caption != english.caption, qPrintable(translated.caption));
        QVERIFY2(translated.filter != english.filter, qPrintable(translated.filter));
        // Takes each bracketed group: "Lists (*.lst);;All files (*)" gives "(*.lst)" and "(*)".
        // The comparison below thus also covers their number and order.
        static const QRegularExpression patterns(QStringLiteral("\\([^)]*\\)"));
        const auto patternsOf = [](const QString &filter) {
            QStringList found;
            for (auto it = patterns.globalMatch(filter); it.hasNext();)
                found << it.next().captured();
            return found;
        };
        QCOMPARE(patternsOf(translated.filter), patternsOf(english.filter));
    }

    void noneLeftInEnglish_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("window");
        for (const char *code : {"de", "fr", "es"}) {
            for (const QString &window : everyWindow())
                QTest::addRow("%s %s", code, qPrintable(window))
                    << QString::fromLatin1(code) << window;
        }
    }
    void noneLeftInEnglish() {
        QFETCH(QString, code);
        QFETCH(QString, window);
        testfiles::WorkingFolder folder;
        Texts english;
        {
            // The inner scope destroys the English Main before the translation is installed, so
            // the second one is built wholly in the new language.
            Main main;
            QWidget *shown = openFromMain(main, window);
            if (!shown)
                QSKIP("the window does not open from an empty folder");
            english = textsOf(shown);
        }
        QVERIFY(language::installTranslations(code, true));
        testfiles::WorkingFolder translatedFolder;
        Main main;
        QWidget *shown = openFromMain(main, window);
        // The window did open in English, so failing to open here is a failure and not a reason to
        // skip.
        QVERIFY(shown);
        const Texts translated = textsOf(shown);
        QStringList inEnglish;
        for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
            // A key found only in the translated window compares with a null string and is not
            // reported, since add stores no blank texts. "Notes" in French equals the English but
            // passes as a shared word.
            if (english.value(it.key()) == it.value() && !showsData(it.key()) &&
                !sameInLanguage(code, it.value()))
                inEnglish << it.key() + QStringLiteral(": ") + it.value();
        }
        QVERIFY2(inEnglish.isEmpty(), qPrintable(inEnglish.join(QLatin1Char('\n'))));
        // An empty map would leave nothing to report and pass the check above.
        QVERIFY(!translated.isEmpty());
    }
};

QTEST_MAIN(TestTextsShown)
#include "tst_textsshown.moc"
