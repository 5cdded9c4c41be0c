// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/statusbarmessages.h"

#include <QEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>

// Filters a status bar's events to paint a message that is too wide in a shortened form, with no
// subclass of the bar. The helper is a direct child of its bar, which is how it is found again and
// why it is deleted with it. messageRect() gives the room and shownText() fits the message to it;
// the tooltip and the paint step both compare that result with currentMessage() to learn whether
// anything was cut.
StatusBarMessages *StatusBarMessages::of(QStatusBar *bar) {
    if (auto *existing = bar->findChild<StatusBarMessages *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new StatusBarMessages(bar);
}

StatusBarMessages::StatusBarMessages(QStatusBar *bar)
    : QObject(bar)
    , m_bar(bar) {
    bar->installEventFilter(this);
    connect(bar, &QStatusBar::messageChanged, this, &StatusBarMessages::updateToolTip);
    // The bar may already show a message, for which messageChanged was emitted before the
    // connection existed.
    updateToolTip();
}

QRect StatusBarMessages::messageRect() const {
    // As the bar itself lays out its message: from 6 px in to 12 px short of the right edge,
    // or to the size grip, and 2 px short of the first permanent widget. While a message
    // shows, the bar hides its other widgets: every visible child is permanent.
    const bool rightToLeft = m_bar->layoutDirection() == Qt::RightToLeft;
    int left = 6;
    // Left to right, a bar 400 px wide starts with right = 388; a permanent widget at x = 300
    // moves it to 298, which leaves 292 px for the text.
    int right = m_bar->width() - 12;
    for (QWidget *child : m_bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible())
            continue;
        if (qobject_cast<QSizeGrip *>(child)) {
            if (rightToLeft)
                left = std::max(left, child->x() + child->width());
            else
                right = std::min(right, child->x());
        } else if (rightToLeft) {
            left = std::max(left, child->x() + child->width() + 2);
        } else {
            right = std::min(right, child->x() - 2);
        }
    }
    // In a very narrow bar the right limit can fall left of the left one; the width is then 0, not
    // negative.
    return QRect(left, 0, std::max(0, right - left), m_bar->height());
}

QString StatusBarMessages::shownText() const {
    const QString message = m_bar->currentMessage();
    if (message.isEmpty())
        return message;
    // One line, as the bar draws it.
    QString line = message;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const int room = messageRect().width();
    // The message goes back with its line breaks, not as `line`: callers test it for equality with
    // currentMessage(), and a fitting message of two lines would otherwise count as shortened.
    if (m_bar->fontMetrics().horizontalAdvance(line) <= room)
        return message;
    return m_bar->fontMetrics().elidedText(line, Qt::ElideRight, room);
}

void StatusBarMessages::updateToolTip() {
    const QString message = m_bar->currentMessage();
    const QString tip = !message.isEmpty() && shownText() != message ? message : QString();
    // The tooltip is this helper's to set: one given to the bar elsewhere is replaced or emptied
    // at the next update.
    if (m_bar->toolTip() != tip)
        m_bar->setToolTip(tip);
}

bool StatusBarMessages::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_bar)
        return false;
    switch (event->type()) {
    // These can change the room or the text's width while the message stays the same. The bar
    // still handles them, since false is returned below.
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::LayoutRequest:
    case QEvent::Show:
        updateToolTip();
        break;
    case QEvent::Paint: {
        const QString message = m_bar->currentMessage();
        const QString shown = shownText();
        if (message.isEmpty() || shown == message)
            return false; // the bar paints it whole itself
        paintShortened(shown);
        // True keeps the paint event from the bar, so paintShortened() has to draw the panel and
        // the frames as well as the text.
        return true;
    }
    default:
        break;
    }
    return false;
}

// What the bar paints, with the shortened text in place of its message.
void StatusBarMessages::paintShortened(const QString &shown) {
    // Qt lets a widget be painted only during its paint event, so this may be called only from the
    // Paint case.
    QPainter painter(m_bar);
    QStyleOption panel;
    panel.initFrom(m_bar);
    m_bar->style()->drawPrimitive(QStyle::PE_PanelStatusBar, &panel, &painter, m_bar);
    for (QWidget *child : m_bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || qobject_cast<QSizeGrip *>(child))
            continue;
        QStyleOption frame;
        // A child at (300, 3) of 80 by 16 px gets a frame at (298, 2) of 84 by 18, which begins
        // where messageRect() ends.
        frame.rect = child->geometry().adjusted(-2, -1, 2, 1);
        frame.palette = m_bar->palette();
        frame.state = QStyle::State_None;
        m_bar->style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter, child);
    }
    painter.setPen(m_bar->palette().windowText().color());
    painter.drawText(messageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     shown);
}

void showStatusMessage(QStatusBar *bar, const QString &message) {
    // The helper comes first, so that it hears messageChanged for this message.
    StatusBarMessages::of(bar);
    bar->showMessage(message);
}

void clearStatusMessage(QStatusBar *bar) {
    StatusBarMessages::of(bar);
    bar->clearMessage();
}
