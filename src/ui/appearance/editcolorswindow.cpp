// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/appearance/editcolorswindow.h"

#include "ui/appearance/colourmapping.h"
#include "ui/common/twips.h"
#include "ui/common/windowlook.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// Where one group stands in the window and what it is called. The constructor turns each entry
// into a label and a full copy of the palette grid to its right.
struct GroupLayout {
    ColourGroup group;
    // Becomes the label's object name, by which the table in accessibility.cpp finds it; the two
    // must stay the same.
    const char *labelName;
    const char *caption;
    int top; // twips
    const char *spokenGroup;
};

// The texts are only marked here and translated by tr() in the constructor, since a constant table
// is built before a translation can be loaded. A grid is 3 * 240 + 255 = 975 twips high and the
// tops lie 1080 apart, so 105 twips stay free between groups.
constexpr GroupLayout groupLayouts[] = {
    {ColourGroup::Background, "Label1", QT_TRANSLATE_NOOP("EditColorsWindow", "Background Color"),
     120, QT_TRANSLATE_NOOP("EditColorsWindow", "Background colour")},
    {ColourGroup::Label, "Label2", QT_TRANSLATE_NOOP("EditColorsWindow", "Label Color"), 1200,
     QT_TRANSLATE_NOOP("EditColorsWindow", "Label colour")},
    {ColourGroup::Font, "Label3", QT_TRANSLATE_NOOP("EditColorsWindow", "Font Color"), 2280,
     QT_TRANSLATE_NOOP("EditColorsWindow", "Font colour")},
};

// A flat face painted in the colour, with a thin frame so that neighbours stay apart; the
// frame darkens while pressed and thickens with the keyboard focus.
QString faceStyle(const QColor &colour) {
    return QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; "
                          "padding: 0px; }"
                          "QPushButton:pressed { border: 1px solid #000000; }"
                          "QPushButton:focus { border: 1px solid #000000; }")
        .arg(colour.name());
}

} // namespace

EditColorsWindow::EditColorsWindow(QWidget *parent)
    : QWidget(parent) {
    setupSecondaryWindow(this, {"frmEditColors",
                                QCoreApplication::translate("EditColorsWindow", "Edit Colors"),
                                3000, 4335, 6135, 3375});

    for (const GroupLayout &layout : groupLayouts) {
        QLabel *label =
            makeLabel(this, layout.labelName, tr(layout.caption), 120, layout.top, 1455, 255);
        setLabelColours(label, Qt::white, palette().color(QPalette::WindowText));

        for (const PaletteCell &cell : paletteCells()) {
            // Numbers differ across all three groups, so each of the 144 buttons gets an object
            // name of its own.
            const int number = buttonNumber(layout.group, cell);
            auto *button = new QPushButton(this);
            button->setObjectName(QStringLiteral("Command%1").arg(number));
            button->setFlat(true);
            button->setAutoDefault(false);
            // The colour names are marked for translation in the context "Palette"; tr() would
            // look in this class's context and not find them.
            const QString colourName = QCoreApplication::translate("Palette", cell.name);
            // The button shows no text, so this name is what a screen reader has to tell it by,
            // such as "Label colour navy".
            button->setAccessibleName(
                tr("%1 %2", "colour group, then colour").arg(tr(layout.spokenGroup), colourName));
            button->setAccessibleDescription(colourValueText(cell.value));
            button->setToolTip(colourName);
            // Every palette value is an explicit colour.
            button->setStyleSheet(faceStyle(colourFromValue(cell.value).value()));
            // Buttons are 15 twips larger than their spacing each way, so neighbours overlap by
            // their frames. Column 12, row 4 of the Font group starts at 5640, 3000 and ends at
            // 6015, 3255, just inside the window's 6135 by 3375.
            twips::place(button, 1680 + 360 * (cell.column - 1), layout.top + 240 * (cell.row - 1),
                         375, 255);

            const ColourGroup group = layout.group;
            const ColourValue value = cell.value;
            connect(button, &QPushButton::clicked, this,
                    [this, group, value] { Q_EMIT colourPicked(group, value); });
        }
    }
}
