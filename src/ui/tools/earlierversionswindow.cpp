// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/earlierversionswindow.h"

#include "language/language.h"
#include "storage/countedtext.h"
#include "storage/messagetext.h"
#include "ui/common/commandwords.h"
#include "ui/common/wholetextdelegate.h"
#include "ui/common/windowlook.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Lists the kept earlier versions of the current list and of a registry file, and asks for the
// chosen one to be put back. showVersions rebuilds the tree with one heading row per file and its
// versions beneath, each carrying its id, path and time as item data. restoreChosen reads these
// from the selected row and emits restoreRequested; the window itself changes no file. The
// constructor calls showVersions once the widgets exist, and later calls with fresh data keep the
// selection if that version is still there.
constexpr int idRole = Qt::UserRole;
constexpr int pathRole = Qt::UserRole + 1;
constexpr int whenRole = Qt::UserRole + 2;

QString fileNameOf(const QString &path) {
    // QFileInfo gives an empty name for a path that ends in a slash, such as "/lists/"; the path
    // itself is shown then. An empty path stays empty.
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

QString peopleText(int count, bool registry) {
    // A negative count shows as "?", while 0 goes through the counted sentence like other numbers.
    if (count < 0)
        return QStringLiteral("?");
    // The count in the digits of the language shown, as List Info gives its figures.
    return withFigures(registry ? countedText("EarlierVersionsWindow", "%n lists", nullptr, count)
                                : countedText("EarlierVersionsWindow", "%n people", nullptr, count),
                       count, language::figureLocale());
}

} // namespace

