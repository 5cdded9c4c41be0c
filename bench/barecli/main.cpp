// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the command line's start: a QCoreApplication made and gone, one line
// written, as `nomenkin --version` does, and nothing else. Built twice: linked with the same
// libraries as the program, and with QtCore alone.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[]) {
    const QCoreApplication app(argc, argv);
    std::fputs("bare\n", stdout);
    return 0;
}
