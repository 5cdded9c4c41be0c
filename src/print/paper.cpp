// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/paper.h"

#include <QSizeF>

#include <langinfo.h>

#include <cstdint>

namespace paper {

QPageSize pageSizeOf(int widthMm, int heightMm) {
    if (widthMm <= 0 || heightMm <= 0 || widthMm > 10000 || heightMm > 10000)
        return QPageSize(QPageSize::A4);
    // Letter is 215.9 × 279.4 mm, which the locale rounds to 216 × 279: Qt matches a size
    // of its own to a standard one within a few points.
    const QPageSize size(QSizeF(widthMm, heightMm), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    return size.isValid() ? size : QPageSize(QPageSize::A4);
}

QPageSize localePaperSize() {
#ifdef __GLIBC__
    // The C library gives these two numbers in place of the pointer it returns for texts:
    // they fill its low 32 bits, the rest is left as it was.
    const auto number = [](nl_item item) {
        return static_cast<int>(
            static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(nl_langinfo(item))));
    };
    return pageSizeOf(number(_NL_PAPER_WIDTH), number(_NL_PAPER_HEIGHT));
#else
    return QPageSize(QPageSize::A4);
#endif
}

QPageLayout listPageLayout(const QPageSize &size) {
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(18, 15, 18, 15),
                       QPageLayout::Millimeter);
}

} // namespace paper
