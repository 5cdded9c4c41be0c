// SPDX-License-Identifier: GPL-3.0-or-later
// Writes one of the program's PNG pictures as raw pixels, for the program's resources (the
// form: src/ui/common/rawpicture.h).
//     nomenkin_rawicon PICTURE.png OUT.argb
#include "ui/common/rawpicture.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fputs("usage: nomenkin_rawicon PICTURE.png OUT.argb\n", stderr);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "png");
    reader.setAutoDetectImageFormat(false);
    const QByteArray out = rawpicture::encode(reader.read());
    if (out.isEmpty()) {
        std::fprintf(stderr, "nomenkin_rawicon: cannot read %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.flush()) {
        std::fprintf(stderr, "nomenkin_rawicon: cannot write %s: %s\n", argv[2],
                     qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
