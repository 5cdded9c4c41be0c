// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed inputs of the fuzz targets into a folder:
//   lists/      list files: new, full (50 people with 50 aliases each), legacy, and the odd
//               forms a reader must take (other line ends, blank lines, unquoted texts, ...)
//   registry/   "Lists.dat" files: empty, partly used, full, short, long, LF line ends
//   documents/  documents in the input form of fuzz_serialise
//   vcard/, csv/ the exports of the lists above (scripts/fuzz.sh adds the test fixtures)
//   davxml/     WebDAV answers as an address-book server gives them: discovery, the sync report,
//               multiget with cards, an error body
// Usage: nomenkin_fuzzseeds FOLDER

#include "documentinput.h"
#include "interop/csv.h"
#include "interop/vcard.h"
#include "storage/listfile.h"
#include "storage/listregistry.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// Makes the folder when needed and replaces a file of the same name. The flush is part of the test
// because write() may only fill a buffer, so a full disk can show up as late as that. A failure is
// printed here; the caller only has to keep the result.
bool save(const QString &folder, const char *name, const QByteArray &bytes) {
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

// The result is taken without a test, so `document` must be one that can be stored: no double
// quote in a text and no character outside the code page.
QByteArray listBytes(const ListDocument &document) {
    return *serialiseListDocument(document, QStringLiteral("seed"));
}

// A sparse list that touches the edges: the first and last person, the first and last alias of a
// person, empty slots between them, and texts with commas, outer spaces, an apostrophe and letters
// outside ASCII. Person 50 has no aliases, so the file ends with an empty one, which
// last-alias-missing.lst relies on.
ListDocument someList() {
    ListDocument d = newListDocument();
    PersonRecord &ann = d.edit(1);
    ann.name = QStringLiteral("Ann");
    ann.nickname = QStringLiteral("Annie");
    ann.height = QStringLiteral("170 cm");
    ann.age = QStringLiteral("30");
    ann.description = QStringLiteral("tall, quiet");
    ann.location = QStringLiteral("Leeds");
    ann.alias(1) = QStringLiteral("Nan");
    ann.alias(50) = QStringLiteral("  spaced, with comma  ");
    d.edit(50).name = QString::fromUtf8("O'Brien \xc3\xa9\xe2\x82\xac");
    return d;
}

// Fills every person and alias slot with short texts, so that the file stays small for the fuzzer.
// Ages run from 21 to 70, and each person has the same aliases, a1 to a50.
ListDocument fullList() {
    ListDocument d = newListDocument();
    d.header.backColor = 0x00C0C0C0;
    d.header.labelColor = 0x00FF0000;
    d.header.fontColor = 0x00FFFFFF;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        PersonRecord &p = d.edit(slot);
        p.name = QStringLiteral("P%1").arg(slot);
        p.age = QString::number(20 + slot);
        for (int a = 1; a <= maxAliases; ++a)
            p.alias(a) = QStringLiteral("a%1").arg(a);
    }
    return d;
}

