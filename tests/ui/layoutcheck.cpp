// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutcheck.h"

#include "ui/common/fittedlabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>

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

} // namespace

QRect inkBounds(const QImage &image, const QColor &ink, const QColor &background,
                int inkTolerance) {
    auto near = [](QRgb p, const QColor &c, int tolerance) {
        return std::abs(qRed(p) - c.red()) <= tolerance &&
               std::abs(qGreen(p) - c.green()) <= tolerance &&
               std::abs(qBlue(p) - c.blue()) <= tolerance;
    };
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (near(line[x], ink, inkTolerance) && !near(line[x], background, 32)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect unclippedInk(const QFont &font, const QString &text, qreal ratio, const QColor &ink,
                   const QColor &background, int inkTolerance) {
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
    return inkBounds(image, ink, background, inkTolerance);
}

namespace {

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
    if (auto *fitted = qobject_cast<FittedLabel *>(control)) {
        shown = {fitted, fitted->shownText(), grab.pixelColor(grab.width() - 1, grab.height() - 1)};
    } else if (auto *label = qobject_cast<QLabel *>(control); label && label->pixmap().isNull()) {
        shown = {label, label->text(), grab.pixelColor(grab.width() - 1, grab.height() - 1)};
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QString text = button->text();
        text.replace(QLatin1String("&&"), QLatin1String("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        shown = {button, text, grab.pixelColor(int(3 * ratio), grab.height() / 2)};
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        shown = {edit, edit->displayText(), edit->palette().color(QPalette::Base)};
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

namespace {

// A label that draws its text shortened must give the whole of it as its tooltip and to a
// screen reader.
QString shortenedWithoutWholeText(QWidget *control) {
    auto *fitted = qobject_cast<FittedLabel *>(control);
    if (!fitted || fitted->shownText() == fitted->text())
        return QString();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(fitted);
    const QString spoken = iface ? iface->text(QAccessible::Name) : QString();
    if (fitted->toolTip() == fitted->text() && spoken == fitted->text())
        return QString();
    return QStringLiteral("%1 \"%2\" is shortened to \"%3\", its tooltip is \"%4\" and its "
                          "accessible name \"%5\"")
        .arg(nameOf(fitted), fitted->text(), fitted->shownText(), fitted->toolTip(), spoken);
}

// The tooltip an entry of a list shows where the mouse rests on it.
QString entryToolTip(QAbstractItemView *view, const QRect &entry) {
    QToolTip::hideText();
    const QPoint at = entry.center();
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &help);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tip;
}

} // namespace

QStringList cutEntries(QAbstractItemView *view, const QString &name) {
    QStringList cut;
    const QAbstractItemModel *model = view->model();
    const QPalette palette = view->palette();
    const QRect visible = view->viewport()->rect();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        const QString text = index.data(Qt::DisplayRole).toString();
        // An entry wider than the list counts as far as the list shows it.
        const QRect entry = view->visualRect(index) & visible;
        if (text.isEmpty() || entry.height() < view->visualRect(index).height())
            continue;
        const QImage grab =
            view->viewport()->grab(entry).toImage().convertToFormat(QImage::Format_RGB32);
        // A highlighted entry is drawn in the highlight's colours; its right end shows which.
        const QColor background = grab.pixelColor(grab.width() - 2, grab.height() / 2);
        const QColor highlight = palette.color(QPalette::Highlight);
        const bool highlighted = std::abs(background.red() - highlight.red()) < 24 &&
                                 std::abs(background.green() - highlight.green()) < 24 &&
                                 std::abs(background.blue() - highlight.blue()) < 24;
        const QColor ink = palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text);
        // An entry's row holds nothing but its text: every pixel off the background is ink,
        // down to the faint ones of a thin accent.
        const QRect expected =
            unclippedInk(view->font(), text, grab.devicePixelRatio(), ink, background, 255);
        const QRect drawn = inkBounds(grab, ink, background, 255);
        const auto describe = [&](const char *what) {
            return QStringLiteral("%1 entry \"%2\" %3: %4x%5 px of %6x%7 px shown")
                .arg(name, text, QLatin1String(what))
                .arg(drawn.width())
                .arg(drawn.height())
                .arg(expected.width())
                .arg(expected.height());
        };
        // Not a pixel row of an accent or a descender may be missing.
        if (drawn.height() < expected.height())
            cut << describe("cut off above or below");
        else if (drawn.width() < expected.width() - 1 && entryToolTip(view, entry) != text)
            cut << describe("shortened without the whole text as its tooltip");
    }
    return cut;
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
        if (const QString shortened = shortenedWithoutWholeText(control); !shortened.isEmpty())
            cut << shortened;
        const QColor ink = control->palette().color(control->foregroundRole());
        // A label holds nothing but its text: every pixel off its background is ink, down to
        // the faint ones of a thin accent, and not one pixel row of them may be missing (above
        // 1x, one row of a device pixel, as a baseline between two device pixels may shade a
        // row more or less). Buttons and boxes draw frames, so only pixels of about the
        // text's colour count there.
        const bool label = qobject_cast<QLabel *>(shown.drawn) != nullptr;
        const int tolerance = label ? 255 : 96;
        const int allowance = label && grab.devicePixelRatio() == 1.0 ? 0 : 1;
        const QRect expected = unclippedInk(control->font(), shown.text, grab.devicePixelRatio(),
                                            ink, shown.background, tolerance);
        const QRect drawn = inkBounds(grab, ink, shown.background, tolerance);
        const QString name = control->parentWidget()->inherits("QComboBox")
                                 ? nameOf(control->parentWidget())
                                 : nameOf(control);
        if (drawn.width() < expected.width() - 1 ||
            drawn.height() < expected.height() - allowance) {
            cut << QStringLiteral("%1 \"%2\": %3x%4 px of %5x%6 px shown")
                       .arg(name, shown.text)
                       .arg(drawn.width())
                       .arg(drawn.height())
                       .arg(expected.width())
                       .arg(expected.height());
        }
    }
    // The entries of the lists: the file list as it stands, each drop-down's list opened.
    for (QWidget *control : controlsOf(window)) {
        if (auto *list = qobject_cast<QListWidget *>(control))
            cut << cutEntries(list, nameOf(list));
        auto *combo = qobject_cast<QComboBox *>(control);
        if (!combo || combo->count() == 0)
            continue;
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        if (!QTest::qWaitFor([view] { return view->isVisible(); })) {
            cut << QStringLiteral("%1: its list did not open").arg(nameOf(combo));
            continue;
        }
        cut << cutEntries(view, nameOf(combo));
        combo->hidePopup();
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
