// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A one-line label that never cuts its text off. When the text is wider than the label, it is
// drawn with one part of it shortened by an ellipsis (the part that may be long, such as a
// name inside a fixed sentence; the whole text by default), and the whole text is then the
// label's tooltip. text() and the accessible name are always the whole text.
class FittedLabel : public QLabel {
    Q_OBJECT

public:
    explicit FittedLabel(QWidget *parent = nullptr);

    // Sets the text as `before` + `part` + `after`, of which only `part` is shortened.
    void setText(const QString &before, const QString &part, const QString &after);
    void setText(const QString &text);

    // The text as drawn: the whole text, or the shortened one.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect textRoom() const;
    void updateToolTip();

    QString m_before;
    QString m_part;
    QString m_after;
};
