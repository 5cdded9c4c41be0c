// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

// Window layouts are given in twips: 15 twips make one logical pixel at 96 dpi. Qt's
// high-DPI scaling maps logical pixels to the screen.
namespace twips {

constexpr int toPixels(int t) {
    return (t + 7) / 15;
}

inline QRect rect(int left, int top, int width, int height) {
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

inline QSize size(int width, int height) {
    return QSize(toPixels(width), toPixels(height));
}
inline QPoint point(int left, int top) {
    return QPoint(toPixels(left), toPixels(top));
}

// Places `widget` in its parent at a twip rectangle.
inline void place(QWidget *widget, int left, int top, int width, int height) {
    widget->setGeometry(rect(left, top, width, height));
}

} // namespace twips
