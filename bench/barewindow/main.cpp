// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets program with one window of Main's size: the yardstick for the
// program's start-up time and memory. With NOMENKIN_QUIT_AFTER_FIRST_PAINT set it reports and
// quits after its first paint exactly as the program does. With --label the window shows one
// line of text, which brings in what any text costs (the font database, a font, its glyphs).
#include "app/quitafterfirstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[]) {
    startupsteps::reached("main");
    QApplication app(argc, argv);
    startupsteps::reached("application");
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(408, 364); // Main's client area with its menu and status bars
    if (QCoreApplication::arguments().contains(QStringLiteral("--label")))
        (new QLabel(QStringLiteral("Name"), &window))->move(8, 8);
    startupsteps::reached("window");
    return showAndRun(window);
}
