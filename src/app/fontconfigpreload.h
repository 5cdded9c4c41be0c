// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Loads the system's font configuration on a thread of its own while the main thread waits for
// something else. fontconfig's first use parses every configuration file, several milliseconds
// of work the first text of any window waits for.
//
// wait() must be called before the first font is used: fontconfig initialises itself safely
// from any thread, but a second thread starting before the first one has finished does all
// the work again.
class FontConfigPreload {
public:
    FontConfigPreload() = default;
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload &) = delete;
    FontConfigPreload &operator=(const FontConfigPreload &) = delete;

    // Starts the loading; once only, later calls do nothing.
    void start();

    // Returns once the configuration is loaded (at once when it already is, or when it was
    // never started or the thread could not be started and nothing was loaded).
    void wait();

private:
    std::thread m_thread;
    bool m_started = false;
};
