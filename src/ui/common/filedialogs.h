// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// The desktop's file dialogs, behind a seam: the program asks QFileDialog, a test hands the
// path in (and sees what was proposed). An empty path means the user cancelled.
namespace filedialogs {

struct Request {
    QWidget *parent = nullptr;
    QString caption;
    QString proposedPath; // the file a save dialog proposes, or the folder an open dialog shows
    QString filter;       // "vCard files (*.vcf)"
};

using Asker = std::function<QString(const Request &)>;

// Asks for a file to write, or to read.
QString askSavePath(const Request &request);
QString askOpenPath(const Request &request);

// Replaces the dialogs (tests); an empty Asker puts QFileDialog back.
void setSaveAsker(Asker asker);
void setOpenAsker(Asker asker);

} // namespace filedialogs
