// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/mainwindow.h"

#include "lists/personops.h"
#include "storage/listfile.h"
#include "storage/messagetext.h"
#include "ui/appearance/colourmapping.h"
#include "ui/common/accessibility.h"
#include "ui/common/editabledropdown.h"
#include "ui/common/statusbarmessages.h"
#include "ui/common/twips.h"
#include "ui/common/wholetextdelegate.h"
#include "ui/common/windowlook.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include <limits>

namespace {

// The box is a child of parent, which owns and deletes it, so the members that keep these pointers
// never free them. Position and size are given in twips and go through twips::place. The
// accessible name is set apart from the object name because a box shows no caption of its own to a
// screen reader.
QLineEdit *makeTextBox(QWidget *parent, const char *name, const QString &accessibleName, int left,
                       int top, int width, int height) {
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessibleName);
    // A list's texts may be of any length; by default a QLineEdit cuts them at 32767
    // characters, and File > Save would store the cut text.
    box->setMaxLength(std::numeric_limits<int>::max());
    twips::place(box, left, top, width, height);
    return box;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, int left,
                        int top, int width, int height) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    twips::place(button, left, top, width, height);
    return button;
}

// Callers get a plain QComboBox but rely on it being editable: buildControls and eventFilter use
// its lineEdit() without a check, and that is null for a drop-down that cannot be edited.
QComboBox *makeDropDown(QWidget *parent, const char *name, const QString &accessibleName, int left,
                        int top, int width, int height) {
    auto *box = new EditableDropDown(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessibleName);
    twips::place(box, left, top, width, height);
    return box;
}

} // namespace

// The order of the steps matters. The focus order, the colours and the file list all work on
// controls that buildControls creates, and the height reckoning below needs a filled menu bar and
// an existing status bar.
Main::Main(const listcommands::Context &commands, QWidget *parent)
    : QMainWindow(parent)
    , m_commands(commands) {
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Nomenkin"));
    setWindowIcon(programIcon());
    buildControls();
    buildMenus();
    setFocusOrder();
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->setSizeGripEnabled(true);

    applyColourScheme(defaultColourScheme);
    refillFileList();

    // The client area is placed on the screen; the menu bar lies above it.
    const QSize client = twips::size(6120, 4785);
    // The window has not been laid out yet, so the bars have no real heights; their size hints
    // stand in for them.
    const int menuHeight = menuBar()->sizeHint().height();
    const int statusHeight = statusBar()->sizeHint().height();
    const QPoint clientTopLeft = twips::point(3090, 3210);
    // The top edge moves up by the menu's height so that the client area, not the frame around it,
    // lands on clientTopLeft. With a menu 22 pixels high and a status bar of 20, the window starts
    // 22 pixels higher and is 42 pixels taller than the client area.
    setGeometry(QRect(clientTopLeft - QPoint(0, menuHeight),
                      QSize(client.width(), client.height() + menuHeight + statusHeight)));
    m_cmbName->setFocus();
    describeForAssistiveTechnology(this);
}

// The base class deletes the child widgets after Main's own part is gone. A selection change or
// key event sent during that time would reach a slot or filter that uses destroyed members, so
// filters and connections are cut here first. findChildren searches recursively, which it must, as
// the controls sit below m_client.
Main::~Main() {
    // The children outlive this destructor briefly: nothing they do then may reach Main.
    for (QObject *child : findChildren<QObject *>())
        child->removeEventFilter(this);
    for (QWidget *child : findChildren<QWidget *>())
        disconnect(child, nullptr, this, nullptr);
}

