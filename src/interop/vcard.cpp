// SPDX-License-Identifier: GPL-3.0-or-later
#include "interop/vcard.h"

#include "interop/textdecoding.h"
#include "storage/codepage.h"
#include "storage/countedtext.h"
#include "storage/messagetext.h"
#include "storage/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMap>
#include <QUuid>

#include <optional>

namespace vcard {

namespace {

constexpr int foldWidth = 75; // octets per line, the line end not counted

// --- Writing ---

// Appends a text value in UTF-8 with its backslashes, commas, semicolons and line breaks
// escaped. They are ASCII, so the escaping works on the UTF-8 bytes.
void appendEscaped(QByteArray &out, const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    qsizetype plain = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8.at(i);
        if (c != '\\' && c != ',' && c != ';' && c != '\r' && c != '\n')
            continue;
        out.append(utf8.constData() + plain, i - plain);
        if (c == '\r' && i + 1 < utf8.size() && utf8.at(i + 1) == '\n')
            ++i;
        out.append('\\');
        out.append(c == '\r' || c == '\n' ? 'n' : c);
        plain = i + 1;
    }
    out.append(utf8.constData() + plain, utf8.size() - plain);
}

// Folds the content line that begins at `start` of `out` and runs to its end: no line longer
// than 75 octets, a continuation line begins with one blank, no UTF-8 sequence is split. Then
// ends it.
void endLine(QByteArray &out, qsizetype start) {
    if (out.size() - start > foldWidth) {
        const QByteArray line = out.mid(start);
        out.truncate(start);
        qsizetype at = 0;
        int room = foldWidth;
        while (line.size() - at > room) {
            qsizetype cut = at + room;
            // Back up to the start of a character: continuation bytes are 10xxxxxx. Bytes
            // that are no UTF-8 (a server's card may hold them) are cut where the room ends.
            while (cut > at && (static_cast<unsigned char>(line.at(cut)) & 0xC0) == 0x80)
                --cut;
            if (cut == at)
                cut = at + room;
            out.append(line.constData() + at, cut - at);
            out.append("\r\n ");
            at = cut;
            room = foldWidth - 1;
        }
        out.append(line.constData() + at, line.size() - at);
    }
    out.append("\r\n");
}

// Appends a content line: `head`, the escaped text between `before` and `after`, folded.
void appendLine(QByteArray &out, const char *head, const QString &text, const char *before = "",
                const char *after = "") {
    const qsizetype start = out.size();
    out.append(head);
    out.append(':');
    out.append(before);
    appendEscaped(out, text);
    out.append(after);
    endLine(out, start);
}

// A stable identifier of a person: the same slot and name always give the same one.
QByteArray uidOf(int slot, const QString &name) {
    static const QUuid space = QUuid::fromString(u"{6f1c1e3e-6d1a-4a43-9d4e-3b1a5e0c2f77}");
    const QByteArray key = QByteArray::number(slot) + '\n' + name.toUtf8();
    return "urn:uuid:" + QUuid::createUuidV5(space, key).toByteArray(QUuid::WithoutBraces);
}

} // namespace

QByteArray write(const ListDocument &document) {
    QByteArray out;
    out.reserve(document.fileBytes().size() * 2 + 4096);
    static const QByteArray aliasHead = QByteArray("NICKNAME;TYPE=") + aliasType;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        if (document.name(slot).isEmpty())
            continue;
        const PersonRecord &p = document.person(slot);
        auto line = [&out](const char *head, const QString &value) {
            if (!value.isEmpty())
                appendLine(out, head, value);
        };
        out.append("BEGIN:VCARD\r\nVERSION:3.0\r\n");
        const qsizetype uid = out.size();
        out.append("UID:" + uidOf(slot, p.name));
        endLine(out, uid);
        line("FN", p.name);
        // The whole name as the given name: a list does not say which part is the family name.
        appendLine(out, "N", p.name, ";", ";;;");
        line("NICKNAME", p.nickname);
        for (const QString &alias : p.aliases)
            line(aliasHead.constData(), alias);
        line("TEL", withScheme(p.phone, QLatin1StringView("tel:")));
        line("EMAIL;TYPE=INTERNET", withScheme(p.email, QLatin1StringView("mailto:")));
        line("NOTE", p.description);
        if (!p.location.isEmpty())
            appendLine(out, "ADR", p.location, ";;;", ";;;");
        line("X-NOMENKIN-HEIGHT", p.height);
        line("X-NOMENKIN-AGE", p.age);
        out.append("END:VCARD\r\n");
    }
    return out;
}

