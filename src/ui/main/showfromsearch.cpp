// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a person from a line of the Search window: the steps a user takes on the main
// window, after a look at the list that shows whether they can succeed.

#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "storage/messagetext.h"
#include "ui/main/mainwindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>

void Main::showFromSearch(const QString &list, const QString &name) {
    clearReport();
    const QString path = listFileFor(list);
    const QString shown = shownPath(path);
    // Name lists only the people with a name: a nameless slot cannot be picked there.
    if (name.isEmpty()) {
        tell(QCoreApplication::translate(
                 "Main", "That alias belongs to a person without a name in %1, whom "
                         "Name cannot show; nothing was changed.")
                 .arg(shown));
        return;
    }
    // The list is read before anything on screen changes, so that a line that can no longer
    // be shown leaves the window as it was.
    const Result<DetectedList> read = readListFileDetectingForm(path);
    if (!read) {
        tell(QCoreApplication::translate("Main", "Cannot show %1: %2 Nothing was changed.")
                 .arg(quoted(name), read.error()));
        return;
    }
    bool there = false;
    for (int slot = 1; slot <= maxPeople && !there; ++slot)
        there = read->document.name(slot) == name;
    if (!there) {
        tell(QCoreApplication::translate(
                 "Main", "%1 no longer holds a person named %2; nothing was changed.")
                 .arg(shown, quoted(name)));
        return;
    }

    m_txtList->setText(path);
    // When Load List fails, or the list changed since and lost the name, Load List's message
    // says what is on show.
    const Loaded loaded = loadAndShow();
    const int index =
        loaded.shown ? m_cmbName->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    if (index < 0) {
        tell(loaded.message);
        return;
    }
    m_cmbName->setCurrentIndex(index);
    m_cmbName->setEditText(name);
    if (const Status picked = showChosenPerson(); !picked) {
        tell(picked.error());
        return;
    }
    tell(QCoreApplication::translate("Main", "Now showing %1 of %2, from Search.")
             .arg(quoted(name), shown));
    raise();
    activateWindow();
}
