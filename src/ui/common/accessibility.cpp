// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QWidget>

#include <initializer_list>

namespace {

// One control of a window: the label that names it (made its buddy, so that a screen reader
// says the label's text, and the label's mnemonic would move the focus), a spoken name where
// neither caption nor label serves, and what the control is for.
struct ControlText {
    // The control's object name, matched exactly. A control renamed in its window must be renamed
    // here too, for a row that finds no control is passed over without a message.
    const char *control;
    // The object name of a QLabel in the same window, or null where the control has no label to
    // name it.
    const char *labelledBy;
    // Null leaves the name to what Qt derives by itself, from the control's own text or from the
    // label that has it as buddy.
    const char *name;
    // Like the name, only marked for translation in the table; text() translates it when the
    // window is described.
    const char *description;
};

// The texts for one window. Control names need to be unique only within their window: Label1
// stands under several windows with a different description in each. Controls without a row keep
// what they have, as the colour buttons of frmEditColors do, which get their names and
// descriptions in the EditColorsWindow constructor.
struct WindowText {
    // The object name of the window, by which describeForAssistiveTechnology() picks the entry.
    // Each name may stand in the table once.
    const char *window;
    const char *description;
    // An initializer_list only refers to its elements and does not own them. Here the arrays
    // behind it live as long as the table, because the entries are initialised directly as
    // aggregates. If WindowText were given a constructor that takes the list, those arrays would
    // end with the initialisation and the pointers would dangle.
    std::initializer_list<ControlText> controls;
};

// clang-format off
const WindowText windows[] = {
    {"Main", QT_TRANSLATE_NOOP("Accessibility", "Lists of people and the aliases they go by: the person above, the lists below"), {
        {"cmbName", "lblName", nullptr, QT_TRANSLATE_NOOP("Accessibility", "The person shown: pick a name of the loaded list, or type one")},
        {"cmdAddName", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Add name"), QT_TRANSLATE_NOOP("Accessibility", "Adds the name typed in Name to the list as a new person")},
        {"cmdDeleteName", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Delete name"), QT_TRANSLATE_NOOP("Accessibility", "Deletes the person named in Name from the list")},
        {"cmdRenameName", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Rename name"), QT_TRANSLATE_NOOP("Accessibility", "Opens a window to give the person named in Name a new name")},
        {"txtNickname", "lblNickname", nullptr, QT_TRANSLATE_NOOP("Accessibility", "The person's nickname")},
        {"cmdAddAlias", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Add alias"), QT_TRANSLATE_NOOP("Accessibility", "Adds the alias typed in Aliases to the person")},
        {"cmdDeleteAlias", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Delete alias"), QT_TRANSLATE_NOOP("Accessibility", "Deletes the alias shown in Aliases from the person")},
        {"cmdRenameAlias", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Rename alias"), QT_TRANSLATE_NOOP("Accessibility", "Opens a window to give the alias shown in Aliases a new text")},
        {"txtAge", "lblAge", nullptr, QT_TRANSLATE_NOOP("Accessibility", "The person's age")},
        {"txtHeight", "lblHeight", nullptr, QT_TRANSLATE_NOOP("Accessibility", "The person's height")},
        {"cmbAlias", "lblAlias", nullptr, QT_TRANSLATE_NOOP("Accessibility", "The person's aliases: pick one, or type one to add")},
        {"txtPhone", "lblPhone", nullptr, QT_TRANSLATE_NOOP("Accessibility", "The person's phone number")},
        {"txtEmail", "lblEmail", nullptr, QT_TRANSLATE_NOOP("Accessibility", "The person's e-mail address")},
        {"txtLocation", "lblLocation", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Where the person lives or can be found")},
        {"txtDescription", "lblDescription", nullptr, QT_TRANSLATE_NOOP("Accessibility", "A description of the person")},
        {"Line1", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Divider"), QT_TRANSLATE_NOOP("Accessibility", "Separates the person above from the lists below")},
        {"txtList", "lblList", nullptr, QT_TRANSLATE_NOOP("Accessibility", "The list file to load, such as family.lst, or the name of a new list to add, such as family")},
        {"File1", nullptr, QT_TRANSLATE_NOOP("Accessibility", "List files"), QT_TRANSLATE_NOOP("Accessibility", "The list files in this folder: picking one puts its name into List")},
        {"cmdAddList", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Creates a new, empty list named as typed in List")},
        {"cmdLoadList", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Shows the people of the list file named in List")},
        {"Picture1", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Nomenkin logo"), QT_TRANSLATE_NOOP("Accessibility", "The program's logo")},
        {"statusBar", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "What the last command did, or why it failed")},
    }},
    {"frmNoteNewV", QT_TRANSLATE_NOOP("Accessibility", "Tells that an old list was upgraded"), {
        {"Label1", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Notice")},
        {"Label2", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Notice, continued")},
        {"cmdOk", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Closes this notice")},
    }},
    {"frmRenameName", QT_TRANSLATE_NOOP("Accessibility", "Gives the person named in the main window a new name"), {
        {"lblRename", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "The question this window asks")},
        {"txtRename", "lblRename", nullptr, QT_TRANSLATE_NOOP("Accessibility", "The new name")},
        {"cmdChange", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Gives the person the new name")},
        {"cmdCancel", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Closes this window without renaming")},
    }},
    {"frmRenameAlias", QT_TRANSLATE_NOOP("Accessibility", "Gives the alias shown in the main window a new text"), {
        {"lblRename", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "The question this window asks")},
        {"txtRename", "lblRename", nullptr, QT_TRANSLATE_NOOP("Accessibility", "The new text of the alias")},
        {"cmdChange", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Gives the alias the new text")},
        {"cmdCancel", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Closes this window without renaming")},
    }},
    {"frmSearch", QT_TRANSLATE_NOOP("Accessibility", "Searches every registered list for a name or an alias"), {
        {"Label3", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Heading")},
        {"txtSName", "Label1", nullptr, QT_TRANSLATE_NOOP("Accessibility", "The name to find")},
        {"txtSAlias", "Label2", nullptr, QT_TRANSLATE_NOOP("Accessibility", "The alias to find")},
        {"cmdSearch", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Searches every registered list and shows what it finds below")},
        {"Line1", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Divider"), QT_TRANSLATE_NOOP("Accessibility", "Separates the question from the results")},
        {"searchResults", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "What the last search found: a line for each person or alias, with the list it is in")},
    }},
    {"frmImportColumns", QT_TRANSLATE_NOOP("Accessibility", "Which column of a table without a header of known names holds which field, before it is imported"), {
        {"lblColumnsIntro", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Why the columns are asked for")},
        {"scrColumns", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Columns"), QT_TRANSLATE_NOOP("Accessibility", "Each column with its first values and what it holds")},
        {"chkFirstLine", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Whether the first line holds the columns' names rather than a person")},
        {"cmdImportColumns", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Imports the table with the columns as chosen")},
        {"cmdCancelColumns", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Closes this window and imports nothing")},
    }},
    {"frmImportReport", QT_TRANSLATE_NOOP("Accessibility", "What the last import did: the people added and every contact or text not taken as it stood"), {
        {"txtReport", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Import report"), QT_TRANSLATE_NOOP("Accessibility", "The people added, to which slots, and every change or omission with its reason")},
        {"cmdOk", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Closes this window")},
    }},
    {"frmListInfo", QT_TRANSLATE_NOOP("Accessibility", "The figures of the current list"), {
        {"Label4", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Heading of the version")},
        {"lblVersion", "Label4", nullptr, QT_TRANSLATE_NOOP("Accessibility", "The format version of the list file")},
        {"Label1", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Heading of the list file")},
        {"lblList", "Label1", nullptr, QT_TRANSLATE_NOOP("Accessibility", "The list file")},
        {"Label2", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Number of people"), QT_TRANSLATE_NOOP("Accessibility", "Heading of the number of people")},
        {"lblPeople", "Label2", nullptr, QT_TRANSLATE_NOOP("Accessibility", "The number of people in the list")},
        {"Label3", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Number of aliases"), QT_TRANSLATE_NOOP("Accessibility", "Heading of the number of aliases")},
        {"lblAlias", "Label3", nullptr, QT_TRANSLATE_NOOP("Accessibility", "The number of aliases in the list")},
        {"Command1", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Closes this window")},
    }},
    {"frmEditColors", QT_TRANSLATE_NOOP("Accessibility", "Colours for the main window: its background, the labels' background and the labels' text"), {
        {"Label1", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "The colours beside it set the main window's background")},
        {"Label2", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "The colours beside it set the labels' background")},
        {"Label3", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "The colours beside it set the labels' text")},
    }},
    {"frmHelp", QT_TRANSLATE_NOOP("Accessibility", "Short help on six topics"), {
        {"Label1", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Heading")},
        {"cmdGeneral", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Shows the general help")},
        {"cmdLists", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Shows help on lists")},
        {"cmdNames", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Names"), QT_TRANSLATE_NOOP("Accessibility", "Shows help on names")},
        {"cmdAlias", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Aliases"), QT_TRANSLATE_NOOP("Accessibility", "Shows help on aliases")},
        {"cmdColors", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Shows help on colours")},
        {"cmdSearch", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Shows help on searching")},
        {"txtTopic", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "The help on the topic last chosen")},
    }},
    {"frmAbout", QT_TRANSLATE_NOOP("Accessibility", "About this program"), {
        {"Label1", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Product name")},
        {"Label2", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Version")},
        {"Label3", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Release date")},
        {"Label4", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Credits")},
        {"Picture1", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Nomenkin logo"), QT_TRANSLATE_NOOP("Accessibility", "The program's logo")},
    }},
    {"frmNotes", QT_TRANSLATE_NOOP("Accessibility", "What is new in this version"), {
        {"Label1", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "Heading")},
        {"Label2", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "What is new")},
        {"Label3", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "What is new")},
        {"Label4", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "What is new")},
        {"Label5", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "What is new")},
        {"Label8", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "How to reach the maker")},
        {"Label9", nullptr, nullptr, QT_TRANSLATE_NOOP("Accessibility", "How to reach the maker, continued")},
    }},
};
// clang-format on

QString text(const char *s) {
    // Looks the string up in the context it was marked with in the table, in the language loaded
    // at the time of the call; without a translation the English source text comes back.
    return QCoreApplication::translate("Accessibility", s);
}

// Roles Qt does not give by itself. A plain line is a separator: it would be offered as a
// frame, the role of a window. A secondary window (a plain widget made a dialog-type window)
// is a dialog: it would be offered as a filler, which a screen reader does not announce as a
// window of its own.
QAccessibleInterface *roleInterface(const QString &, QObject *object) {
    // The cast alone would also accept classes derived from QFrame, such as QLabel, so the
    // meta-object is compared to let through a plain QFrame only. The shape then tells a line from
    // a frame that holds other controls. Qt's accessibility cache takes ownership of the interface
    // returned.
    if (auto *frame = qobject_cast<QFrame *>(object);
        frame && frame->metaObject() == &QFrame::staticMetaObject &&
        (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine))
        return new QAccessibleWidget(frame, QAccessible::Separator);
    // Accepts a class derived directly from QWidget, as EditColorsWindow is. That alone would also
    // take in ordinary child controls and menus, so the widget must be a window of its own and of
    // the type Dialog; a QMenu, for one, is a Popup. The role is fixed when the interface is made
    // and Qt keeps that interface, so the window flags must be set before assistive technology
    // first asks about the widget.
    if (auto *widget = qobject_cast<QWidget *>(object);
        widget && widget->metaObject()->superClass() == &QWidget::staticMetaObject &&
        widget->isWindow() && widget->windowType() == Qt::Dialog)
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    // Null means that this factory has no answer, and Qt goes on to the other factories, its own
    // among them, so every other widget keeps its usual role.
    return nullptr;
}

} // namespace

// Finds the window's entry by object name, then fills in buddies, names and descriptions from it.
// The window must not be null, and must already have its object name and its children, because
// only controls that exist at the time of the call are found. Texts already set are kept, so a
// window can set its own beforehand. For the same reason a second call fills only what is still
// empty and does not translate again after a change of language.
void describeForAssistiveTechnology(QWidget *window) {
    // The initialiser of a local static runs once, at the first call, so the factory is installed
    // a single time for the whole application. It stands before the search for an entry, so the
    // roles work even if the first window described has none. Qt asks the factory installed last
    // first, which puts roleInterface() ahead of Qt's own.
    static const bool rolesInstalled = [] {
        QAccessible::installFactory(roleInterface);
        return true;
    }();
    // The variable exists only for the effect of its initialiser; its value is never needed.
    Q_UNUSED(rolesInstalled);

    // Points into the constant table, so nothing has to be copied or freed.
    const WindowText *described = nullptr;
    for (const WindowText &w : windows) {
        // The comparison is exact, including case. The loop does not stop at a match, so with two
        // entries of the same name the later one would win.
        if (window->objectName() == QLatin1String(w.window))
            described = &w;
    }
    // A window without an entry is left as it is. Its labels do not get the general description at
    // the end either.
    if (!described)
        return;
    // The window's own description is what a screen reader can add when the window opens; one set
    // earlier stays.
    if (window->accessibleDescription().isEmpty())
        window->setAccessibleDescription(text(described->description));
    for (const ControlText &c : described->controls) {
        // Searches the children at every depth, so controls inside a frame or a scroll area are
        // found as well. It asks for a QWidget because the rows name controls of many kinds:
        // boxes, buttons, labels and lines.
        auto *control = window->findChild<QWidget *>(QLatin1String(c.control));
        // A window need not have every control listed for it; the other rows still apply.
        if (!control)
            continue;
        // The buddy gives the control its spoken name, which is why rows with a label mostly leave
        // the name null. In Main, lblName becomes the label of cmbName, and the box is read out
        // with that label's text.
        if (c.labelledBy) {
            auto *label = window->findChild<QLabel *>(QLatin1String(c.labelledBy));
            // A label has one buddy at most. One set by the window itself, or by an earlier row,
            // is not taken away from its control.
            if (label && !label->buddy())
                label->setBuddy(control);
        }
        // accessibleName() returns only a name set explicitly, not the one Qt derives from a
        // caption. A button with a caption therefore still counts as empty here and takes the name
        // in its row, as cmdNames in frmHelp takes "Names".
        if (c.name && control->accessibleName().isEmpty())
            control->setAccessibleName(text(c.name));
        // Added to the name, not in place of it: the name says which control it is, the
        // description what it does or holds.
        if (c.description && control->accessibleDescription().isEmpty())
            control->setAccessibleDescription(text(c.description));
    }

    // A label that names a field says so.
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // Has to come after the loop over the rows, which sets the buddies tested here and the
        // descriptions that take precedence. In frmRenameName, lblRename has a row of its own and
        // keeps "The question this window asks"; in Main, lblName has no row and gets this general
        // text. Labels given a buddy by the window itself are covered too, while a label without
        // one is skipped.
        if (label->buddy() && label->accessibleDescription().isEmpty())
            label->setAccessibleDescription(
                QCoreApplication::translate("Accessibility", "Label of the box beside it"));
    }
}
