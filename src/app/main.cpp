// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pdfmain.h"
#include "app/syncmain.h"
#include "app/windowmain.h"
#include "cli/commandline.h"
#include "language/language.h"

#include <QByteArray>
#include <QtGlobal>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// A module of the program (the window's, the PDF export's, the sync's): beside the program in the
// build, else where it is installed, found from the program's own place so that any install prefix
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

// `sentence` with %1 and %2 filled in, in one pass, with bytes as they are: a path need not be
// UTF-8.
QByteArray filledIn(const QByteArray &sentence, const QByteArray &first, const QByteArray &second) {
    QByteArray text;
    for (qsizetype i = 0; i < sentence.size(); ++i) {
        if (sentence[i] == '%' && i + 1 < sentence.size() &&
            (sentence[i + 1] == '1' || sentence[i + 1] == '2')) {
            text += sentence[i + 1] == '1' ? first : second;
            ++i;
        } else {
            text += sentence[i];
        }
    }
    return text;
}

// The entry point `entryName` of the module `name`, or null when it cannot be loaded: then
// `failure` is said on standard error, in the user's language, with the module's path as %1
// and why as %2. No application object exists yet.
void *loadEntry(const char *name, const char *entryName, const char *failure) {
    const std::string module = modulePath(name);
    void *handle = ::dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void *symbol = handle ? ::dlsym(handle, entryName) : nullptr;
    if (!symbol) {
        const QByteArray why = ::dlerror();
        const QByteArray message = "nomenkin: " +
                                   filledIn(language::translatedAlone("Start", failure).toUtf8(),
                                            QByteArray(module.c_str()), why) +
                                   '\n';
        std::fwrite(message.constData(), 1, static_cast<std::size_t>(message.size()), stderr);
    }
    return symbol;
}

// A standard stream the program was started without (`nomenkin query x >&-`) is held by
// /dev/null, opened for reading only, before anything else is opened: else the next file
// opened would take its number, and what is meant for the terminal would be written into that
// file (a list, an earlier version). Writing to it then fails as writing to a closed stream
// does.
void holdClosedStandardStreams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number: `fd` itself, the streams before it being open by now.
        const int held = ::open("/dev/null", O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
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
    holdClosedStandardStreams();
    // The commands and --help run without a window, before any application object exists:
    // nothing of the display is touched, and the widgets are not even loaded.
    if (cli::isCommandLine(argc, argv)) {
        if (cli::needsPdfModule(argc, argv)) {
            void *symbol =
                loadEntry(pdfModuleName, pdfEntryName,
                          QT_TRANSLATE_NOOP("Start", "cannot load the PDF export from %1: %2"));
            return symbol ? entryFrom<PdfEntry>(symbol)(argc, argv) : cli::exitError;
        }
        if (cli::needsSyncModule(argc, argv)) {
            void *symbol =
                loadEntry(syncModuleName, syncEntryName,
                          QT_TRANSLATE_NOOP("Start", "cannot load the sync from %1: %2"));
            return symbol ? entryFrom<SyncModuleEntry>(symbol)(argc, argv) : cli::exitError;
        }
        return cli::run(argc, argv);
    }

    void *symbol = loadEntry(windowModuleName, windowEntryName,
                             QT_TRANSLATE_NOOP("Start", "cannot load the window from %1: %2"));
    if (!symbol)
        return cli::exitError;
    return entryFrom<WindowEntry>(symbol)(argc, argv, mainReachedNs);
}
