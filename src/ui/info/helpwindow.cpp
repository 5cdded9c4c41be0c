// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/helpwindow.h"

#include "ui/appearance/colourmapping.h"
#include "ui/common/twips.h"
#include "ui/common/windowlook.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

struct Topic {
    const char *buttonName;
    const char *caption;
    int left; // twips
    std::initializer_list<const char *> lines;
};

// Headings start with one blank, instructions with two blanks and a hyphen.
const Topic topics[] = {
    {"cmdGeneral",
     "General",
     120,
     {" GENERAL HELP:", "  -A list must be created before anything else.",
      "  -Names are then added to the list.", "  -Alias' are added to names.",
      "  -A list must always be loaded to modify anything.",
      "  -It automatically saves when you add a person or alias.",
      "  -The search feature is case sensitive."}},
    {"cmdLists",
     "Lists",
     1080,
     {" ADDING A LIST:",
      "  -Type the name you want in the list text box. (Do NOT include the .lst)",
      "  -Click the Add List button.", "",
      " LOADING A LIST:", "  -Select the list name from the box that shows all of the lists.",
      "  -Click the Load List button."}},
    {"cmdNames",
     "Names",
     1920,
     {" ADDING A NAME:", "  -Make sure you already have a list loaded.",
      "  -Type in the name you want in the name text box.",
      "  -Click on the Add button to the right of the name box.", "",
      " DELETING A NAME:", "  -Select the name you wish to delete from the drop down list.",
      "  -Click the Delete button to the right of the name box.", "",
      " RENAMING A NAME:", "  -Make sure to have a list loaded and a name selected.",
      "  -Click on the Rename button to the right of the name box.",
      "  -Type in the new name in the text box.", "  -Click on the Change button.", "",
      " STORING INFORMATION WITH NAMES:",
      "  -Type in whatever you want in the numerous information fields below Name.",
      "  -Goto the menu at the top and click on File.", "  -Click on Save."}},
    {"cmdAlias",
     "Alias'",
     2880,
     {" ADDING AN ALIAS:",
      "  -Make sure you have a list loaded and have the correct name selected.",
      "  -Type in the alias you wish to add in the Alias box.",
      "  -Click on the Add button near the Alias label.", "", " DELETING AN ALIAS:",
      "  -Select the alias you want to delete drop the Alias dropdown arrow.",
      "  -Click on the Del button near the Alias label.", "", " RENAMING AN ALIAS:",
      "  -Make sure to have a list loaded, a Name selected and an Alias selected.",
      "  -Click on the Rename button that is to the right of the Alias label.",
      "  -Type in the new alias in the text box.", "  -Click on the Change button."}},
    {"cmdColors",
     "Colors",
     3720,
     {" CHANGING COLORS:",
      "  -To get to the colors window, goto the menu at the top and click on Edit.",
      "  -Click on Colors.", "  -Now select what colors you want by pressing any color button.",
      "  -When your colors are selected, close the color window.",
      "  -On the main window, goto the menu at the top and click File.", "  -Click on Save."}},
    {"cmdSearch",
     "Search",
     4680,
     {" SEARCHING FOR NAMES AND ALIAS':",
      "  -To get to the search window, goto the menu at the top and click on Tools.",
      "  -Click on Search.", "  -Type in what name and/or alias you want to search for.",
      "  -Click on the Search button."}},
};

} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent) {
    setupSecondaryWindow(this, {"frmHelp", QStringLiteral("Help..."), 3270, 2325, 5655, 6060});

    // The grey title strip, in the system's button face and button text colours.
    QLabel *title = makeLabel(this, "Label1", QStringLiteral("Help Topics"), 120, 120, 5415, 255);
    setLabelColours(title, colourFromValue(systemColour(0x0F)).value(),
                    colourFromValue(systemColour(0x12)).value());

    for (const Topic &topic : topics) {
        auto *button = new QPushButton(QLatin1String(topic.caption), this);
        button->setObjectName(QLatin1String(topic.buttonName));
        button->setAutoDefault(false);
        twips::place(button, topic.left, 360, 855, 375);
        const QString name = QLatin1String(topic.buttonName);
        connect(button, &QPushButton::clicked, this, [this, name] { showTopic(name); });
    }

    // The topic's text fills the client area below the buttons, from its left edge, in the
    // window's own font and text colour: read-only, selectable, never wrapped or scrolled.
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtTopic"));
    m_text->setAccessibleName(QStringLiteral("Help text"));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->document()->setDocumentMargin(0);
    QPalette textPalette = m_text->palette();
    textPalette.setColor(QPalette::Base, Qt::white);
    textPalette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    m_text->setPalette(textPalette);
    const int textTop = twips::toPixels(360 + 375) + 6;
    m_text->setGeometry(0, textTop, width(), height() - textTop);
}

QStringList HelpWindow::topicLines(const QString &buttonName) {
    for (const Topic &topic : topics) {
        if (buttonName == QLatin1String(topic.buttonName)) {
            QStringList lines;
            for (const char *line : topic.lines)
                lines << QLatin1String(line);
            return lines;
        }
    }
    return {};
}

void HelpWindow::showTopic(const QString &buttonName) {
    m_text->setPlainText(topicLines(buttonName).join(QLatin1Char('\n')));
}
