// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/appearance/editcolorswindow.h"
#include "ui/common/windowlook.h"
#include "ui/main/mainwindow.h"

// Opens the colour window and applies the colours picked in it. The signal is connected where the
// window is created, so each window gets one connection; every pick then reaches pickColour, which
// changes the matching part.
void Main::openEditColors() {
    openWindow(m_editColors, [this] {
        auto *window = new EditColorsWindow(this);
        connect(window, &EditColorsWindow::colourPicked, this, &Main::pickColour);
        return window;
    });
}

void Main::pickColour(ColourGroup group, ColourValue value) {
    clearReport();
    Status shown;
    switch (group) {
    case ColourGroup::Background:
        shown = setBackColour(value);
        break;
    case ColourGroup::Label:
        shown = setLabelColour(value);
        break;
    case ColourGroup::Font:
        shown = setFontColour(value);
        break;
    }
    // Only a failed change is reported here; a successful one leaves the report cleared.
    if (!shown)
        tell(shown.error());
}
