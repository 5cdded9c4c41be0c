// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"

#include <QString>

#include <array>

// The 48 colours a user can pick for a colour scheme, in a grid of 4 rows by 12 columns.
// Each row runs through two hues: six cells one way, six the other.
struct PaletteCell {
    int row;           // 1 to 4
    int column;        // 1 to 12
    ColourValue value; // 0x00BBGGRR
    int number;        // the number of the cell's button in the first group (Command<number>)
    const char *name;  // what the colour is called, for screen readers and tool tips
};

inline constexpr int paletteRows = 4;
inline constexpr int paletteColumns = 12;

const std::array<PaletteCell, paletteRows * paletteColumns> &paletteCells();

// The three groups of the Edit Colors window, each a copy of the palette grid.
enum class ColourGroup {
    Background = 1, // the main window's background
    Label = 2,      // the field labels' background
    Font = 3,       // the field labels' text
};

// The number of the button that shows `cell` in `group`: the first group's number n, then
// n + 48, then 145 - n.
int buttonNumber(ColourGroup group, const PaletteCell &cell);

// "0x00FF0000": a colour value written the way it reads in the palette.
QString colourValueText(ColourValue value);