// Creates the controls as children of m_client at fixed places in a client area of 6120 by 4785
// twips, then ties labels to fields, installs the key filter and connects the signals. Those later
// steps use the member pointers, so each control must be created before them.
void Main::buildControls() {
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    // The controls do not move or shrink with the window, so a smaller client area would cut off
    // the right and bottom ones.
    m_client->setMinimumSize(twips::size(6120, 4785));
    // A child widget does not paint its own background by default; without this the colour that
    // setBackColour puts into the palette would not show.
    m_client->setAutoFillBackground(true);
    setCentralWidget(m_client);
    QWidget *c = m_client;

    QLabel *lblName =
        makeLabel(c, "lblName", QCoreApplication::translate("Main", "Name"), 120, 120, 855, 255);
    m_cmbName = makeDropDown(c, "cmbName", QCoreApplication::translate("Main", "Name"), 1080, 120,
                             2295, 315);
    m_cmdAddName = makeButton(c, "cmdAddName", QCoreApplication::translate("Main", "Add"), 3480,
                              120, 735, 255);
    m_cmdDeleteName = makeButton(c, "cmdDeleteName", QCoreApplication::translate("Main", "Delete"),
                                 4320, 120, 735, 255);
    m_cmdRenameName = makeButton(c, "cmdRenameName", QCoreApplication::translate("Main", "Rename"),
                                 5160, 120, 855, 255);

    QLabel *lblNickname = makeLabel(
        c, "lblNickname", QCoreApplication::translate("Main", "Nickname"), 120, 600, 855, 255);
    m_txtNickname = makeTextBox(c, "txtNickname", QCoreApplication::translate("Main", "Nickname"),
                                1080, 600, 2295, 285);
    // This label spans the row from 3480 to 6015, so the three alias buttons at 3960, 4560 and
    // 5160 lie inside its rectangle. They are raised further down so that the label neither covers
    // them nor takes their clicks.
    QLabel *lblAlias = makeLabel(c, "lblAlias", QCoreApplication::translate("Main", "Alias'"), 3480,
                                 600, 2535, 375);
    // The third argument tells this "Add" from the one beside the name, so that a translation can
    // use a different or shorter word on the narrower button.
    m_cmdAddAlias = makeButton(
        c, "cmdAddAlias", QCoreApplication::translate("Main", "Add", "alias"), 3960, 600, 495, 255);
    m_cmdDeleteAlias = makeButton(c, "cmdDeleteAlias", QCoreApplication::translate("Main", "Del"),
                                  4560, 600, 495, 255);
    m_cmdRenameAlias = makeButton(
        c, "cmdRenameAlias", QCoreApplication::translate("Main", "Rename"), 5160, 600, 855, 255);

    QLabel *lblAge =
        makeLabel(c, "lblAge", QCoreApplication::translate("Main", "Age"), 120, 960, 375, 255);
    lblAge->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_txtAge =
        makeTextBox(c, "txtAge", QCoreApplication::translate("Main", "Age"), 600, 960, 735, 285);
    m_txtHeight = makeTextBox(c, "txtHeight", QCoreApplication::translate("Main", "Height"), 1800,
                              960, 855, 285);
    QLabel *lblHeight = makeLabel(c, "lblHeight", QCoreApplication::translate("Main", "Height"),
                                  2760, 960, 615, 255);
    lblHeight->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_cmbAlias = makeDropDown(c, "cmbAlias", QCoreApplication::translate("Main", "Aliases"), 3480,
                              960, 2535, 315);

    QLabel *lblPhone = makeLabel(c, "lblPhone", QCoreApplication::translate("Main", "Phone #"), 120,
                                 1320, 855, 255);
    m_txtPhone = makeTextBox(c, "txtPhone", QCoreApplication::translate("Main", "Phone number"),
                             1080, 1320, 1335, 285);
    QLabel *lblEmail =
        makeLabel(c, "lblEmail", QCoreApplication::translate("Main", "Email"), 120, 1680, 855, 255);
    m_txtEmail = makeTextBox(c, "txtEmail", QCoreApplication::translate("Main", "Email"), 1080,
                             1680, 2775, 285);
    QLabel *lblLocation = makeLabel(
        c, "lblLocation", QCoreApplication::translate("Main", "Location"), 120, 2040, 855, 255);
    m_txtLocation = makeTextBox(c, "txtLocation", QCoreApplication::translate("Main", "Location"),
                                1080, 2040, 2775, 285);
    QLabel *lblDescription =
        makeLabel(c, "lblDescription", QCoreApplication::translate("Main", "Description"), 120,
                  2400, 855, 255);
    m_txtDescription =
        makeTextBox(c, "txtDescription", QCoreApplication::translate("Main", "Description"), 1080,
                    2400, 4935, 285);

    // The line parts the person's fields from the list controls: the Description box ends at 2400
    // + 285 = 2685, the line lies at 2760 and the List row starts at 3000.
    auto *line = new QFrame(c);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    // One pixel of line in the middle of a three-pixel frame: at a fractional scale the
    // client area can lie half a device pixel off, which would clip a one-pixel frame away.
    line->setGeometry(0, twips::toPixels(2760) - 1, twips::toPixels(6120), 3);

    QLabel *lblList =
        makeLabel(c, "lblList", QCoreApplication::translate("Main", "List"), 120, 3000, 735, 255);
    m_txtList = makeTextBox(c, "txtList", QCoreApplication::translate("Main", "List"), 960, 3000,
                            2655, 285);
    m_file1 = new QListWidget(c);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setAccessibleName(QCoreApplication::translate("Main", "List files"));
    // selectFile reads just the first selected entry, which is enough because no more than one can
    // be selected.
    m_file1->setSelectionMode(QAbstractItemView::SingleSelection);
    // A view does not take ownership of its delegate, so the list is also given as the delegate's
    // parent.
    m_file1->setItemDelegate(new WholeTextDelegate(m_file1));
    twips::place(m_file1, 3720, 3000, 2295, 1650);
    m_cmdAddList = makeButton(c, "cmdAddList", QCoreApplication::translate("Main", "Add List"), 120,
                              3360, 1695, 255);
    m_cmdLoadList = makeButton(c, "cmdLoadList", QCoreApplication::translate("Main", "Load List"),
                               1920, 3360, 1695, 255);
    m_picture1 = new QLabel(c);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setAccessibleName(QCoreApplication::translate("Main", "Nomenkin logo"));
    m_picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture1->setPixmap(programLogo());
    twips::place(m_picture1, 840, 3720, 1935, 975);

    // The alias buttons stand on their label.
    m_cmdAddAlias->raise();
    m_cmdDeleteAlias->raise();
    m_cmdRenameAlias->raise();

    // setLabelColour and setFontColour paint exactly these labels. A new caption that is left out
    // here keeps the palette's colours when a list brings its own.
    m_fieldLabels = {lblAlias, lblDescription, lblEmail, lblHeight, lblList,
                     lblName,  lblNickname,    lblPhone, lblAge,    lblLocation};
    // The buddy is the field that a label's mnemonic focuses and that assistive technology links
    // to the caption. The array size must equal the number of rows: a larger one would add null
    // pairs, which the loop below would dereference.
    const std::array<std::pair<QLabel *, QWidget *>, 9> buddies = {
        {{lblName, m_cmbName},
         {lblNickname, m_txtNickname},
         {lblAlias, m_cmbAlias},
         {lblAge, m_txtAge},
         {lblHeight, m_txtHeight},
         {lblPhone, m_txtPhone},
         {lblEmail, m_txtEmail},
         {lblLocation, m_txtLocation},
         {lblDescription, m_txtDescription}}};
    for (const auto &[label, field] : buddies)
        label->setBuddy(field);
    lblList->setBuddy(m_txtList);

    // Ctrl+C is File > Clear everywhere, the text boxes included; Enter in the name box is
    // typing, not picking.
    for (QLineEdit *box : fieldBoxes())
        box->installEventFilter(this);
    // The List box is not one of fieldBoxes(), which holds a person's fields, so it needs the
    // filter separately.
    m_txtList->installEventFilter(this);
    // A drop-down hands its keys to its edit field directly, past any filter on the field.
    for (QComboBox *box : {m_cmbName, m_cmbAlias}) {
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }

    // activated comes only from a choice by the user, not from index changes in code. That lets
    // showList and refillNameList refill the drop-down without setting off selectPerson.
    connect(m_cmbName, &QComboBox::activated, this, &Main::selectPerson);
    connect(m_cmdAddName, &QPushButton::clicked, this, &Main::addName);
    connect(m_cmdDeleteName, &QPushButton::clicked, this, &Main::deleteName);
    connect(m_cmdRenameName, &QPushButton::clicked, this, &Main::openRenameName);
    connect(m_cmdAddAlias, &QPushButton::clicked, this, &Main::addAlias);
    connect(m_cmdDeleteAlias, &QPushButton::clicked, this, &Main::deleteAlias);
    connect(m_cmdRenameAlias, &QPushButton::clicked, this, &Main::openRenameAlias);
    connect(m_cmdAddList, &QPushButton::clicked, this, &Main::addList);
    connect(m_cmdLoadList, &QPushButton::clicked, this, &Main::loadList);
    // Both signals are needed. A selection change covers the keyboard, while a click on the entry
    // already selected changes no selection yet should put its name back after List was edited. A
    // click on another entry sends both, and the same text is set twice.
    connect(m_file1, &QListWidget::itemSelectionChanged, this, &Main::selectFile);
    connect(m_file1, &QListWidget::itemClicked, this, &Main::selectFile);
}

