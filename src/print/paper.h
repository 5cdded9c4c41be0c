// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageLayout>
#include <QPageSize>

// The paper of the user's locale: Qt picks A4 everywhere, so the size is taken from the C
// library's LC_PAPER setting, as set by setlocale (QCoreApplication sets the locale from the
// environment).
namespace paper {

// The paper that `widthMm` × `heightMm` names: a standard size where one has those
// measures (210 × 297 is A4, 216 × 279 is Letter), else a size of its own; A4 when either is
// not a size.
QPageSize pageSizeOf(int widthMm, int heightMm);

// The paper of LC_PAPER as the process's locale has it, else A4.
QPageSize localePaperSize();

// Portrait pages of `size` with the margins of a printed list: 18 mm at the sides, 15 mm at
// the top and the foot.
QPageLayout listPageLayout(const QPageSize &size);

} // namespace paper
