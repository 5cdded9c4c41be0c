// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/addressquery.h"

#include "lists/currentformlist.h"
#include "lists/listsearch.h"
#include "storage/codepage.h"
#include "storage/messagetext.h"

#include <QStringEncoder>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace addressquery {

namespace {

using closematch::Closeness;

// At most this many threads, and another only for every few lists: a thread costs about as
// much to start as matching a small list.
constexpr std::size_t maxQueryThreads = 8;
constexpr std::size_t listsPerThread = 8;

constexpr auto emailText = static_cast<std::size_t>(PersonField::Email);
constexpr auto nameText = static_cast<std::size_t>(PersonField::Name);
constexpr auto nicknameText = static_cast<std::size_t>(PersonField::Nickname);

// A text as one item of a line: tabs and line breaks would split the line, so each becomes a
// blank.
QString item(QString text) {
    for (QChar &c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return text;
}

// The people of one list that match, appended to `found`.
void matchList(const ListDocument &document, const QString &list,
               const closematch::Pattern &pattern, closematch::Scratch &scratch,
               QList<Address> &found) {
    const QByteArray &bytes = document.fileBytes();
    const char *const base = bytes.constData();
    // Looked over once, so that the many texts far from the typed one are passed over fast.
    pattern.scan(base, bytes.size(), scratch);
    for (int slot = 1; slot <= maxPeople; ++slot) {
        const PersonSpans *spans = document.unchangedSpans(slot);
        if (!spans)
            continue;
        const TextSpan &emailSpan = (*spans)[emailText];
        if (emailSpan.size == 0)
            continue;
        // Only the nearest text counts: once one came as near as the start of a word, the
        // texts that cannot come nearer are not ranked at all.
        Closeness nearest = Closeness::None;
        for (const std::size_t at : {nameText, nicknameText, emailText})
            nearest = pattern.nearestOf(base, &(*spans)[at], 1, scratch, nearest);
        nearest =
            pattern.nearestOf(base, spans->data() + firstAliasText, maxAliases, scratch, nearest);
        if (nearest == Closeness::None)
            continue;
        // Only the three texts of the answer are decoded, from the bytes as read: decoding the
        // whole person, its fifty aliases too, was most of the query's time.
        auto decoded = [base, spans](std::size_t at) {
            const TextSpan &text = (*spans)[at];
            return item(codepage::decode(base + text.offset, qsizetype(text.size))).trimmed();
        };
        // Blanks around an address or a name are no part of it; a field of blanks alone
        // counts as empty, which mail programs would take for a missing field.
        Address address{decoded(emailText), QString(), list, nearest};
        if (address.email.isEmpty())
            continue;
        address.name = decoded(nameText);
        if (address.name.isEmpty())
            address.name = decoded(nicknameText);
        if (address.name.isEmpty())
            address.name = address.email;
        found.append(std::move(address));
    }
}

} // namespace

Answer findAddresses(const QString &typed, const QString &registryPath, unsigned maxThreads) {
    Answer answer;
    const Result<ListRegistry> registry = readRegistry(registryPath);
    if (!registry) {
        answer.registryRead = false;
        answer.registryFailure = registryReadFailure(registryPath, registry.error());
        return answer;
    }
    const closematch::Pattern pattern(typed);
    if (!pattern.active())
        return answer;

    // The lists are shared among a few threads, as the search shares them, each list's
    // addresses kept apart so that they join in registry order whatever the threads did.
    struct ListAnswer {
        QString list;
        QList<Address> found;
        QString failure;
    };
    std::vector<ListAnswer> lists;
    for (const QString &list : registry->names) {
        if (!list.isEmpty())
            lists.push_back(ListAnswer{list, {}, {}});
    }
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        closematch::Scratch scratch;
        // Each list is read into the memory of the one before: new memory for every list,
        // page by page from the kernel, cost more than the reading.
        QByteArray buffer;
        for (std::size_t i = next++; i < lists.size(); i = next++) {
            ListAnswer &answered = lists[i];
            const Result<ListDocument> document =
                readCurrentFormList(answered.list + QStringLiteral(".lst"), buffer);
            if (!document)
                answered.failure = document.error();
            else
                matchList(*document, item(answered.list), pattern, scratch, answered.found);
        }
    };
    const std::size_t threads =
        std::min({maxThreads > 0 ? std::size_t(maxThreads) : maxQueryThreads,
                  std::size_t(std::max(1u, std::thread::hardware_concurrency())),
                  std::max<std::size_t>(1, (lists.size() + listsPerThread - 1) / listsPerThread)});
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread &helper : helpers)
        helper.join();
    qsizetype found = 0;
    for (const ListAnswer &answered : lists) {
        found += answered.found.size();
        if (!answered.failure.isEmpty())
            answer.failures.append(ListFailure{answered.list, answered.failure});
    }
    // Nearest first, then in registry and slot order: the lists' addresses taken closeness by
    // closeness, a few passes over them rather than a sort with memory of its own.
    answer.addresses.reserve(found);
    for (int closeness = 0; closeness < int(Closeness::None); ++closeness) {
        for (ListAnswer &answered : lists) {
            for (Address &address : answered.found) {
                if (int(address.closeness) == closeness)
                    answer.addresses.append(std::move(address));
            }
        }
    }
    return answer;
}

QByteArray answerLines(const Answer &answer, const QString &typed, bool header) {
    QString lines;
    if (header) {
        const qsizetype count = answer.addresses.size();
        if (count == 0)
            lines += QStringLiteral("Nomenkin: no address matches %1").arg(quoted(typed));
        else if (count == 1)
            lines += QStringLiteral("Nomenkin: 1 address matches %1").arg(quoted(typed));
        else
            lines += QStringLiteral("Nomenkin: %1 addresses match %2")
                         .arg(QString::number(count), quoted(typed));
        // A mail program shows this line where the terminal is its own: the lists not
        // searched are named here, not told on standard error across its screen.
        if (!answer.failures.isEmpty()) {
            QStringList lists;
            for (const ListFailure &failure : answer.failures)
                lists << item(failure.list);
            lines += QStringLiteral(" (not searched: %1)").arg(lists.join(QStringLiteral(", ")));
        }
        lines += QLatin1Char('\n');
    }
    // The addresses straight into UTF-8, in one buffer made large enough at once: they are
    // most of the output, often thousands of lines.
    QByteArray bytes = lines.toUtf8();
    qsizetype characters = 0;
    for (const Address &address : answer.addresses)
        characters += address.email.size() + address.name.size() + address.list.size();
    QStringEncoder utf8(QStringEncoder::Utf8);
    const qsizetype start = bytes.size();
    bytes.resize(start + utf8.requiredSpace(characters) + 3 * answer.addresses.size());
    char *out = bytes.data() + start;
    for (const Address &address : answer.addresses) {
        out = utf8.appendToBuffer(out, address.email);
        *out++ = '\t';
        out = utf8.appendToBuffer(out, address.name);
        *out++ = '\t';
        out = utf8.appendToBuffer(out, address.list);
        *out++ = '\n';
    }
    bytes.resize(out - bytes.constData());
    return bytes;
}

} // namespace addressquery
