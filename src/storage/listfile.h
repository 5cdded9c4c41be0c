// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/itemreader.h"
#include "storage/listdocument.h"
#include "storage/result.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// The document of a new, empty list: version 1.2, the default colours, every slot empty.
ListDocument newListDocument();

// The first item of the list file at `path`, as a number: 1.2 for the current form, the
// background colour for the legacy form.
Result<double> readListVersion(const QString &path);

// Reads the whole list file at `path` with the header of `form`. A legacy file gives the
// upgraded document: version 1.2 and the default label text colour.
Result<ListDocument> readListFile(const QString &path, ListForm form);

// A list read once, in the form its first item tells.
struct DetectedList {
    ListForm form = ListForm::Current;
    ListDocument document;
};
Result<DetectedList> readListFileDetectingForm(const QString &path);
Result<DetectedList> parseListDetectingForm(const QByteArray &bytes, const QString &name);

// Writes `document` to `path` in the current form, replacing the file safely. Refuses a
// document whose texts the format cannot hold (a double quote, a character outside the
// code page), so that no file that cannot be read back is ever written.
Status writeListFile(const QString &path, const ListDocument &document);

// The same without files, for the operations above and for tests. `name` is the file's name
// in messages.
// The first item as a number, as it chooses the form; nothing when it is no unquoted number.
std::optional<double> formVersionOf(const QByteArray &bytes);
// The first item as a number, or why the bytes are no list file.
Result<double> parseListVersion(const QByteArray &bytes, const QString &name);
Result<ListDocument> parseListDocument(const QByteArray &bytes, ListForm form, const QString &name);
Result<QByteArray> serialiseListDocument(const ListDocument &document, const QString &name);

// The one rule for what a list file or the registry can store: the position of the first
// character of `text` that it cannot (a double quote, or a character outside the code page),
// or -1.
qsizetype firstUnstorable(QStringView text);
// The same while writing `text` in the code page to `out` (text.size() bytes), as the writer
// does; what is written is to be kept only when it gives -1.
qsizetype encodeStorable(QStringView text, char *out);

// The first record of a list file, read with `reader` from the file's start: in the form
// `form` or, without one, in the form its first item tells (then that item must be an unquoted
// number). The numbers are those the form holds (four, or two in old files); the failure says
// why the bytes of the file `name` are no list. `item` is left on the last item read.
struct HeaderItems {
    ListForm form = ListForm::Current;
    std::array<double, 4> numbers{};
};
Result<HeaderItems> readHeaderItems(ItemReader &reader, ItemReader::Item &item,
                                    std::optional<ListForm> form, const QString &name);

// Where a list file ends that ends early: in the header, in a person slot, at one of a slot's
// fields (`number` is the field's index) or at one of its aliases (`number` from 1).
struct ListEnd {
    enum class Place { Header, Person, Field, Alias };
    Place place = Place::Header;
    int slot = 0;
    int number = 0;
};

// Why a list file `name` ends early: a text without its closing quote, or the file ends at
// `where`.
QString endedEarly(const ItemReader &reader, const ItemReader::Item &item,
                   ItemReader::Outcome outcome, const QString &name, const ListEnd &where);

// Whether `text` can be stored in a list file or the registry; if not, a sentence saying
// which character is the trouble, that begins with `what` ("The name", "The alias Nan").
Status checkStorableText(const QString &text, const QString &what);

// Whether a first item tells the current form.
inline bool isCurrentFormVersion(double version) {
    return version == currentFormatVersion;
}