void Main::buildMenus() {
    auto addMenu = [this](const char *name, const QString &title) {
        QMenu *menu = menuBar()->addMenu(title);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    // An empty QKeySequence gives the item no shortcut. The window context keeps the keys from
    // firing while another window of the program is active. The slot takes no argument, so the
    // checked flag of triggered is dropped.
    auto addItem = [this](QMenu *menu, const char *name, const QString &text,
                          const QKeySequence &keys, void (Main::*slot)()) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };

    QMenu *file = addMenu("A1", QCoreApplication::translate("Main", "&File"));
    // A text box normally claims Ctrl+C for copying before any menu shortcut is tried. This key
    // works with the focus in a box only because eventFilter turns that claim down.
    addItem(file, "A4", QCoreApplication::translate("Main", "&Clear"),
            QKeySequence(Qt::CTRL | Qt::Key_C), &Main::clearWindow);
    addItem(file, "A2", QCoreApplication::translate("Main", "&Save"),
            QKeySequence(Qt::CTRL | Qt::Key_S), &Main::save);
    addItem(file, "A5", QCoreApplication::translate("Main", "Save as &text"), QKeySequence(),
            &Main::saveAsText);
    addItem(file, "A9", QCoreApplication::translate("Main", "&Print\u2026"),
            QKeySequence(Qt::CTRL | Qt::Key_P), &Main::print);
    addItem(file, "A10", QCoreApplication::translate("Main", "Export as P&DF\u2026"),
            QKeySequence(), &Main::exportAsPdf);
    addItem(file, "A6", QCoreApplication::translate("Main", "&Export as vCard\u2026"),
            QKeySequence(), &Main::exportAsVCard);
    addItem(file, "A7", QCoreApplication::translate("Main", "Export as CS&V\u2026"), QKeySequence(),
            &Main::exportAsCsv);
    addItem(file, "A8", QCoreApplication::translate("Main", "&Import\u2026"), QKeySequence(),
            &Main::importContactFile);
    addItem(file, "A3", QCoreApplication::translate("Main", "&Quit"),
            QKeySequence(Qt::CTRL | Qt::Key_Q), &Main::quit);
    QMenu *edit = addMenu("B1", QCoreApplication::translate("Main", "&Edit"));
    // The keys are set one by one: the platform's Undo binding also holds Alt+Backspace, which
    // the text boxes need.
    m_undo = addItem(edit, "mnuUndo", QCoreApplication::translate("Main", "&Undo"),
                     QKeySequence(Qt::CTRL | Qt::Key_Z), &Main::undo);
    m_redo = addItem(edit, "mnuRedo", QCoreApplication::translate("Main", "&Redo"),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &Main::redo);
    // setShortcuts replaces the key that addItem has just set, so Ctrl+Shift+Z is listed again
    // beside Ctrl+Y. The first one is shown in the menu. eventFilter tests for the same two
    // combinations and has to change with them.
    m_redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addSeparator();
    addItem(edit, "B2", QCoreApplication::translate("Main", "&Colors"), QKeySequence(),
            &Main::openEditColors);
    // This runs only after m_undo and m_redo have been set above.
    updateUndoItems();
    QMenu *tools = addMenu("D1", QCoreApplication::translate("Main", "&Tools"));
    addItem(tools, "D2", QCoreApplication::translate("Main", "&Search"), QKeySequence(),
            &Main::openSearch);
    addItem(tools, "D4", QCoreApplication::translate("Main", "Find &Duplicates\u2026"),
            QKeySequence(), &Main::openDuplicates);
    addItem(tools, "D3", QCoreApplication::translate("Main", "&List Info"), QKeySequence(),
            &Main::openListInfo);
    addItem(tools, "mnuEarlierVersions",
            QCoreApplication::translate("Main", "&Earlier Versions\u2026"), QKeySequence(),
            &Main::openEarlierVersions);
    QMenu *help = addMenu("C1", QCoreApplication::translate("Main", "&Help"));
    addItem(help, "C2", QCoreApplication::translate("Main", "&Help"), QKeySequence(Qt::Key_F1),
            &Main::openHelp);
    addItem(help, "C4", QCoreApplication::translate("Main", "&Notes"), QKeySequence(),
            &Main::openNotes);
    addItem(help, "C3", QCoreApplication::translate("Main", "&About"), QKeySequence(),
            &Main::openAbout);
}

