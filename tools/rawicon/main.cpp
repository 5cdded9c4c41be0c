// SPDX-License-Identifier: GPL-3.0-or-later
// Writes one of the program's PNG pictures as raw pixels, for the program's resources: a
// header ("NKRAW" and a version byte, then width, height and the QImage format as 32-bit
// numbers) and the pixels row after row, in the byte order of the machine that builds. The
// format is the one a pixmap made from the decoded PNG holds: Format_RGB32 for a picture
// without transparency, Format_ARGB32_Premultiplied otherwise. Reading such a file is a copy
// where decoding the PNG is not.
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
    const QImage decoded = reader.read();
    const QImage image = decoded.convertToFormat(
        decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "nomenkin_rawicon: cannot read %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    QByteArray out("NKRAW\2", 6);
    const std::uint32_t header[3] = {static_cast<std::uint32_t>(image.width()),
                                     static_cast<std::uint32_t>(image.height()),
                                     static_cast<std::uint32_t>(image.format())};
    out.append(reinterpret_cast<const char *>(header), sizeof header);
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
