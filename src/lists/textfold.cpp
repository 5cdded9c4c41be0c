// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/textfold.h"

#include "storage/codepage.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>
#include <string_view>

namespace textfold {
namespace {

// One transliterator for the process. ICU's transliterators keep state while they work, so
// calls take turns.
struct Latiniser {
    // Held while the transliterator works, not while it is made: the static in latiniser() takes
    // care of that.
    std::mutex mutex;
    // Null when ICU could not make it; latinForm() checks this before each use.
    std::unique_ptr<icu::Transliterator> transliterator;

    Latiniser() {
        // ICU calls do nothing when handed a status that already tells of a failure, so it has to
        // start as success.
        UErrorCode status = U_ZERO_ERROR;
        // The caller owns what createInstance returns. The two rules run in order: other scripts
        // become Latin letters first, then accents and special letters become ASCII where there is
        // a form for them.
        transliterator.reset(icu::Transliterator::createInstance(
            icu::UnicodeString(u"Any-Latin; Latin-ASCII"), UTRANS_FORWARD, status));
        // A failure lasts for the whole process, as the constructor runs only once.
        if (U_FAILURE(status))
            transliterator.reset();
    }
};

Latiniser &latiniser() {
    // Made at the first call; threads that arrive meanwhile wait until it is complete.
    static Latiniser instance;
    return instance;
}

// Looks at UTF-16 units: both halves of a surrogate pair lie above 0x80, so pairs need no special
// care. An empty text counts as ASCII.
bool isAscii(QStringView text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// What fold() gives for the character of each byte of the code page, written out: setting up
// ICU's transliteration costs about 15 ms, which every search with close matches and every
// address query of the command line would pay for these 256 characters alone. A test checks
// the table against fold(); should a new ICU fold a character otherwise, it fails there.
using namespace std::string_view_literals;
// The index is the byte: 0x41 gives "a", 0x85 gives "...", 0xDF gives "ss". An entry can thus be
// longer than one character, and positions in a folded text need not be those of the bytes. The sv
// suffix keeps each length, without which the entry of byte 0 would end before its only character.
constexpr std::array<std::u16string_view, 256> codePageFoldTable = {
    u"\u0000"sv, u"\u0001"sv, u"\u0002"sv, u"\u0003"sv, u"\u0004"sv, u"\u0005"sv, u"\u0006"sv,
    u"\u0007"sv, u"\u0008"sv, u"\u0009"sv, u"\u000A"sv, u"\u000B"sv, u"\u000C"sv, u"\u000D"sv,
    u"\u000E"sv, u"\u000F"sv, u"\u0010"sv, u"\u0011"sv, u"\u0012"sv, u"\u0013"sv, u"\u0014"sv,
    u"\u0015"sv, u"\u0016"sv, u"\u0017"sv, u"\u0018"sv, u"\u0019"sv, u"\u001A"sv, u"\u001B"sv,
    u"\u001C"sv, u"\u001D"sv, u"\u001E"sv, u"\u001F"sv, u" "sv,      u"!"sv,      u"\u0022"sv,
    u"#"sv,      u"$"sv,      u"%"sv,      u"&"sv,      u"'"sv,      u"("sv,      u")"sv,
    u"*"sv,      u"+"sv,      u","sv,      u"-"sv,      u"."sv,      u"/"sv,      u"0"sv,
    u"1"sv,      u"2"sv,      u"3"sv,      u"4"sv,      u"5"sv,      u"6"sv,      u"7"sv,
    u"8"sv,      u"9"sv,      u":"sv,      u";"sv,      u"<"sv,      u"="sv,      u">"sv,
    u"\u003F"sv, u"@"sv,      u"a"sv,      u"b"sv,      u"c"sv,      u"d"sv,      u"e"sv,
    u"f"sv,      u"g"sv,      u"h"sv,      u"i"sv,      u"j"sv,      u"k"sv,      u"l"sv,
    u"m"sv,      u"n"sv,      u"o"sv,      u"p"sv,      u"q"sv,      u"r"sv,      u"s"sv,
    u"t"sv,      u"u"sv,      u"v"sv,      u"w"sv,      u"x"sv,      u"y"sv,      u"z"sv,
    u"["sv,      u"\u005C"sv, u"]"sv,      u"^"sv,      u"_"sv,      u"`"sv,      u"a"sv,
    u"b"sv,      u"c"sv,      u"d"sv,      u"e"sv,      u"f"sv,      u"g"sv,      u"h"sv,
    u"i"sv,      u"j"sv,      u"k"sv,      u"l"sv,      u"m"sv,      u"n"sv,      u"o"sv,
    u"p"sv,      u"q"sv,      u"r"sv,      u"s"sv,      u"t"sv,      u"u"sv,      u"v"sv,
    u"w"sv,      u"x"sv,      u"y"sv,      u"z"sv,      u"{"sv,      u"|"sv,      u"}"sv,
    u"~"sv,      u"\u007F"sv, u"\u20AC"sv, u"\u0081"sv, u","sv,      u"f"sv,      u",,"sv,
    u"..."sv,    u"\u2020"sv, u"\u2021"sv, u"^"sv,      u"\u2030"sv, u"s"sv,      u"<"sv,
    u"oe"sv,     u"\u008D"sv, u"z"sv,      u"\u008F"sv, u"\u0090"sv, u"'"sv,      u"'"sv,
    u"\u0022"sv, u"\u0022"sv, u"\u2022"sv, u"-"sv,      u"-"sv,      u"~"sv,      u"\u2122"sv,
    u"s"sv,      u">"sv,      u"oe"sv,     u"\u009D"sv, u"z"sv,      u"y"sv,      u" "sv,
    u"!"sv,      u"\u00A2"sv, u"\u00A3"sv, u"\u00A4"sv, u"\u00A5"sv, u"\u00A6"sv, u"\u00A7"sv,
    u"\u00A8"sv, u"(c)"sv,    u"\u00AA"sv, u"<<"sv,     u"\u00AC"sv, u"-"sv,      u"(r)"sv,
    u"\u00AF"sv, u"\u00B0"sv, u"+/-"sv,    u"\u00B2"sv, u"\u00B3"sv, u"\u00B4"sv, u"\u03BC"sv,
    u"\u00B6"sv, u"\u00B7"sv, u"\u00B8"sv, u"\u00B9"sv, u"\u00BA"sv, u">>"sv,     u" 1/4"sv,
    u" 1/2"sv,   u" 3/4"sv,   u"\u003F"sv, u"a"sv,      u"a"sv,      u"a"sv,      u"a"sv,
    u"a"sv,      u"a"sv,      u"ae"sv,     u"c"sv,      u"e"sv,      u"e"sv,      u"e"sv,
    u"e"sv,      u"i"sv,      u"i"sv,      u"i"sv,      u"i"sv,      u"d"sv,      u"n"sv,
    u"o"sv,      u"o"sv,      u"o"sv,      u"o"sv,      u"o"sv,      u"*"sv,      u"o"sv,
    u"u"sv,      u"u"sv,      u"u"sv,      u"u"sv,      u"y"sv,      u"th"sv,     u"ss"sv,
    u"a"sv,      u"a"sv,      u"a"sv,      u"a"sv,      u"a"sv,      u"a"sv,      u"ae"sv,
    u"c"sv,      u"e"sv,      u"e"sv,      u"e"sv,      u"e"sv,      u"i"sv,      u"i"sv,
    u"i"sv,      u"i"sv,      u"d"sv,      u"n"sv,      u"o"sv,      u"o"sv,      u"o"sv,
    u"o"sv,      u"o"sv,      u"/"sv,      u"o"sv,      u"u"sv,      u"u"sv,      u"u"sv,
    u"u"sv,      u"y"sv,      u"th"sv,     u"y"sv};

} // namespace

QString latinForm(QStringView text) {
    // ASCII text is its own Latin form, so it needs neither the lock nor the costly setup of ICU.
    if (isAscii(text))
        return text.toString();
    Latiniser &latin = latiniser();
    // A copy, as ICU changes the text in place and the caller's must stay as it is.
    icu::UnicodeString work(text.utf16(), static_cast<int32_t>(text.size()));
    {
        // Covers the shared transliterator only; `work` belongs to this call, so the result is
        // built after the lock is released.
        const std::lock_guard<std::mutex> lock(latin.mutex);
        // Without ICU's rules (a broken installation) the text stays as it is: a loose
        // comparison then only folds case.
        if (!latin.transliterator)
            return text.toString();
        latin.transliterator->transliterate(work);
    }
    // The length is read back because it may have changed: "Straße" goes in with 6 units and comes
    // out as "Strasse" with 7. QString copies the units, so the result outlives `work`.
    return QString(reinterpret_cast<const QChar *>(work.getBuffer()), work.length());
}

QString fold(QStringView text) {
    // Case goes last, so that capitals the Latin form brings in are folded as well: "Æsa" becomes
    // "AEsa", then "aesa". The result need not be ASCII, as a character without an ASCII form,
    // such as the euro sign, can remain.
    return latinForm(text).toCaseFolded();
}

const std::array<QString, 256> &codePageFolds() {
    // Filled at the first call by a lambda run on the spot, from the written-out table alone, so
    // neither ICU nor its lock is involved.
    static const std::array<QString, 256> folds = [] {
        std::array<QString, 256> table;
        for (std::size_t byte = 0; byte < 256; ++byte)
            table[byte] = QStringView(codePageFoldTable[byte]).toString();
        return table;
    }();
    // The array is static and const, so the reference stays valid after the call and threads can
    // read it without a lock.
    return folds;
}

} // namespace textfold