void Main::setFocusOrder() {
    // Focus order as numbered for the window; the logo takes no focus.
    const QWidget *order[] = {m_cmbName,       m_txtNickname,    m_txtAge,       m_txtHeight,
                              m_txtPhone,      m_txtEmail,       m_txtLocation,  m_txtDescription,
                              m_cmbAlias,      m_txtList,        m_file1,        m_cmdAddName,
                              m_cmdDeleteName, m_cmdDeleteAlias, m_cmdAddAlias,  m_cmdAddList,
                              m_cmdLoadList,   m_cmdRenameAlias, m_cmdRenameName};
    // Each call places one widget directly after the one before it, so the pairs must be linked
    // from front to back. The 19 widgets take 18 calls, the last linking m_cmdRenameAlias to
    // m_cmdRenameName.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget *>(order[i]), const_cast<QWidget *>(order[i + 1]));
}

// The seven text boxes that hold a person's fields, without the name and alias drop-downs and
// without List. emptyFieldBoxes and showPerson name the same boxes themselves, so a new field has
// to be added in all three places.
std::array<QLineEdit *, 7> Main::fieldBoxes() const {
    return {m_txtNickname, m_txtHeight,      m_txtAge,     m_txtPhone,
            m_txtEmail,    m_txtDescription, m_txtLocation};
}

