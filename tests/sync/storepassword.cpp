// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: stores the password read from standard input for KEY in the secret store, as
// the window's "Remember password" does; exit 0 when the store took it.

#include "sync/passwordstore.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    const QString password = QTextStream(stdin).readLine();
    int status = 1;
    passwordstore::write(arguments.at(1), password, [&](bool stored) {
        status = stored ? 0 : 1;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return status;
}
