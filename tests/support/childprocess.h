// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>

// Runs one test function of this test program in a process of its own: for a test that must
// see the program die, or that needs a process nothing else ran in before.
namespace testchild {

// Whether this process is such a child, started by runCurrentTestInChild().
bool isChild();

struct Outcome {
    bool started = false;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    int exitCode = -1;
    QByteArray output; // standard output and error together
};

// Runs the current test function, with its current data row, once more in a new process of
// this program, in which isChild() is true, and waits for it to end. Core dumps and stack
// dumps of a child that dies are turned off.
Outcome runCurrentTestInChild();

} // namespace testchild
