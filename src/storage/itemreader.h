// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <cstdint>

struct TextSpan;

// Splits list-file bytes into items: a text item in double quotes, or an unquoted item that
// runs to the next comma or line end. Reads leniently: blanks before an item are skipped,
// CR LF, LF and CR all end a line, blank lines are passed over, and anything between a
// closing quote and the next separator is dropped. Never reads outside the buffer.
class ItemReader {
public:
    struct Item {
        const char *data = nullptr;
        qsizetype size = 0;
        bool quoted = false;
        qsizetype offset = 0; // where the item starts in the buffer
    };

    enum class Outcome { Item, End, Unterminated };

    ItemReader(const char *data, qsizetype size)
        : m_data(data)
        , m_size(size) {}

    // Reads the next item into `item`. End: no item is left. Unterminated: a text item opens
    // with a quote that never closes.
    Outcome next(Item &item) {
        return nextInWrittenForm(&item, 1) == 1 ? Outcome::Item : nextInOtherForm(item);
    }

    // Reads up to `count` items of the form the program writes (a quoted text, then a comma or
    // CR LF) into `items`, and stops before the first item of any other form, which next()
    // reads. Gives how many were read.

    int nextInWrittenForm(Item *items, int count);
    // The same, giving only where each text stands in the buffer: what a list document keeps.
    int nextTextsInWrittenForm(TextSpan *texts, int count);
    // Reads the next item, in whichever form it has, by the general rules.
    Outcome nextInOtherForm(Item &item) {
        const Outcome outcome = nextInGeneral(item);
        resyncQuotes();
        return outcome;
    }

    // Reads `count` texts, each in whichever form it has, as their places in the buffer. Gives
    // Item, or how the reading stopped: then `read` tells how many were read and `failed` is
    // the item that stopped it. `unquotedQuote` is set when an unquoted text holds a double
    // quote, which no quoted text can.
    Outcome nextTexts(TextSpan *texts, int count, int &read, Item &failed, bool &unquotedQuote);

    // The line (from 1) on which `offset` lies, for messages.
    int lineAt(qsizetype offset) const;

private:
    // Reads items of the written form, handing each to `store(index, textStart, textSize)`.
    template <typename Store> int readWrittenForm(Store store, int count);
    // The quotes from the position on are the ones not yet taken.
    void resyncQuotes();
    // One bit for each of the 64 bytes from `block` that is a double quote.
    std::uint64_t quotesInBlock(qsizetype block) const;

    Outcome nextInGeneral(Item &item);
    bool atLineEnd() const {
        return m_pos < m_size && (m_data[m_pos] == '\r' || m_data[m_pos] == '\n');
    }
    void skipLineEnd();
    void skipToSeparator();

    const char *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    bool m_afterComma = false;    // the last separator was a comma, so an item must follow
    qsizetype m_blockStart = -64; // the 64 bytes whose quotes not yet taken m_quotes holds
    std::uint64_t m_quotes = 0;
};

// Parses a number item: optional sign, digits, optional fraction and exponent. The decimal
// point is always '.'. Returns false for anything else.
bool parseNumber(const char *data, qsizetype size, double &value);
