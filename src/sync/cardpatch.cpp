// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/cardpatch.h"

#include "interop/vcard.h"

#include <QCoreApplication>
#include <QList>

#include <optional>

namespace cardpatch {

namespace {

bool sameText(QByteArrayView a, QByteArrayView b) {
    return a.size() == b.size() && qstrnicmp(a.data(), a.size(), b.data(), b.size()) == 0;
}

// Where `separator` stands in `text` outside double quotes, from `from`; -1 if nowhere.
qsizetype findOutsideQuotes(QByteArrayView text, char separator, qsizetype from) {
    bool inQuotes = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inQuotes = !inQuotes;
        else if (c == separator && !inQuotes)
            return i;
    }
    return -1;
}

// One content line of a card: its physical lines as they stand (for keeping it byte for
// byte) and, unfolded, what patching needs to know of it.
struct Line {
    QList<QByteArray> physical; // without line ends
    QByteArray head;            // [group.]name;params, unfolded
    QByteArray name;            // upper case, without its group
    QList<QByteArray> params;   // "TYPE=CELL", ... as they stand
    QByteArray value;           // raw, unfolded
    bool property = false;      // false for a line that is no property
    bool nested = false;        // inside a card within the card (vCard 2.1's AGENT)
    bool v21 = false;           // read as vCard 2.1: the VERSION before it says so

    // The values of the parameters called `key` (TYPE=a,b and bare 2.1 types alike).
    bool hasType(QByteArrayView type) const {
        for (const QByteArray &p : params) {
            const qsizetype eq = p.indexOf('=');
            if (eq < 0) {
                if (sameText(p.trimmed(), type))
                    return true;
                continue;
            }
            if (!sameText(QByteArrayView(p).first(eq).trimmed(), "TYPE"))
                continue;
            QByteArray values = p.mid(eq + 1);
            values.replace('"', QByteArray());
            for (const QByteArray &v : values.split(','))
                if (sameText(v.trimmed(), type))
                    return true;
        }
        return false;
    }
    // The first value of the parameter called `key`, as the reader takes it: values split at
    // the commas outside quotes (PREF=2,pref is 2), a quoted one without its quotes and split
    // at the commas inside them.
    QByteArrayView param(QByteArrayView key) const {
        for (const QByteArray &p : params) {
            const qsizetype eq = p.indexOf('=');
            if (eq < 0 || !sameText(QByteArrayView(p).first(eq).trimmed(), key))
                continue;
            const QByteArrayView values = QByteArrayView(p).sliced(eq + 1);
            const qsizetype end = findOutsideQuotes(values, ',', 0);
            QByteArrayView one = (end < 0 ? values : values.first(end)).trimmed();
            if (one.size() >= 2 && one.front() == '"' && one.back() == '"') {
                one = one.sliced(1, one.size() - 2);
                if (const qsizetype comma = one.indexOf(','); comma >= 0)
                    one = one.first(comma);
                one = one.trimmed();
            }
            return one;
        }
        return {};
    }
    bool binary() const {
        const QByteArrayView encoding = param("ENCODING");
        return sameText(encoding, "BASE64") || sameText(encoding, "B") || hasType("BASE64");
    }
    // The head without the parameters that say how the old value was encoded: a rewritten
    // value is plain UTF-8.
    QByteArray headForNewValue() const {
        qsizetype semicolon = findOutsideQuotes(head, ';', 0);
        QByteArray out = semicolon < 0 ? head : head.left(semicolon);
        for (const QByteArray &p : params) {
            const qsizetype eq = p.indexOf('=');
            const QByteArrayView key =
                eq < 0 ? QByteArrayView(p).trimmed() : QByteArrayView(p).first(eq).trimmed();
            if (sameText(key, "CHARSET") || sameText(key, "ENCODING") ||
                sameText(key, "QUOTED-PRINTABLE") || sameText(key, "8BIT"))
                continue;
            out += ';' + p;
        }
        return out;
    }
};

QList<QByteArray> physicalLines(const QByteArray &bytes) {
    QList<QByteArray> lines;
    // A byte order mark before BEGIN:VCARD is no part of the card, as the reader takes it.
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        const qsizetype length = end - start - (end > start && bytes.at(end - 1) == '\r');
        lines << bytes.mid(start, length);
        start = next;
    }
    return lines;
}

