// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/appearance/palette.h"

#include <QCoreApplication>

namespace {

// Row by row; in each row columns 1 to 6 are numbered on from the left, columns 7 to 12 on
// from the right, so a row's numbers run 1..6 then 12..7.
constexpr std::array<PaletteCell, paletteRows *paletteColumns> cells = {{
    // Greys from white to black, then reds from darkest to lightest.
    {1, 1, 0x00FFFFFF, 1, QT_TRANSLATE_NOOP("Palette", "white")},
    {1, 2, 0x00E0E0E0, 2, QT_TRANSLATE_NOOP("Palette", "light grey")},
    {1, 3, 0x00C0C0C0, 3, QT_TRANSLATE_NOOP("Palette", "silver")},
    {1, 4, 0x00808080, 4, QT_TRANSLATE_NOOP("Palette", "grey")},
    {1, 5, 0x00404040, 5, QT_TRANSLATE_NOOP("Palette", "dark grey")},
    {1, 6, 0x00000000, 6, QT_TRANSLATE_NOOP("Palette", "black")},
    {1, 7, 0x00000040, 12, QT_TRANSLATE_NOOP("Palette", "darkest red")},
    {1, 8, 0x00000080, 11, QT_TRANSLATE_NOOP("Palette", "dark red")},
    {1, 9, 0x000000C0, 10, QT_TRANSLATE_NOOP("Palette", "deep red")},
    {1, 10, 0x000000FF, 9, QT_TRANSLATE_NOOP("Palette", "red")},
    {1, 11, 0x008080FF, 8, QT_TRANSLATE_NOOP("Palette", "light red")},
    {1, 12, 0x00C0C0FF, 7, QT_TRANSLATE_NOOP("Palette", "pale red")},
    // Oranges from lightest to darkest, then yellows from darkest to lightest.
    {2, 1, 0x00C0E0FF, 13, QT_TRANSLATE_NOOP("Palette", "pale orange")},
    {2, 2, 0x0080C0FF, 14, QT_TRANSLATE_NOOP("Palette", "light orange")},
    {2, 3, 0x000080FF, 15, QT_TRANSLATE_NOOP("Palette", "orange")},
    {2, 4, 0x000040C0, 16, QT_TRANSLATE_NOOP("Palette", "deep orange")},
    {2, 5, 0x00004080, 17, QT_TRANSLATE_NOOP("Palette", "brown")},
    {2, 6, 0x00404080, 18, QT_TRANSLATE_NOOP("Palette", "dark brown")},
    {2, 7, 0x00004040, 24, QT_TRANSLATE_NOOP("Palette", "darkest yellow")},
    {2, 8, 0x00008080, 23, QT_TRANSLATE_NOOP("Palette", "olive")},
    {2, 9, 0x0000C0C0, 22, QT_TRANSLATE_NOOP("Palette", "deep yellow")},
    {2, 10, 0x0000FFFF, 21, QT_TRANSLATE_NOOP("Palette", "yellow")},
    {2, 11, 0x0080FFFF, 20, QT_TRANSLATE_NOOP("Palette", "light yellow")},
    {2, 12, 0x00C0FFFF, 19, QT_TRANSLATE_NOOP("Palette", "pale yellow")},
    // Greens from lightest to darkest, then cyans from darkest to lightest.
    {3, 1, 0x00C0FFC0, 25, QT_TRANSLATE_NOOP("Palette", "pale green")},
    {3, 2, 0x0080FF80, 26, QT_TRANSLATE_NOOP("Palette", "light green")},
    {3, 3, 0x0000FF00, 27, QT_TRANSLATE_NOOP("Palette", "green")},
    {3, 4, 0x0000C000, 28, QT_TRANSLATE_NOOP("Palette", "deep green")},
    {3, 5, 0x00008000, 29, QT_TRANSLATE_NOOP("Palette", "dark green")},
    {3, 6, 0x00004000, 30, QT_TRANSLATE_NOOP("Palette", "darkest green")},
    {3, 7, 0x00404000, 36, QT_TRANSLATE_NOOP("Palette", "darkest cyan")},
    {3, 8, 0x00808000, 35, QT_TRANSLATE_NOOP("Palette", "teal")},
    {3, 9, 0x00C0C000, 34, QT_TRANSLATE_NOOP("Palette", "deep cyan")},
    {3, 10, 0x00FFFF00, 33, QT_TRANSLATE_NOOP("Palette", "cyan")},
    {3, 11, 0x00FFFF80, 32, QT_TRANSLATE_NOOP("Palette", "light cyan")},
    {3, 12, 0x00FFFFC0, 31, QT_TRANSLATE_NOOP("Palette", "pale cyan")},
    // Blues from lightest to darkest, then magentas from darkest to lightest.
    {4, 1, 0x00FFC0C0, 37, QT_TRANSLATE_NOOP("Palette", "pale blue")},
    {4, 2, 0x00FF8080, 38, QT_TRANSLATE_NOOP("Palette", "light blue")},
    {4, 3, 0x00FF0000, 39, QT_TRANSLATE_NOOP("Palette", "blue")},
    {4, 4, 0x00C00000, 40, QT_TRANSLATE_NOOP("Palette", "deep blue")},
    {4, 5, 0x00800000, 41, QT_TRANSLATE_NOOP("Palette", "navy")},
    {4, 6, 0x00400000, 42, QT_TRANSLATE_NOOP("Palette", "darkest blue")},
    {4, 7, 0x00400040, 48, QT_TRANSLATE_NOOP("Palette", "darkest magenta")},
    {4, 8, 0x00800080, 47, QT_TRANSLATE_NOOP("Palette", "purple")},
    {4, 9, 0x00C000C0, 46, QT_TRANSLATE_NOOP("Palette", "deep magenta")},
    {4, 10, 0x00FF00FF, 45, QT_TRANSLATE_NOOP("Palette", "magenta")},
    {4, 11, 0x00FF80FF, 44, QT_TRANSLATE_NOOP("Palette", "light magenta")},
    {4, 12, 0x00FFC0FF, 43, QT_TRANSLATE_NOOP("Palette", "pale magenta")},
}};

} // namespace

