// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interop/csv.h"
#include "lists/commandhistory.h"
#include "lists/listcommands.h"
#include "lists/personmerge.h"
#include "storage/listdocument.h"
#include "storage/result.h"
#include "ui/appearance/palette.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class SyncController;

// The main window: every command starts here, and its controls hold all the program's state
// between commands (the current list in txtList, the current person in cmbName, the fields,
// the aliases and the colours on show). Each command reads the list named by txtList, changes
// its own copy, writes it back and refreshes the controls; every failure is told in the
// status bar.
class Main : public QMainWindow {
    Q_OBJECT

public:
    // `commands` is what every list command is handed (where earlier versions are kept).
    explicit Main(const listcommands::Context &commands = {}, QWidget *parent = nullptr);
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
    // Shows a list as Load List does: its colours, the first slot up to the first person with a
    // name, the names in cmbName; with `keepName` among them, that person as picking the name
    // shows it. Gives the number of people, or why the colours cannot be shown.
    Result<int> showList(const ListDocument &document, const QString &keepName = QString());
    // cmbName lists the names of the occupied slots in slot order; its text is left empty.
    void refillNameList(const ListDocument &document);
    // cmbAlias lists the aliases of the slots matching the current name; its text is emptied.
    void refillAliasList(const ListDocument &document);

    // The path of the current list, exactly as txtList holds it.
    QString listPath() const;
    QString currentName() const;
    QString currentAlias() const;

    // Tells in the status bar what a command did or why it did not: one sentence, the same
    // way for both. clearReport() at a command's start.
    void tell(const QString &message);
    // What a list command did, with what it could not do besides (keep an earlier version).
    void tell(const QString &message, const listcommands::Report &report);
    void clearReport();
    // `message` with what a list command could not do besides, as tell() shows it.
    static QString withVersionProblem(const QString &message, const listcommands::Report &report);

    // What the list commands are handed; a test may give a window its own.
    const listcommands::Context &commandContext() const { return m_commands; }
    void setCommandContext(const listcommands::Context &commands);

    // Runs the syncs with address books; a test may point it at folders of its own.
    SyncController &syncController() { return *m_sync; }

    // The ten labels whose colours the colour scheme sets, in the order they are set.
    const std::array<QLabel *, 10> &fieldLabels() const { return m_fieldLabels; }

    // What becomes of a Rename window after its Change: a new text that cannot be stored keeps
    // it open to correct it, and nothing has happened; otherwise it closes, whatever the
    // command came to.
    enum class AfterChange { CloseWindow, KeepWindowOpen };

public Q_SLOTS:
    // File and list commands.
    void clearWindow();
    void quit();
    void selectFile();
    void loadList();
    // Puts `list` into List and loads it, as typing it there and pressing Load List does.
    void openList(const QString &list);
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
    // The Change of the Rename windows.
    AfterChange renameName(const QString &newName);
    AfterChange renameAlias(const QString &newAlias);

    // Edit > Undo and Edit > Redo.
    void undo();
    void redo();

    // Queries and export.
    void openSearch();
    // Shows a person of a search result as a user would: the list's file (the registry entry
    // and ".lst") in txtList, Load List, then the name picked in cmbName. The list is read
    // first; a list that cannot be read, or that no longer holds the person, is told in the
    // status bar and nothing changes.
    void showFromSearch(const QString &list, const QString &name);
    void openListInfo();
    // Tools > Earlier Versions…, and its Restore: the chosen version put back as the file, an
    // undoable step.
    void openEarlierVersions();
    void restoreVersion(const QString &filePath, const QString &versionId, const QDateTime &when);
    void saveAsText();
    // File > Print… and Export as PDF…: the list on paper, or as a PDF file.
    void print();
    void exportAsPdf();
    // Tools > Find Duplicates…, the merge window of a pair, and its Merge.
    void openDuplicates();
    void openMerge(const QString &path, int first, int second);
    void mergePeople(const QString &path, int first, int second, const PersonRecord &a,
                     const PersonRecord &b, const personmerge::Choices &choices);
    // Tools > Sync with Address Book… and Tools > Sync Now: the list named in List with its
    // paired book, in the background; not paired (or no password to be had), frmSync asks.
    void openSync();
    void syncNow();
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
    // Import of `source` into `list`, with the columns of a table chosen, or asking for them.
    void importFrom(const QString &list, const QString &source,
                    const std::optional<csv::TableColumns> &columns);
    void buildControls();
    void buildMenus();
    void setFocusOrder();
    // Records a list command's step in the history, updates the Undo and Redo items and has
    // the open windows show the files it changed as they now are.
    void recordStep(const listcommands::Report &report);
    bool commandStopped(const listcommands::Report &report, const QString &notDone);
    void updateUndoItems();
    // Load List's steps: the list read (and upgraded when old) and shown. Gives Load List's
    // message and whether the list is now on show.
    struct Loaded {
        bool shown = false;
        QString message;
    };
    Loaded loadAndShow();
    // Load List's steps once a file name that was not UTF-8 has been put right.
    Loaded loadRenamed(const QString &path);
    // Picking a name's steps: the person named in cmbName shown, or why not.
    Status showChosenPerson();
    // After an undo, a redo or a restore: the list on show again as it now is, when `changes`
    // (as the files now are) hold it; the file list again when a list file was among them.
    void showChangedList(const QList<listcommands::FileChange> &changes);
    // After any change of files (a command, an undo, a redo, a restore, a sync): the open
    // windows that show one of those files show it as it now is.
    void showChangesInWindows(const QList<listcommands::FileChange> &changes);
    // frmDuplicates, when open, with the pairs of the list at `path` as it now is.
    void refreshDuplicates(const QString &path);
    // frmMerge, when open, with its two people as its list now holds them.
    void refreshMerge();
    // After Load List showed the list at `path`: Find Duplicates shows its pairs; an open
    // merge of that list shows it as loaded, a merge of another list says it cannot go on.
    void showLoadInWindows(const QString &path, const ListDocument &document);
    void emptyFieldBoxes();
    // A sync ended: the status bar and the report tell what it did, the list on show again.
    void syncFinished(bool wrongPassword);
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
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    listcommands::Context m_commands;
    CommandHistory m_history;

    // The other windows, each at most once; null until opened or after its close box.
    QPointer<QWidget> m_noteNewVersion;
    QPointer<QWidget> m_renameName;
    QPointer<QWidget> m_renameAlias;
    QPointer<QWidget> m_search;
    QPointer<QWidget> m_listInfo;
    QPointer<QWidget> m_earlierVersions;
    QPointer<QWidget> m_editColors;
    QPointer<QWidget> m_help;
    QPointer<QWidget> m_about;
    QPointer<QWidget> m_notes;
    QPointer<QWidget> m_syncWindow;
    SyncController *m_sync = nullptr;
};
