// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include <cstdint>
#include <cstring>

// The program's pictures once more as raw pixels, which the build stores beside their PNGs
// (tools/rawicon) and start-up copies where decoding a PNG is not a copy. A raw picture is
// "NKRAW" and a version byte, then width, height and QImage format as 32-bit numbers, then
// the pixels row after row, all in the byte order of the machine that builds. The format is
// the one a pixmap made from the decoded PNG holds: Format_RGB32 for a picture without
// transparency, Format_ARGB32_Premultiplied otherwise.
namespace rawpicture {

inline constexpr char magic[6] = {'N', 'K', 'R', 'A', 'W', '\2'};
inline constexpr qsizetype headerBytes = sizeof magic + 3 * sizeof(std::uint32_t);
inline constexpr std::uint32_t largestSide = 4096;

// The raw form of a decoded picture; empty for a null one.
inline QByteArray encode(const QImage &decoded) {
    const QImage image = decoded.convertToFormat(
        decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    QByteArray out(magic, sizeof magic);
    const std::uint32_t fields[3] = {static_cast<std::uint32_t>(image.width()),
                                     static_cast<std::uint32_t>(image.height()),
                                     static_cast<std::uint32_t>(image.format())};
    out.append(reinterpret_cast<const char *>(fields), sizeof fields);
    for (int y = 0; y < image.height(); ++y)
        out.append(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return out;
}

// The picture `bytes` hold; a null image when they do not read as one.
inline QImage decode(QByteArrayView bytes) {
    if (bytes.size() < headerBytes || std::memcmp(bytes.data(), magic, sizeof magic) != 0)
        return {};
    std::uint32_t fields[3];
    std::memcpy(fields, bytes.data() + sizeof magic, sizeof fields);
    const auto [width, height, format] = fields;
    if (width == 0 || height == 0 || width > largestSide || height > largestSide ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        bytes.size() != headerBytes + qsizetype(width) * height * 4)
        return {};
    QImage image(int(width), int(height), static_cast<QImage::Format>(format));
    const qsizetype rowBytes = qsizetype(width) * 4;
    for (int y = 0; y < int(height); ++y)
        std::memcpy(image.scanLine(y), bytes.data() + headerBytes + rowBytes * y, rowBytes);
    return image;
}

} // namespace rawpicture
