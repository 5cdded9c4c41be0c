// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/systemcalls.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>

// Puts error numbers into words and creates files under unused names: createWithRandomName() draws
// new digits from randomHexDigits() for each try and returns the failed open's errno, which
// systemError() can turn into text.
QString systemError(int error) {
    char buffer[256];
    return QString::fromLocal8Bit(strerror_r(error, buffer, sizeof buffer));
}

QByteArray randomHexDigits() {
    // number() drops leading zeros, so 0x1a2b comes out as "1a2b" and is padded to "00001a2b";
    // names built from it rely on the fixed width.
    return QByteArray::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0');
}

CreatedFile createWithRandomName(const std::function<QByteArray(const QByteArray &)> &pathFor,
                                 int flags, mode_t mode, const OpenCall &open) {
    CreatedFile created;
    created.error = EEXIST;
    for (int attempt = 0; attempt < 100; ++attempt) {
        created.path = pathFor(randomHexDigits());
        const int how = flags | O_CREAT | O_EXCL;
        created.fd = open ? open(created.path.constData(), how, mode)
                          : ::open(created.path.constData(), how, mode);
        if (created.fd >= 0) {
            created.error = 0;
            return created;
        }
        created.error = errno;
        if (created.error != EEXIST)
            return created;
    }
    return created;
}
