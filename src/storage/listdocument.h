// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>

// Limits of the formats: fixed slot counts, numbered from 1 in every interface.
inline constexpr int maxPeople = 50;
inline constexpr int maxAliases = 50;
inline constexpr int maxLists = 100;
inline constexpr double currentFormatVersion = 1.2;

// currentFormatVersion as texts give it: "1.2".
inline QString currentFormatVersionText() {
    return QString::number(currentFormatVersion);
}

// Colour values: 0x00BBGGRR for an explicit colour, 0x80000000 + index for a system colour.
// Stored signed, so system colours are negative numbers in files.
using ColourValue = std::int32_t;

inline constexpr ColourValue systemColour(unsigned index) {
    return static_cast<ColourValue>(0x80000000u | index);
}

// The three colours of a list: main window background, field labels' background and text.
struct ColourScheme {
    ColourValue backColor = 0x00FFFFFF;
    ColourValue labelColor = systemColour(0x0F);
    ColourValue fontColor = systemColour(0x12);

    friend bool operator==(const ColourScheme &, const ColourScheme &) = default;
};

// White window, labels in the system's button face and button text colours.
inline constexpr ColourScheme defaultColourScheme{};

// The first record of a list file. The colours are kept as the numbers the file holds:
// whether a number is a usable colour is decided where it is shown (toColourValue).
struct ListHeader {
    double version = currentFormatVersion;
    double backColor = defaultColourScheme.backColor;
    double labelColor = defaultColourScheme.labelColor;
    double fontColor = defaultColourScheme.fontColor;

    void setScheme(const ColourScheme &s) {
        backColor = s.backColor;
        labelColor = s.labelColor;
        fontColor = s.fontColor;
    }

    friend bool operator==(const ListHeader &, const ListHeader &) = default;
};

// A header number as a colour value: a whole number that fits 32 bits, signed or unsigned;
// no value for any other number.
inline std::optional<ColourValue> toColourValue(double number) {
    if (!(number >= -2147483648.0 && number <= 4294967295.0) ||
        number != static_cast<double>(static_cast<long long>(number)))
        return std::nullopt;
    return static_cast<ColourValue>(static_cast<std::uint32_t>(static_cast<long long>(number)));
}

// The eight texts of a person, in the order a list file holds them; the aliases follow them.
enum class PersonField : int { Name, Nickname, Height, Age, Phone, Email, Description, Location };
inline constexpr int personFieldCount = 8;
inline constexpr std::array<PersonField, personFieldCount> personFields = {
    PersonField::Name,  PersonField::Nickname, PersonField::Height,      PersonField::Age,
    PersonField::Phone, PersonField::Email,    PersonField::Description, PersonField::Location};

// A field's name in messages: "name", "nickname", ... "location".
inline constexpr std::array<const char *, personFieldCount> personFieldNames = {
    "name", "nickname", "height", "age", "phone", "email", "description", "location"};
inline const char *fieldName(PersonField field) {
    return personFieldNames[static_cast<std::size_t>(field)];
}
// The field's name as a message calls it, in the user's language ("phone" in English, as in
// personFieldNames, which stay English for CSV headers and columns).
QString fieldLabel(PersonField field);

// One person slot. The slot is empty when its name is empty.
struct PersonRecord {
    QString name;
    QString nickname;
    QString height;
    QString age;
    QString phone;
    QString email;
    QString description;
    QString location;
    std::array<QString, maxAliases> aliases; // index 0 is alias slot 1

    // A field by its place in the file.
    QString &field(PersonField f) { return this->*members[static_cast<std::size_t>(f)]; }
    const QString &field(PersonField f) const {
        return this->*members[static_cast<std::size_t>(f)];
    }

    // Alias slot 1 to maxAliases.
    QString &alias(int slot) { return aliases[static_cast<std::size_t>(slot - 1)]; }
    const QString &alias(int slot) const { return aliases[static_cast<std::size_t>(slot - 1)]; }

    friend bool operator==(const PersonRecord &, const PersonRecord &) = default;

private:
    static constexpr std::array<QString PersonRecord::*, personFieldCount> members = {
        &PersonRecord::name,        &PersonRecord::nickname, &PersonRecord::height,
        &PersonRecord::age,         &PersonRecord::phone,    &PersonRecord::email,
        &PersonRecord::description, &PersonRecord::location};
};

