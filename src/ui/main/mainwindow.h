#pragma once

#include "storage/listdocument.h"
#include "storage/result.h"
#include "ui/appearance/palette.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The main window: every command starts here, and its controls hold all the program's state
// between commands (the current list in txtList, the current person in cmbName, the fields,
// the aliases and the colours on show). Each command reads the list named by txtList, changes
// its own copy, writes it back and refreshes the controls; every failure is told in the
// status bar.
class Main : public QMainWindow {
    Q_OBJECT

public:
    explicit Main(QWidget *parent = nullptr);
    ~Main() override;

    // --- Operations the commands share ---

    // Shows a list's colours: window background, then the ten field labels' background, then
    // their text. Stops at the first number that is no usable colour; the ones set stay.
    Status applyColourScheme(const ListHeader &header);
    void applyColourScheme(const ColourScheme &scheme);
    // The three steps of applyColourScheme, one at a time (also the Edit Colors picks).
    Status setBackColour(double number);
    Status setLabelColour(double number);
    Status setFontColour(double number);
    // The colour numbers on show, as File > Save stores them.
    ColourScheme shownColourScheme() const { return m_shownScheme; }

    // Default colours, both drop-downs and the seven text boxes emptied.
    void resetMainWindow();
    // Shows a person: the name (unless `setName` is false), the seven fields, and the
    // non-empty aliases appended to cmbAlias.
    void showPerson(const PersonRecord &person, bool setName = true);
    // cmbName lists the names of the occupied slots in slot order; its text is left empty.
    void refillNameList(const ListDocument &document);
    // cmbAlias lists the aliases of the slots matching the current name; its text is emptied.
    void refillAliasList(const ListDocument &document);

    // The path of the current list, exactly as txtList holds it.
    QString listPath() const;
    QString currentName() const;
    QString currentAlias() const;

    // Status-bar messages: a failure, or a short confirmation. clearReport() at a command's start.
    void reportFailure(const QString &reason);
    void reportDone(const QString &message);
    void clearReport();

    // The ten labels whose colours the colour scheme sets, in the order they are set.
    const std::array<QLabel *, 10> &fieldLabels() const { return m_fieldLabels; }

public Q_SLOTS:
    // File and list commands.
    void clearWindow();
    void quit();
    void selectFile();
    void loadList();
    void addList();
    void refillFileList();

    // The person and alias commands.
    void selectPerson();
    void save();
    void addName();
    void deleteName();
    void addAlias();
    void deleteAlias();
    void openRenameName();
    void openRenameAlias();
    // The Change of the Rename windows. False when the new text cannot be stored: then
    // nothing has happened and the window stays open to correct it.
    bool renameName(const QString &newName);
    bool renameAlias(const QString &newAlias);

    // Queries and export.
    void openSearch();
    void openListInfo();
    void saveAsText();
    // Contacts out of and into the current list (vCard and CSV files).
    void exportAsVCard();
    void exportAsCsv();
    void importContactFile();

    // Appearance and information.
    void openEditColors();
    // An Edit Colors pick: the one colour of its group, on screen only.
    void pickColour(ColourGroup group, ColourValue value);
    void openHelp();
    void openAbout();
    void openNotes();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void setTabOrder();
    void showNewVersionNotice();
    // The seven field text boxes in the order showPerson fills them.
    std::array<QLineEdit *, 7> fieldBoxes() const;

    QWidget *m_client = nullptr;
    std::array<QLabel *, 10> m_fieldLabels{};
    ColourScheme m_shownScheme;

    QComboBox *m_cmbName = nullptr;
    QComboBox *m_cmbAlias = nullptr;
    QLineEdit *m_txtNickname = nullptr;
    QLineEdit *m_txtAge = nullptr;
    QLineEdit *m_txtHeight = nullptr;
    QLineEdit *m_txtPhone = nullptr;
    QLineEdit *m_txtEmail = nullptr;
    QLineEdit *m_txtLocation = nullptr;
    QLineEdit *m_txtDescription = nullptr;
    QLineEdit *m_txtList = nullptr;
    QListWidget *m_file1 = nullptr;
    QPushButton *m_cmdAddName = nullptr;
    QPushButton *m_cmdDeleteName = nullptr;
    QPushButton *m_cmdRenameName = nullptr;
    QPushButton *m_cmdAddAlias = nullptr;
    QPushButton *m_cmdDeleteAlias = nullptr;
    QPushButton *m_cmdRenameAlias = nullptr;
    QPushButton *m_cmdAddList = nullptr;
    QPushButton *m_cmdLoadList = nullptr;
    QLabel *m_picture1 = nullptr;

    // The other windows, each at most once; null until opened or after its close box.
    QPointer<QWidget> m_noteNewVersion;
    QPointer<QWidget> m_renameName;
    QPointer<QWidget> m_renameAlias;
    QPointer<QWidget> m_search;
    QPointer<QWidget> m_listInfo;
    QPointer<QWidget> m_editColors;
    QPointer<QWidget> m_help;
    QPointer<QWidget> m_about;
    QPointer<QWidget> m_notes;
};