// Before trying shortcuts, Qt sends the focused widget a ShortcutOverride. If the event is
// accepted, the key goes to the widget as typing; if it is ignored, the menu shortcut may fire.
// Returning true after ignore() keeps the box from seeing the event and accepting it after all.
bool Main::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The whole combination is compared, so Ctrl+Shift+C, for one, does not match and takes
        // the usual way.
        if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_C)) {
            // Left unaccepted, the override lets the window's Ctrl+C (File > Clear) fire.
            event->ignore();
            return true;
        }
        // Undo and redo keys go to a text box only while it has typing of its own to undo or
        // redo; otherwise Edit > Undo and Edit > Redo take them.
        const QKeyCombination keys = key->keyCombination();
        const bool undoKey = keys == QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
        const bool redoKey =
            keys == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
            keys == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
        if (undoKey || redoKey) {
            // The filter sits on the drop-down as well as on its edit field, so watched can be
            // either. For the drop-down, the undo history to ask about is that of its edit field.
            auto *box = qobject_cast<QLineEdit *>(watched);
            if (!box) {
                if (auto *combo = qobject_cast<QComboBox *>(watched))
                    box = combo->lineEdit();
            }
            // After typing in Nickname the box has something to undo and Ctrl+Z takes back the
            // typing. Once showPerson has filled the box, setText has wiped its history, so the
            // same key goes to Edit > Undo.
            const bool boxHasIt =
                box && (undoKey ? box->isUndoAvailable() : box->isRedoAvailable());
            if (!boxHasIt) {
                event->ignore();
                return true;
            }
        }
    }
    if (event->type() == QEvent::KeyPress &&
        (watched == m_cmbName || watched == m_cmbName->lineEdit())) {
        // Key_Return is the main key and Key_Enter the one on the number pad; both have to be
        // caught.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true; // Enter would "pick" a typed name that equals an entry
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Colours ---

Status Main::setBackColour(double number) {
    // The number is tested before anything is painted, so an unusable one leaves both the palette
    // and m_shownScheme as they were. The two setters below do the same.
    const std::optional<QColor> colour = colourFromNumber(number);
    if (!colour)
        return Failure{QCoreApplication::translate("Main", "The background colour %1.")
                           .arg(describeUnusableColour(number))};
    // Only the Window role is changed on a copy of the present palette, which keeps the other
    // roles. Labels that setLabelColour has painted hold a Window colour of their own and do not
    // take on this one.
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, *colour);
    m_client->setPalette(palette);
    m_shownScheme.backColor = toColourValue(number).value(); // usable: a whole 32-bit number
    return Status::success();
}

