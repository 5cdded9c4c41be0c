#include "ui/common/applicationlook.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// For start-up measurements: once the watched window has painted for the first time, prints
// when (steady clock, in nanoseconds) and ends the program. The call is queued, so it runs after
// the frame has been drawn and handed to the screen.
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QMetaObject::invokeMethod(
                this,
                [] {
                    const auto now = std::chrono::steady_clock::now().time_since_epoch();
                    std::printf(
                        "first-paint-ns %lld\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};

} // namespace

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
    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIsSet("NOMENKIN_QUIT_AFTER_FIRST_PAINT"))
        window.installEventFilter(&quitter);
    window.show();
    return app.exec();
}
