#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Limits of the formats: fixed slot counts, numbered from 1 in every interface.
inline constexpr int maxPeople = 50;
inline constexpr int maxAliases = 50;
inline constexpr int maxLists = 100;
inline constexpr double currentFormatVersion = 1.2;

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

// A header number as a colour value: a whole number that fits 32 bits, signed or unsigned.
inline bool toColourValue(double number, ColourValue &colour) {
    if (!(number >= -2147483648.0 && number <= 4294967295.0) ||
        number != static_cast<double>(static_cast<long long>(number)))
        return false;
    colour = static_cast<ColourValue>(static_cast<std::uint32_t>(static_cast<long long>(number)));
    return true;
}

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

    // Alias slot 1 to maxAliases.
    QString &alias(int slot) { return aliases[static_cast<std::size_t>(slot - 1)]; }
    const QString &alias(int slot) const { return aliases[static_cast<std::size_t>(slot - 1)]; }

    friend bool operator==(const PersonRecord &, const PersonRecord &) = default;
};

// The image of one list file: the header and person slots 1 to maxPeople.
struct ListDocument {
    ListHeader header;
    std::array<PersonRecord, maxPeople> people; // index 0 is person slot 1

    // Person slot 1 to maxPeople.
    PersonRecord &person(int slot) { return people[static_cast<std::size_t>(slot - 1)]; }
    const PersonRecord &person(int slot) const {
        return people[static_cast<std::size_t>(slot - 1)];
    }

    friend bool operator==(const ListDocument &, const ListDocument &) = default;
};

// Which header a list file is read with: four items now, two in files of earlier versions.
enum class ListForm { Current, Legacy };