Status Main::setLabelColour(double number) {
    const std::optional<QColor> colour = colourFromNumber(number);
    if (!colour)
        return Failure{QCoreApplication::translate("Main", "The label colour %1.")
                           .arg(describeUnusableColour(number))};
    for (QLabel *label : m_fieldLabels) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, *colour);
        label->setPalette(palette);
        // A label is transparent by default, so its Window colour shows only once it fills its own
        // background.
        label->setAutoFillBackground(true);
    }
    m_shownScheme.labelColor = toColourValue(number).value(); // usable: a whole 32-bit number
    return Status::success();
}

Status Main::setFontColour(double number) {
    const std::optional<QColor> colour = colourFromNumber(number);
    if (!colour)
        return Failure{QCoreApplication::translate("Main", "The label text colour %1.")
                           .arg(describeUnusableColour(number))};
    for (QLabel *label : m_fieldLabels) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *colour);
        label->setPalette(palette);
    }
    m_shownScheme.fontColor = toColourValue(number).value(); // usable: a whole 32-bit number
    return Status::success();
}

// Stops at the first colour that cannot be used and returns its message. Colours set before that
// stay: with a usable background and an unusable label colour, the background is the new one while
// labels and text keep theirs.
Status Main::applyColourScheme(const ListHeader &header) {
    if (Status s = setBackColour(header.backColor); !s)
        return s;
    if (Status s = setLabelColour(header.labelColor); !s)
        return s;
    return setFontColour(header.fontColor);
}

// The scheme is put into a temporary header so that built-in colours take the same path, and
// update m_shownScheme the same way, as those of a loaded list.
void Main::applyColourScheme(const ColourScheme &scheme) {
    ListHeader header;
    header.setScheme(scheme);
    // Colour values of a scheme always map: explicit ones directly, the defaults to the palette.
    const Status applied = applyColourScheme(header);
    // Q_ASSERT and its condition vanish from release builds, which is why the call that does the
    // work stands outside it.
    Q_ASSERT(applied.ok());
}

// --- Shared operations on the window ---

void Main::resetMainWindow() {
    // The List box and the file list are left alone, so the same list can be loaded again straight
    // after.
    applyColourScheme(defaultColourScheme);
    m_cmbAlias->clear();
    // Text typed into the drop-down is not one of its items, so removing the items need not remove
    // it; it is emptied in a step of its own. The same goes for the name below.
    m_cmbAlias->setEditText(QString());
    m_cmbName->clear();
    m_cmbName->setEditText(QString());
    emptyFieldBoxes();
}

// setText, not clear(): a box's own undo must not bring back what a command emptied.
void Main::emptyFieldBoxes() {
    for (QLineEdit *box : {m_txtDescription, m_txtEmail, m_txtHeight, m_txtNickname, m_txtPhone,
                           m_txtAge, m_txtLocation})
        box->setText(QString());
}

// The text boxes are overwritten, even by empty values, but aliases are added to those already in
// cmbAlias. A caller that wants this person's aliases alone clears the drop-down first; showList
// calls this for several slots in a row to gather theirs.
void Main::showPerson(const PersonRecord &person, bool setName) {
    if (setName)
        m_cmbName->setEditText(person.name);
    m_txtNickname->setText(person.nickname);
    m_txtHeight->setText(person.height);
    m_txtAge->setText(person.age);
    m_txtPhone->setText(person.phone);
    m_txtEmail->setText(person.email);
    m_txtDescription->setText(person.description);
    m_txtLocation->setText(person.location);
    // Appending to an editable drop-down must not change its edit text.
    const QString aliasText = m_cmbAlias->currentText();
    for (const QString &alias : person.aliases) {
        if (!alias.isEmpty())
            m_cmbAlias->addItem(alias);
    }
    // The first item added to an empty drop-down becomes current and replaces the edit text: with
    // nothing typed and the aliases "Bo" and "Al", the field would show "Bo". Setting the index to
    // -1 empties the field, so the old text must be put back after it.
    if (m_cmbAlias->currentText() != aliasText) {
        m_cmbAlias->setCurrentIndex(-1);
        m_cmbAlias->setEditText(aliasText);
    }
}

void Main::refillNameList(const ListDocument &document) {
    const QStringList names = personops::namesOf(document);
    m_cmbName->clear();
    m_cmbName->addItems(names);
    // addItems on an emptied drop-down selects its first entry. Without this step and the next,
    // the first name would stand in the box as if it had been picked.
    m_cmbName->setCurrentIndex(-1);
    m_cmbName->setEditText(QString());
}