void describe(Line &line, bool v21) {
    QByteArray joined = line.physical.first();
    // Unfold: vCard 2.1 keeps the blank that begins a continuation line; 3.0 and 4.0 drop it.
    for (qsizetype i = 1; i < line.physical.size(); ++i)
        joined += v21 ? line.physical.at(i) : line.physical.at(i).mid(1);
    qsizetype colon = joined.indexOf(':');
    if (colon >= 0 && joined.left(colon).contains('"'))
        colon = findOutsideQuotes(joined, ':', 0);
    if (colon <= 0)
        return;
    line.head = joined.left(colon);
    line.value = joined.mid(colon + 1);
    qsizetype semicolon = findOutsideQuotes(line.head, ';', 0);
    QByteArray name = (semicolon < 0 ? line.head : line.head.left(semicolon)).trimmed();
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0)
        name = name.mid(dot + 1);
    if (name.isEmpty())
        return;
    line.name = name.toUpper();
    while (semicolon >= 0) {
        const qsizetype next = findOutsideQuotes(line.head, ';', semicolon + 1);
        const qsizetype end = next < 0 ? line.head.size() : next;
        const QByteArray p = line.head.mid(semicolon + 1, end - semicolon - 1);
        if (!p.trimmed().isEmpty())
            line.params << p;
        semicolon = next;
    }
    line.property = true;
}

// The lines of the first card in `bytes`: from its BEGIN:VCARD to its END:VCARD, both
// included (a card nested inside, as vCard 2.1's AGENT, stays inside).
QList<Line> cardLines(const QByteArray &bytes) {
    const QList<QByteArray> physical = physicalLines(bytes);
    QList<Line> lines;
    bool v21 = false;
    int depth = 0;
    for (qsizetype i = 0; i < physical.size(); ++i) {
        Line line;
        line.physical << physical.at(i);
        auto continued = [&](qsizetype at) {
            return at < physical.size() && !physical.at(at).isEmpty() &&
                   (physical.at(at).front() == ' ' || physical.at(at).front() == '\t');
        };
        while (continued(i + 1))
            line.physical << physical.at(++i);
        describe(line, v21);
        line.v21 = v21;
        // A quoted-printable value ending in "=" goes on on the next line: where the part
        // before the value names QUOTED-PRINTABLE anywhere, as the reader takes it.
        if (!line.head.isEmpty() && line.head.toUpper().contains("QUOTED-PRINTABLE")) {
            while (line.value.endsWith('=') && i + 1 < physical.size()) {
                line.physical << physical.at(++i);
                line.value.chop(1);
                line.value += physical.at(i);
            }
            // Folded lines after the soft breaks belong to the property as it was written,
            // though the reader takes them for lines of their own and reads none of them. They
            // go with the property when it is rewritten: left behind a rewritten line they
            // would fold into its new value.
            while (continued(i + 1))
                line.physical << physical.at(++i);
        }
        const bool begin =
            line.property && line.name == "BEGIN" && sameText(line.value.trimmed(), "VCARD");
        const bool end =
            line.property && line.name == "END" && sameText(line.value.trimmed(), "VCARD");
        if (depth == 0 && !begin)
            continue; // outside the card
        if (begin)
            ++depth;
        if (line.property && line.name == "VERSION" && depth == 1)
            v21 = line.value.trimmed() == "2.1";
        // The reader leaves a nested card unread, its BEGIN and END lines included.
        line.nested = depth > 1;
        lines << line;
        if (end && --depth == 0)
            break;
    }
    return lines;
}

// How much the reader prefers a TEL or EMAIL: lower is preferred.
int preferenceRank(const Line &line) {
    bool ok = false;
    const int pref = line.param("PREF").toInt(&ok);
    if (ok && pref >= 1 && pref <= 100)
        return pref;
    if (line.hasType("PREF"))
        return 1;
    return 1000;
}

// The TEL or EMAIL the reader takes: the most preferred with a value, the first of equals.
int preferred(const QList<Line> &lines, const QByteArray &name, const char *scheme) {
    int best = -1;
    int bestRank = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const Line &line = lines.at(i);
        if (!line.property || line.nested || line.name != name || line.binary())
            continue;
        QByteArray value = line.value;
        if (value.toLower().startsWith(scheme))
            value = value.mid(qstrlen(scheme));
        if (value.isEmpty())
            continue;
        const int rank = preferenceRank(line);
        if (best < 0 || rank < bestRank) {
            best = i;
            bestRank = rank;
        }
    }
    return best;
}