QString withScheme(const QString &text, QLatin1StringView scheme, bool uri) {
    if (text.isEmpty() || (!uri && !text.startsWith(scheme, Qt::CaseInsensitive)))
        return text;
    return scheme + text;
}

QByteArray escaped(const QString &text) {
    QByteArray out;
    appendEscaped(out, text);
    return out;
}

QByteArray foldedLine(const QByteArray &line) {
    QByteArray out = line;
    endLine(out, 0);
    return out;
}

// --- Reading ---

namespace {

bool sameText(QByteArrayView a, QByteArrayView b) {
    return a.size() == b.size() && qstrnicmp(a.data(), a.size(), b.data(), b.size()) == 0;
}

// One parameter value: TYPE=work,pref gives two. Views into the content line.
struct Param {
    QByteArrayView name;
    QByteArrayView value;
};

// One content line, as views into it: [group.]name;params:value.
struct Property {
    QByteArrayView name; // without its group
    QVarLengthArray<Param, 8> params;
    QByteArrayView value; // raw, unfolded
    int line = 0;

    QByteArrayView param(QByteArrayView key) const {
        for (const Param &p : params)
            if (sameText(p.name, key))
                return p.value;
        return {};
    }
    // Whether the TYPE parameter (or a bare 2.1 parameter) holds `type`.
    bool hasType(QByteArrayView type) const {
        for (const Param &p : params)
            if (sameText(p.name, "TYPE") && sameText(p.value, type))
                return true;
        return false;
    }
    QByteArray upperName() const { return name.toByteArray().toUpper(); }
};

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

// The part of a content line before its value ends at the first colon outside quotes.
qsizetype valueColon(QByteArrayView line) {
    const qsizetype colon = line.indexOf(':');
    if (colon >= 0 && line.first(colon).indexOf('"') < 0)
        return colon; // no quoted parameter value before it
    return findOutsideQuotes(line, ':', 0);
}

void addParam(Property &property, QByteArrayView raw) {
    raw = raw.trimmed();
    if (raw.isEmpty())
        return;
    const qsizetype eq = raw.indexOf('=');
    if (eq < 0) {
        // vCard 2.1 names a type or an encoding bare: TEL;CELL;PREF, NOTE;QUOTED-PRINTABLE.
        const bool encoding = sameText(raw, "QUOTED-PRINTABLE") || sameText(raw, "BASE64") ||
                              sameText(raw, "8BIT") || sameText(raw, "7BIT");
        property.params.append(
            {encoding ? QByteArrayView("ENCODING") : QByteArrayView("TYPE"), raw});
        return;
    }
    const QByteArrayView name = raw.first(eq).trimmed();
    const QByteArrayView values = raw.sliced(eq + 1);
    // TYPE=work,pref and TYPE="work,pref" alike.
    qsizetype start = 0;
    while (start <= values.size()) {
        qsizetype end = findOutsideQuotes(values, ',', start);
        if (end < 0)
            end = values.size();
        QByteArrayView one = values.sliced(start, end - start).trimmed();
        if (one.size() >= 2 && one.front() == '"' && one.back() == '"') {
            const QByteArrayView inner = one.sliced(1, one.size() - 2);
            qsizetype at = 0;
            while (at <= inner.size()) {
                qsizetype comma = inner.indexOf(',', at);
                if (comma < 0)
                    comma = inner.size();
                property.params.append({name, inner.sliced(at, comma - at).trimmed()});
                at = comma + 1;
            }
        } else {
            property.params.append({name, one});
        }
        start = end + 1;
    }
}

std::optional<Property> parseLine(QByteArrayView line, int number) {
    const qsizetype colon = valueColon(line);
    if (colon <= 0)
        return std::nullopt;
    Property property;
    property.line = number;
    property.value = line.sliced(colon + 1);
    const QByteArrayView head = line.first(colon);
    qsizetype semicolon = findOutsideQuotes(head, ';', 0);
    QByteArrayView name = (semicolon < 0 ? head : head.first(semicolon)).trimmed();
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0)
        name = name.sliced(dot + 1); // a group prefix ("item1.") says nothing for us
    if (name.isEmpty())
        return std::nullopt;
    property.name = name;
    while (semicolon >= 0) {
        const qsizetype next = findOutsideQuotes(head, ';', semicolon + 1);
        const qsizetype end = next < 0 ? head.size() : next;
        addParam(property, head.sliced(semicolon + 1, end - semicolon - 1));
        semicolon = next;
    }
    return property;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QByteArray quotedPrintableDecoded(QByteArrayView in) {
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in.at(i);
        if (c == '=' && i + 2 < in.size() && hexDigit(in.at(i + 1)) >= 0 &&
            hexDigit(in.at(i + 2)) >= 0) {
            out += static_cast<char>(hexDigit(in.at(i + 1)) * 16 + hexDigit(in.at(i + 2)));
            i += 2;
        } else if (c == '=' && i + 1 == in.size()) {
            // a soft line break left at the very end
        } else {
            out += c;
        }
    }
    return out;
}

