// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/addressquery.h"

#include "lists/currentformlist.h"
#include "lists/listsearch.h"
#include "storage/codepage.h"
#include "storage/messagetext.h"

#include <QStringEncoder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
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
constexpr std::size_t closenessCount = std::size_t(Closeness::None);

// Tabs and line breaks would split a line of the answer: each becomes a blank.
bool splitsLine(char16_t c) {
    return c == u'\t' || c == u'\n' || c == u'\r';
}

// A text as one item of a line.
QString item(QString text) {
    for (QChar &c : text) {
        if (splitsLine(c.unicode()))
            c = QLatin1Char(' ');
    }
    return text;
}

// The bytes of the code page whose characters QString::trimmed() takes for blanks: \t to \r,
// the space and the no-break space.
bool isBlankByte(unsigned char b) {
    return b == ' ' || (b >= 0x09 && b <= 0x0D) || b == 0xA0;
}

// A text without the blanks around it: blanks around an address or a name are no part of it,
// and a field of blanks alone counts as empty, which mail programs would take for a missing
// field.
TextSpan trimmed(const char *base, TextSpan text) {
    const auto *bytes = reinterpret_cast<const unsigned char *>(base);
    quint32 begin = text.offset;
    quint32 end = text.offset + text.size;
    while (begin < end && isBlankByte(bytes[begin]))
        ++begin;
    while (end > begin && isBlankByte(bytes[end - 1]))
        --end;
    return TextSpan{begin, end - begin};
}

// The people of one list that match and have an e-mail, in slot order: `found.add()` is given
// each one's closeness, its address and the text that names it (its name, else its nickname,
// else the address), all without the blanks around them.
// `scanned` and `direct` are the thread's work spaces, the first made ready for the file's bytes
// as a whole, the second for one text at a time.
template <typename Found>
void matchList(const ListDocument &document, const closematch::Pattern &pattern,
               closematch::Scratch &scanned, closematch::Scratch &direct, Found &found) {
    const QByteArray &bytes = document.fileBytes();
    const char *const base = bytes.constData();
    // The aliases, fifty a person side by side, are looked over in blocks of the file's bytes,
    // so that the many far from the typed text are passed over fast; a person's first texts,
    // a few on a line among others no query ranks, are ranked each from its own bytes. The
    // ranks are the same either way.
    pattern.scan(base, bytes.size(), scanned);
    for (int slot = 1; slot <= maxPeople; ++slot) {
        const PersonSpans *spans = document.spansAsRead(slot);
        if (!spans)
            return;
        // A person without an e-mail gives no address: none of its texts is ranked.
        const TextSpan email = trimmed(base, (*spans)[emailText]);
        if (email.size == 0)
            continue;
        // Only the nearest text counts: once one came as near as the start of a word, the
        // texts that cannot come nearer are not ranked at all.
        Closeness nearest = Closeness::None;
        for (const std::size_t at : {nameText, nicknameText, emailText})
            nearest = pattern.nearestOf(base, &(*spans)[at], 1, direct, nearest);
        nearest =
            pattern.nearestOf(base, spans->data() + firstAliasText, maxAliases, scanned, nearest);
        if (nearest == Closeness::None)
            continue;
        TextSpan name = trimmed(base, (*spans)[nameText]);
        if (name.size == 0)
            name = trimmed(base, (*spans)[nicknameText]);
        if (name.size == 0)
            name = email;
        found.add(base, nearest, email, name);
    }
}

// One list's addresses, for findAddresses(): only the texts of the answer are decoded, from
// the bytes as read.
struct FoundAddresses {
    explicit FoundAddresses(const QString &list)
        : m_list(item(list)) {}

    void add(const char *base, Closeness closeness, TextSpan email, TextSpan name) {
        auto decoded = [base](TextSpan text) {
            return item(codepage::decode(base + text.offset, qsizetype(text.size)));
        };
        addresses.append(Address{decoded(email), decoded(name), m_list, closeness});
    }

    QList<Address> addresses;

private:
    QString m_list;
};

// The UTF-8 bytes of each byte of the code page in an item of a line, a tab or a line break
// as a blank: up to three bytes, and how many.
struct ItemBytes {
    char bytes[3];
    unsigned char size;
};
using ItemTable = std::array<ItemBytes, 256>;

const ItemTable &itemTable() {
    static const ItemTable table = [] {
        ItemTable made{};
        for (std::size_t b = 0; b < made.size(); ++b) {
            const char byte = splitsLine(char16_t(b)) ? ' ' : char(b);
            ItemBytes &item = made[b];
            item.size = static_cast<unsigned char>(codepage::decodeToUtf8(&byte, 1, item.bytes) -
                                                   item.bytes);
        }
        return made;
    }();
    return table;
}

// One list's lines, for findAddressLines(): the texts of the answer go from the bytes as read
// straight into UTF-8, a buffer for each closeness, so that no text is decoded and no address
// made for each person.
struct FoundLines {
    explicit FoundLines(const QString &list)
        : m_list(item(list).toUtf8())
        , m_table(itemTable()) {}

    void add(const char *base, Closeness closeness, TextSpan email, TextSpan name) {
        QByteArray &out = lines[std::size_t(closeness)];
        const qsizetype start = out.size();
        out.resize(start + 3 * qsizetype(email.size + name.size) + m_list.size() + 3);
        auto text = [this, base](TextSpan span, char *to) {
            const auto *bytes = reinterpret_cast<const unsigned char *>(base + span.offset);
            for (quint32 i = 0; i < span.size; ++i) {
                const ItemBytes &item = m_table[bytes[i]];
                std::memcpy(to, item.bytes, sizeof item.bytes);
                to += item.size;
            }
            return to;
        };
        char *end = text(email, out.data() + start);
        *end++ = '\t';
        end = text(name, end);
        *end++ = '\t';
        end = std::copy(m_list.cbegin(), m_list.cend(), end);
        *end++ = '\n';
        out.resize(end - out.constData());
        ++count;
    }

