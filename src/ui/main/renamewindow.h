// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class FittedLabel;
class QLineEdit;
class QPushButton;

// frmRenameName and frmRenameAlias: ask for a new text for the current name or alias. The
// prompt is built once, when the window is created, from the text current then. "Change"
// hands the typed text to whoever acts on it (the window itself touches no list and no other
// window); "Cancel" hides the window. Both keep prompt and typed text; the close box destroys
// the window. Neither button is a default button: Enter and Esc do nothing for the window.
class RenameWindow : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Name, Alias };

    RenameWindow(Kind kind, const QString &current, QWidget *parent = nullptr);

Q_SIGNALS:
    // "Change" was pressed with `newText` in the text box.
    void changeRequested(const QString &newText);
    // "Cancel" was pressed; the window has hidden itself.
    void cancelled();

private:
    FittedLabel *m_prompt = nullptr;
    QLineEdit *m_text = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_cancel = nullptr;
};
