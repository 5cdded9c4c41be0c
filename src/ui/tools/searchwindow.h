// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// frmSearch: finds a name, an alias or both in every registered list. The lines found stand
// in a read-only view below the input area, which grows with the window; they stay while the
// window is covered or hidden and go only with the window (its close box destroys it). Below
// the exact lines come the close matches. A double click on a line of a person, or Enter on
// it, asks for that person to be shown.
class SearchWindow : public QWidget {
    Q_OBJECT

public:
    explicit SearchWindow(QWidget *parent = nullptr);

public Q_SLOTS:
    // Searches with the texts of the two boxes as they are now; replaces the lines shown.
    void search();

Q_SIGNALS:
    // A result line was chosen: the list as registered and the name of the person on it.
    void personChosen(const QString &list, const QString &name);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The person a line of the view stands for, by line number; lines without one have an
    // empty list.
    struct LineTarget {
        QString list;
        QString name;
    };
    // Chooses the person of line `line`, if it has one.
    bool choose(int line);

    QList<LineTarget> m_targets;
    QLineEdit *m_txtSName = nullptr;
    QLineEdit *m_txtSAlias = nullptr;
    QPushButton *m_cmdSearch = nullptr;
    QFrame *m_line1 = nullptr;
    QPlainTextEdit *m_results = nullptr;
};
