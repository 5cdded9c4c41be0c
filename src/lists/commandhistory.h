// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/listcommands.h"

#include <QList>
#include <QString>

#include <deque>

// The session's history of list changes, in time order and across lists, for Edit > Undo and
// Edit > Redo. A step holds the bytes before and after of every file its command changed;
// undoing writes the "before" bytes back, redoing the "after" ones, each only while the files
// still hold what this program left there. A step that cannot be applied keeps its place.
//
// Bounded: at most maxSteps steps and maxBytes bytes kept (a step's "before" shares its buffer
// with the previous step's "after" of the same file); the oldest steps go first.
class CommandHistory {
public:
    static constexpr int defaultMaxSteps = 1000;
    static constexpr qint64 defaultMaxBytes = qint64(256) * 1024 * 1024;

    struct Step {
        QString text; // what the command was, as the menu names it: "Delete Name “Ann”"
        QList<listcommands::FileChange> changes;
    };

    // Records a command that changed files; one that changed none is no step. Whatever could
    // be redone is dropped.
    void record(const QString &text, QList<listcommands::FileChange> changes);

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_steps.size(); }
    // The step an undo or a redo would apply; only while there is one.
    const Step &nextUndo() const { return m_steps[m_done - 1]; }
    const Step &nextRedo() const { return m_steps[m_done]; }

    // Applies the step. On success it moves over it and gives the report of the files written;
    // on failure nothing moves and the report says why. `context` is the commands' own.
    listcommands::Report undo(const listcommands::Context &context);
    listcommands::Report redo(const listcommands::Context &context);

    int size() const { return static_cast<int>(m_steps.size()); }
    // The bytes the history holds, each shared buffer once.
    qint64 keptBytes() const { return m_keptBytes; }

    void setLimits(int maxSteps, qint64 maxBytes);

private:
    void shareWithEarlier(QList<listcommands::FileChange> &changes) const;
    void recount();
    void trim();

    std::deque<Step> m_steps;
    std::size_t m_done = 0; // steps done: undo applies m_steps[m_done - 1]
    int m_maxSteps = defaultMaxSteps;
    qint64 m_maxBytes = defaultMaxBytes;
    qint64 m_keptBytes = 0;
};