// A property's value as texts: split at `separator` where it is not escaped, each part
// unescaped (\\ \, \; \: and \n or \N for a line break) and then decoded. The escapes are
// ASCII, so they are undone on the bytes, in UTF-8 or an 8-bit character set alike.
struct Value {
    QByteArrayView raw;
    QByteArrayView charset;

    QStringList parts(char separator) const {
        if (raw.indexOf('\\') < 0 && (separator == 0 || raw.indexOf(separator) < 0))
            return {textdecoding::decode(raw, charset)};
        QStringList out;
        QByteArray current;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            const char c = raw[i];
            if (c == '\\' && i + 1 < raw.size()) {
                const char next = raw[i + 1];
                if (next == 'n' || next == 'N') {
                    current += '\n';
                    ++i;
                    continue;
                }
                if (next == '\\' || next == ',' || next == ';' || next == ':') {
                    current += next;
                    ++i;
                    continue;
                }
            }
            if (separator != 0 && c == separator) {
                out << textdecoding::decode(current, charset);
                current.clear();
                continue;
            }
            current += c;
        }
        out << textdecoding::decode(current, charset);
        return out;
    }
    QString text() const {
        if (raw.indexOf('\\') < 0)
            return textdecoding::decode(raw, charset);
        return parts(0).first();
    }
};

// One card being read.
struct Card {
    int number = 0;
    int firstLine = 0;
    QByteArray version = "3.0";
    QString fn;
    QStringList fnExtra;
    QStringList n;
    QString org;
    QList<std::pair<QString, bool>> nicknameValues; // value, marked as alias
    struct Ranked {
        QString value;
        int rank; // lower is preferred
    };
    QList<Ranked> phones;
    QList<Ranked> emails;
    QStringList notes;
    QList<QStringList> addresses;
    QStringList heights;
    QStringList ages;
    QStringList remarks;
};

int preferenceRank(const Property &property) {
    bool ok = false;
    const int pref = property.param("PREF").toInt(&ok);
    if (ok && pref >= 1 && pref <= 100)
        return pref;
    if (property.hasType("PREF"))
        return 1;
    return 1000;
}

// The name composed from N: prefix, given, additional, family, suffix.
QString composedName(const QStringList &n) {
    const int order[] = {3, 1, 2, 0, 4};
    QStringList words;
    for (int i : order) {
        if (i < n.size()) {
            const QString part = n.at(i).trimmed();
            if (!part.isEmpty())
                words << part;
        }
    }
    return words.join(u' ');
}

QString location(const QStringList &adr, QStringList &remarks, const QString &where) {
    // Post office box, extended address, street, locality, region, postal code, country: a
    // locality alone is the location as it stands; other parts are joined to it.
    QStringList parts;
    qsizetype filled = 0;
    for (const QString &part : adr) {
        if (!part.isEmpty())
            ++filled;
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    }
    if (adr.size() > 3 && filled == 1 && !adr.at(3).isEmpty())
        return adr.at(3);
    if (parts.isEmpty())
        return {};
    const QString joined = parts.join(QLatin1String(", "));
    remarks << QCoreApplication::translate("Contacts",
                                           "%1: the address was joined into one location, %2.")
                   .arg(where, quoted(joined));
    return joined;
}

