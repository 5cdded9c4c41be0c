// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainscreen.h"
#include "print/paper.h"
#include "storage/listfile.h"
#include "support/testfiles.h"
#include "ui/common/filedialogs.h"
#include "ui/common/printdialogs.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTest>
#include <QTimer>

using namespace testfiles;
using namespace uitest;
using namespace mainscreen;

namespace {

// Runs the main window's PDF export and print commands with the save and preview dialogs replaced
// by callbacks, then checks the status bar, the folder and the text of the PDF produced. A test
// opens a list through Loaded, installs its callback and only then triggers the command, because
// the command calls back while it runs. The last test installs none and meets the real preview
// dialog.
const QString family = QStringLiteral("family.lst");

// Slot 2 is nameless, so the messages must speak of 2 people, not 3. The accented letters check
// that text beyond ASCII survives the way into the PDF.
ListDocument familyDocument() {
    ListDocument d = listWithNames({"Renée Dubois", "", "Bob"});
    d.edit(1).nickname = QStringLiteral("Rena");
    d.edit(1).alias(2) = QStringLiteral("Ré");
    d.edit(3).phone = QStringLiteral("555-0102");
    return d;
}

// The text of a PDF file, by poppler's pdftotext.
QString pdfText(const QString &path) {
    QProcess process;
    // The final "-" sends the text to standard output, and the encoding is fixed so that it
    // matches the fromUtf8 below.
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // Covers a tool that did not start, one that took over 60 seconds and one that reported an
    // error. The message is returned as the text, so the failing comparison prints it.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") +
               QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Each test replaces at most one dialog, and cleanup puts both back.
class TestPrintCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLook(); }
    void cleanup() {
        // Qt Test runs cleanup after each test and each data row. The callbacks capture local
        // variables by reference, so one left installed would refer to variables that no longer
        // exist.
        filedialogs::setSaveAsker({});
        printdialogs::setPreviewer({});
    }

    void exportAsPdfFromTheMenu() {
        Loaded l(familyDocument());
        // The request is copied out of the callback, so its caption and proposed path can be
        // checked after the command has ended.
        filedialogs::Request asked;
        filedialogs::setSaveAsker([&](const filedialogs::Request &r) {
            asked = r;
            return QStringLiteral("out.pdf");
        });
        triggerMenu(&l.w, "A10");
        QCOMPARE(asked.caption, QStringLiteral("Export as PDF"));
        // The proposal is the list's own name with the suffix changed, in the list's folder. The
        // answer "out.pdf" differs from it, which shows that the answer is used.
        QCOMPARE(asked.proposedPath, l.folder.filePath(QStringLiteral("family.pdf")));
        QCOMPARE(statusText(l.w), QStringLiteral("Exported 2 people to out.pdf (1 page)."));
        const QString text = pdfText(QStringLiteral("out.pdf"));
        for (const char *wanted :
             {"family", "Renée Dubois", "Rena", "Ré", "Bob", "555-0102", "Page 1 of 1"})
            QVERIFY2(text.contains(QString::fromUtf8(wanted)), qPrintable(text));
        // Exported whole through the safe replacement: no temporary file is left.
        QCOMPARE(folderEntries(l.folder.path()),
                 (QStringList{QStringLiteral("family.lst"), QStringLiteral("out.pdf")}));
    }

    void exportCancelledOrUnreadableWritesNothing() {
        Loaded l(familyDocument());
        int asked = 0;
        filedialogs::setSaveAsker([&](const filedialogs::Request &) {
            // An empty path stands for a cancelled dialog. The counter tells that case from a
            // command that never asked.
            ++asked;
            return QString();
        });
        triggerMenu(&l.w, "A10");
        QCOMPARE(asked, 1);
        // Now the list cannot be read. The count must stay at 1, so the list is read before the
        // dialog would open.
        typeInto(&l.w, "txtList", QStringLiteral("missing.lst"));
        triggerMenu(&l.w, "A10");
        QCOMPARE(asked, 1); // no path is asked for a list that cannot be read
        QVERIFY2(statusText(l.w).startsWith(QStringLiteral("Nothing was exported as PDF: ")),
                 qPrintable(statusText(l.w)));
        QCOMPARE(folderEntries(l.folder.path()), QStringList{QStringLiteral("family.lst")});
    }

    void printWithCtrlPWhereverTheFocusIs_data() {
        QTest::addColumn<QByteArray>("focus");
        QTest::newRow("text box") << QByteArray("txtNickname");
        QTest::newRow("name drop-down") << QByteArray("cmbName");
        QTest::newRow("list box") << QByteArray("txtList");
    }

