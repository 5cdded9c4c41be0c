// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a command that reads the lists: the bare QCoreApplication of main.cpp that also
// reads the files it is given, whole, on as many threads as its first argument says, as the
// bench's raw read does, and nothing else. Linked with the same libraries as the program.
#include "baselines.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char *argv[]) {
    const QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const auto threads = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    const std::vector<std::string> paths(argv + 2, argv + argc);
    const long long read = baseline::rawReadAll(paths, threads > 0 ? threads : 1);
    std::printf("bare %lld\n", read);
    return read > 0 ? 0 : 1;
}
