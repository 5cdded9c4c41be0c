// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"
#include "ui/appearance/palette.h"

#include <QWidget>

// frmEditColors: three copies of the 48-colour palette, one for the main window's background,
// one for the field labels' background and one for their text. A click on a colour says
// which group and which colour; the window keeps no selection and shows no current colour.
class EditColorsWindow : public QWidget {
    Q_OBJECT

public:
    explicit EditColorsWindow(QWidget *parent = nullptr);

Q_SIGNALS:
    void colourPicked(ColourGroup group, ColourValue value);
};
