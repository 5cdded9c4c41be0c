// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/listinfowindow.h"

#include "language/language.h"
#include "storage/messagetext.h"
#include "ui/common/twips.h"
#include "ui/common/windowlook.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace {

// A label of one row, its text centred and taken as plain text (a path may hold '<').
QLabel *makeCentredLabel(QWidget *parent, const char *name, const QString &caption, int left,
                         int top, int width, const QColor &background) {
    QLabel *label = makeLabel(parent, name, caption, left, top, width, 255);
    // Centred down as well: an accented capital rises above the line's ascent, and a label
    // of the line's height with the text at its top would cut the accent off.
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    setLabelColours(label, background, parent->palette().color(QPalette::WindowText));
    return label;
}

} // namespace

ListInfoWindow::ListInfoWindow(const QString &path, const std::optional<ListInfo> &info,
                               QWidget *parent)
    : QWidget(parent) {
    setupSecondaryWindow(this, {"frmListInfo",
                                QCoreApplication::translate("ListInfoWindow", "List Info..."), 4950,
                                4125, 2550, 2055});

    const struct {
        const char *caption;
        const char *name;
        const char *valueName;
        QLabel **value;
    } rows[] = {
        {QT_TRANSLATE_NOOP("ListInfoWindow", "Version"), "Label4", "lblVersion", &m_lblVersion},
        {QT_TRANSLATE_NOOP("ListInfoWindow", "List"), "Label1", "lblList", &m_lblList},
        {QT_TRANSLATE_NOOP("ListInfoWindow", "# of People"), "Label2", "lblPeople", &m_lblPeople},
        {QT_TRANSLATE_NOOP("ListInfoWindow", "# of Alias'"), "Label3", "lblAlias", &m_lblAlias}};
    int top = 120;
    for (const auto &row : rows) {
        QLabel *caption = makeCentredLabel(
            this, row.name, QCoreApplication::translate("ListInfoWindow", row.caption), 120, top,
            975, promptGrey);
        QLabel *value =
            makeCentredLabel(this, row.valueName, QString(), 1200, top, 1215, Qt::white);
        // A screen reader says the figure itself, and the heading through the buddy relation.
        caption->setBuddy(value);
        value->setAccessibleName(noFigure());
        *row.value = value;
        top += 360;
    }

    auto *ok = new QPushButton(QCoreApplication::translate("ListInfoWindow", "Ok"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setAutoDefault(false);
    ok->setDefault(false);
    twips::place(ok, 840, 1560, 975, 375);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);

    if (info)
        showFigures(path, *info);
}

void ListInfoWindow::showFigures(const QString &path, const ListInfo &info) {
    const QLocale figures = language::figureLocale();
    showFigure(m_lblVersion, figures.toString(info.version));
    // The label keeps its size: a path too long for it is shortened in the middle on screen,
    // and given whole as its tooltip and to a screen reader.
    showFigure(m_lblList, path);
    const int room = m_lblList->contentsRect().width();
    m_lblList->setText(m_lblList->fontMetrics().elidedText(path, Qt::ElideMiddle, room));
    m_lblList->setToolTip(shownPath(path));
    showFigure(m_lblPeople, figures.toString(info.figures.people));
    showFigure(m_lblAlias, figures.toString(info.figures.aliases));
}

void ListInfoWindow::showFigure(QLabel *label, const QString &figure) {
    label->setText(figure);
    label->setAccessibleName(figure);
}

QString ListInfoWindow::noFigure() {
    return QCoreApplication::translate("ListInfoWindow", "No figure");
}
