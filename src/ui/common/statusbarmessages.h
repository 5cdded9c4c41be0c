// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QStatusBar;

// Makes a status bar show each message whole. A message that fits is painted by the bar as
// usual; one longer than the bar is wide is painted shortened at its end with an ellipsis, so
// that it never stops mid-word, and the whole text is then the bar's tooltip. A screen reader
// always gets the whole message: it is the bar's accessible name. The message stays the
// bar's own (currentMessage(), messageChanged()), shown by whatever calls showMessage().
class StatusBarMessages : public QObject {
    Q_OBJECT

public:
    // The one that watches `bar`, made the first time it is asked for.
    static StatusBarMessages *of(QStatusBar *bar);

    // The message as the bar paints it: whole, or shortened to the room it has; empty when
    // there is none.
    QString shownText() const;
    // Where the bar paints its message: left of the size grip and the permanent widgets.
    QRect messageRect() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit StatusBarMessages(QStatusBar *bar);
    void updateToolTip();
    void paintShortened(const QString &shown);

    QStatusBar *m_bar;
};

// Shows `message` in the bar (a short sentence first: that is what a narrow bar keeps).
void showStatusMessage(QStatusBar *bar, const QString &message);
void clearStatusMessage(QStatusBar *bar);
