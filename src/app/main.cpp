// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pdfmain.h"
#include "app/windowmain.h"
#include "cli/commandline.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

// A module of the program (the window's, the PDF export's): beside the program in the build,
// else where it is installed, found from the program's own place so that any install prefix
// works.
std::string modulePath(const char *name) {
    std::string program(4096, '\0');
    const ssize_t size = ::readlink("/proc/self/exe", program.data(), program.size() - 1);
    if (size <= 0)
        return name;
    program.resize(static_cast<std::size_t>(size));
    const std::string folder = program.substr(0, program.rfind('/') + 1);
    const std::string beside = folder + name;
    if (::access(beside.c_str(), F_OK) == 0)
        return beside;
    return folder + NOMENKIN_WINDOW_MODULE_DIR "/" + name;
}

// The entry point `entryName` of the module `name`, or null when it cannot be loaded (said on
// standard error, naming `what`).
void *loadEntry(const char *name, const char *entryName, const char *what) {
    const std::string module = modulePath(name);
    void *handle = ::dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void *symbol = handle ? ::dlsym(handle, entryName) : nullptr;
    if (!symbol)
        std::fprintf(stderr, "nomenkin: cannot load %s from %s: %s\n", what, module.c_str(),
                     ::dlerror());
    return symbol;
}

template <typename Entry> Entry entryFrom(void *symbol) {
    Entry entry = nullptr;
    static_assert(sizeof(entry) == sizeof(symbol));
    std::memcpy(&entry, &symbol, sizeof(entry));
    return entry;
}

} // namespace

int main(int argc, char *argv[]) {
    const long long mainReachedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count();
    // The commands and --help run without a window, before any application object exists:
    // nothing of the display is touched, and the widgets are not even loaded.
    if (cli::isCommandLine(argc, argv)) {
        if (!cli::needsPdfModule(argc, argv))
            return cli::run(argc, argv);
        void *symbol = loadEntry(pdfModuleName, pdfEntryName, "the PDF export");
        return symbol ? entryFrom<PdfEntry>(symbol)(argc, argv) : 2;
    }

    void *symbol = loadEntry(windowModuleName, windowEntryName, "the window");
    if (!symbol)
        return 2;
    return entryFrom<WindowEntry>(symbol)(argc, argv, mainReachedNs);
}
