// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/temporaryname.h"

namespace {

bool isLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

} // namespace

QByteArray replacementTemporaryName(const QByteArray &fileName, const QByteArray &digits) {
    return '.' + fileName.left(temporaryNameLongestBase) + '.' + digits + ".tmp";
}

bool isReplacementTemporaryName(const QByteArray &fileName) {
    const qsizetype nameSize = fileName.size() - temporaryNameExtra;
    if (nameSize < 1 || nameSize > temporaryNameLongestBase)
        return false;
    if (fileName.front() != '.' || !fileName.endsWith(".tmp"))
        return false;
    const qsizetype dot = 1 + nameSize;
    if (fileName.at(dot) != '.')
        return false;
    for (qsizetype i = dot + 1; i <= dot + temporaryNameDigits; ++i) {
        if (!isLowerHex(fileName.at(i)))
            return false;
    }
    // NAME is a file name: neither "." nor "..", no slash and no NUL (a folder entry cannot
    // hold them anyway).
    const QByteArray name = fileName.mid(1, nameSize);
    return name != "." && name != ".." && !name.contains('/') && !name.contains('\0');
}
