// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/commandwords.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The words of every command that changes a file, as the commands write them: each %1 and %2
// stands for a quoted name, or for the time in the restore's words.
constexpr const char *commandWords[] = {
    QT_TRANSLATE_NOOP("Commands", "Save %1"),
    QT_TRANSLATE_NOOP("Commands", "Add Name %1"),
    QT_TRANSLATE_NOOP("Commands", "Delete Name %1"),
    QT_TRANSLATE_NOOP("Commands", "Rename Name %1 to %2"),
    QT_TRANSLATE_NOOP("Commands", "Add Alias %1"),
    QT_TRANSLATE_NOOP("Commands", "Delete Alias %1"),
    QT_TRANSLATE_NOOP("Commands", "Rename Alias %1 to %2"),
    QT_TRANSLATE_NOOP("Commands", "Add List %1"),
    QT_TRANSLATE_NOOP("Commands", "Merge %1"),
    QT_TRANSLATE_NOOP("Commands", "Import %1"),
    QT_TRANSLATE_NOOP("Commands", "Sync with %1"),
    QT_TRANSLATE_NOOP("Commands", "Restore the version of %1"),
    QT_TRANSLATE_NOOP("Commands", "Load List (upgrade to version %1)"),
    QT_TRANSLATE_NOOP("Commands", "Save as text"),
    QT_TRANSLATE_NOOP("Commands", "Export as vCard"),
    QT_TRANSLATE_NOOP("Commands", "Export as CSV"),
    QT_TRANSLATE_NOOP("Commands", "Export as PDF"),
};

// An undo or a redo of a command: %1 is that command's own words, worded in turn.
constexpr const char *stepWords[] = {
    QT_TRANSLATE_NOOP("Commands", "Undo %1"),
    QT_TRANSLATE_NOOP("Commands", "Redo %1"),
};

} // namespace

QString shownCommand(const QString &kept) {
    for (const char *words : stepWords) {
        const QString source = QString::fromUtf8(words);
        const QString lead = source.left(source.indexOf(QLatin1String("%1")));
        if (kept.startsWith(lead) && kept.size() > lead.size())
            return QCoreApplication::translate("Commands", words)
                .arg(shownCommand(kept.mid(lead.size())));
    }
    for (const char *words : commandWords) {
        const QString source = QString::fromUtf8(words);
        // The fixed words escaped, each placeholder a group.
        static const QRegularExpression placeholder(QStringLiteral("%[12]"));
        QString pattern;
        qsizetype from = 0;
        for (const QRegularExpressionMatch &m : placeholder.globalMatch(source)) {
            pattern += QRegularExpression::escape(source.mid(from, m.capturedStart() - from)) +
                       QLatin1String("(.+)");
            from = m.capturedEnd();
        }
        pattern += QRegularExpression::escape(source.mid(from));
        const QRegularExpression expression(QLatin1Char('^') + pattern + QLatin1Char('$'));
        const QRegularExpressionMatch match = expression.match(kept);
        if (!match.hasMatch())
            continue;
        QString shown = QCoreApplication::translate("Commands", words);
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            shown = shown.arg(match.captured(i));
        return shown;
    }
    return kept;
}
