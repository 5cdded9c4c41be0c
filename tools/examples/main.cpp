// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the example lists of examples/ with the program's own storage code, so that their
// bytes are exactly what the program writes: three lists of made-up people and the
// "Lists.dat" that registers them. Run by the target `examples`, or by hand:
//     ./build/nomenkin_examples examples
// Every name, number and address here is invented: 555-01xx numbers and example.* addresses
// are set aside for fiction.
#include "storage/listfile.h"
#include "storage/listregistry.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <initializer_list>

namespace {

// Turns a fixed table of invented people into list files and a registry naming them. main walks
// the table in order, has documentOf build each document, writes it, and enters the list's name in
// the registry, which is held in memory and written after the last list. The first failed write
// ends the run with exit code 1, before the registry is written if a list failed; files written
// earlier stay in the folder.
struct Person {
    // Stated for each person and not taken from the order in the table, so that a list can have
    // gaps: neighbours uses 1 and 3.
    int slot;
    const char *name;
    const char *nickname;
    const char *height;
    const char *age;
    const char *phone;
    const char *email;
    const char *description;
    const char *location;
    // An initializer_list does not own its elements. These stay valid because the table is a
    // constant at namespace scope; a Person built inside a function and copied out would be left
    // pointing at dead storage.
    std::initializer_list<const char *> aliases;
};

struct ExampleList {
    const char *name; // registered name; the file is name + ".lst"
    ColourScheme colours;
    std::initializer_list<Person> people;
};

// clang-format off
const ExampleList lists[] = {
    {"family", defaultColourScheme, {
        {1, "Wilhelmina Quackenbush", "Willa", "165 cm", "62", "555-0101", "willa@example.org",
         "Grandmother, keeps bees", "Lower Puddlecombe", {"Gran", "Nana Willa", "Mrs. Q"}},
        {2, "Barnaby Quackenbush", "Barney", "180 cm", "64", "555-0102", "barney@example.org",
         "Grandfather, builds ships in bottles", "Lower Puddlecombe", {"Grandpa", "Captain B"}},
        {3, "Zo\u00eb Quackenbush-Fenn", "Zo", "158 cm", "29", "555-0143", "zoe@example.net",
         "Cousin; plays the tuba, loudly", "Port Mimsy", {"Zozo"}},
        {4, "Ignatius Fenn", "Iggy", "190 cm", "31", "", "iggy@example.net",
         "Zo\u00eb's husband, runs the caf\u00e9 on the pier", "Port Mimsy", {"Ig", "The Tall One"}},
    }},
    {"bookclub", {0x00C0FFFF, 0x00800000, 0x00FFFFFF}, {
        {1, "Dorian Inkwell", "Dory", "175 cm", "45", "555-0160", "dorian@example.com",
         "Chairs the meetings, always late", "Quillsby", {"The Chair"}},
        {2, "Esmeralda Pagehollow", "Essie", "", "38", "555-0161", "",
         "Reads nothing but mysteries", "Quillsby", {"E. P.", "The Detective"}},
        {3, "Fergus O'Margin", "Ferg", "183 cm", "52", "", "fergus@example.com",
         "Brings the biscuits", "Upper Quillsby", {"Biscuit Man"}},
        {4, "Ren\u00e9e Bookbinder", "Nee", "169 cm", "27", "555-0163", "renee@example.com",
         "New member, knows every word of the sonnets", "Quillsby on Sea", {}},
    }},
    // Slot 2 stands empty, as after Delete Name: slots keep their places.
    {"neighbours", {0x00E0E0E0, 0x00C0FFC0, 0x00004000}, {
        {1, "Horatio Hedgeworth", "Horace", "170 cm", "70", "555-0177", "",
         "Grows prize marrows", "No. 3, Nettle Lane", {"Mr. H", "The Marrow King"}},
        {3, "Petunia Gossamer", "Tuny", "160 cm", "41", "555-0178", "petunia@example.org",
         "Walks three dogs at once", "No. 5, Nettle Lane", {"The Dog Lady"}},
    }},
};
// clang-format on

QString text(const char *s) {
    return QString::fromUtf8(s);
}

// Starts from a new document and fills in only the colours and the slots that the table names. A
// field given as "" becomes an empty string.
ListDocument documentOf(const ExampleList &list) {
    ListDocument document = newListDocument();
    document.header.setScheme(list.colours);
    for (const Person &p : list.people) {
        // A reference into the document, so the assignments below change it in place and nothing
        // has to be stored back.
        PersonRecord &record = document.edit(p.slot);
        record.name = text(p.name);
        record.nickname = text(p.nickname);
        record.height = text(p.height);
        record.age = text(p.age);
        record.phone = text(p.phone);
        record.email = text(p.email);
        record.description = text(p.description);
        record.location = text(p.location);
        // Aliases count from 1: Gran goes to 1, Nana Willa to 2, Mrs. Q to 3. With an empty list
        // the loop does not run.
        int slot = 1;
        for (const char *alias : p.aliases)
            record.alias(slot++) = text(alias);
    }
    return document;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("examples"));
    // mkpath also creates missing parent folders and succeeds when the folder is already there, so
    // the tool can be run again on the same one.
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "Cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    ListRegistry registry;
    // Registry places follow the table's order from 1: family 1, bookclub 2, neighbours 3.
    // Reordering the table renumbers them.
    int slot = 1;
    for (const ExampleList &list : lists) {
        const QString path = out.filePath(listFileFor(text(list.name)));
        if (const Status written = writeListFile(path, documentOf(list)); !written) {
            std::fprintf(stderr, "%s\n", qPrintable(written.error()));
            return 1;
        }
        registry.name(slot++) = text(list.name);
        // Printed only after the write succeeded, so standard output names just the files written;
        // errors go to stderr.
        std::printf("%s\n", qPrintable(path));
    }
    const QString registryPath = out.filePath(registryFileName);
    if (const Status written = writeRegistry(registry, registryPath); !written) {
        std::fprintf(stderr, "%s\n", qPrintable(written.error()));
        return 1;
    }
    std::printf("%s\n", qPrintable(registryPath));
    return 0;
}
