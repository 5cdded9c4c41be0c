// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

// frmHelp: six topic buttons under a title strip; a click shows that topic's lines below the
// buttons in place of whatever was shown before. Nothing is shown until a topic is picked.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // The lines of a topic by its button's name ("cmdGeneral" ...); empty for any other name.
    static QStringList topicLines(const QString &buttonName);

private:
    void showTopic(const QString &buttonName);

    QPlainTextEdit *m_text = nullptr;
};
