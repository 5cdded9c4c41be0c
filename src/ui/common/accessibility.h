// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// What assistive technology (a screen reader, a braille display) is told about a window's
// controls: each one's name, from its caption or from the label beside it, and a sentence
// saying what it is for; and which label names which field (its buddy). Call once the
// window's controls exist; values a window has set itself are kept.
void describeForAssistiveTechnology(QWidget *window);
