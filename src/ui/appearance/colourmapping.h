// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"

#include <QColor>
#include <QString>

#include <optional>

// The screen colour of a colour value: 0x00BBGGRR is explicit (0x000000FF is red);
// 0x80000000 + index is a classic system colour, taken from the application palette
// (0x0F button face, 0x12 button text, the others their nearest palette roles). Any other
// value has no colour.
std::optional<QColor> colourFromValue(ColourValue value);

// The same for a number read from a list header, which may not even be a whole number.
std::optional<QColor> colourFromNumber(double number);

// Words for a message about a number that is no usable colour: "2164260864 (0x81000000) is
// neither an RGB colour nor a known system colour", or "1.5 is not a whole 32-bit number".
QString describeUnusableColour(double number);
