// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

// The style and font every window is laid out for: Fusion (which reads the pictures of its
// tool bar extension arrows only when they are drawn), and Liberation Sans (metrics of Arial)
// at 7.5 pt, with which every fixed caption fits its box; without that font, the default
// family at the largest size at which the widest caption still fits.
void installApplicationLook(QApplication &app);
