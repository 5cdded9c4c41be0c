// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/commandhistory.h"

#include <unordered_set>

// Keeps a linear history of file changes for undo and redo, with m_done as the border: steps
// before it are done, those from it on can be redone. Recording first drops the steps that could
// be redone, then shares equal buffers, appends the new step, and brings the byte total and the
// limits up to date. Undo and redo hand a step's changes to applyStep and move only the border, so
// the steps themselves stay in place.
void CommandHistory::record(const QString &text, QList<listcommands::FileChange> changes) {
    if (changes.isEmpty())
        return;
    // With five steps and m_done at 3, the steps at 3 and 4 go, and the new one takes place 3.
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_done), m_steps.end());
    // This comes before the push, or the search from the newest step back would meet the new step
    // itself first.
    shareWithEarlier(changes);
    m_steps.push_back(Step{text, std::move(changes)});
    m_done = m_steps.size();
    recount();
    trim();
}

// A command's "before" of a file is, byte for byte, the "after" the last step left there when
// nothing else changed the file between them: the two then share one buffer.
void CommandHistory::shareWithEarlier(QList<listcommands::FileChange> &changes) const {
    for (listcommands::FileChange &change : changes) {
        if (!change.before)
            continue;
        for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step) {
            bool found = false;
            for (const listcommands::FileChange &earlier : step->changes) {
                if (earlier.canonicalPath != change.canonicalPath)
                    continue;
                found = true;
                if (earlier.after && *earlier.after == *change.before)
                    change.before = earlier.after;
            }
            // Only the newest step that touched the path counts, whether or not its bytes matched.
            if (found)
                break;
        }
    }
}

void CommandHistory::recount() {
    // Buffers are told apart by address, so one shared by several changes counts once.
    std::unordered_set<const char *> counted;
    qint64 total = 0;
    auto add = [&](const std::optional<QByteArray> &bytes) {
        if (bytes && !bytes->isEmpty() && counted.insert(bytes->constData()).second)
            total += bytes->size();
    };
    for (const Step &step : m_steps) {
        for (const listcommands::FileChange &change : step.changes) {
            add(change.before);
            add(change.after);
        }
    }
    m_keptBytes = total;
}

void CommandHistory::trim() {
    while (!m_steps.empty() &&
           (static_cast<int>(m_steps.size()) > m_maxSteps || m_keptBytes > m_maxBytes)) {
        // The oldest step goes first; the newest stays even alone over the bytes bound, so
        // that the last command can always be undone.
        if (m_steps.size() == 1)
            break;
        m_steps.pop_front();
        // Every later step has moved down one place, so the border moves with them.
        if (m_done > 0)
            --m_done;
        // The total is counted anew because a remaining step may still share the dropped step's
        // buffers.
        recount();
    }
}

void CommandHistory::setLimits(int maxSteps, qint64 maxBytes) {
    m_maxSteps = std::max(1, maxSteps);
    m_maxBytes = maxBytes;
    trim();
}

listcommands::Report CommandHistory::undo(const listcommands::Context &context) {
    if (!canUndo())
        return {};
    const Step &step = m_steps[m_done - 1];
    listcommands::Report report =
        listcommands::applyStep(context, step.changes, listcommands::Direction::Undo,
                                QStringLiteral("Undo %1").arg(step.text));
    // When nothing was written the border stays, and the same step is next again.
    if (report.written())
        --m_done;
    return report;
}

listcommands::Report CommandHistory::redo(const listcommands::Context &context) {
    if (!canRedo())
        return {};
    const Step &step = m_steps[m_done];
    listcommands::Report report =
        listcommands::applyStep(context, step.changes, listcommands::Direction::Redo,
                                QStringLiteral("Redo %1").arg(step.text));
    if (report.written())
        ++m_done;
    return report;
}
