#pragma once

#include <QWidget>

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// frmSearch: finds a name, an alias or both in every registered list. The lines found stand
// in a read-only view below the input area, which grows with the window; they stay while the
// window is covered or hidden and go only with the window (its close box destroys it).
class SearchWindow : public QWidget {
    Q_OBJECT

public:
    explicit SearchWindow(QWidget *parent = nullptr);

public Q_SLOTS:
    // Searches with the texts of the two boxes as they are now; replaces the lines shown.
    void search();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLineEdit *m_txtSName = nullptr;
    QLineEdit *m_txtSAlias = nullptr;
    QPushButton *m_cmdSearch = nullptr;
    QFrame *m_line1 = nullptr;
    QPlainTextEdit *m_results = nullptr;
};
