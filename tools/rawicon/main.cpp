// SPDX-License-Identifier: GPL-3.0-or-later
// Writes one of the program's PNG pictures as raw pixels, for the program's resources: a
// header ("NKRAW" and a version byte, then width and height as 32-bit numbers) and the
// pixels as QImage holds them in Format_ARGB32_Premultiplied (as a pixmap does), row after row, in
// the byte order of the machine that builds. Reading such a file is a copy where decoding the PNG
// is not.
//     nomenkin_rawicon PICTURE.png OUT.argb
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fputs("usage: nomenkin_rawicon PICTURE.png OUT.argb\n", stderr);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        std::fprintf(stderr, "nomenkin_rawicon: cannot read %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    QByteArray out("NKRAW\1", 6);
    const std::uint32_t size[2] = {static_cast<std::uint32_t>(image.width()),
                                   static_cast<std::uint32_t>(image.height())};
    out.append(reinterpret_cast<const char *>(size), sizeof size);
    for (int y = 0; y < image.height(); ++y)
        out.append(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.flush()) {
        std::fprintf(stderr, "nomenkin_rawicon: cannot write %s: %s\n", argv[2],
                     qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