    std::array<QByteArray, closenessCount> lines;
    qsizetype count = 0;

private:
    QByteArray m_list;
    const ItemTable &m_table;
};

// A registered list and what was found in it, or why it could not be read.
template <typename Found> struct ListAnswer {
    explicit ListAnswer(const QString &name)
        : list(name)
        , found(name) {}

    QString list;
    Found found;
    QString failure;
};

// The registry at `registryPath` read, and the lists it names matched against `pattern`:
// shared among a few threads, as the search shares them, each list's answer kept apart so that
// they join in registry order whatever the threads did. False when the registry cannot be
// read (then `registryFailure` says why); no list is read for a pattern that matches nothing.
template <typename Found>
bool matchLists(const QString &typed, const QString &registryPath, unsigned maxThreads,
                QString &registryFailure, std::vector<ListAnswer<Found>> &lists) {
    const Result<ListRegistry> registry = readRegistry(registryPath);
    if (!registry) {
        registryFailure = registryReadFailure(registryPath, registry.error());
        return false;
    }
    const closematch::Pattern pattern(typed);
    if (!pattern.active())
        return true;
    lists.reserve(registry->names.size());
    for (const QString &list : registry->names) {
        if (!list.isEmpty())
            lists.emplace_back(list);
    }
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        closematch::Scratch scanned;
        closematch::Scratch direct;
        // Each list is read into the memory of the one before: new memory for every list,
        // page by page from the kernel, cost more than the reading.
        QByteArray buffer;
        for (std::size_t i = next++; i < lists.size(); i = next++) {
            ListAnswer<Found> &answered = lists[i];
            const Result<ListDocument> document =
                readCurrentFormList(answered.list + QStringLiteral(".lst"), buffer);
            if (!document)
                answered.failure = document.error();
            else
                matchList(*document, pattern, scanned, direct, answered.found);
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
    return true;
}

template <typename Found>
QList<ListFailure> failuresOf(const std::vector<ListAnswer<Found>> &lists) {
    QList<ListFailure> failures;
    for (const ListAnswer<Found> &answered : lists) {
        if (!answered.failure.isEmpty())
            failures.append(ListFailure{answered.list, answered.failure});
    }
    return failures;
}

// The first line: how many addresses were found for `typed` (or that none was), and the lists
// not searched.
QByteArray headerLine(qsizetype count, const QList<ListFailure> &failures, const QString &typed) {
    QString line;
    if (count == 0)
        line = QStringLiteral("Nomenkin: no address matches %1").arg(quoted(typed));
    else if (count == 1)
        line = QStringLiteral("Nomenkin: 1 address matches %1").arg(quoted(typed));
    else
        line = QStringLiteral("Nomenkin: %1 addresses match %2")
                   .arg(QString::number(count), quoted(typed));
    // A mail program shows this line where the terminal is its own: the lists not searched
    // are named here, not told on standard error across its screen.
    if (!failures.isEmpty()) {
        QStringList lists;
        for (const ListFailure &failure : failures)
            lists << item(failure.list);
        line += QStringLiteral(" (not searched: %1)").arg(lists.join(QStringLiteral(", ")));
    }
    line += QLatin1Char('\n');
    return line.toUtf8();
}

} // namespace

Answer findAddresses(const QString &typed, const QString &registryPath, unsigned maxThreads) {
    Answer answer;
    std::vector<ListAnswer<FoundAddresses>> lists;
    if (!matchLists(typed, registryPath, maxThreads, answer.registryFailure, lists)) {
        answer.registryRead = false;
        return answer;
    }
    answer.failures = failuresOf(lists);
    qsizetype found = 0;
    for (const auto &answered : lists)
        found += answered.found.addresses.size();
    // Nearest first, then in registry and slot order: the lists' addresses taken closeness by
    // closeness, a few passes over them rather than a sort with memory of its own.
    answer.addresses.reserve(found);
    for (std::size_t closeness = 0; closeness < closenessCount; ++closeness) {
        for (auto &answered : lists) {
            for (Address &address : answered.found.addresses) {
                if (std::size_t(address.closeness) == closeness)
                    answer.addresses.append(std::move(address));
            }
        }
    }
    return answer;
}

Lines findAddressLines(const QString &typed, bool header, const QString &registryPath,
                       unsigned maxThreads) {
    Lines answer;
    std::vector<ListAnswer<FoundLines>> lists;
    if (!matchLists(typed, registryPath, maxThreads, answer.registryFailure, lists)) {
        answer.registryRead = false;
        return answer;
    }
    answer.failures = failuresOf(lists);
    for (const auto &answered : lists)
        answer.addresses += answered.found.count;
    // Nearest first, then in registry and slot order: the lists' own buffers, taken as they
    // are. Joined, a large answer would be copied once more into new memory only to be written.
    if (header)
        answer.pieces.append(headerLine(answer.addresses, answer.failures, typed));
    for (std::size_t closeness = 0; closeness < closenessCount; ++closeness) {
        for (auto &answered : lists) {
            QByteArray &lines = answered.found.lines[closeness];
            if (!lines.isEmpty())
                answer.pieces.append(std::move(lines));
        }
    }
    return answer;
}

QByteArray Lines::bytes() const {
    return pieces.join();
}

QByteArray answerLines(const Answer &answer, const QString &typed, bool header) {
    QByteArray bytes;
    if (header)
        bytes = headerLine(answer.addresses.size(), answer.failures, typed);
    // The addresses straight into UTF-8, in one buffer made large enough at once: they are
    // most of the output, often thousands of lines.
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