EarlierVersionsWindow::EarlierVersionsWindow(const listcommands::KeptVersions &kept,
                                             QWidget *parent)
    : QWidget(parent)
    , m_kept(kept) {
    const QString &listPath = m_kept.listPath;
    setupSecondaryWindow(this,
                         {"frmEarlierVersions",
                          QCoreApplication::translate("EarlierVersionsWindow", "Earlier Versions"),
                          3855, 3090, 7200, 4500, true});
    setAccessibleDescription(QCoreApplication::translate(
        "EarlierVersionsWindow",
        "The earlier versions kept of the current list and of its folder's "
        "Lists.dat, to put one back"));

    m_lblHeading = new QLabel(this);
    m_lblHeading->setObjectName(QStringLiteral("lblHeading"));
    m_lblHeading->setTextFormat(Qt::PlainText);
    const QString listName = fileNameOf(listPath);
    m_heading = listPath.isEmpty()
                    ? QCoreApplication::translate("EarlierVersionsWindow", "Earlier versions")
                    : QCoreApplication::translate("EarlierVersionsWindow", "Earlier versions of %1")
                          .arg(listName);
    // A long name does not widen the window: the heading is shortened to its width on screen
    // (see resizeEvent), whole in its tooltip and for a screen reader.
    m_lblHeading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_lblHeading->setText(m_heading);
    // The whole heading and the list's path, also when the heading is shortened on screen.
    m_lblHeading->setToolTip(m_heading + QLatin1Char('\n') + shownPath(listPath));
    m_lblHeading->setAccessibleName(m_heading);
    m_lblHeading->setAccessibleDescription(m_lblHeading->toolTip());

    m_lblState = new QLabel(this);
    m_lblState->setObjectName(QStringLiteral("lblState"));
    m_lblState->setTextFormat(Qt::PlainText);
    m_lblState->setWordWrap(true);
    m_lblState->setAccessibleDescription(
        QCoreApplication::translate("EarlierVersionsWindow", "What this window shows"));
    // Room for accented capitals and descenders of the list names the sentences hold.
    for (QLabel *label : {m_lblHeading, m_lblState}) {
        label->setMinimumHeight(WholeTextDelegate::rowHeight(label->font()));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    m_versions = new QTreeWidget(this);
    // A view does not take ownership of its delegate, so the tree is made the parent and deletes
    // it.
    m_versions->setItemDelegate(new WholeTextDelegate(m_versions));
    m_versions->setObjectName(QStringLiteral("tvVersions"));
    m_versions->setAccessibleName(
        QCoreApplication::translate("EarlierVersionsWindow", "Earlier versions"));
    m_versions->setAccessibleDescription(QCoreApplication::translate(
        "EarlierVersionsWindow",
        "The versions kept, newest first: when each was replaced, by which "
        "command, and how many people it had"));
    m_versions->setColumnCount(3);
    m_versions->setHeaderLabels(
        {QCoreApplication::translate("EarlierVersionsWindow", "When"),
         QCoreApplication::translate("EarlierVersionsWindow", "Replaced by"),
         QCoreApplication::translate("EarlierVersionsWindow", "People")});
    m_versions->setRootIsDecorated(false);
    // Stops only the user from folding a section; the setExpanded call in showVersions still
    // works.
    m_versions->setItemsExpandable(false);
    m_versions->setSelectionMode(QAbstractItemView::SingleSelection);
    m_versions->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_versions->setAllColumnsShowFocus(true);
    // The view applies one row's height to the rest, so a row with larger text or a second line
    // would be cut off.
    m_versions->setUniformRowHeights(true);
    m_versions->header()->setStretchLastSection(false);
    m_versions->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The middle column takes the spare width. Stretching of the last section is off, so that the
    // narrow count column keeps to its contents.
    m_versions->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_versions->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_lblState->setBuddy(m_versions);

    // Not default buttons: Enter in the list restores nothing by itself.
    m_cmdRestore =
        new QPushButton(QCoreApplication::translate("EarlierVersionsWindow", "Restore"), this);
    m_cmdRestore->setObjectName(QStringLiteral("cmdRestore"));
    m_cmdRestore->setAutoDefault(false);
    m_cmdRestore->setDefault(false);
    m_cmdRestore->setAccessibleName(
        QCoreApplication::translate("EarlierVersionsWindow", "Restore"));
    m_cmdRestore->setAccessibleDescription(QCoreApplication::translate(
        "EarlierVersionsWindow",
        "Puts the chosen version back in place of the file, as a step that can "
        "be undone"));
    m_cmdClose =
        new QPushButton(QCoreApplication::translate("EarlierVersionsWindow", "Close"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    m_cmdClose->setAutoDefault(false);
    m_cmdClose->setDefault(false);
    m_cmdClose->setAccessibleName(QCoreApplication::translate("EarlierVersionsWindow", "Close"));
    m_cmdClose->setAccessibleDescription(
        QCoreApplication::translate("EarlierVersionsWindow", "Closes this window"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdRestore);
    buttons->addWidget(m_cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lblHeading);
    layout->addWidget(m_lblState);
    layout->addWidget(m_versions, 1);
    // Room below the sentences when there is no list to show; none while there is.
    layout->addStretch(0);
    layout->addLayout(buttons);
    // Kept because showVersions changes the stretch of the spacer that follows the tree.
    m_layout = layout;

    QWidget::setTabOrder(m_versions, m_cmdRestore);
    QWidget::setTabOrder(m_cmdRestore, m_cmdClose);
    m_versions->setFocus();

    connect(m_versions, &QTreeWidget::itemSelectionChanged, this,
            &EarlierVersionsWindow::updateRestore);
    connect(m_cmdRestore, &QPushButton::clicked, this, &EarlierVersionsWindow::restoreChosen);
    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::hide);

    showVersions(m_kept);
}

void EarlierVersionsWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Shortened anew from m_heading each time and not from the label's present text, so a wider
    // window brings the missing part back. Eliding in the middle keeps both the first words and
    // the end of the file name, with its extension.
    const int room = m_lblHeading->contentsRect().width();
    m_lblHeading->setText(m_lblHeading->fontMetrics().elidedText(m_heading, Qt::ElideMiddle, room));
}

void EarlierVersionsWindow::showVersions(const listcommands::KeptVersions &kept) {
    // When called from the constructor this assigns m_kept to itself; later calls replace it. The
    // code below reads m_kept only.
    m_kept = kept;
    QString chosenPath;
    QString chosenId;
    // The choice is remembered as path and id, not as an item pointer, because clear deletes the
    // items.
    if (const QList<QTreeWidgetItem *> chosen = m_versions->selectedItems(); !chosen.isEmpty()) {
        chosenPath = chosen.first()->data(0, pathRole).toString();
        chosenId = chosen.first()->data(0, idRole).toString();
    }
    m_versions->clear();

    QTreeWidgetItem *toChoose = nullptr;
    // Returns whether a section was added; a file without versions gets no heading. The registry
    // flag only selects the wording of the count, lists instead of people.
    auto addSection = [&](const QString &path, const QList<EarlierVersion> &versions,
                          bool registry) {
        if (versions.isEmpty())
            return false;
        auto *section = new QTreeWidgetItem(m_versions, {fileNameOf(path)});
        // Enabled but not selectable: a heading carries no id, so there would be nothing to
        // restore from it.
        section->setFlags(Qt::ItemIsEnabled);
        // Works because the item was created inside the tree. Qt needs an item to belong to a tree
        // widget before its first column can span the row.
        section->setFirstColumnSpanned(true);
        QFont bold = section->font(0);
        bold.setBold(true);
        section->setFont(0, bold);
        section->setToolTip(0, shownPath(path));
        for (const EarlierVersion &v : versions) {
            auto *item = new QTreeWidgetItem(
                section,
                {v.when.toLocalTime().toString(QCoreApplication::translate(
                     "EarlierVersionsWindow", "yyyy-MM-dd HH:mm:ss", "date and time format")),
                 shownCommand(v.command), peopleText(v.people, registry)});
            item->setData(0, idRole, v.id);
            item->setData(0, pathRole, path);
            // The time itself is stored beside the shown text, which is local and cut to whole
            // seconds, so restoreChosen need not parse it back.
            item->setData(0, whenRole, v.when);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The path is compared as well as the id, so an equal id under the other file is not
            // mistaken for the earlier choice.
            if (path == chosenPath && v.id == chosenId)
                toChoose = item;
        }
        section->setExpanded(true);
        return true;
    };
    // Without a list path the && skips addSection and no section for the list is made. This call
    // comes before the registry's, which puts the list's section on top.
    const bool listHas =
        !m_kept.listPath.isEmpty() && addSection(m_kept.listPath, m_kept.list, false);
    const bool registryHas = addSection(m_kept.registryPath, m_kept.registry, true);

    // The sentence speaks of the list alone. With no list loaded, the registry's versions can
    // still stand below it.
    if (m_kept.listPath.isEmpty())
        m_lblState->setText(
            QCoreApplication::translate("EarlierVersionsWindow", "No list is loaded."));
    else if (!listHas)
        m_lblState->setText(QCoreApplication::translate("EarlierVersionsWindow",
                                                        "No earlier version of %1 has been kept.")
                                .arg(fileNameOf(m_kept.listPath)));
    else
        m_lblState->setText(QCoreApplication::translate(
            "EarlierVersionsWindow", "Choose a version and press Restore to put it back."));
    // An accessible name takes the place of the label's text for a screen reader, so it has to be
    // set again with each new sentence.
    m_lblState->setAccessibleName(m_lblState->text());
    m_versions->setVisible(listHas || registryHas);
    // The heading, state line, tree and spacer are layout items 0 to 3, so the index after the
    // tree is the spacer's: it gets stretch 0 while the tree shows and 1 when it does not.
    // isVisibleTo is asked because isVisible would be false for as long as the window itself is
    // hidden, as it is in the constructor.
    m_layout->setStretch(m_layout->indexOf(m_versions) + 1, m_versions->isVisibleTo(this) ? 0 : 1);
    // Null when nothing was chosen before or the chosen version is no longer kept; the tree then
    // has no selection.
    if (toChoose)
        toChoose->setSelected(true);
    updateRestore();
}

// Restore stays enabled, so that the keyboard reaches it like every button; pressed with no
// version chosen, it says what to do instead.
void EarlierVersionsWindow::updateRestore() {
    m_cmdRestore->setEnabled(true);
}

void EarlierVersionsWindow::restoreChosen() {
    const QList<QTreeWidgetItem *> chosen = m_versions->selectedItems();
    const QString id = chosen.isEmpty() ? QString() : chosen.first()->data(0, idRole).toString();
    // With no row selected the id is empty. The sentence depends on whether the tree is shown,
    // since without it there is nothing the user could choose.
    if (id.isEmpty()) {
        m_lblState->setText(
            m_versions->isVisibleTo(this)
                ? QCoreApplication::translate("EarlierVersionsWindow",
                                              "Choose a version first, then press Restore.")
                : QCoreApplication::translate("EarlierVersionsWindow",
                                              "There is no earlier version to restore."));
        m_lblState->setAccessibleName(m_lblState->text());
        return;
    }
    // The path tells the receiver which of the two files is meant. The tree is not refreshed here;
    // it keeps its rows until showVersions is called again.
    Q_EMIT restoreRequested(chosen.first()->data(0, pathRole).toString(), id,
                            chosen.first()->data(0, whenRole).toDateTime());
}
