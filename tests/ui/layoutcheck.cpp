#include "layoutcheck.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>

#include <algorithm>
#include <cstdlib>

namespace uitest {

namespace {

bool insideBuiltPart(const QWidget *widget, const QWidget *window) {
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QMenuBar *>(w) ||
            qobject_cast<const QStatusBar *>(w) || qobject_cast<const QAbstractScrollArea *>(w))
            return true;
    }
    return false;
}

QString nameOf(const QWidget *w) {
    return w->objectName();
}

// The bounding box of the pixels drawn in about `ink`'s colour, where the background differs.
QRect inkBounds(const QImage &image, const QColor &ink, const QColor &background) {
    auto near = [](QRgb p, const QColor &c, int tolerance) {
        return std::abs(qRed(p) - c.red()) <= tolerance &&
               std::abs(qGreen(p) - c.green()) <= tolerance &&
               std::abs(qBlue(p) - c.blue()) <= tolerance;
    };
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (near(line[x], ink, 96) && !near(line[x], background, 32)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The text drawn with room on every side, at the given pixel ratio.
QRect unclippedInk(const QFont &font, const QString &text, qreal ratio, const QColor &ink,
                   const QColor &background) {
    const QFontMetricsF metrics(font);
    const QSizeF room(metrics.horizontalAdvance(text) + 16, metrics.height() + 16);
    QImage image((room * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QPointF(8, 8 + metrics.ascent()), text);
    painter.end();
    return inkBounds(image, ink, background);
}

// What a control shows as text, and the point of its own grab (in logical pixels) where only
// its background is drawn.
struct ShownText {
    QWidget *drawn = nullptr;
    QString text;
    QColor background;
};
ShownText shownText(QWidget *control, const QImage &grab) {
    const qreal ratio = grab.devicePixelRatio();
    ShownText shown;
    if (auto *label = qobject_cast<QLabel *>(control); label && label->pixmap().isNull()) {
        shown = {label, label->text(), grab.pixelColor(grab.width() - 1, grab.height() - 1)};
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QString text = button->text();
        text.replace(QLatin1String("&&"), QLatin1String("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        shown = {button, text, grab.pixelColor(int(3 * ratio), grab.height() / 2)};
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        shown = {edit, edit->text(), edit->palette().color(QPalette::Base)};
    }
    return shown;
}

} // namespace

QList<QWidget *> controlsOf(QWidget *window) {
    QList<QWidget *> controls;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
            !w->isVisibleTo(window) || insideBuiltPart(w, window) || qobject_cast<QMenuBar *>(w) ||
            qobject_cast<QStatusBar *>(w) || w->metaObject() == &QWidget::staticMetaObject)
            continue;
        controls << w;
    }
    return controls;
}

QStringList cutTexts(QWidget *window) {
    QStringList cut;
    QList<QWidget *> controls = controlsOf(window);
    // The edit field of a drop-down shows its text.
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        if (combo->isEditable() && controls.contains(combo))
            controls << combo->lineEdit();
    }
    for (QWidget *control : controls) {
        const QImage grab = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const ShownText shown = shownText(control, grab);
        if (!shown.drawn || shown.text.isEmpty())
            continue;
        const QColor ink = control->palette().color(control->foregroundRole());
        const QRect expected = unclippedInk(control->font(), shown.text, grab.devicePixelRatio(),
                                            ink, shown.background);
        const QRect drawn = inkBounds(grab, ink, shown.background);
        const QString name = control->parentWidget()->inherits("QComboBox")
                                 ? nameOf(control->parentWidget())
                                 : nameOf(control);
        if (drawn.width() < expected.width() - 1 || drawn.height() < expected.height() - 1) {
            cut << QStringLiteral("%1 \"%2\": %3x%4 px of %5x%6 px shown")
                       .arg(name, shown.text)
                       .arg(drawn.width())
                       .arg(drawn.height())
                       .arg(expected.width())
                       .arg(expected.height());
        }
    }
    return cut;
}

QStringList overlappingControls(QWidget *window, const OverlapAllowed &allowed) {
    QStringList found;
    const QList<QWidget *> controls = controlsOf(window);
    for (QWidget *control : controls) {
        const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
        if (!window->rect().contains(inWindow) ||
            !control->parentWidget()->rect().contains(control->geometry()))
            found << QStringLiteral("%1 lies outside its window").arg(nameOf(control));
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QWidget *a = controls[i];
            QWidget *b = controls[j];
            // Neighbours whose twip rectangles run one twip row into each other share one
            // pixel; that is the layout's grid, not one control over another.
            const QRect common = a->geometry() & b->geometry();
            if (a->parentWidget() != b->parentWidget() || common.width() <= 1 ||
                common.height() <= 1 || allowed(a, b) || allowed(b, a))
                continue;
            found << QStringLiteral("%1 overlaps %2").arg(nameOf(a), nameOf(b));
        }
    }
    return found;
}

QStringList coveredControls(QWidget *window, const OverlapAllowed &allowed) {
    QStringList covered;
    const QImage whole = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = whole.devicePixelRatio();
    const QList<QWidget *> controls = controlsOf(window);
    for (QWidget *control : controls) {
        // A control that another may stand on is covered by design; one that only touches
        // its rim is not.
        const QRect interior = control->geometry().adjusted(2, 2, -2, -2);
        const QObjectList &siblings = control->parentWidget()->children();
        const bool carrier = std::any_of(controls.begin(), controls.end(), [&](QWidget *other) {
            return other != control && other->parentWidget() == control->parentWidget() &&
                   other->geometry().intersects(interior) &&
                   (allowed(control, other) || allowed(other, control)) &&
                   siblings.indexOf(other) > siblings.indexOf(control);
        });
        if (carrier)
            continue;
        const QImage alone = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint origin = control->mapTo(window, QPoint(0, 0)) * ratio;
        const int rim = int(2 * ratio);
        int differing = 0;
        for (int y = rim; y < alone.height() - rim; ++y) {
            for (int x = rim; x < alone.width() - rim; ++x) {
                const QPoint at = origin + QPoint(x, y);
                if (!whole.rect().contains(at) || whole.pixel(at) != alone.pixel(x, y))
                    ++differing;
            }
        }
        if (differing > 0)
            covered << QStringLiteral("%1: %2 px differ from the control drawn alone")
                           .arg(nameOf(control))
                           .arg(differing);
    }
    return covered;
}

} // namespace uitest
