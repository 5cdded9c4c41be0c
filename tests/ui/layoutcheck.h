// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractItemView;

// Checks on a window as it is drawn, at the screen's device pixel ratio: every text shown
// whole, no control over another or outside its window.
namespace uitest {

// The named controls of a window (labels, buttons, boxes, lists, lines), without the menu and
// status bars and without the parts that Qt builds inside a control.
QList<QWidget *> controlsOf(QWidget *window);

// The bounding box, in device pixels, of the pixels drawn in about `ink`'s colour (each
// channel within `inkTolerance`) where the background differs.
QRect inkBounds(const QImage &image, const QColor &ink, const QColor &background,
                int inkTolerance = 96);
// The ink of `text` drawn in `font` with room on every side, at the given pixel ratio.
QRect unclippedInk(const QFont &font, const QString &text, qreal ratio, const QColor &ink,
                   const QColor &background, int inkTolerance = 96);

// Controls whose caption (or text, for a box) is not drawn whole on a real grab: the ink of
// the text as the control shows it against the same text drawn with room to spare. A label
// that shortens its text must give the whole of it as tooltip and accessible name. The
// entries of the file list and of every drop-down's list (opened for it) are checked too, as
// by cutEntries(). Each finding names the control and both sizes in device pixels.
QStringList cutTexts(QWidget *window);

// The entries of a list view that are not drawn whole: cut off above or below (an accent, a
// descender), or shortened without the whole text as their tooltip. `name` names the list.
QStringList cutEntries(QAbstractItemView *view, const QString &name);

// Whether two controls may lie over one another (the buttons that stand on a label).
using OverlapAllowed = std::function<bool(const QWidget *, const QWidget *)>;

// Pairs of sibling controls that overlap by more than the one pixel that neighbours placed
// one twip row into each other share, and controls not wholly inside their window.
QStringList overlappingControls(QWidget *window, const OverlapAllowed &allowed);

// Controls that do not look on the window's grab as they look drawn alone: something covers
// them. A control that others may stand on is not checked; nor is a 2-pixel rim, where
// rounded corners show what lies behind.
QStringList coveredControls(QWidget *window, const OverlapAllowed &allowed);

} // namespace uitest
