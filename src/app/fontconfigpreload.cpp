// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fontconfigpreload.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

FontConfigPreload::~FontConfigPreload() {
    wait();
}

void FontConfigPreload::start() {
    if (m_started)
        return;
    m_started = true;
    try {
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to be had: Qt loads the configuration itself when it first needs a font.
    }
}

void FontConfigPreload::wait() {
    if (m_thread.joinable())
        m_thread.join();
}
