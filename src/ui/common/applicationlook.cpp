#include "ui/common/applicationlook.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStyleFactory>

namespace {

// The widest fixed caption against its label's width in pixels.
const char *const widestCaption = "This list has been automatically upgraded to be";
constexpr qreal widestCaptionRoom = 225.0 - 4.0;

} // namespace

void installApplicationLook(QApplication &app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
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
