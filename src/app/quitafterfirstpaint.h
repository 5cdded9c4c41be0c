// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <array>
#include <chrono>
#include <cstdio>

// For start-up measurements: the moments a program reaches the steps of its start-up, and a
// filter that reports them and ends the program once the watched window has first painted.
namespace startupsteps {

inline long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Step {
    const char *name;
    long long ns;
};

struct Steps {
    std::array<Step, 8> steps{};
    std::size_t count = 0;
};

inline Steps &recorded() {
    static Steps s;
    return s;
}

// Notes that start-up has reached `name` (a string literal). It only takes the time, so that
// measuring costs the start-up nothing; the steps are printed with the first paint.
inline void reached(const char *name) {
    Steps &s = recorded();
    if (s.count < s.steps.size())
        s.steps[s.count++] = {name, nowNs()};
}

// Notes that start-up reached `name` at `ns`, taken earlier with nowNs().
inline void reachedAt(const char *name, long long ns) {
    Steps &s = recorded();
    if (s.count < s.steps.size())
        s.steps[s.count++] = {name, ns};
}

} // namespace startupsteps

// Once the watched window has painted for the first time, prints the steps reached
// ("step NAME NS") and then when it painted ("first-paint-ns NS"), steady clock in
// nanoseconds, and ends the program. The call is queued, so it runs after the frame has been
// drawn and handed to the screen.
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
                    const long long painted = startupsteps::nowNs();
                    const startupsteps::Steps &s = startupsteps::recorded();
                    for (std::size_t i = 0; i < s.count; ++i)
                        std::printf("step %s %lld\n", s.steps[i].name, s.steps[i].ns);
                    std::printf("first-paint-ns %lld\n", painted);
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

// Shows a program's main window and runs its event loop. With NOMENKIN_QUIT_AFTER_FIRST_PAINT
// set, the program reports its start-up and ends after the window's first paint.
inline int showAndRun(QWidget &window) {
    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIsSet("NOMENKIN_QUIT_AFTER_FIRST_PAINT"))
        window.installEventFilter(&quitter);
    window.show();
    startupsteps::reached("shown");
    return QCoreApplication::exec();
}
