// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/searchwindow.h"

#include "language/language.h"
#include "lists/listsearch.h"
#include "ui/appearance/colourmapping.h"
#include "ui/common/twips.h"
#include "ui/common/windowlook.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

// Clears the input area above it: the alias box ends at 840 + 285 = 1125 twips and the button at
// 480 + 615 = 1095.
constexpr int line1Top = 1200; // twips
constexpr int margin = 8;      // pixels around the results view

QLineEdit *makeTextBox(QWidget *parent, const char *name, const QString &accessibleName, int left,
                       int top) {
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessibleName);
    // From a left of 960 the box ends at 3735 twips, short of the Search button at 3840.
    twips::place(box, left, top, 2775, 285);
    return box;
}

// A font of fixed pitch at the size of the window's text, so that blanks line up columns.
QFont fixedPitchFont(const QFont &base) {
    // QFontInfo tells of the font really used, not the one asked for, so a system font that turns
    // out proportional is noticed. The families are then tried in order up to the first of fixed
    // pitch; if none is, the last one tried stays.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontInfo(font).fixedPitch()) {
        for (const char *family : {"Liberation Mono", "DejaVu Sans Mono", "monospace"}) {
            font = QFont(QLatin1String(family));
            font.setStyleHint(QFont::TypeWriter);
            if (QFontInfo(font).fixedPitch())
                break;
        }
    }
    font.setFixedPitch(true);
    // The point size is -1 for a font whose size was set in pixels, and 8 points are used then; a
    // base of 9 points gives 9.5.
    font.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() + 0.5 : 8.0);
    return font;
}

} // namespace

SearchWindow::SearchWindow(QWidget *parent)
    : QWidget(parent) {
    setupSecondaryWindow(this,
                         {"frmSearch", QCoreApplication::translate("SearchWindow", "Search..."),
                          3855, 3090, 4680, 4515, true});

    // The second colour of each pair is used where the system colour's value yields none.
    const QColor buttonFace = colourFromValue(systemColour(0x0F)).value_or(Qt::lightGray);
    const QColor buttonText = colourFromValue(systemColour(0x12)).value_or(Qt::black);
    QLabel *label3 = makeLabel(this, "Label3",
                               QCoreApplication::translate("SearchWindow", "Search for what?..."),
                               120, 120, 4455, 255);
    QLabel *label1 = makeLabel(this, "Label1", QCoreApplication::translate("SearchWindow", "Name"),
                               120, 480, 735, 255);
    m_txtSName = makeTextBox(this, "txtSName", QCoreApplication::translate("SearchWindow", "Name"),
                             960, 480);
    QLabel *label2 = makeLabel(this, "Label2", QCoreApplication::translate("SearchWindow", "Alias"),
                               120, 840, 735, 255);
    m_txtSAlias = makeTextBox(this, "txtSAlias",
                              QCoreApplication::translate("SearchWindow", "Alias"), 960, 840);
    for (QLabel *label : {label3, label1, label2})
        setLabelColours(label, buttonFace, buttonText);
    label1->setBuddy(m_txtSName);
    label2->setBuddy(m_txtSAlias);

    // Not a default button: Enter in a box starts nothing.
    m_cmdSearch = new QPushButton(QCoreApplication::translate("SearchWindow", "Search"), this);
    m_cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    m_cmdSearch->setAutoDefault(false);
    m_cmdSearch->setDefault(false);
    twips::place(m_cmdSearch, 3840, 480, 735, 615);

    m_line1 = new QFrame(this);
    m_line1->setObjectName(QStringLiteral("Line1"));
    m_line1->setFrameShape(QFrame::HLine);
    m_line1->setFrameShadow(QFrame::Plain);

    m_results = new QPlainTextEdit(this);
    m_results->setObjectName(QStringLiteral("searchResults"));
    m_results->setAccessibleName(QCoreApplication::translate("SearchWindow", "Search results"));
    m_results->setReadOnly(true);
    m_results->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_results->setUndoRedoEnabled(false);
    // Wrapping would break the columns that the fixed-pitch font lines up.
    m_results->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_results->setTabChangesFocus(true);
    m_results->setFrameShape(QFrame::NoFrame);
    m_results->setFont(fixedPitchFont(font()));
    QPalette palette = m_results->palette();
    palette.setColor(QPalette::Base, Qt::white);
    m_results->setPalette(palette);

    QWidget::setTabOrder(m_txtSName, m_txtSAlias);
    QWidget::setTabOrder(m_txtSAlias, m_cmdSearch);
    QWidget::setTabOrder(m_cmdSearch, m_results);
    m_txtSName->setFocus();

    connect(m_cmdSearch, &QPushButton::clicked, this, &SearchWindow::search);
    // Two filters are needed: key presses reach the view itself, while mouse events go to its
    // viewport. eventFilter() tells them apart by the watched object.
    m_results->installEventFilter(this);
    m_results->viewport()->installEventFilter(this);
}

