// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Standard output and standard error of a command-line run: everything written as UTF-8
// bytes, straight to the file descriptor (no C stream, no locale), so that what scripts read
// is the same under every language.
//
// A reader that goes away (`nomenkin query x | head -1`) ends the output quietly: SIGPIPE is
// ignored, the first failed write stops all later output, and a closed pipe is not reported.
// Any other write failure of standard output (a full disk) is told once on standard error.
namespace cli {

// Ignores SIGPIPE for the rest of the process, so that a closed pipe is a failed write.
void ignoreBrokenPipes();

// Writes results to standard output. Gives false once a write has failed.
bool writeOut(const QByteArray &bytes);
bool writeOut(const QString &text);
// Writes the pieces one after the other, as if they were one.
bool writeOut(const QList<QByteArray> &pieces);

// Reads standard input to its end, or until `most` bytes, into `bytes`; gives the errno of the
// read that failed, or 0.
int readInput(QByteArray &bytes, qint64 most);

// Writes a message line to standard error: "nomenkin: " + text + "\n".
void tellError(const QString &text);
// Writes text to standard error as it is.
void writeError(const QString &text);

// Whether standard output lost a write other than to a closed pipe: the run then fails.
bool outputFailed();

} // namespace cli
