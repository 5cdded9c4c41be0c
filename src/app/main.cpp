// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fontconfigpreload.h"
#include "app/quitafterfirstpaint.h"
#include "lists/listcommands.h"
#include "storage/versionstore.h"
#include "ui/common/applicationlook.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[]) {
    startupsteps::reached("main");
    // Without a display the platform plugin would abort with a screen of errors.
    const bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (!platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("Nomenkin needs a graphical display and found none (DISPLAY is not set): start "
                   "it from a desktop session, or on a virtual display with: xvfb-run "
                   "./scripts/run.sh\n",
                   stderr);
        return 2;
    }

    FontConfigPreload fonts;
    QApplication app(argc, argv);
    startupsteps::reached("application");
    fonts.wait(); // before the first font is used
    QApplication::setApplicationName(QStringLiteral("Nomenkin"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.nomenkin.Nomenkin"));
    installApplicationLook(app);
    startupsteps::reached("look");

    // The bytes each command replaces are kept as earlier versions under the user's state
    // folder; the folder is made on the first one.
    VersionStore versions;
    listcommands::setVersionStore(&versions);

    Main window;
    startupsteps::reached("window");
    return showAndRun(window);
}
