// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/mainwindow.h"

#include "lists/listcommands.h"
#include "lists/listfigures.h"
#include "storage/messagetext.h"
#include "ui/common/failuretext.h"
#include "ui/common/windowlook.h"
#include "ui/tools/listinfowindow.h"
#include "ui/tools/searchwindow.h"
#include <QCoreApplication>

void Main::openSearch() {
    clearReport();
    openWindow(m_search, [this] {
        auto *window = new SearchWindow(this);
        // Connected where the window is made, so each window has one connection however often the
        // command is chosen; a second one would run showFromSearch() twice for one choice.
        connect(window, &SearchWindow::personChosen, this, &Main::showFromSearch);
        return window;
    });
}

void Main::openListInfo() {
    clearReport();
    // Set by the factory through a reference. It stays empty when the figures were read, and also
    // when no window had to be made, so the message below comes only from a read that failed in
    // this call.
    QString failure;
    openWindow(m_listInfo, [this, &failure] {
        const Result<ListInfo> info = readListInfo(listPath());
        if (!info)
            failure = failureText(info.failure());
        // A failed read still makes the window, with nullopt in place of the figures.
        return new ListInfoWindow(listPath(), info ? std::optional<ListInfo>(*info) : std::nullopt,
                                  this);
    });
    if (!failure.isEmpty())
        tell(QCoreApplication::translate("Main", "List Info shows no figures: %1").arg(failure));
}

void Main::saveAsText() {
    clearReport();
    const QString path = listPath();
    const listcommands::ExportOutcome saved = listcommands::saveAsText(path);
    if (saved.report.stage == listcommands::Report::Stage::NotRead) {
        tell(QCoreApplication::translate("Main", "Nothing was saved as text: %1")
                 .arg(failureText(saved.report.failure)));
        return;
    }
    // The list was read but gave no text: the failure's own words are told, without the opening
    // used for a failed read or write.
    if (!saved.textMade) {
        tell(failureText(saved.report.failure));
        return;
    }
    // Tested last, since only here is there a text whose writing can have failed.
    if (!saved.report.written()) {
        tell(QCoreApplication::translate("Main", "Nothing was saved as text: %1")
                 .arg(failureText(saved.report.failure)));
        return;
    }
    tell(QCoreApplication::translate("Main", "Saved %1 as text in %2.")
             .arg(shownPath(path), shownPath(saved.target)));
}
