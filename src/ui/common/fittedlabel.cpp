// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/fittedlabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

FittedLabel::FittedLabel(QWidget *parent)
    : QLabel(parent) {
    // A name is shown as typed, never read as markup.
    setTextFormat(Qt::PlainText);
}

void FittedLabel::setText(const QString &before, const QString &part, const QString &after) {
    m_before = before;
    m_part = part;
    m_after = after;
    QLabel::setText(before + part + after);
    updateToolTip();
}

void FittedLabel::setText(const QString &text) {
    setText(QString(), text, QString());
}

QRect FittedLabel::textRoom() const {
    // As QLabel places its text: inside the margin, and the indent on the side it aligns to
    // (by default none without a frame).
    const int indent =
        this->indent() >= 0
            ? this->indent()
            : (frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0);
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (alignment() & Qt::AlignLeft)
        room.setLeft(room.left() + indent);
    else if (alignment() & Qt::AlignRight)
        room.setRight(room.right() - indent);
    return room;
}

QString FittedLabel::shownText() const {
    const QString whole = text();
    const int room = textRoom().width();
    const QFontMetrics metrics = fontMetrics();
    if (metrics.horizontalAdvance(whole) <= room)
        return whole;
    // The fixed parts stay whole as long as there is room for them and an ellipsis.
    const int fixed = metrics.horizontalAdvance(m_before + m_after);
    const int partRoom = room - fixed;
    if (m_before + m_part + m_after == whole &&
        partRoom >= metrics.horizontalAdvance(QChar(0x2026)))
        return m_before + metrics.elidedText(m_part, Qt::ElideRight, partRoom) + m_after;
    return metrics.elidedText(whole, Qt::ElideRight, room);
}

void FittedLabel::paintEvent(QPaintEvent *event) {
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textRoom(), int(alignment()) | Qt::TextSingleLine, palette(),
                          isEnabled(), shown, foregroundRole());
}

void FittedLabel::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    updateToolTip();
}

void FittedLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateToolTip();
}

void FittedLabel::updateToolTip() {
    const QString tip = shownText() == text() ? QString() : text();
    if (toolTip() != tip)
        setToolTip(tip);
}