// Hands out the one constant table, which lives as long as the program, so callers may keep
// references to its cells. The cells lie row by row: row r, column c is at index (r - 1) * 12 + c
// - 1. That index is not the button number less one in the right half of a row: row 1, column 7 is
// at index 6 but has number 12.
const std::array<PaletteCell, paletteRows * paletteColumns> &paletteCells() {
    return cells;
}

// Maps a cell to one of 144 numbers without overlap: 1 to 48 for Background, 49 to 96 for Label,
// 97 to 144 for Font. White (number 1) is button 1, 49 and 144 in the three groups; darkest red
// (number 12) is 12, 60 and 133. EditColorsWindow builds its object names from the result, so a
// change here renames the buttons.
int buttonNumber(ColourGroup group, const PaletteCell &cell) {
    switch (group) {
    case ColourGroup::Background:
        return cell.number;
    case ColourGroup::Label:
        // 48 is the number of cells, paletteRows * paletteColumns; a palette of another size would
        // need this offset and the 145 below changed with it.
        return cell.number + 48;
    case ColourGroup::Font:
        // This group counts backwards: the cell numbered 1 gets 144 and the cell numbered 48 gets
        // 97, the first number after the Label group.
        return 145 - cell.number;
    }
    // Reached only with a value that is none of the three enumerators; 0 is no button's number.
    // With no default case, a compiler can warn when a new group is not handled above.
    return 0;
}

// Always gives ten characters: the prefix and eight digits, in the order blue, green, red after
// the leading byte. Red, 0x000000FF, becomes "ff", then "000000ff", then "0x000000FF".
QString colourValueText(ColourValue value) {
    // The cast to unsigned keeps a value with its top bit set from being written with a minus
    // sign. Padding and upper case apply to the digits alone, before they are joined to the
    // prefix, so the x stays small.
    return QStringLiteral("0x") + QString::number(static_cast<quint32>(value), 16)
                                      .rightJustified(8, QLatin1Char('0'))
                                      .toUpper();
}
