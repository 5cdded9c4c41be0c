// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/listfigures.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

// frmListInfo: the format version, path, number of people and number of aliases of one list,
// as they were when the window was made; the window reads nothing itself. "Ok" hides it with
// its figures; the close box destroys it, so the next opening is handed them afresh.
class ListInfoWindow : public QWidget {
    Q_OBJECT

public:
    // Shows `info` of the list at `path`; without it (the list could not be read) the four
    // figures stay empty.
    ListInfoWindow(const QString &path, const std::optional<ListInfo> &info,
                   QWidget *parent = nullptr);

    // What a screen reader hears for a figure that could not be computed (the label is empty).
    static QString noFigure();

private:
    void showFigures(const QString &path, const ListInfo &info);
    // Shows a figure and makes it the label's accessible name.
    static void showFigure(QLabel *label, const QString &figure);

    QLabel *m_lblVersion = nullptr;
    QLabel *m_lblList = nullptr;
    QLabel *m_lblPeople = nullptr;
    QLabel *m_lblAlias = nullptr;
};
