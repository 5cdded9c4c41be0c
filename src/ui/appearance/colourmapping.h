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

// "16777215 (white)"-style words for a message about a number that is no usable colour.
QString describeUnusableColour(double number);