    void printWithCtrlPWhereverTheFocusIs() {
        QFETCH(QByteArray, focus);
        Loaded l(familyDocument());
        // Copied inside the callback, while the printer of the request is certain to exist, and
        // compared after the command.
        QPageSize paperSize;
        QString docName;
        printdialogs::setPreviewer([&](const printdialogs::Request &r) {
            paperSize = r.printer->pageLayout().pageSize();
            docName = r.printer->docName();
            // Printed into a file, as the print dialog could be told to.
            r.printer->setOutputFormat(QPrinter::PdfFormat);
            r.printer->setOutputFileName(QStringLiteral("printed.pdf"));
            // Draws the pages on the printer set up above. Output format and file name must be set
            // first, since painting opens the output.
            r.paint(r.printer);
            return true;
        });
        QWidget *box = find<QWidget>(&l.w, focus.constData());
        box->setFocus();
        // An editable drop-down hands the focus to the line edit inside it, so a focused child
        // counts as well.
        QTRY_VERIFY(box->hasFocus() || box->isAncestorOf(QApplication::focusWidget()));
        // The key goes to the widget that really has the focus, which for the drop-down is that
        // inner line edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(statusText(l.w), QStringLiteral("Printed 2 people of family.lst on 1 page."));
        QCOMPARE(paperSize.id(), paper::localePaperSize().id());
        QCOMPARE(docName, QStringLiteral("family"));
        const QString text = pdfText(QStringLiteral("printed.pdf"));
        QVERIFY2(text.contains(QStringLiteral("Renée Dubois")) &&
                     text.contains(QStringLiteral("Ré")),
                 qPrintable(text));
        // Typing in the box was not changed by the key.
        QCOMPARE(fields(l.w), fieldsOf(familyDocument().person(1)));
    }

    // A printer that cannot be opened (here a file in a folder that does not exist, as the
    // print dialog could be told to write) prints nothing, and the status bar must not say it did.
    void printerThatCannotOpenSaysNothingWasPrinted() {
        Loaded l(familyDocument());
        printdialogs::setPreviewer([&](const printdialogs::Request &r) {
            r.printer->setOutputFormat(QPrinter::PdfFormat);
            r.printer->setOutputFileName(l.folder.filePath(QStringLiteral("missing/printed.pdf")));
            r.paint(r.printer);
            // The callback reports printing as done although the file could not be opened. The
            // message must therefore follow from the painting, not from this answer alone.
            return true;
        });
        triggerMenu(&l.w, "A9");
        QCOMPARE(statusText(l.w),
                 QStringLiteral("Nothing was printed: the printer could not be opened."));
        QVERIFY(!QFile::exists(l.folder.filePath(QStringLiteral("missing/printed.pdf"))));
    }

    void cancelledPrintSaysNothing() {
        Loaded l(familyDocument());
        int shown = 0;
        printdialogs::setPreviewer([&](const printdialogs::Request &r) {
            // Counts the calls, so that an empty status bar cannot come from a command that never
            // reached the preview.
            ++shown;
            r.paint(r.printer); // the preview draws the pages, and nothing is printed
            return false;
        });
        triggerMenu(&l.w, "A9");
        QCOMPARE(shown, 1);
        QCOMPARE(statusText(l.w), QString());
    }

    // The desktop's own preview, closed without printing once it has drawn the pages.
    void realPreviewDrawsThePages() {
        ListDocument d = familyDocument();
        // Slots 4 to maxPeople get descriptions of 400 letters, enough to make the list run over
        // one page.
        for (int slot = 4; slot <= maxPeople; ++slot) {
            d.edit(slot).name = QStringLiteral("Person %1").arg(slot);
            d.edit(slot).description = QString(400, u'd');
        }
        Loaded l(d);
        // Stays at -1 if no preview was found, which fails the check below just as a single page
        // would.
        int pages = -1;
        // Whatever window the command holds modal is closed, so that the test cannot hang.
        QTimer::singleShot(0, [&] {
            // The timer is set before the command because triggerMenu does not return while the
            // dialog is open. It fires inside the dialog's own event loop, where the dialog is the
            // active modal window.
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *dialog = qobject_cast<QPrintPreviewDialog *>(modal))
                if (auto *preview = dialog->findChild<QPrintPreviewWidget *>())
                    pages = preview->pageCount();
            if (modal)
                modal->close();
        });
        triggerMenu(&l.w, "A9");
        QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
        // Closing the preview counts as not printing, so the status bar stays empty even though
        // pages were drawn.
        QCOMPARE(statusText(l.w), QString());
    }
};

QTEST_MAIN(TestPrintCommands)
#include "tst_printcommands.moc"
