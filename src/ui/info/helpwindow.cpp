// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/helpwindow.h"

#include "ui/appearance/colourmapping.h"
#include "ui/common/twips.h"
#include "ui/common/windowlook.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Shows fixed help texts, one topic at a time. A static table holds each topic's button, caption,
// position and lines, and the constructor makes one button for each entry. A click passes the
// button's name to showTopic, which has topicLines look it up in the same table and puts the
// joined lines in the text box. Texts are stored untranslated and translated when used, so the
// context "HelpWindow" must be the same in the table and in the translate calls.
struct Topic {
    // Serves both as the button's object name and as the key topicLines searches by, so it must be
    // unique: a second topic with the same name would never be found.
    const char *buttonName;
    // The source text, not the translation: the table is built as static data, and the constructor
    // translates the caption when it makes the button.
    const char *caption;
    int left; // twips
    // An initializer_list only refers to its array. Here that array lives as long as the static
    // table; a Topic filled by assigning a braced list later would be left pointing at an array
    // already gone.
    std::initializer_list<const char *> lines;
};

// Headings start with one blank, instructions with two blanks and a hyphen.
const Topic topics[] = {
    {"cmdGeneral",
     QT_TRANSLATE_NOOP("HelpWindow", "General"),
     120,
     {QT_TRANSLATE_NOOP("HelpWindow", " GENERAL HELP:"),
      QT_TRANSLATE_NOOP("HelpWindow", "  -A list must be created before anything else."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Names are then added to the list."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Alias' are added to names."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -A list must always be loaded to modify anything."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -It automatically saves when you add a person or alias."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -The search feature is case sensitive.")}},
    {"cmdLists",
     QT_TRANSLATE_NOOP("HelpWindow", "Lists"),
     1080,
     {QT_TRANSLATE_NOOP("HelpWindow", " ADDING A LIST:"),
      QT_TRANSLATE_NOOP(
          "HelpWindow",
          "  -Type the name you want in the list text box. (Do NOT include the .lst)"),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Click the Add List button."), "",
      QT_TRANSLATE_NOOP("HelpWindow", " LOADING A LIST:"),
      QT_TRANSLATE_NOOP("HelpWindow",
                        "  -Select the list name from the box that shows all of the lists."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Click the Load List button.")}},
    {"cmdNames",
     QT_TRANSLATE_NOOP("HelpWindow", "Names"),
     1920,
     {QT_TRANSLATE_NOOP("HelpWindow", " ADDING A NAME:"),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Make sure you already have a list loaded."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Type in the name you want in the name text box."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Click on the Add button to the right of the name box."),
      "", QT_TRANSLATE_NOOP("HelpWindow", " DELETING A NAME:"),
      QT_TRANSLATE_NOOP("HelpWindow",
                        "  -Select the name you wish to delete from the drop down list."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Click the Delete button to the right of the name box."),
      "", QT_TRANSLATE_NOOP("HelpWindow", " RENAMING A NAME:"),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Make sure to have a list loaded and a name selected."),
      QT_TRANSLATE_NOOP("HelpWindow",
                        "  -Click on the Rename button to the right of the name box."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Type in the new name in the text box."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Click on the Change button."), "",
      QT_TRANSLATE_NOOP("HelpWindow", " STORING INFORMATION WITH NAMES:"),
      QT_TRANSLATE_NOOP(
          "HelpWindow",
          "  -Type in whatever you want in the numerous information fields below Name."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Goto the menu at the top and click on File."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Click on Save.")}},
    {"cmdAlias",
     QT_TRANSLATE_NOOP("HelpWindow", "Alias'"),
     2880,
     {QT_TRANSLATE_NOOP("HelpWindow", " ADDING AN ALIAS:"),
      QT_TRANSLATE_NOOP("HelpWindow",
                        "  -Make sure you have a list loaded and have the correct name selected."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Type in the alias you wish to add in the Alias box."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Click on the Add button near the Alias label."), "",
      QT_TRANSLATE_NOOP("HelpWindow", " DELETING AN ALIAS:"),
      QT_TRANSLATE_NOOP("HelpWindow",
                        "  -Select the alias you want to delete drop the Alias dropdown arrow."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Click on the Del button near the Alias label."), "",
      QT_TRANSLATE_NOOP("HelpWindow", " RENAMING AN ALIAS:"),
      QT_TRANSLATE_NOOP(
          "HelpWindow",
          "  -Make sure to have a list loaded, a Name selected and an Alias selected."),
      QT_TRANSLATE_NOOP("HelpWindow",
                        "  -Click on the Rename button that is to the right of the Alias label."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Type in the new alias in the text box."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Click on the Change button.")}},
    {"cmdColors",
     QT_TRANSLATE_NOOP("HelpWindow", "Colors"),
     3720,
     {QT_TRANSLATE_NOOP("HelpWindow", " CHANGING COLORS:"),
      QT_TRANSLATE_NOOP(
          "HelpWindow",
          "  -To get to the colors window, goto the menu at the top and click on Edit."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Click on Colors."),
      QT_TRANSLATE_NOOP("HelpWindow",
                        "  -Now select what colors you want by pressing any color button."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -When your colors are selected, close the color window."),
      QT_TRANSLATE_NOOP("HelpWindow",
                        "  -On the main window, goto the menu at the top and click File."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Click on Save.")}},
    {"cmdSearch",
     QT_TRANSLATE_NOOP("HelpWindow", "Search"),
     4680,
     {QT_TRANSLATE_NOOP("HelpWindow", " SEARCHING FOR NAMES AND ALIAS':"),
      QT_TRANSLATE_NOOP(
          "HelpWindow",
          "  -To get to the search window, goto the menu at the top and click on Tools."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Click on Search."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Type in what name and/or alias you want to search for."),
      QT_TRANSLATE_NOOP("HelpWindow", "  -Click on the Search button.")}},
};

} // namespace

// Creates the title strip, the topic buttons and one text box that the topics share. The box
// starts empty, since no topic is chosen here.
HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent) {
    // Comes first because the text box at the end is sized from the window's width() and height().
    setupSecondaryWindow(this, {"frmHelp", QCoreApplication::translate("HelpWindow", "Help..."),
                                3270, 2325, 5655, 6060});

    // The grey title strip, in the system's button face and button text colours.
    QLabel *title =
        makeLabel(this, "Label1", QCoreApplication::translate("HelpWindow", "Help Topics"), 120,
                  120, 5415, 255);
    setLabelColours(title, colourFromValue(systemColour(0x0F)).value(),
                    colourFromValue(systemColour(0x12)).value());

    // A new table entry gets its button here without further code, but its left must be chosen to
    // leave room for the common width of 855 twips: General spans 120 to 975 and Lists starts at
    // 1080.
    for (const Topic &topic : topics) {
        auto *button =
            new QPushButton(QCoreApplication::translate("HelpWindow", topic.caption), this);
        button->setObjectName(QLatin1String(topic.buttonName));
        button->setAutoDefault(false);
        twips::place(button, topic.left, 360, 855, 375);
        // A copy of the name for the lambda, which outlives this pass of the loop; captured by
        // reference it would dangle.
        const QString name = QLatin1String(topic.buttonName);
        // m_text is still null at this point. The lambda reaches it through this only when a click
        // arrives, after the constructor has made the box.
        connect(button, &QPushButton::clicked, this, [this, name] { showTopic(name); });
    }

    // The topic's text fills the client area below the buttons, from its left edge, in the
    // window's own font and text colour: read-only, selectable, never wrapped or scrolled.
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtTopic"));
    m_text->setAccessibleName(QCoreApplication::translate("HelpWindow", "Help text"));
    m_text->setReadOnly(true);
    // Must follow setReadOnly, which chooses interaction flags of its own; in the other order
    // those would replace these and selecting by keyboard could be lost.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Without wrapping or scroll bars nothing tells the user that text runs past the edge, so new
    // topic lines must fit the box. The tallest topic is Names, with 19 lines counting the blank
    // ones.
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setFrameShape(QFrame::NoFrame);
    // A text document has a margin by default, which would move the text away from the window's
    // left edge.
    m_text->document()->setDocumentMargin(0);
    QPalette textPalette = m_text->palette();
    textPalette.setColor(QPalette::Base, Qt::white);
    // palette() is the window's own, not the text box's, so the topic text matches the window's
    // text colour.
    textPalette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    m_text->setPalette(textPalette);
    // The buttons end at 360 + 375 = 735 twips. Only that sum is converted; the gap of 6 is
    // already in pixels. Keep it in step with the top and height given to the buttons above.
    const int textTop = twips::toPixels(360 + 375) + 6;
    // Worked out once, from the size the window has now. No layout or resize handler adjusts the
    // box afterwards.
    m_text->setGeometry(0, textTop, width(), height() - textTop);
}

// Searches the table in order and translates the lines on each call, so the result follows the
// translation installed at that moment. Being static, it needs no window.
QStringList HelpWindow::topicLines(const QString &buttonName) {
    for (const Topic &topic : topics) {
        if (buttonName == QLatin1String(topic.buttonName)) {
            QStringList lines;
            // An entry without characters skips translation and becomes an empty string, which
            // keeps its place in the list and shows as a blank line between sections.
            for (const char *line : topic.lines)
                lines << (*line ? QCoreApplication::translate("HelpWindow", line) : QString());
            return lines;
        }
    }
    return {};
}

// The join puts a newline between lines and none after the last. setPlainText replaces the earlier
// topic; a name not in the table gives an empty list and so clears the box.
void HelpWindow::showTopic(const QString &buttonName) {
    m_text->setPlainText(topicLines(buttonName).join(QLatin1Char('\n')));
}