int first(const QList<Line> &lines, const QByteArray &name) {
    for (int i = 1; i < lines.size(); ++i)
        if (lines.at(i).property && !lines.at(i).nested && lines.at(i).name == name &&
            !lines.at(i).binary())
            return i;
    return -1;
}

QByteArray structured(const QStringList &parts) {
    QByteArray out;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += ';';
        out += vcard::escaped(parts.at(i));
    }
    return out;
}

// The components of a structured value, unescaped.
QStringList components(const QByteArray &raw) {
    QStringList out;
    QByteArray current;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw.at(i);
        if (c == '\\' && i + 1 < raw.size()) {
            const char next = raw.at(++i);
            current += (next == 'n' || next == 'N') ? '\n' : next;
        } else if (c == ';') {
            out << QString::fromUtf8(current);
            current.clear();
        } else {
            current += c;
        }
    }
    out << QString::fromUtf8(current);
    return out;
}

// The ADR value that holds `location`: the parts of `old` it splits back into, or the
// locality alone.
QByteArray addressValue(const QByteArray &old, const QString &location) {
    QStringList parts = components(old);
    while (parts.size() < 7)
        parts << QString();
    QList<qsizetype> filled;
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (!parts.at(i).trimmed().isEmpty())
            filled << i;
    const QStringList pieces = location.split(QLatin1String(", "));
    if (!old.isNull() && pieces.size() == filled.size() && filled.size() > 1) {
        for (qsizetype i = 0; i < filled.size(); ++i)
            parts[filled.at(i)] = pieces.at(i);
        return structured(parts);
    }
    QStringList locality(7);
    locality[3] = location;
    return structured(locality);
}

// A content line written by the patch: folded, except where the card reads as vCard 2.1,
// whose readers keep the blank that begins a continuation line as part of the value.
QByteArray content(const QByteArray &head, const QByteArray &value, bool fold) {
    return fold ? vcard::foldedLine(head + ':' + value) : head + ':' + value + "\r\n";
}

QByteArray nicknameLines(const Contact &texts, bool fold) {
    QByteArray out;
    const QString &nickname = texts.field(PersonField::Nickname);
    if (!nickname.isEmpty())
        out += content("NICKNAME", vcard::escaped(nickname), fold);
    static const QByteArray aliasHead = QByteArray("NICKNAME;TYPE=") + vcard::aliasType;
    for (const QString &alias : texts.aliases)
        if (!alias.isEmpty())
            out += content(aliasHead, vcard::escaped(alias), fold);
    return out;
}

} // namespace

Result<Contact> meaning(const QByteArray &card) {
    const Result<ContactFile> read =
        vcard::parse(card, QCoreApplication::translate("CardPatch", "the card"));
    if (!read)
        return Failure{read.error()};
    // A server's item is one card: the first, which the patch changes. When the reader
    // skipped it (it has nothing to name it by), a later card must not stand in for it.
    if (read->contacts.empty() || read->contacts.front().number != 1)
        return Failure{read->remarks.isEmpty()
                           ? QCoreApplication::translate("CardPatch", "The card has no name.")
                           : read->remarks.first()};
    return read->contacts.front();
}

bool sameTexts(const Contact &a, const Contact &b) {
    if (a.fields != b.fields)
        return false;
    QStringList left = a.aliases;
    QStringList right = b.aliases;
    left.removeAll(QString());
    right.removeAll(QString());
    left.sort();
    right.sort();
    return left == right;
}

QByteArray uidOf(const QByteArray &card) {
    const QList<Line> lines = cardLines(card);
    const int at = first(lines, "UID");
    return at < 0 ? QByteArray() : lines.at(at).value.trimmed();
}

