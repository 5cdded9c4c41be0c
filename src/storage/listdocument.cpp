// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/listdocument.h"

#include "storage/codepage.h"

#include <QCoreApplication>

namespace {

// Keeps one list in memory and decodes its texts as late as it can. The constructor takes a file's
// bytes with a table of where each text stands. decoded() turns one slot's spans into a record in
// m_people on first use and marks it in m_decoded; person() and edit() both go through it, and
// edit() also sets m_changed, after which unchangedSpans() no longer offers the slot's bytes.
// name() reads a single text without filling the cache. Copying and moving must carry bytes,
// spans, cache and both bitsets together, since each is only right beside the others.
struct FieldLabel {
    const char *source;
    const char *comment;
};

// In the order of personFields; the English words are those of personFieldNames.
constexpr FieldLabel fieldLabels[personFieldCount] = {
    QT_TRANSLATE_NOOP3("Storage", "name", "field label in messages"),
    QT_TRANSLATE_NOOP3("Storage", "nickname", "field label in messages"),
    QT_TRANSLATE_NOOP3("Storage", "height", "field label in messages"),
    QT_TRANSLATE_NOOP3("Storage", "age", "field label in messages"),
    QT_TRANSLATE_NOOP3("Storage", "phone", "field label in messages"),
    QT_TRANSLATE_NOOP3("Storage", "email", "field label in messages"),
    QT_TRANSLATE_NOOP3("Storage", "description", "field label in messages"),
    QT_TRANSLATE_NOOP3("Storage", "location", "field label in messages")};

} // namespace

// The field's value is the index into fieldLabels, so that table must keep the enum's order. The
// translation is looked up on each call, not stored.
QString fieldLabel(PersonField field) {
    const FieldLabel &label = fieldLabels[static_cast<std::size_t>(field)];
    return QCoreApplication::translate("Storage", label.source, label.comment);
}

// Span offsets count from the first byte, so they stay right when the bytes are copied below.
ListDocument::ListDocument(const ListHeader &fileHeader, QByteArray bytes,
                           std::shared_ptr<const ListSpans> spans)
    : header(fileHeader)
    , m_bytes(std::move(bytes))
    , m_spans(std::move(spans)) {
    // Bytes the array does not own (QByteArray::fromRawData) could go before the document
    // does: it keeps a copy of its own then.
    if (!m_bytes.isEmpty() && !m_bytes.data_ptr().isMutable())
        m_bytes = QByteArray(m_bytes.constData(), m_bytes.size());
}

ListDocument::ListDocument(const ListDocument &other)
    : header(other.header)
    , m_bytes(other.m_bytes)
    , m_spans(other.m_spans)
    , m_latin1(other.m_latin1)
    , m_decoded(other.m_decoded)
    , m_changed(other.m_changed) {
    // The cache has a single owner, so it is copied in full: an edit in one document must not show
    // in the other. The span table is const and can be shared.
    if (other.m_people)
        m_people = std::make_unique<std::array<PersonRecord, maxPeople>>(*other.m_people);
}

ListDocument &ListDocument::operator=(const ListDocument &other) {
    // The copy is built completely before anything here is replaced, so a failed allocation leaves
    // this document as it was.
    if (this != &other)
        *this = ListDocument(other);
    return *this;
}

ListDocument::ListDocument(ListDocument &&other) noexcept
    : header(other.header)
    , m_bytes(std::move(other.m_bytes))
    , m_spans(std::move(other.m_spans))
    , m_latin1(other.m_latin1)
    , m_people(std::move(other.m_people))
    , m_decoded(other.m_decoded)
    , m_changed(other.m_changed) {
    // With m_people gone, a bit left set here would make name() follow a null pointer.
    other.m_decoded.reset();
    other.m_changed.reset();
}

ListDocument &ListDocument::operator=(ListDocument &&other) noexcept {
    if (this != &other) {
        header = other.header;
        m_bytes = std::move(other.m_bytes);
        m_spans = std::move(other.m_spans);
        m_latin1 = other.m_latin1;
        m_people = std::move(other.m_people);
        m_decoded = other.m_decoded;
        m_changed = other.m_changed;
        other.m_spans.reset();
        other.m_decoded.reset();
        other.m_changed.reset();
    }
    return *this;
}

QString ListDocument::decodeText(const TextSpan &span) const {
    if (span.size == 0)
        return QString();
    // The whole file is examined once, not each text, and the answer serves every later call.
    if (m_latin1 == Latin1::Unknown)
        m_latin1 = codepage::decodesAsLatin1(m_bytes.constData(), m_bytes.size()) ? Latin1::Yes
                                                                                  : Latin1::No;
    const char *data = m_bytes.constData() + span.offset;
    return m_latin1 == Latin1::Yes ? QString::fromLatin1(data, span.size)
                                   : codepage::decode(data, span.size);
}

PersonRecord &ListDocument::decoded(int slot) const {
    const auto index = static_cast<std::size_t>(slot - 1);
    // The array for all slots is allocated once and stays put, so references handed out earlier
    // survive the decoding of further slots.
    if (!m_people)
        m_people = std::make_unique<std::array<PersonRecord, maxPeople>>();
    PersonRecord &person = (*m_people)[index];
    // A slot is decoded from the bytes only once. Decoding it again would overwrite what a caller
    // has set through edit(). Without spans the record simply stays empty.
    if (m_spans && !m_decoded[index]) {
        const PersonSpans &spans = (*m_spans)[index];
        for (PersonField f : personFields)
            person.field(f) = decodeText(spans[static_cast<std::size_t>(f)]);
        for (int a = 0; a < maxAliases; ++a)
            person.aliases[static_cast<std::size_t>(a)] =
                decodeText(spans[static_cast<std::size_t>(firstAliasText + a)]);
    }
    m_decoded[index] = true;
    return person;
}

int ListDocument::namedPeople() const {
    int people = 0;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        if (!name(slot).isEmpty())
            ++people;
    }
    return people;
}

PersonRecord &ListDocument::edit(int slot) {
    PersonRecord &person = decoded(slot);
    m_changed[static_cast<std::size_t>(slot - 1)] = true;
    return person;
}

const PersonRecord &ListDocument::person(int slot) const {
    return decoded(slot);
}

QString ListDocument::name(int slot) const {
    const auto index = static_cast<std::size_t>(slot - 1);
    // A decoded slot may have been edited, so its cached name counts, not the one in the bytes.
    if (m_decoded[index])
        return (*m_people)[index].name;
    return m_spans ? decodeText((*m_spans)[index][0]) : QString();
}

const PersonSpans *ListDocument::unchangedSpans(int slot) const {
    const auto index = static_cast<std::size_t>(slot - 1);
    if (!m_spans || m_changed[index])
        return nullptr;
    return &(*m_spans)[index];
}

const PersonSpans *ListDocument::spansAsRead(int slot) const {
    return m_spans ? &(*m_spans)[static_cast<std::size_t>(slot - 1)] : nullptr;
}

// Compares decoded texts, not bytes, so quoting or blank lines in the files make no difference. It
// fills the caches of both documents up to the first slot that differs.
bool operator==(const ListDocument &a, const ListDocument &b) {
    if (!(a.header == b.header))
        return false;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        if (!(a.person(slot) == b.person(slot)))
            return false;
    }
    return true;
}
