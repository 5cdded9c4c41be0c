// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowmain.h"
#include "cli/commandline.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

// The window's module: beside the program in the build, else where it is installed, found
// from the program's own place so that any install prefix works.
std::string windowModulePath() {
    std::string program(4096, '\0');
    const ssize_t size = ::readlink("/proc/self/exe", program.data(), program.size() - 1);
    if (size <= 0)
        return windowModuleName;
    program.resize(static_cast<std::size_t>(size));
    const std::string folder = program.substr(0, program.rfind('/') + 1);
    const std::string beside = folder + windowModuleName;
    if (::access(beside.c_str(), F_OK) == 0)
        return beside;
    return folder + NOMENKIN_WINDOW_MODULE_DIR "/" + windowModuleName;
}

} // namespace

int main(int argc, char *argv[]) {
    const long long mainReachedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count();
    // The commands and --help run without a window, before any application object exists:
    // nothing of the display is touched, and the widgets are not even loaded.
    if (cli::isCommandLine(argc, argv))
        return cli::run(argc, argv);

    const std::string module = windowModulePath();
    void *handle = ::dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void *symbol = handle ? ::dlsym(handle, windowEntryName) : nullptr;
    if (!symbol) {
        std::fprintf(stderr, "nomenkin: cannot load the window from %s: %s\n", module.c_str(),
                     ::dlerror());
        return 2;
    }
    WindowEntry entry = nullptr;
    static_assert(sizeof(entry) == sizeof(symbol));
    std::memcpy(&entry, &symbol, sizeof(entry));
    return entry(argc, argv, mainReachedNs);
}