QByteArray patched(const QByteArray &card, const Contact &texts) {
    const QList<Line> lines = cardLines(card);
    if (lines.isEmpty())
        return newCard(QByteArray(), texts);
    const Result<Contact> was = meaning(card);
    const Contact old = was ? *was : Contact();
    auto changed = [&](PersonField f) {
        return old.field(f) != texts.field(f);
    };
    // Servers may reorder a card's lines: aliases in another order are the same aliases.
    QStringList oldAliases = old.aliases;
    QStringList newAliases = texts.aliases;
    oldAliases.removeAll(QString());
    newAliases.removeAll(QString());
    oldAliases.sort();
    newAliases.sort();
    const bool nicknames = changed(PersonField::Nickname) || oldAliases != newAliases;

    // The line each single field is in, -1 for none.
    struct Mapped {
        PersonField field;
        int line;
        QByteArray newHead; // for a property added
    };
    QList<Mapped> mapped = {
        {PersonField::Name, first(lines, "FN"), "FN"},
        {PersonField::Phone, preferred(lines, "TEL", "tel:"), "TEL"},
        {PersonField::Email, preferred(lines, "EMAIL", "mailto:"), "EMAIL;TYPE=INTERNET"},
        {PersonField::Description, first(lines, "NOTE"), "NOTE"},
        {PersonField::Location, first(lines, "ADR"), "ADR"},
        {PersonField::Height, first(lines, "X-NOMENKIN-HEIGHT"), "X-NOMENKIN-HEIGHT"},
        {PersonField::Age, first(lines, "X-NOMENKIN-AGE"), "X-NOMENKIN-AGE"},
    };
    const int nLine = first(lines, "N");
    const QString &name = texts.field(PersonField::Name);

    auto valueOf = [&](PersonField f, const Line *line) -> QByteArray {
        const QString &text = texts.field(f);
        if (f == PersonField::Location)
            return addressValue(line ? line->value : QByteArray(), text);
        // A URI stays a URI; a text that itself begins with the scheme keeps it when read.
        auto uri = [line](const char *scheme) {
            return line && line->value.toLower().startsWith(scheme);
        };
        if (f == PersonField::Phone)
            return vcard::escaped(vcard::withScheme(text, QLatin1StringView("tel:"), uri("tel:")));
        if (f == PersonField::Email)
            return vcard::escaped(
                vcard::withScheme(text, QLatin1StringView("mailto:"), uri("mailto:")));
        return vcard::escaped(text);
    };

    QByteArray out;
    bool nicknamesWritten = false;
    const int last = static_cast<int>(lines.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const Line &line = lines.at(i);
        // A line written where the card reads as vCard 2.1 is not folded.
        const bool fold = !line.v21;
        if (i == last) {
            // What the card did not have yet, in the export's order, before END:VCARD.
            for (const Mapped &m : mapped) {
                if (m.field == PersonField::Phone && !nicknamesWritten && nicknames) {
                    out += nicknameLines(texts, fold);
                    nicknamesWritten = true;
                }
                // A card without FN is given one: its name may have come from a property
                // the patch changes (the e-mail address of a card without a name).
                if (m.line >= 0 || texts.field(m.field).isEmpty() ||
                    (!changed(m.field) && m.field != PersonField::Name))
                    continue;
                out += content(m.newHead, valueOf(m.field, nullptr), fold);
                if (m.field == PersonField::Name && nLine < 0)
                    out += content(
                        "N", structured({QString(), name, QString(), QString(), QString()}), fold);
            }
            if (nicknames && !nicknamesWritten)
                out += nicknameLines(texts, fold);
            out += line.physical.join("\r\n") + "\r\n";
            break;
        }
        if (line.property && !line.nested && line.name == "NICKNAME" && nicknames) {
            if (!nicknamesWritten)
                out += nicknameLines(texts, fold);
            nicknamesWritten = true;
            continue;
        }
        if (i == nLine && changed(PersonField::Name)) {
            out += content(line.headForNewValue(),
                           structured({QString(), name, QString(), QString(), QString()}), fold);
            continue;
        }
        bool replaced = false;
        for (const Mapped &m : mapped) {
            if (m.line != i || !changed(m.field))
                continue;
            replaced = true;
            if (!texts.field(m.field).isEmpty())
                out += content(line.headForNewValue(), valueOf(m.field, &line), fold);
        }
        if (!replaced)
            out += line.physical.join("\r\n") + "\r\n";
    }
    return out;
}

QByteArray newCard(const QByteArray &uid, const Contact &texts) {
    QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\n";
    if (!uid.isEmpty())
        card += vcard::foldedLine("UID:" + uid);
    card += "END:VCARD\r\n";
    return patched(card, texts);
}

} // namespace cardpatch
