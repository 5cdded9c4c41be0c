// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>
#include <QWidget>

#include <initializer_list>

namespace {

// One control of a window: the label that names it (made its buddy, so that a screen reader
// says the label's text, and the label's mnemonic would move the focus), a spoken name where
// neither caption nor label serves, and what the control is for.
struct ControlText {
    const char *control;
    const char *labelledBy;
    const char *name;
    const char *description;
};

struct WindowText {
    const char *window;
    const char *description;
    std::initializer_list<ControlText> controls;
};

// clang-format off
const WindowText windows[] = {
    {"Main", "Lists of people and the aliases they go by: the person above, the lists below", {
        {"cmbName", "lblName", nullptr, "The person shown: pick a name of the loaded list, or type one"},
        {"cmdAddName", nullptr, "Add name", "Adds the name typed in Name to the list as a new person"},
        {"cmdDeleteName", nullptr, "Delete name", "Deletes the person named in Name from the list"},
        {"cmdRenameName", nullptr, "Rename name", "Opens a window to give the person named in Name a new name"},
        {"txtNickname", "lblNickname", nullptr, "The person's nickname"},
        {"cmdAddAlias", nullptr, "Add alias", "Adds the alias typed in Aliases to the person"},
        {"cmdDeleteAlias", nullptr, "Delete alias", "Deletes the alias shown in Aliases from the person"},
        {"cmdRenameAlias", nullptr, "Rename alias", "Opens a window to give the alias shown in Aliases a new text"},
        {"txtAge", "lblAge", nullptr, "The person's age"},
        {"txtHeight", "lblHeight", nullptr, "The person's height"},
        {"cmbAlias", "lblAlias", nullptr, "The person's aliases: pick one, or type one to add"},
        {"txtPhone", "lblPhone", nullptr, "The person's phone number"},
        {"txtEmail", "lblEmail", nullptr, "The person's e-mail address"},
        {"txtLocation", "lblLocation", nullptr, "Where the person lives or can be found"},
        {"txtDescription", "lblDescription", nullptr, "A description of the person"},
        {"Line1", nullptr, "Divider", "Separates the person above from the lists below"},
        {"txtList", "lblList", nullptr, "The list file to load, such as family.lst, or the name of a new list to add, such as family"},
        {"File1", nullptr, "List files", "The list files in this folder: picking one puts its name into List"},
        {"cmdAddList", nullptr, nullptr, "Creates a new, empty list named as typed in List"},
        {"cmdLoadList", nullptr, nullptr, "Shows the people of the list file named in List"},
        {"Picture1", nullptr, "Nomenkin logo", "The program's logo"},
        {"statusBar", nullptr, nullptr, "What the last command did, or why it failed"},
    }},
    {"frmNoteNewV", "Tells that an old list was upgraded", {
        {"Label1", nullptr, nullptr, "Notice"},
        {"Label2", nullptr, nullptr, "Notice, continued"},
        {"cmdOk", nullptr, nullptr, "Closes this notice"},
    }},
    {"frmRenameName", "Gives the person named in the main window a new name", {
        {"lblRename", nullptr, nullptr, "The question this window asks"},
        {"txtRename", "lblRename", nullptr, "The new name"},
        {"cmdChange", nullptr, nullptr, "Gives the person the new name"},
        {"cmdCancel", nullptr, nullptr, "Closes this window without renaming"},
    }},
    {"frmRenameAlias", "Gives the alias shown in the main window a new text", {
        {"lblRename", nullptr, nullptr, "The question this window asks"},
        {"txtRename", "lblRename", nullptr, "The new text of the alias"},
        {"cmdChange", nullptr, nullptr, "Gives the alias the new text"},
        {"cmdCancel", nullptr, nullptr, "Closes this window without renaming"},
    }},
    {"frmSearch", "Searches every registered list for a name or an alias", {
        {"Label3", nullptr, nullptr, "Heading"},
        {"txtSName", "Label1", nullptr, "The name to find"},
        {"txtSAlias", "Label2", nullptr, "The alias to find"},
        {"cmdSearch", nullptr, nullptr, "Searches every registered list and shows what it finds below"},
        {"Line1", nullptr, "Divider", "Separates the question from the results"},
        {"searchResults", nullptr, nullptr, "What the last search found: a line for each person or alias, with the list it is in"},
    }},
    {"frmImportColumns", "Which column of a table without a header of known names holds which field, before it is imported", {
        {"lblColumnsIntro", nullptr, nullptr, "Why the columns are asked for"},
        {"scrColumns", nullptr, "Columns", "Each column with its first values and what it holds"},
        {"chkFirstLine", nullptr, nullptr, "Whether the first line holds the columns' names rather than a person"},
        {"cmdImportColumns", nullptr, nullptr, "Imports the table with the columns as chosen"},
        {"cmdCancelColumns", nullptr, nullptr, "Closes this window and imports nothing"},
    }},
    {"frmImportReport", "What the last import did: the people added and every contact or text not taken as it stood", {
        {"txtReport", nullptr, "Import report", "The people added, to which slots, and every change or omission with its reason"},
        {"cmdOk", nullptr, nullptr, "Closes this window"},
    }},
    {"frmSync", "Pairs the current list with an address book on a server and syncs the two", {
        {"lblList", nullptr, nullptr, "The list this window syncs"},
        {"lblServer", nullptr, nullptr, "Heading of the server's address"},
        {"txtServer", "lblServer", nullptr, "The server's address, beginning with https:// (or http://)"},
        {"lblUser", nullptr, nullptr, "Heading of the user name"},
        {"txtUser", "lblUser", nullptr, "The user name of the account on the server"},
        {"lblPassword", nullptr, nullptr, "Heading of the password"},
        {"txtPassword", "lblPassword", nullptr, "The password of the account"},
        {"chkRemember", nullptr, nullptr, "Keeps the password in the desktop's secret store; unticked, the stored one is deleted"},
        {"lblWarning", nullptr, "Warning", "Said when the address begins with http://"},
        {"cmdFindBooks", nullptr, nullptr, "Asks the server for the account's address books"},
        {"lblBook", nullptr, nullptr, "Heading of the address book"},
        {"cmbBook", "lblBook", nullptr, "The address book to pair the list with"},
        {"lblCertificate", nullptr, "Certificate", "The fingerprint of a certificate this computer does not trust"},
        {"cmdTrust", nullptr, nullptr, "Trusts the certificate shown, for this pairing only"},
        {"cmdSyncNow", nullptr, nullptr, "Pairs the list with the book chosen and syncs them"},
        {"cmdStopSync", nullptr, nullptr, "Stops the sync at its next safe point"},
        {"cmdUnpair", nullptr, nullptr, "Forgets the pairing and its sync state; nothing changes in the list or on the server"},
        {"pbSync", nullptr, "Sync progress", "How far the sync has come"},
        {"lblState", nullptr, "Sync state", "What the sync is doing, or what it did"},
        {"lblLastSync", nullptr, "Last sync", "When the list was last synced, and how that ended"},
    }},
    {"frmSyncReport", "What the last sync did: every person received, sent, deleted or merged, and everything not taken", {
        {"txtReport", nullptr, "Sync report", "The people received, sent, deleted or merged, and every card or text not taken with its reason"},
        {"cmdOk", nullptr, nullptr, "Closes this window"},
    }},
    {"frmListInfo", "The figures of the current list", {
        {"Label4", nullptr, nullptr, "Heading of the version"},
        {"lblVersion", "Label4", nullptr, "The format version of the list file"},
        {"Label1", nullptr, nullptr, "Heading of the list file"},
        {"lblList", "Label1", nullptr, "The list file"},
        {"Label2", nullptr, "Number of people", "Heading of the number of people"},
        {"lblPeople", "Label2", nullptr, "The number of people in the list"},
        {"Label3", nullptr, "Number of aliases", "Heading of the number of aliases"},
        {"lblAlias", "Label3", nullptr, "The number of aliases in the list"},
        {"Command1", nullptr, nullptr, "Closes this window"},
    }},
    {"frmEditColors", "Colours for the main window: its background, the labels' background and the labels' text", {
        {"Label1", nullptr, nullptr, "The colours beside it set the main window's background"},
        {"Label2", nullptr, nullptr, "The colours beside it set the labels' background"},
        {"Label3", nullptr, nullptr, "The colours beside it set the labels' text"},
    }},
    {"frmHelp", "Short help on six topics", {
        {"Label1", nullptr, nullptr, "Heading"},
        {"cmdGeneral", nullptr, nullptr, "Shows the general help"},
        {"cmdLists", nullptr, nullptr, "Shows help on lists"},
        {"cmdNames", nullptr, "Names", "Shows help on names"},
        {"cmdAlias", nullptr, "Aliases", "Shows help on aliases"},
        {"cmdColors", nullptr, nullptr, "Shows help on colours"},
        {"cmdSearch", nullptr, nullptr, "Shows help on searching"},
        {"txtTopic", nullptr, nullptr, "The help on the topic last chosen"},
    }},
    {"frmAbout", "About this program", {
        {"Label1", nullptr, nullptr, "Product name"},
        {"Label2", nullptr, nullptr, "Version"},
        {"Label3", nullptr, nullptr, "Release date"},
        {"Label4", nullptr, nullptr, "Credits"},
        {"Picture1", nullptr, "Nomenkin logo", "The program's logo"},
    }},
    {"frmNotes", "What is new in this version", {
        {"Label1", nullptr, nullptr, "Heading"},
        {"Label2", nullptr, nullptr, "What is new"},
        {"Label3", nullptr, nullptr, "What is new"},
        {"Label4", nullptr, nullptr, "What is new"},
        {"Label5", nullptr, nullptr, "What is new"},
        {"Label8", nullptr, nullptr, "How to reach the maker"},
        {"Label9", nullptr, nullptr, "How to reach the maker, continued"},
    }},
};
// clang-format on

QString text(const char *s) {
    return QString::fromUtf8(s);
}

// Roles Qt does not give by itself. A plain line is a separator: it would be offered as a
// frame, the role of a window. A secondary window (a plain widget made a dialog-type window)
// is a dialog: it would be offered as a filler, which a screen reader does not announce as a
// window of its own.
QAccessibleInterface *roleInterface(const QString &, QObject *object) {
    if (auto *frame = qobject_cast<QFrame *>(object);
        frame && frame->metaObject() == &QFrame::staticMetaObject &&
        (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine))
        return new QAccessibleWidget(frame, QAccessible::Separator);
    if (auto *widget = qobject_cast<QWidget *>(object);
        widget && widget->metaObject()->superClass() == &QWidget::staticMetaObject &&
        widget->isWindow() && widget->windowType() == Qt::Dialog)
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    return nullptr;
}

} // namespace

void describeForAssistiveTechnology(QWidget *window) {
    static const bool rolesInstalled = [] {
        QAccessible::installFactory(roleInterface);
        return true;
    }();
    Q_UNUSED(rolesInstalled);

    const WindowText *described = nullptr;
    for (const WindowText &w : windows) {
        if (window->objectName() == QLatin1String(w.window))
            described = &w;
    }
    if (!described)
        return;
    if (window->accessibleDescription().isEmpty())
        window->setAccessibleDescription(text(described->description));
    for (const ControlText &c : described->controls) {
        auto *control = window->findChild<QWidget *>(QLatin1String(c.control));
        if (!control)
            continue;
        if (c.labelledBy) {
            auto *label = window->findChild<QLabel *>(QLatin1String(c.labelledBy));
            if (label && !label->buddy())
                label->setBuddy(control);
        }
        if (c.name && control->accessibleName().isEmpty())
            control->setAccessibleName(text(c.name));
        if (c.description && control->accessibleDescription().isEmpty())
            control->setAccessibleDescription(text(c.description));
    }

    // A label that names a field says so.
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy() && label->accessibleDescription().isEmpty())
            label->setAccessibleDescription(QStringLiteral("Label of the box beside it"));
    }
}
