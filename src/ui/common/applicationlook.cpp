// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/applicationlook.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// One of a style's standard icons, asked of the style when it is first drawn or measured.
class DeferredStyleIcon final : public QIconEngine {
public:
    DeferredStyleIcon(QStyle *style, QStyle::StandardPixmap which)
        : m_style(style)
        , m_which(which) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine *clone() const override { return new DeferredStyleIcon(*this); }
    QString key() const override { return QStringLiteral("DeferredStyleIcon"); }

private:
    QIcon &icon() {
        if (!m_made) {
            m_made = true;
            if (m_style)
                m_icon = m_style->standardIcon(m_which);
        }
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_made = false;
};

// Fusion, with the arrows of the tool bar extension button read when first drawn. Every menu
// bar asks for them when it is made, for a button shown only when its menus do not fit, and
// reading Qt's picture files loads every image-format plugin (about a millisecond of start-up).
class ApplicationStyle final : public QProxyStyle {
public:
    ApplicationStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredStyleIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

// The widest fixed caption against its label's width in pixels.
const char *const widestCaption = "This list has been automatically upgraded to be";
constexpr qreal widestCaptionRoom = 225.0 - 4.0;

} // namespace

void installApplicationLook(QApplication &app) {
    app.setStyle(new ApplicationStyle);
    QFont font;
    if (QFontDatabase::families().contains(QStringLiteral("Liberation Sans"))) {
        font = QFont(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(7.5);
    } else {
        font = QApplication::font();
        for (qreal size = 8.0; size >= 5.0; size -= 0.5) {
            font.setPointSizeF(size);
            if (QFontMetricsF(font).horizontalAdvance(QLatin1String(widestCaption)) <=
                widestCaptionRoom)
                break;
        }
    }
    font.setStyleHint(QFont::SansSerif);
    app.setFont(font);
}
