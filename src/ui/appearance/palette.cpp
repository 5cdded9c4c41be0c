// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/appearance/palette.h"

namespace {

// Row by row; in each row columns 1 to 6 are numbered on from the left, columns 7 to 12 on
// from the right, so a row's numbers run 1..6 then 12..7.
constexpr std::array<PaletteCell, paletteRows *paletteColumns> cells = {{
    // Greys from white to black, then reds from darkest to lightest.
    {1, 1, 0x00FFFFFF, 1, "white"},
    {1, 2, 0x00E0E0E0, 2, "light grey"},
    {1, 3, 0x00C0C0C0, 3, "silver"},
    {1, 4, 0x00808080, 4, "grey"},
    {1, 5, 0x00404040, 5, "dark grey"},
    {1, 6, 0x00000000, 6, "black"},
    {1, 7, 0x00000040, 12, "darkest red"},
    {1, 8, 0x00000080, 11, "dark red"},
    {1, 9, 0x000000C0, 10, "deep red"},
    {1, 10, 0x000000FF, 9, "red"},
    {1, 11, 0x008080FF, 8, "light red"},
    {1, 12, 0x00C0C0FF, 7, "pale red"},
    // Oranges from lightest to darkest, then yellows from darkest to lightest.
    {2, 1, 0x00C0E0FF, 13, "pale orange"},
    {2, 2, 0x0080C0FF, 14, "light orange"},
    {2, 3, 0x000080FF, 15, "orange"},
    {2, 4, 0x000040C0, 16, "deep orange"},
    {2, 5, 0x00004080, 17, "brown"},
    {2, 6, 0x00404080, 18, "dark brown"},
    {2, 7, 0x00004040, 24, "darkest yellow"},
    {2, 8, 0x00008080, 23, "olive"},
    {2, 9, 0x0000C0C0, 22, "deep yellow"},
    {2, 10, 0x0000FFFF, 21, "yellow"},
    {2, 11, 0x0080FFFF, 20, "light yellow"},
    {2, 12, 0x00C0FFFF, 19, "pale yellow"},
    // Greens from lightest to darkest, then cyans from darkest to lightest.
    {3, 1, 0x00C0FFC0, 25, "pale green"},
    {3, 2, 0x0080FF80, 26, "light green"},
    {3, 3, 0x0000FF00, 27, "green"},
    {3, 4, 0x0000C000, 28, "deep green"},
    {3, 5, 0x00008000, 29, "dark green"},
    {3, 6, 0x00004000, 30, "darkest green"},
    {3, 7, 0x00404000, 36, "darkest cyan"},
    {3, 8, 0x00808000, 35, "teal"},
    {3, 9, 0x00C0C000, 34, "deep cyan"},
    {3, 10, 0x00FFFF00, 33, "cyan"},
    {3, 11, 0x00FFFF80, 32, "light cyan"},
    {3, 12, 0x00FFFFC0, 31, "pale cyan"},
    // Blues from lightest to darkest, then magentas from darkest to lightest.
    {4, 1, 0x00FFC0C0, 37, "pale blue"},
    {4, 2, 0x00FF8080, 38, "light blue"},
    {4, 3, 0x00FF0000, 39, "blue"},
    {4, 4, 0x00C00000, 40, "deep blue"},
    {4, 5, 0x00800000, 41, "navy"},
    {4, 6, 0x00400000, 42, "darkest blue"},
    {4, 7, 0x00400040, 48, "darkest magenta"},
    {4, 8, 0x00800080, 47, "purple"},
    {4, 9, 0x00C000C0, 46, "deep magenta"},
    {4, 10, 0x00FF00FF, 45, "magenta"},
    {4, 11, 0x00FF80FF, 44, "light magenta"},
    {4, 12, 0x00FFC0FF, 43, "pale magenta"},
}};

} // namespace

const std::array<PaletteCell, paletteRows * paletteColumns> &paletteCells() {
    return cells;
}

int buttonNumber(ColourGroup group, const PaletteCell &cell) {
    switch (group) {
    case ColourGroup::Background:
        return cell.number;
    case ColourGroup::Label:
        return cell.number + 48;
    case ColourGroup::Font:
        return 145 - cell.number;
    }
    return 0;
}

QString colourValueText(ColourValue value) {
    return QStringLiteral("0x") + QString::number(static_cast<quint32>(value), 16)
                                      .rightJustified(8, QLatin1Char('0'))
                                      .toUpper();
}