Contact finish(Card &card, QStringList &fileRemarks) {
    Contact contact;
    contact.number = card.number;
    //: Names a contact in import remarks: %1 is the card's number in its file
    contact.where = QCoreApplication::translate("Contacts", "card %1").arg(card.number);
    QStringList &remarks = contact.remarks;
    remarks << card.remarks;

    // The formatted name as it stands, else one made of the name's parts.
    QString name = card.fn;
    if (name.isEmpty())
        name = composedName(card.n);
    if (name.isEmpty() && !card.org.trimmed().isEmpty()) {
        name = card.org;
        remarks << QCoreApplication::translate(
                       "Contacts", "%1 has no name; its organisation %2 was taken as the name.")
                       .arg(contact.where, quoted(name));
    }
    if (name.isEmpty() && !card.emails.isEmpty()) {
        name = card.emails.first().value;
        remarks << QCoreApplication::translate(
                       "Contacts", "%1 has no name; its e-mail address %2 was taken as the name.")
                       .arg(contact.where, quoted(name));
    }
    if (name.isEmpty()) {
        fileRemarks << QCoreApplication::translate(
                           "Contacts", "Card %1 (from line %2) has no name, organisation or "
                                       "e-mail address and was skipped.")
                           .arg(card.number)
                           .arg(card.firstLine);
        contact.where.clear();
        return contact;
    }
    //: Names a contact in import remarks: %1 is the card's number in its file, %2 its name
    contact.where =
        QCoreApplication::translate("Contacts", "card %1 (%2)").arg(card.number).arg(name);
    for (const QString &extra : card.fnExtra)
        remarks << QCoreApplication::translate("Contacts", "%1: the further name %2 was not taken.")
                       .arg(contact.where, quoted(extra));
    contact.field(PersonField::Name) = name;

    bool haveNickname = false;
    for (const auto &[value, alias] : card.nicknameValues) {
        if (value.isEmpty())
            continue;
        if (!alias && !haveNickname) {
            contact.field(PersonField::Nickname) = value;
            haveNickname = true;
        } else {
            contact.aliases << value;
        }
    }

    // `sentence`: %1 names the contact, %2 is the value left out, %3 the one kept.
    auto preferred = [&](QList<Card::Ranked> &values, PersonField field, const char *sentence) {
        if (values.isEmpty())
            return;
        qsizetype best = 0;
        for (qsizetype i = 1; i < values.size(); ++i)
            if (values.at(i).rank < values.at(best).rank)
                best = i;
        contact.field(field) = values.at(best).value;
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (i != best)
                remarks << QCoreApplication::translate("Contacts", sentence)
                               .arg(contact.where, quoted(values.at(i).value),
                                    quoted(values.at(best).value));
        }
    };
    preferred(card.phones, PersonField::Phone,
              QT_TRANSLATE_NOOP("Contacts", "%1: the phone number %2 was not taken; a list holds "
                                            "one, and %3 was kept."));
    preferred(card.emails, PersonField::Email,
              QT_TRANSLATE_NOOP("Contacts", "%1: the e-mail address %2 was not taken; a list "
                                            "holds one, and %3 was kept."));

    // `sentence`: %1 names the contact, %2 is the value left out.
    auto single = [&](const QStringList &values, PersonField field, const char *sentence) {
        if (values.isEmpty())
            return;
        contact.field(field) = values.first();
        for (qsizetype i = 1; i < values.size(); ++i)
            remarks << QCoreApplication::translate("Contacts", sentence)
                           .arg(contact.where, quoted(values.at(i)));
    };
    single(card.notes, PersonField::Description,
           QT_TRANSLATE_NOOP("Contacts", "%1: the further note %2 was not taken."));
    single(card.heights, PersonField::Height,
           QT_TRANSLATE_NOOP("Contacts", "%1: the further height %2 was not taken."));
    single(card.ages, PersonField::Age,
           QT_TRANSLATE_NOOP("Contacts", "%1: the further age %2 was not taken."));
    if (!card.addresses.isEmpty()) {
        contact.field(PersonField::Location) =
            location(card.addresses.first(), remarks, contact.where);
        for (qsizetype i = 1; i < card.addresses.size(); ++i)
            remarks << QCoreApplication::translate("Contacts",
                                                   "%1: the further address %2 was not taken.")
                           .arg(contact.where, quoted(card.addresses.at(i).join(u';')));
    }
    return contact;
}

