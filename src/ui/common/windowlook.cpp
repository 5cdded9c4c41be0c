#include "ui/common/windowlook.h"

#include "ui/common/twips.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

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

QIcon programIcon() {
    // Every drawn size, so that title bars, task switchers and high-density screens each get
    // a sharp picture rather than a scaled 32-pixel one.
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/nomenkin-%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap programLogo() {
    // On a screen of higher density the picture drawn at twice the size, shown at the same
    // 126 x 70 logical pixels.
    if (qApp->devicePixelRatio() > 1.0) {
        QPixmap sharp(QStringLiteral(":/logo@2x.png"));
        sharp.setDevicePixelRatio(2.0);
        return sharp;
    }
    return QPixmap(QStringLiteral(":/logo.png"));
}
