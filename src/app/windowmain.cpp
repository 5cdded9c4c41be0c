// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start, in the module that the program loads only to open the window.
#include "app/windowmain.h"

#include "app/fontconfigpreload.h"
#include "app/quitafterfirstpaint.h"
#include "app/sweepafterfirstpaint.h"
#include "cli/commandline.h"
#include "cli/output.h"
#include "language/language.h"
#include "lists/listcommands.h"
#include "programversion.h"
#include "storage/versionstore.h"
#include "ui/common/applicationlook.h"
#include "ui/common/windowlook.h"
#include "ui/main/mainwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdlib>

extern "C" __attribute__((visibility("default"))) int nomenkinWindowMain(int argc, char *argv[],
                                                                         long long mainReachedNs) {
    startupsteps::reachedAt("main", mainReachedNs);
    // Without a display the platform plugin would abort with a screen of errors.
    const bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (!platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // On a terminal, an argument that names nothing (a mistyped command, say) is what is
        // wrong, not the display.
        // A core application only, so that what is wrong is said in the user's language.
        QCoreApplication core(argc, argv);
        language::installTranslations(language::chooseLanguage(language::processEnvironment()),
                                      false);
        QStringList given;
        for (int i = 1; i < argc; ++i)
            given << QString::fromLocal8Bit(argv[i]);
        if (const cli::WindowStart start = cli::windowStart(given); !start.failure.isEmpty()) {
            cli::tellError(start.failure);
            cli::writeError(cli::helpHint());
            return 2;
        }
        // Translated on its own, as the messages said before the window module loads.
        cli::writeError(
            language::translatedAlone(
                "Start", QT_TRANSLATE_NOOP("Start", "Nomenkin needs a graphical display "
                                                    "and found none (DISPLAY is not "
                                                    "set): start it from a desktop "
                                                    "session, or on a virtual display "
                                                    "with: xvfb-run nomenkin")) +
            QLatin1Char('\n'));
        return 2;
    }

    // With a display server the font configuration loads on a thread of its own while the
    // accessibility bridge connects to the session bus, which the first text of any window
    // waits for; not beside QApplication, where loading the platform plugin and asking the
    // server for its screens took about as much longer as the thread saved (measured).
    // Drawing in memory there is nothing to wait for, and Qt loads it when the first font is
    // asked for: a thread loading it beside QApplication slowed QApplication and the building
    // of the window by more than it saved (measured: the first paint 1.6 ms later with it).
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool inMemory = platform.startsWith("offscreen") || platform.startsWith("minimal");
    FontConfigPreload fonts;
    QApplication app(argc, argv);
    startupsteps::reached("application");
    QApplication::setApplicationName(QStringLiteral("Nomenkin"));
    QApplication::setApplicationVersion(QLatin1String(programVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.nomenkin.Nomenkin"));
    // The language before any window, Qt's own texts only for a language the program speaks;
    // the fixed places of the windows are laid out left to right in every language.
    language::installTranslations(language::chooseLanguage(language::processEnvironment()), true);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    if (!inMemory) {
        fonts.start();
        QAccessible::isActive(); // connects the bridge, where the platform has one
    }
    readProgramLogoAhead(); // meanwhile, where the fonts load on their thread
    fonts.wait();           // before the first font is used
    installApplicationLook(app);
    startupsteps::reached("look");

    // The bytes each command replaces are kept as earlier versions under the user's state
    // folder; the folder is made on the first one.
    VersionStore versions;

    // A folder to work in, or a list file to load, as the only argument the toolkit left.
    const cli::WindowStart start = cli::windowStart(QApplication::arguments().mid(1));
    if (!start.failure.isEmpty()) {
        cli::tellError(start.failure);
        cli::writeError(cli::helpHint());
        return 2;
    }
    if (!start.folder.isEmpty() && !QDir::setCurrent(start.folder)) {
        cli::tellError(
            QCoreApplication::translate("Start", "Cannot work in %1.").arg(start.folder));
        return 2;
    }

    Main window(listcommands::Context{&versions});
    if (!start.list.isEmpty())
        window.openList(start.list);
    startupsteps::reached("window");
    // Installed before the start-up probe's filter, which is then asked first: when the
    // program measures its start-up, it ends before the sweep would run.
    SweepAfterFirstPaint sweep;
    window.installEventFilter(&sweep);
    return showAndRun(window);
}