// The aliases are those of the name now in cmbName, so that name must still be there. After
// refillNameList, which empties the name box, the lookup would be made with an empty name.
void Main::refillAliasList(const ListDocument &document) {
    const QStringList aliases = personops::aliasesOf(document, currentName());
    m_cmbAlias->clear();
    m_cmbAlias->addItems(aliases);
    m_cmbAlias->setCurrentIndex(-1);
    m_cmbAlias->setEditText(QString());
}

// The text exactly as typed: not trimmed, not made absolute and perhaps empty. Callers test for
// that themselves, as loadAndShow and addList do.
QString Main::listPath() const {
    return m_txtList->text();
}
// For an editable drop-down this is the text in the edit field, whether or not it is an entry, so
// a newly typed name is returned too.
QString Main::currentName() const {
    return m_cmbName->currentText();
}
QString Main::currentAlias() const {
    return m_cmbAlias->currentText();
}

void Main::tell(const QString &message) {
    showStatusMessage(statusBar(), message);
}

void Main::tell(const QString &message, const listcommands::Report &report) {
    tell(withVersionProblem(message, report));
}

// Kept apart from tell so that loadRenamed, which returns its message instead of showing it, can
// add the problem as well. Without a problem the message is unchanged; otherwise the problem
// follows after one space.
QString Main::withVersionProblem(const QString &message, const listcommands::Report &report) {
    return report.versionProblem.isEmpty() ? message
                                           : message + QLatin1Char(' ') + report.versionProblem;
}

void Main::clearReport() {
    clearStatusMessage(statusBar());
}

// --- Commands of the window itself ---

void Main::clearWindow() {
    clearReport();
    resetMainWindow();
}

// Each window gets a close event, which it can refuse; ending the event loop directly would not
// ask them. By default Qt ends the program once the last window has closed.
void Main::quit() {
    QApplication::closeAllWindows();
}

// Returns the number of named people, which loadRenamed reports. The colours come first because
// they are the only step that can fail: on failure the names, aliases and fields of the earlier
// list are still on show.
Result<int> Main::showList(const ListDocument &document, const QString &keepName) {
    if (const Status applied = applyColourScheme(document.header); !applied)
        return Failure{QCoreApplication::translate("Main", "Cannot show the colours of %1: %2")
                           .arg(shownPath(listPath()), applied.error())};

    // showPerson only adds aliases, so those of the list shown before have to go first.
    m_cmbAlias->clear();
    m_cmbAlias->setEditText(QString());
    // Every slot up to the first one with a name is shown in turn: its fields pass through the
    // text boxes and its aliases stay in cmbAlias.
    QStringList names;
    QString shownName;
    // Slots count from 1. If slots 1 and 2 have no name and slot 3 is "Ann", all three go through
    // showPerson: the boxes end with Ann's fields, cmbAlias holds the aliases of all three, and
    // from slot 4 on only names are read. If no slot has a name, every slot is shown and the name
    // box stays empty.
    bool personShown = false;
    // Only the slots shown are decoded whole; of the others the name is enough.
    for (int slot = 1; slot <= maxPeople; ++slot) {
        QString name = document.name(slot);
        if (!personShown) {
            showPerson(document.person(slot), false);
            shownName = name;
            personShown = !name.isEmpty();
        }
        // Nameless slots are skipped, so a row in cmbName is not a slot number: names in slots 3
        // and 5 become rows 0 and 1. The name is moved away here, so shownName has to be copied
        // before this.
        if (!name.isEmpty())
            names << std::move(name);
    }
    // The edit text is set last, since both adding items and setting the index to -1 change it.
    m_cmbName->clear();
    m_cmbName->addItems(names);
    m_cmbName->setCurrentIndex(-1);
    m_cmbName->setEditText(shownName);
    // A person asked to stay on show (after an undo) is shown as picking the name shows it.
    if (!keepName.isEmpty() && names.contains(keepName)) {
        // The loop above has left the first person's aliases in the drop-down, so it is emptied
        // again. If several slots match the name, the fields of the last one remain and the
        // aliases of all are listed. A name no longer in the list skips this block, and the first
        // person stays on show.
        m_cmbName->setEditText(keepName);
        m_cmbAlias->clear();
        m_cmbAlias->setEditText(QString());
        for (int slot : personops::matchingSlots(document, keepName))
            showPerson(document.person(slot), false);
    }
    return static_cast<int>(names.size());
}
