// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/appearance/colourmapping.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace {

struct SystemRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The classic system colour indices 0 to 24, each with its nearest palette role.
constexpr std::array<SystemRole, 25> systemRoles = {{
    {QPalette::Active, QPalette::Button},          // 0 scroll bars
    {QPalette::Active, QPalette::Dark},            // 1 desktop
    {QPalette::Active, QPalette::Highlight},       // 2 active title bar
    {QPalette::Inactive, QPalette::Highlight},     // 3 inactive title bar
    {QPalette::Active, QPalette::Window},          // 4 menu bar
    {QPalette::Active, QPalette::Base},            // 5 window background
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::Text},            // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 title bar text
    {QPalette::Active, QPalette::Button},          // 10 active border
    {QPalette::Inactive, QPalette::Button},        // 11 inactive border
    {QPalette::Active, QPalette::Mid},             // 12 application workspace
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlight text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::Text},          // 17 grey text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Inactive, QPalette::WindowText},    // 19 inactive title bar text
    {QPalette::Active, QPalette::Light},           // 20 3D highlight
    {QPalette::Active, QPalette::Shadow},          // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},     // 23 tool-tip text
    {QPalette::Active, QPalette::ToolTipBase},     // 24 tool-tip background
}};

} // namespace

std::optional<QColor> colourFromValue(ColourValue value) {
    const auto bits = static_cast<quint32>(value);
    if ((bits & 0xFF000000u) == 0)
        return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
    if ((bits & 0xFF000000u) == 0x80000000u) {
        const quint32 index = bits & 0x00FFFFFFu;
        if (index < systemRoles.size()) {
            const SystemRole &r = systemRoles[index];
            return QGuiApplication::palette().color(r.group, r.role);
        }
    }
    return std::nullopt;
}

std::optional<QColor> colourFromNumber(double number) {
    const std::optional<ColourValue> value = toColourValue(number);
    if (!value)
        return std::nullopt;
    return colourFromValue(*value);
}

QString describeUnusableColour(double number) {
    const std::optional<ColourValue> value = toColourValue(number);
    if (!value)
        return QCoreApplication::translate("ColourMapping", "%1 is not a whole 32-bit number")
            .arg(number, 0, 'g', 17);
    return QCoreApplication::translate(
               "ColourMapping", "%1 (0x%2) is neither an RGB colour nor a known system colour")
        .arg(number, 0, 'f', 0)
        .arg(static_cast<quint32>(*value), 8, 16, QLatin1Char('0'));
}