// Returning true keeps the event from the view. After a double click this matters, as the view
// would otherwise select the word under the pointer in place of the whole line. On a line without
// a person the event goes on and the view acts as usual.
bool SearchWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_results->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The event's position is already in the viewport's coordinates, which
            // cursorForPosition() expects.
            const QTextCursor at = m_results->cursorForPosition(mouse->position().toPoint());
            if (choose(at.blockNumber())) {
                // The chosen line stands selected, and Enter chooses it again.
                QTextCursor line = at;
                line.movePosition(QTextCursor::StartOfBlock);
                line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
                m_results->setTextCursor(line);
                return true;
            }
        }
    } else if (watched == m_results && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            choose(m_results->textCursor().blockNumber()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The view's block number serves as the index into m_targets, so both must be filled line for line
// by search(). Headings and empty lines have an empty list, and lines beyond the last target fail
// the range check; both give false and emit nothing.
bool SearchWindow::choose(int line) {
    if (line < 0 || line >= m_targets.size() || m_targets[line].list.isEmpty())
        return false;
    // Copies: the receiver may search again or close this window.
    const LineTarget target = m_targets[line];
    Q_EMIT personChosen(target.list, target.name);
    return true;
}

void SearchWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    const int lineTop = twips::toPixels(line1Top);
    m_line1->setGeometry(0, lineTop, width(), 1);
    // With lineTop at 80 pixels, the view starts at 80 + 1 + 8 = 89, and a window 300 pixels high
    // leaves it 300 - 89 - 8 = 203. The lower bound of 0 keeps a very small window from giving a
    // negative size.
    const int top = lineTop + 1 + margin;
    m_results->setGeometry(margin, top, std::max(0, width() - 2 * margin),
                           std::max(0, height() - top - margin));
}

void SearchWindow::search() {
    // The old lines go before the new search is made.
    m_results->clear();
    // Cleared together with the view, so that no old target can answer for a new line.
    m_targets.clear();
    const SearchResult result =
        searchListsWithCloseMatches(m_txtSName->text(), m_txtSAlias->text());
    // The targets built below mirror the line layout of these two texts; a line added to either
    // text needs an entry there too, or a click would choose the wrong person.
    m_results->setPlainText(searchResultText(result, Wording::Shown) +
                            closeMatchText(result, Wording::Shown, language::figureLocale()));

    // Line 0 is the heading; the exact lines follow it, and the close lines come after the
    // lists not fully searched, an empty line and their own heading.
    m_targets.append(LineTarget{});
    for (const SearchMatch &match : result.matches)
        m_targets.append(LineTarget{match.list, match.name});
    // Lines after the exact matches then stand for nobody, and choose() rejects them by range, so
    // they need no entries.
    if (result.closeMatches.isEmpty())
        return;
    if (!result.failures.isEmpty())
        m_targets.resize(m_targets.size() + 1 + result.failures.size());
    m_targets.resize(m_targets.size() + 2);
    for (const CloseMatch &close : result.closeMatches)
        m_targets.append(LineTarget{close.match.list, close.match.name});
}
