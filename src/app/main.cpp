#include "ui/common/applicationlook.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[]) {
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

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nomenkin"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.nomenkin.Nomenkin"));
    installApplicationLook(app);

    Main window;
    window.show();

    // For start-up measurements: quit as soon as the first frame has been drawn.
    if (qEnvironmentVariableIsSet("NOMENKIN_QUIT_AFTER_FIRST_PAINT"))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
