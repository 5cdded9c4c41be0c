// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon and logo and writes them as PNG files into the folder given as the
// first argument. Run by hand when the artwork changes; the PNGs are kept in resources/.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor ink(0x1F, 0x4E, 0x79);
const QColor tag(0xF2, 0xB1, 0x34);
const QColor paper(0xFF, 0xFF, 0xFF);

// The mark: a blue card holding a name tag, with a second tag behind it for the alias.
void drawMark(QPainter &p, const QRectF &box) {
    const qreal s = box.width();
    p.save();
    p.translate(box.topLeft());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);

    // Back tag (the alias), tilted.
    p.save();
    p.translate(s * 0.56, s * 0.42);
    p.rotate(-14);
    p.setBrush(tag.darker(115));
    p.drawRoundedRect(QRectF(-s * 0.30, -s * 0.17, s * 0.60, s * 0.34), s * 0.06, s * 0.06);
    p.restore();

    // Front tag (the name) with a hole and two text lines.
    const QRectF front(s * 0.14, s * 0.42, s * 0.66, s * 0.38);
    p.setBrush(paper);
    p.drawRoundedRect(front, s * 0.07, s * 0.07);
    p.setBrush(ink);
    p.drawEllipse(QPointF(front.left() + s * 0.10, front.center().y()), s * 0.045, s * 0.045);
    p.setBrush(tag);
    const qreal lineLeft = front.left() + s * 0.20;
    p.drawRoundedRect(QRectF(lineLeft, front.top() + s * 0.09, s * 0.38, s * 0.07), s * 0.03,
                      s * 0.03);
    p.setBrush(ink.lighter(160));
    p.drawRoundedRect(QRectF(lineLeft, front.top() + s * 0.22, s * 0.26, s * 0.06), s * 0.03,
                      s * 0.03);
    p.restore();
}

QImage icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawMark(p, QRectF(0, 0, size, size));
    return image;
}

// 126 x 70, the bottom rows kept plain: the logo box shows the top 65 rows. `scale` 2 draws
// the same picture with four pixels for each, for screens of twice the density.
QImage logo(int scale = 1) {
    QImage image(126 * scale, 70 * scale, QImage::Format_RGB888);
    image.setDevicePixelRatio(scale);
    image.fill(paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawMark(p, QRectF(3, 12, 36, 36));
    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(17);
    title.setBold(true);
    p.setFont(title);
    p.setPen(ink);
    p.drawText(QRectF(43, 10, 83, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Nomenkin"));
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(10);
    p.setFont(small);
    p.setPen(ink.lighter(140));
    p.drawText(QRectF(44, 32, 82, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("names & aliases"));
    p.setPen(QPen(tag, 2));
    p.drawLine(QPointF(44, 50), QPointF(120, 50));
    return image;
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    bool ok = icon(32).save(out.filePath(QStringLiteral("nomenkin.png")));
    for (int size : {16, 32, 48, 64, 128, 256})
        ok = icon(size).save(out.filePath(QStringLiteral("nomenkin-%1.png").arg(size))) && ok;
    ok = logo().save(out.filePath(QStringLiteral("logo.png"))) && ok;
    ok = logo(2).save(out.filePath(QStringLiteral("logo@2x.png"))) && ok;
    return ok ? 0 : 1;
}