// Every byte value but the double quote, in one text.
QString allBytes() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        // CR and LF are left out as well, which leaves 253 characters. A double quote would make
        // listBytes() fail, as no list file can store one.
        if (b != '"' && b != '\r' && b != '\n')
            bytes.append(static_cast<char>(b));
    }
    return codepage::decode(bytes);
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString top = QString::fromLocal8Bit(argv[1]);
    const QString lists = top + QStringLiteral("/lists");
    const QString registry = top + QStringLiteral("/registry");
    const QString documents = top + QStringLiteral("/documents");
    // `&=` does not short-circuit, so a seed that cannot be written does not keep the later ones
    // from being tried; the exit code tells at the end.
    bool ok = true;

    const QByteArray fresh = listBytes(newListDocument());
    const QByteArray some = listBytes(someList());
    const QByteArray full = listBytes(fullList());
    // Has to be as long as the header line of a new list (38 bytes), because its size is used
    // below to cut that line off `fresh`.
    const QByteArray firstLine = "1.2,16777215,-2147483633,-2147483630\r\n";
    // The two-number header of the legacy form, followed by everything after the first line of
    // `some`.
    const QByteArray legacy = "16777215,-2147483633\r\n" + some.mid(some.indexOf('\n') + 1);
    ListDocument odd = someList();
    odd.edit(2).name = allBytes();
    ok &= save(lists, "new.lst", fresh);
    ok &= save(lists, "some.lst", some);
    ok &= save(lists, "full.lst", full);
    ok &= save(lists, "legacy.lst", legacy);
    ok &= save(lists, "all-bytes.lst", listBytes(odd));
    // replace() changes the array it is called on, so each variant starts from a copy and `some`
    // stays as it is for the next.
    ok &= save(lists, "lf.lst", QByteArray(some).replace("\r\n", "\n"));
    ok &= save(lists, "cr.lst", QByteArray(some).replace("\r\n", "\r"));
    ok &= save(lists, "legacy-lf.lst", QByteArray(legacy).replace("\r\n", "\n"));
    // Matches do not overlap, so in a run of empty texts every second gap gets a blank line: of
    // four such lines, the first and the third are followed by one.
    ok &= save(lists, "blank-lines.lst",
               QByteArray(some).replace("\"\"\r\n\"\"", "\"\"\r\n\r\n\"\""));
    // The first person's line is written by hand, with eight fields. The 25 bytes skipped after
    // the header are the same line in a new list: eight pairs of quotes (16), seven commas and CR
    // LF.
    ok &= save(lists, "unquoted.lst",
               "1.2, 16777215 ,-2147483633,-2147483630\r\n  \"Ann\" junk,Annie,,x y,\"\",\"\",\"\","
               "\"\"\r\n" +
                   fresh.mid(firstLine.size() + 25));
    ok &= save(lists, "extra-line.lst", some + "\"extra\"\r\n");
    // The 4 bytes cut off are the last empty alias: two quotes, CR and LF.
    ok &= save(lists, "last-alias-missing.lst", some.left(some.size() - 4));
    // A person without texts takes 225 bytes (25 for the fields, 50 times 4 for the aliases), so
    // 5000 bytes end partway through the people.
    ok &= save(lists, "open-quote.lst", some.left(5000));
    ok &= save(lists, "quoted-header.lst", "\"1.2\",\"1\",2,3\r\n" + fresh.mid(firstLine.size()));
    // The same kinds of number in other spellings: 12e-1 is 1.2 and 1.6777215E7 is 16777215.
    ok &= save(lists, "exponents.lst",
               "12e-1,1.6777215E7,-2147483633.0,+5\r\n" + fresh.mid(firstLine.size()));
    ok &= save(lists, "empty.lst", QByteArray());
    ok &= save(lists, "header-only.lst", firstLine);

    // Slot 2 stays empty between two names, and the second name has outer spaces and a slash.
    ListRegistry names;
    names.name(1) = QStringLiteral("family");
    names.name(3) = QStringLiteral(" My Lists/work ");
    ListRegistry fullRegistry;
    for (int slot = 1; slot <= maxLists; ++slot)
        fullRegistry.name(slot) = QStringLiteral("list%1").arg(slot);
    const QByteArray someNames = *serialiseRegistry(names);
    ok &= save(registry, "empty.dat", *serialiseRegistry(ListRegistry{}));
    ok &= save(registry, "some.dat", someNames);
    ok &= save(registry, "full.dat", *serialiseRegistry(fullRegistry));
    // Three lines leave slots 4 to 100 out of the file; the next seed instead has two lines after
    // the hundredth.
    ok &= save(registry, "short.dat", "\"a\"\r\n\"b\"\r\n\"\"\r\n");
    ok &= save(registry, "long.dat", someNames + "\"junk\"\r\n\"more\"\r\n");
    ok &= save(registry, "lf.dat", QByteArray(someNames).replace("\r\n", "\n"));
    // Names without quotes, with spaces around them, after a blank line, and with more text behind
    // a closing quote.
    ok &= save(registry, "unquoted.dat", "family\r\n  work  \r\n\r\n\"x\" tail,\"y\"\r\n");
    ok &= save(registry, "zero-bytes.dat", QByteArray());

    // These two documents are ones the list writer must refuse, so they are saved only in the form
    // of fuzz_serialise and never go through listBytes().
    ListDocument unstorable = someList();
    unstorable.edit(4).alias(2) = QString::fromUtf8("snow \xe2\x98\x83 man");
    ListDocument quoted = someList();
    quoted.edit(7).email = QStringLiteral("say \"hi\"");
    // With `true` the texts start at byte 33, after the flag byte and four doubles; with `false`
    // they start at byte 1, and decoding leaves the header at its defaults.
    ok &= save(documents, "new.doc", documentinput::encode(newListDocument(), true));
    ok &= save(documents, "some.doc", documentinput::encode(someList(), true));
    ok &= save(documents, "texts-only.doc", documentinput::encode(someList(), false));
    ok &= save(documents, "full.doc", documentinput::encode(fullList(), true));
    // Characters stored as byte 0x00 or 0x01 would be taken for markers, so encode() writes each
    // of them as three bytes.
    ok &= save(documents, "all-bytes.doc", documentinput::encode(odd, false));
    ok &= save(documents, "unstorable.doc", documentinput::encode(unstorable, false));
    ok &= save(documents, "quoted.doc", documentinput::encode(quoted, false));

    const QString vcards = top + QStringLiteral("/vcard");
    const QString tables = top + QStringLiteral("/csv");
    ok &= save(vcards, "some.vcf", vcard::write(someList()));
    ok &= save(vcards, "full.vcf", vcard::write(fullList()));
    ok &= save(vcards, "all-bytes.vcf", vcard::write(odd));
    ok &= save(tables, "some.csv", csv::write(someList()));
    ok &= save(tables, "full.csv", csv::write(fullList()));
    ok &= save(tables, "all-bytes.csv", csv::write(odd));

    const QString dav = top + QStringLiteral("/davxml");
    ok &= save(dav, "principal.xml",
               "<?xml version='1.0' encoding='utf-8'?>\n<multistatus xmlns=\"DAV:\"><response>"
               "<href>/</href><propstat><prop><current-user-principal><href>/alice/</href>"
               "</current-user-principal></prop><status>HTTP/1.1 200 OK</status></propstat>"
               "</response></multistatus>");
    // Prefixed names and no XML declaration, unlike the seed before. The second response has two
    // propstat parts, so a reader has to tell the properties found (200) from those missing (404).
    ok &= save(dav, "books.xml",
               "<D:multistatus xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:carddav\">"
               "<D:response><D:href>/alice/</D:href><D:propstat><D:prop><D:resourcetype>"
               "<D:collection/></D:resourcetype><C:addressbook-home-set><D:href>/alice/</D:href>"
               "</C:addressbook-home-set></D:prop><D:status>HTTP/1.1 200 OK</D:status>"
               "</D:propstat></D:response><D:response><D:href>/alice/family/</D:href>"
               "<D:propstat><D:prop><D:resourcetype><D:collection/><C:addressbook/>"
               "</D:resourcetype><D:displayname>Family</D:displayname><D:sync-token>t1"
               "</D:sync-token><D:supported-report-set><D:supported-report><D:report>"
               "<D:sync-collection/></D:report></D:supported-report></D:supported-report-set>"
               "</D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat><D:propstat><D:prop>"
               "<D:getetag/></D:prop><D:status>HTTP/1.1 404 Not Found</D:status></D:propstat>"
               "</D:response></D:multistatus>");
    // A changed card carries its status inside propstat, a removed one directly in its response;
    // the token for the next sync follows the responses.
    ok &= save(dav, "sync.xml",
               "<?xml version=\"1.0\"?><multistatus xmlns=\"DAV:\"><response><href>"
               "/alice/family/a.vcf</href><propstat><prop><getetag>\"e2\"</getetag></prop>"
               "<status>HTTP/1.1 200 OK</status></propstat></response><response><href>"
               "/alice/family/gone.vcf</href><status>HTTP/1.1 404 Not Found</status></response>"
               "<sync-token>http://radicale.org/ns/sync/abc</sync-token></multistatus>");
    // One card comes as escaped text and one as CDATA with bytes outside ASCII. The CR is written
    // as &#13; because an XML parser turns a plain CR LF into LF. The second card has neither an
    // ETag nor a status.
    ok &= save(dav, "multiget.xml",
               "<multistatus xmlns=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:carddav\"><response>"
               "<href>/a/1.vcf</href><propstat><prop><getetag>\"1\"</getetag><C:address-data>"
               "BEGIN:VCARD&#13;\nVERSION:3.0\nFN:A &lt;b&gt;\nEND:VCARD\n</C:address-data></prop>"
               "<status>HTTP/1.1 200 OK</status></propstat></response><response><href>/a/2.vcf"
               "</href><propstat><prop><C:address-data><![CDATA[BEGIN:VCARD\nFN:\xd0\x90\n"
               "END:VCARD]]></C:address-data></prop></propstat></response></multistatus>");
    ok &= save(dav, "error.xml",
               "<?xml version='1.0' encoding='utf-8'?>\n<error xmlns=\"DAV:\"><valid-sync-token />"
               "</error>");
    // fuzz_davxml requires that an answer with a document type declaration is refused; this one
    // also uses its entity in an href.
    ok &= save(dav, "doctype.xml",
               "<!DOCTYPE m [<!ENTITY x \"y\">]><multistatus xmlns=\"DAV:\"><response><href>&x;"
               "</href></response></multistatus>");
    return ok ? 0 : 1;
}