// The properties read, by name.
enum class Kind {
    Other,
    Begin,
    End,
    Version,
    About,
    FN,
    N,
    Org,
    Nickname,
    Tel,
    Email,
    Note,
    Adr,
    Height,
    Age
};
Kind kindOf(QByteArrayView name) {
    static constexpr std::pair<QByteArrayView, Kind> kinds[] = {{"BEGIN", Kind::Begin},
                                                                {"END", Kind::End},
                                                                {"VERSION", Kind::Version},
                                                                {"PRODID", Kind::About},
                                                                {"UID", Kind::About},
                                                                {"REV", Kind::About},
                                                                {"FN", Kind::FN},
                                                                {"N", Kind::N},
                                                                {"ORG", Kind::Org},
                                                                {"NICKNAME", Kind::Nickname},
                                                                {"TEL", Kind::Tel},
                                                                {"EMAIL", Kind::Email},
                                                                {"NOTE", Kind::Note},
                                                                {"ADR", Kind::Adr},
                                                                {"X-NOMENKIN-HEIGHT", Kind::Height},
                                                                {"X-NOMENKIN-AGE", Kind::Age}};
    for (const auto &[text, kind] : kinds)
        if (sameText(name, text))
            return kind;
    return Kind::Other;
}

// Physical lines of the bytes, without their line ends (CRLF, or LF alone).
QList<QByteArrayView> physicalLines(const QByteArray &bytes) {
    QList<QByteArrayView> lines;
    lines.reserve(bytes.size() / 32 + 16); // about as many as a card file has
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        const qsizetype length = end - start - (end > start && bytes.at(end - 1) == '\r');
        lines << QByteArrayView(bytes).sliced(start, length);
        start = next;
    }
    return lines;
}

bool isQuotedPrintableHead(QByteArrayView line) {
    const qsizetype colon = valueColon(line);
    if (colon <= 0)
        return false;
    return line.first(colon).toByteArray().toUpper().contains("QUOTED-PRINTABLE");
}

} // namespace

bool looksLikeVCard(const QByteArray &bytes) {
    QByteArray head = bytes.left(4096);
    textdecoding::stripByteOrderMark(head);
    return head.trimmed().left(11).toUpper() == "BEGIN:VCARD";
}

