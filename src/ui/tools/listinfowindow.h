// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// frmListInfo: the format version, path, number of people and number of aliases of one list,
// computed once when the window is made. "Ok" hides it with its figures; the close box
// destroys it, so the next opening computes them afresh.
class ListInfoWindow : public QWidget {
    Q_OBJECT

public:
    // Reads the list at `path` now. When it cannot be read the four figures stay empty and
    // readFailure() says why.
    explicit ListInfoWindow(const QString &path, QWidget *parent = nullptr);

    const QString &readFailure() const { return m_readFailure; }

    // What a screen reader hears for a figure that could not be computed (the label is empty).
    static QString noFigure();

private:
    void showFigures(const QString &path);
    // Shows a figure and makes it the label's accessible name.
    static void showFigure(QLabel *label, const QString &figure);

    QLabel *m_lblVersion = nullptr;
    QLabel *m_lblList = nullptr;
    QLabel *m_lblPeople = nullptr;
    QLabel *m_lblAlias = nullptr;
    QString m_readFailure;
};
