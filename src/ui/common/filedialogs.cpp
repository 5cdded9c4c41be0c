// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/filedialogs.h"

#include <QFileDialog>

namespace filedialogs {

namespace {

// Returned by reference, so that setSaveAsker() changes the very object askSavePath() reads; it
// starts empty.
Asker &saveAsker() {
    static Asker asker;
    return asker;
}

Asker &openAsker() {
    static Asker asker;
    return asker;
}

} // namespace

QString askSavePath(const Request &request) {
    // An empty std::function tests false, and calling one would throw, so the test comes first.
    if (saveAsker())
        return saveAsker()(request);
    return QFileDialog::getSaveFileName(request.parent, request.caption, request.proposedPath,
                                        request.filter);
}

QString askOpenPath(const Request &request) {
    if (openAsker())
        return openAsker()(request);
    return QFileDialog::getOpenFileName(request.parent, request.caption, request.proposedPath,
                                        request.filter);
}

void setSaveAsker(Asker asker) {
    saveAsker() = std::move(asker);
}

// The two askers are kept apart: replacing this one leaves the save dialog as it was.
void setOpenAsker(Asker asker) {
    openAsker() = std::move(asker);
}

} // namespace filedialogs