Result<ContactFile> parse(const QByteArray &input, const QString &name) {
    QByteArray bytes = input;
    textdecoding::stripByteOrderMark(bytes);
    if (!looksLikeVCard(bytes))
        return Failure{QCoreApplication::translate("Contacts",
                                                   "%1 is not a vCard file: it does not begin with "
                                                   "BEGIN:VCARD.")
                           .arg(shownPath(name))};

    ContactFile file;
    file.format = QStringLiteral("vCard");
    const QList<QByteArrayView> lines = physicalLines(bytes);
    // Kinds of property with no place in a list: how many cards had each, in order met.
    QList<QByteArray> otherKinds;
    QMap<QByteArray, int> otherCount;
    std::optional<Card> card;
    int cards = 0;
    int nested = 0; // depth of cards inside a card (2.1 AGENT), which are not read
    int outside = 0;
    QList<QByteArray> kindsInCard;
    // A kind of property with no place in a list: counted once per card.
    auto countOther = [&](const QByteArray &kind) {
        if (kindsInCard.contains(kind))
            return;
        kindsInCard << kind;
        if (!otherCount.contains(kind))
            otherKinds << kind;
        ++otherCount[kind];
    };

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        // The line as it stands, or joined in `joined` when it goes on on the next ones.
        QByteArrayView line = lines.at(i);
        QByteArray joined;
        auto continued = [&](qsizetype at) {
            return at < lines.size() && !lines.at(at).isEmpty() &&
                   (lines.at(at).front() == ' ' || lines.at(at).front() == '\t');
        };
        if (continued(i + 1)) {
            // Unfold: a line that begins with a blank continues the one before. vCard 2.1
            // keeps the blank; 3.0 and 4.0 drop it.
            const bool v21 = card && card->version == "2.1";
            joined = line.toByteArray();
            while (continued(i + 1)) {
                joined += v21 ? lines.at(i + 1) : lines.at(i + 1).sliced(1);
                ++i;
            }
            line = joined;
        }
        // A quoted-printable value ending in "=" goes on on the next line (a soft line break).
        if (line.endsWith('=') && isQuotedPrintableHead(line)) {
            if (joined.isNull())
                joined = line.toByteArray();
            while (joined.endsWith('=') && i + 1 < lines.size()) {
                joined.chop(1);
                joined += lines.at(i + 1);
                ++i;
            }
            line = joined;
        }
        if (line.trimmed().isEmpty())
            continue;

        const std::optional<Property> parsed = parseLine(line, number);
        if (!card) {
            if (parsed && kindOf(parsed->name) == Kind::Begin &&
                sameText(parsed->value.trimmed(), "VCARD")) {
                card.emplace();
                card->number = ++cards;
                card->firstLine = number;
                kindsInCard.clear();
            } else {
                ++outside;
            }
            continue;
        }
        if (!parsed) {
            card->remarks << QCoreApplication::translate(
                                 "Contacts", "Card %1: line %2 is not a vCard property and was "
                                             "not read.")
                                 .arg(card->number)
                                 .arg(number);
            continue;
        }
        const Property &p = *parsed;
        const Kind kind = kindOf(p.name);
        if (kind == Kind::Begin && sameText(p.value.trimmed(), "VCARD")) {
            ++nested;
            continue;
        }
        if (kind == Kind::End && sameText(p.value.trimmed(), "VCARD")) {
            if (nested > 0) {
                --nested;
                continue;
            }
            Contact contact = finish(*card, file.remarks);
            if (!contact.where.isEmpty())
                file.contacts.push_back(std::move(contact));
            card.reset();
            continue;
        }
        if (nested > 0)
            continue;

        // The value as text: quoted-printable undone, then the charset the property names,
        // else UTF-8 where the bytes are UTF-8, else Windows-1252.
        const QByteArrayView encoding = p.param("ENCODING");
        const bool quotedPrintable = sameText(encoding, "QUOTED-PRINTABLE");
        const bool binary = sameText(encoding, "BASE64") || sameText(encoding, "B");
        const QByteArray decodedBytes =
            quotedPrintable ? quotedPrintableDecoded(p.value) : QByteArray();
        const Value value{quotedPrintable ? QByteArrayView(decodedBytes) : p.value,
                          p.param("CHARSET")};

        if (kind == Kind::Version) {
            card->version = p.value.trimmed().toByteArray();
        } else if (kind == Kind::About) {
            // About the card, not the person.
        } else if (binary) {
            countOther(p.upperName());
        } else if (kind == Kind::FN) {
            if (card->fn.isEmpty())
                card->fn = value.text();
            else
                card->fnExtra << value.text();
        } else if (kind == Kind::N) {
            if (card->n.isEmpty())
                card->n = value.parts(';');
        } else if (kind == Kind::Org) {
            if (card->org.isEmpty())
                card->org = value.parts(';').first();
        } else if (kind == Kind::Nickname) {
            const bool alias = p.hasType(aliasType);
            // 3.0 and 4.0 list several nicknames with commas; a 2.1 value is one text.
            const QStringList values =
                card->version == "2.1" ? QStringList{value.text()} : value.parts(',');
            for (const QString &v : values)
                card->nicknameValues.append({v, alias});
        } else if (kind == Kind::Tel) {
            QString tel = value.text();
            if (tel.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
                tel = tel.mid(4);
            if (!tel.isEmpty())
                card->phones.append({tel, preferenceRank(p)});
        } else if (kind == Kind::Email) {
            QString email = value.text();
            if (email.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
                email = email.mid(7);
            if (!email.isEmpty())
                card->emails.append({email, preferenceRank(p)});
        } else if (kind == Kind::Note) {
            card->notes << value.text();
        } else if (kind == Kind::Adr) {
            card->addresses << value.parts(';');
        } else if (kind == Kind::Height) {
            card->heights << value.text();
        } else if (kind == Kind::Age) {
            card->ages << value.text();
        } else {
            countOther(p.upperName());
        }
    }
    if (card)
        return Failure{QCoreApplication::translate(
                           "Contacts", "%1 is cut short: card %2, begun on line %3, has no "
                                       "END:VCARD.")
                           .arg(shownPath(name))
                           .arg(card->number)
                           .arg(card->firstLine)};
    if (cards == 0)
        return Failure{
            QCoreApplication::translate("Contacts", "%1 holds no card.").arg(shownPath(name))};
    for (const QByteArray &kind : otherKinds) {
        const int count = otherCount.value(kind);
        file.remarks << countedText("Contacts",
                                    "%1 was not taken: a list has no place for it (%n cards).",
                                    nullptr, count)
                            .arg(QString::fromLatin1(kind));
    }
    if (outside > 0)
        file.remarks << QCoreApplication::translate("Contacts",
                                                    "%1 line(s) outside any card were not read.")
                            .arg(outside);
    return file;
}

} // namespace vcard

Status exportVCard(const ListDocument &document, const QString &path) {
    return replaceFile(path, vcard::write(document));
}
