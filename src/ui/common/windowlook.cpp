// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/windowlook.h"

#include "ui/common/rawpicture.h"
#include "ui/common/twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <utility>

void setupSecondaryWindow(QWidget *window, const SecondaryWindowLook &look) {
    window->setObjectName(QLatin1String(look.objectName));
    window->setWindowTitle(look.caption);
    window->setWindowIcon(programIcon());
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A dialog-type window belongs to its parent: no task-bar entry of its own.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    if (look.sizable)
        flags |= Qt::WindowMinMaxButtonsHint;
    window->setWindowFlags(flags);

    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);

    const QSize client = twips::size(look.clientWidth, look.clientHeight);
    if (look.sizable)
        window->resize(client);
    else
        window->setFixedSize(client);
    window->setGeometry(QRect(twips::point(look.clientLeft, look.clientTop), client));
}

void setLabelColours(QLabel *label, const QColor &background, const QColor &text) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

QLabel *makeLabel(QWidget *parent, const char *objectName, const QString &caption, int left,
                  int top, int width, int height) {
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::place(label, left, top, width, height);
    return label;
}

namespace {

// One of the program's own pictures, which are all PNG. Told the format and not to detect one,
// Qt's reader decodes it itself; otherwise it first loads every image-format plugin to ask
// whether one of them reads PNG instead, about a millisecond of start-up.
QImage readPngImage(const QString &path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// A picture's raw copy in the resources (see rawpicture.h); a null image when it is missing or
// does not read as one.
QImage readRawPicture(const QString &path) {
    const QResource raw(path);
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return rawpicture::decode(QByteArrayView(raw.data(), raw.size()));
}

// One of the program's pictures, as a pixmap made from its PNG would hold it.
QImage readPicture(const QString &stem) {
    QImage image = readRawPicture(QStringLiteral(":/%1.argb").arg(stem));
    return image.isNull() ? readPngImage(QStringLiteral(":/%1.png").arg(stem)) : image;
}

// On a screen of higher density the picture drawn at twice the size, shown at the same
// 126 x 70 logical pixels.
qreal logoRatio() {
    return qApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
}

QImage readLogo() {
    if (logoRatio() > 1.0) {
        QImage sharp = readPicture(QStringLiteral("logo@2x"));
        sharp.setDevicePixelRatio(2.0);
        return sharp;
    }
    return readPicture(QStringLiteral("logo"));
}

QImage &logoReadAhead() {
    static QImage logo;
    return logo;
}

// One size of the program's icon: an X server is handed every size when a window is first
// shown, and decoding all six PNGs took about 2 ms of start-up.
QPixmap readIcon(int size) {
    return QPixmap::fromImage(readPicture(QStringLiteral("icons/nomenkin-%1").arg(size)));
}

// The program's icon drawn at several sizes, each file read only when a picture of about its
// size is first asked for. Qt's own file icons read every file as it is added, which at start-up
// cost more than building the whole main window; most platforms never ask for the big ones.
class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        const int wanted = std::max(size.width(), size.height());
        std::size_t pick = 0;
        while (pick + 1 < sizes.size() && sizes[pick] < wanted)
            ++pick;
        QPixmap &loaded = m_loaded[pick];
        if (loaded.isNull())
            loaded = readIcon(sizes[pick]);
        QPixmap out = loaded.size() == size || loaded.isNull()
                          ? loaded
                          : loaded.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            out = QApplication::style()->generatedIconPixmap(mode, out, &option);
        }
        Q_UNUSED(state)
        return out;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> out;
        for (int s : sizes)
            out.append(QSize(s, s));
        return out;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    QIconEngine *clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }

private:
    // Every drawn size, so that title bars, task switchers and high-density screens each get
    // a sharp picture rather than a scaled 32-pixel one.
    static constexpr std::array<int, 6> sizes = {16, 32, 48, 64, 128, 256};
    std::array<QPixmap, sizes.size()> m_loaded;
};

} // namespace

QIcon programIcon() {
    return QIcon(new ProgramIconEngine);
}

QPixmap programLogo() {
    QImage logo = std::exchange(logoReadAhead(), QImage());
    // Read again when the screen's density changed since.
    if (logo.isNull() || !qFuzzyCompare(logo.devicePixelRatio(), logoRatio()))
        logo = readLogo();
    return QPixmap::fromImage(std::move(logo));
}

void readProgramLogoAhead() {
    logoReadAhead() = readLogo();
}
