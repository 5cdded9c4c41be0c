// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/textfold.h"

#include "storage/codepage.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>

namespace textfold {
namespace {

// One transliterator for the process. ICU's transliterators keep state while they work, so
// calls take turns.
struct Latiniser {
    std::mutex mutex;
    std::unique_ptr<icu::Transliterator> transliterator;

    Latiniser() {
        UErrorCode status = U_ZERO_ERROR;
        transliterator.reset(icu::Transliterator::createInstance(
            icu::UnicodeString(u"Any-Latin; Latin-ASCII"), UTRANS_FORWARD, status));
        if (U_FAILURE(status))
            transliterator.reset();
    }
};

Latiniser &latiniser() {
    static Latiniser instance;
    return instance;
}

bool isAscii(QStringView text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QString latinForm(QStringView text) {
    if (isAscii(text))
        return text.toString();
    Latiniser &latin = latiniser();
    icu::UnicodeString work(text.utf16(), static_cast<int32_t>(text.size()));
    {
        const std::lock_guard<std::mutex> lock(latin.mutex);
        // Without ICU's rules (a broken installation) the text stays as it is: a loose
        // comparison then only folds case.
        if (!latin.transliterator)
            return text.toString();
        latin.transliterator->transliterate(work);
    }
    return QString(reinterpret_cast<const QChar *>(work.getBuffer()), work.length());
}

QString fold(QStringView text) {
    return latinForm(text).toCaseFolded();
}

const std::array<QString, 256> &codePageFolds() {
    static const std::array<QString, 256> folds = [] {
        std::array<QString, 256> table;
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            table[static_cast<std::size_t>(byte)] = fold(codepage::decode(&c, 1));
        }
        return table;
    }();
    return folds;
}

} // namespace textfold
