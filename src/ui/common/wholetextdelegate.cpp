// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/wholetextdelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

#include <cmath>

namespace {

// Every printable character of Windows-1252, the code page of list files.
QString codePageCharacters() {
    static const char16_t upper[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
                                     0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
                                     0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    QString all;
    for (char16_t c = 0x21; c < 0x7F; ++c)
        all += QChar(c);
    for (char16_t c : upper)
        all += QChar(c);
    for (char16_t c = 0xA1; c <= 0xFF; ++c)
        all += QChar(c);
    return all;
}

// Where an entry can be seen: a row wider than its list is cut at the list's edge, so the text
// is shortened to fit there.
QStyleOptionViewItem visiblePart(const QStyleOptionViewItem &option) {
    QStyleOptionViewItem visible = option;
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget)) {
        const QRect room = view->viewport()->rect();
        visible.rect.setLeft(std::max(visible.rect.left(), room.left()));
        visible.rect.setRight(std::min(visible.rect.right(), room.right()));
    }
    return visible;
}

} // namespace

int WholeTextDelegate::rowHeight(const QFont &font) {
    static const QString characters = codePageCharacters();
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.boundingRect(characters);
    // The line is centred in the row: the room it needs is the larger overhang, both above
    // and below, and a pixel of air on each side.
    const qreal above = std::max<qreal>(0, -ink.top() - metrics.ascent());
    const qreal below = std::max<qreal>(0, ink.bottom() - metrics.descent());
    return int(std::ceil(metrics.height() + 2 * std::max(above, below))) + 2;
}

QSize WholeTextDelegate::sizeHint(const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const {
    // Measured once for each font: a drop-down asks for every entry's size.
    if (m_rowHeight == 0 || option.font != m_measuredFont) {
        m_measuredFont = option.font;
        m_rowHeight = rowHeight(option.font);
    }
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), m_rowHeight));
    return size;
}

void WholeTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const {
    QStyledItemDelegate::paint(painter, visiblePart(option), index);
}

bool WholeTextDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                  const QStyleOptionViewItem &option, const QModelIndex &index) {
    if (event->type() == QEvent::ToolTip && index.isValid() &&
        !index.data(Qt::ToolTipRole).isValid()) {
        const QString text = index.data(Qt::DisplayRole).toString();
        QStyleOptionViewItem item = visiblePart(option);
        initStyleOption(&item, index);
        const QStyle *style = view ? view->style() : QApplication::style();
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
        if (item.fontMetrics.horizontalAdvance(text) > room.width()) {
            QToolTip::showText(event->globalPos(), text, view);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
