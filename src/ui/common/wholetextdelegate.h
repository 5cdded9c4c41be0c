// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStyledItemDelegate>

// Draws the entries of a list (a drop-down's list, the file list) with room for every
// character a list can hold: accented capitals (É Ü Å Ñ) rise above the font's ascent and
// descenders (g y j Ç) reach below its descent, and a row only a line high cuts them off. An
// entry wider than the list is shortened with an ellipsis at the list's edge; its tooltip is
// then the whole text.
class WholeTextDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // The height a row needs in `font` for the text to be drawn whole, centred in it.
    static int rowHeight(const QFont &font);

private:
    mutable QFont m_measuredFont;
    mutable int m_rowHeight = 0;
};