// Texts per person slot in a list file: the eight fields, then the aliases.
inline constexpr int textsPerPerson = personFieldCount + maxAliases;
// The place of a slot's first alias among its texts.
inline constexpr int firstAliasText = personFieldCount;

// Where one text of a list file stands in the file's bytes. Plain data, so that the reader's
// table of them is not cleared before it is filled: TextSpan{} is an empty text.
struct TextSpan {
    quint32 offset;
    quint32 size;
};
using PersonSpans = std::array<TextSpan, textsPerPerson>;
using ListSpans = std::array<PersonSpans, maxPeople>;

// The image of one list file: the header and person slots 1 to maxPeople.
//
// A document read from a file keeps the file's bytes and where each text stands in them, and
// decodes a person slot only when it is first asked for: a command reads a whole list but
// touches one or two people, and a slot nobody changed is written back from its bytes as they
// were read. The reading accessors decode into a cache, so a document is not to be shared
// between threads.
class ListDocument {
public:
    ListHeader header;

    ListDocument() = default;
    // Made by the list reader: the bytes of a file and where the texts of each slot stand in
    // them.
    ListDocument(const ListHeader &fileHeader, QByteArray bytes,
                 std::shared_ptr<const ListSpans> spans);

    ListDocument(const ListDocument &other);
    ListDocument &operator=(const ListDocument &other);
    // A moved-from document keeps its header; every slot of it is empty.
    ListDocument(ListDocument &&other) noexcept;
    ListDocument &operator=(ListDocument &&other) noexcept;
    ~ListDocument() = default;

    // Person slot 1 to maxPeople, for reading. The reference stays good as long as the
    // document does.
    const PersonRecord &person(int slot) const;
    // The same slot for changing: from now on the writer encodes it from its texts instead of
    // copying the bytes it was read from. Reading a slot never counts as changing it.
    PersonRecord &edit(int slot);

    // The name of a slot, without decoding the rest of it.
    QString name(int slot) const;
    // How many people the list holds: the slots with a name (the same name twice counts
    // twice). Only the names are decoded.
    int namedPeople() const;

    // The bytes of a slot's texts as read, when nothing may have changed them since: the
    // writer copies them instead of encoding the texts again. Null otherwise.
    const PersonSpans *unchangedSpans(int slot) const;
    // Where the texts of a slot stand in the bytes as read, changed since or not: what
    // person() gave for the slot before any edit() of it. Null when no file stands behind the
    // document.
    const PersonSpans *spansAsRead(int slot) const;
    const QByteArray &fileBytes() const { return m_bytes; }

    // Every slot in order, for range-for loops.
    template <typename Document, typename Person> class Slots {
    public:
        class iterator {
        public:
            iterator(Document *document, int slot)
                : m_document(document)
                , m_slot(slot) {}
            Person &operator*() const { return m_document->person(m_slot); }
            iterator &operator++() {
                ++m_slot;
                return *this;
            }
            bool operator!=(const iterator &other) const { return m_slot != other.m_slot; }

        private:
            Document *m_document;
            int m_slot;
        };
        explicit Slots(Document *document)
            : m_document(document) {}
        iterator begin() const { return iterator(m_document, 1); }
        iterator end() const { return iterator(m_document, maxPeople + 1); }

    private:
        Document *m_document;
    };
    Slots<const ListDocument, const PersonRecord> people() const {
        return Slots<const ListDocument, const PersonRecord>(this);
    }

    friend bool operator==(const ListDocument &a, const ListDocument &b);

private:
    PersonRecord &decoded(int slot) const;
    QString decodeText(const TextSpan &span) const;

    QByteArray m_bytes;
    std::shared_ptr<const ListSpans> m_spans; // null when no file stands behind the document
    // Whether the file holds no byte that Windows-1252 reads otherwise than Latin-1, so that
    // its texts decode without a look of their own: found out when the first slot is decoded.
    enum class Latin1 : char { Unknown, Yes, No };
    mutable Latin1 m_latin1 = Latin1::Unknown;
    mutable std::unique_ptr<std::array<PersonRecord, maxPeople>> m_people;
    mutable std::bitset<maxPeople> m_decoded;
    std::bitset<maxPeople> m_changed; // handed out by edit() since it was read
};

// Which header a list file is read with: four items now, two in files of earlier versions.
enum class ListForm { Current, Legacy };
