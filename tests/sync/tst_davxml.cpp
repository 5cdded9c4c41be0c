// SPDX-License-Identifier: GPL-3.0-or-later
// The WebDAV answers as servers write them (prefixes or none, found and missing properties),
// the documents the reader refuses, and the request bodies read back.

#include "sync/davxml.h"

#include <QTest>
#include <QXmlStreamReader>

namespace {

// One line per response, "href status etag name flags principal homes token data", and the
// multistatus token last, so that a row states the whole reading at a glance.
QString summary(const davxml::Multistatus &m) {
    QStringList lines;
    for (const davxml::Response &r : m.responses) {
        // The letters are added in the fixed order C, A, S: a plain collection shows C, an address
        // book that offers sync-collection shows CAS.
        QString flags;
        if (r.isCollection)
            flags += QLatin1Char('C');
        if (r.isAddressBook)
            flags += QLatin1Char('A');
        if (r.offersSyncCollection)
            flags += QLatin1Char('S');
        // The href and the status fill %1 and %2 first; one call then fills %3 to %9 in a single
        // pass, so a percent sign in a name or a card is not taken for a placeholder. A missing
        // text shows as a dash, but an empty etag shows as nothing, which leaves two spaces after
        // the status. A display name stands in brackets, so an empty one, [], differs from a
        // missing one.
        lines.append(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                         .arg(r.href)
                         .arg(r.status)
                         .arg(QString::fromUtf8(r.etag),
                              r.hasDisplayName ? QLatin1Char('[') + r.displayName + QLatin1Char(']')
                                               : QStringLiteral("-"),
                              flags.isEmpty() ? QStringLiteral("-") : flags,
                              r.principalHref.isEmpty() ? QStringLiteral("-") : r.principalHref,
                              r.homeSetHrefs.isEmpty() ? QStringLiteral("-")
                                                       : r.homeSetHrefs.join(QLatin1Char(',')),
                              r.syncToken.isEmpty() ? QStringLiteral("-") : r.syncToken,
                              r.hasAddressData ? QString::fromUtf8(r.addressData).trimmed()
                                               : QStringLiteral("-")));
    }
    // Written even when the token is empty, so the expected text of such a row ends in "token "
    // with the space kept.
    lines.append(QStringLiteral("token ") + m.syncToken);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Qt Test runs a slot once for each row its _data partner adds, so a new case for the first three
// tests needs no more than a row with a value for each column. requestBodies has no rows and runs
// once.
class TestDavXml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsAnswers_data();
    void readsAnswers();
    void refusesDocuments_data();
    void refusesDocuments();
    void preconditions_data();
    void preconditions();
    void requestBodies();
};

void TestDavXml::readsAnswers_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");

    // The href inside current-user-principal must go to the principal and not replace the href of
    // the response, which stays /. Status 0 means that the response has no status of its own.
    QTest::newRow("principal, default namespace")
        << QByteArray("<?xml version='1.0' encoding='utf-8'?>\n<multistatus xmlns=\"DAV:\">"
                      "<response><href>/</href><propstat><prop><current-user-principal><href>"
                      "/alice/</href></current-user-principal></prop><status>HTTP/1.1 200 OK"
                      "</status></propstat></response></multistatus>")
        << QStringLiteral("/ 0  - - /alice/ - - -\ntoken ");
    // Names are matched by namespace, whatever the prefix. The second href has spaces around it
    // that must be trimmed, the escaped ampersand comes back as a plain one, and the report nested
    // in supported-report-set is what sets the S.
    QTest::newRow("books, prefixes of the sender's choice")
        << QByteArray(
               "<D:multistatus xmlns:D=\"DAV:\" xmlns:X=\"urn:ietf:params:xml:ns:carddav\">"
               "<D:response><D:href>/alice/</D:href><D:propstat><D:prop><D:resourcetype>"
               "<D:collection/></D:resourcetype><X:addressbook-home-set><D:href>/alice/"
               "</D:href></X:addressbook-home-set></D:prop><D:status>HTTP/1.1 200 OK</D:status>"
               "</D:propstat></D:response><D:response><D:href> /alice/family/ </D:href>"
               "<D:propstat><D:prop><D:resourcetype><D:collection/><X:addressbook/>"
               "</D:resourcetype><D:displayname>Family &amp; friends</D:displayname>"
               "<D:supported-report-set><D:supported-report><D:report><D:sync-collection/>"
               "</D:report></D:supported-report></D:supported-report-set></D:prop><D:status>"
               "HTTP/1.1 200 OK</D:status></D:propstat></D:response></D:multistatus>")
        << QStringLiteral("/alice/ 0  - C - /alice/ - -\n"
                          "/alice/family/ 0  [Family & friends] CAS - - - -\ntoken ");
    // An element with the right name in another namespace is not the property.
    QTest::newRow("lookalike in another namespace")
        << QByteArray("<multistatus xmlns=\"DAV:\" xmlns:o=\"urn:other\"><response><href>/b/"
                      "</href><propstat><prop><resourcetype><o:addressbook/></resourcetype>"
                      "<o:displayname>Wrong</o:displayname></prop><status>HTTP/1.1 200 OK"
                      "</status></propstat></response></multistatus>")
        << QStringLiteral("/b/ 0  - - - - - -\ntoken ");
    // In a propstat the status comes after the properties, so the values read have to be held back
    // until it is known. The 404 propstat stands first here: had its name been taken at once, the
    // line would show [ghost] instead of a dash.
    QTest::newRow("missing properties in a 404 propstat are left out")
        << QByteArray("<multistatus xmlns=\"DAV:\"><response><href>/a/b.vcf</href><propstat>"
                      "<prop><displayname>ghost</displayname><getetag>\"x\"</getetag></prop>"
                      "<status>HTTP/1.1 404 Not Found</status></propstat><propstat><prop>"
                      "<getetag>\"e1\"</getetag></prop><status>HTTP/1.1 200 OK</status>"
                      "</propstat></response></multistatus>")
        << QStringLiteral("/a/b.vcf 0 \"e1\" - - - - - -\ntoken ");
    // The removed card has its status directly under the response and no propstat, so its line
    // carries 404 and no etag. The sync-token under the root belongs to the whole answer and goes
    // into the last line.
    QTest::newRow("sync-collection: changed, removed, token")
        << QByteArray("<?xml version=\"1.0\"?><multistatus xmlns=\"DAV:\"><response><href>"
                      "/alice/family/a.vcf</href><propstat><prop><getetag>\"e2\"</getetag>"
                      "</prop><status>HTTP/1.1 200 OK</status></propstat></response><response>"
                      "<href>/alice/family/gone.vcf</href><status>HTTP/1.1 404 Not Found"
                      "</status></response><sync-token>http://radicale.org/ns/sync/abc"
                      "</sync-token></multistatus>")
        << QStringLiteral("/alice/family/a.vcf 0 \"e2\" - - - - - -\n"
                          "/alice/family/gone.vcf 404  - - - - - -\n"
                          "token http://radicale.org/ns/sync/abc");
    // XML turns literal line ends into line feeds, so the carriage return survives only because it
    // is written as a character reference. summary() trims the line end after the first END:VCARD;
    // the one in the expected text is the join between two responses.
    QTest::newRow("multiget: address data, escaped and in CDATA, Cyrillic")
        << QByteArray("<multistatus xmlns=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:carddav\">"
                      "<response><href>/a/1.vcf</href><propstat><prop><getetag>\"1\"</getetag>"
                      "<C:address-data>BEGIN:VCARD&#13;\nFN:A &lt;b&gt;\nEND:VCARD\n"
                      "</C:address-data></prop><status>HTTP/1.1 200 OK</status></propstat>"
                      "</response><response><href>/a/2.vcf</href><propstat><prop><getetag>\"2\""
                      "</getetag><C:address-data><![CDATA[BEGIN:VCARD\nFN:\xd0\x90\xd0\xbd\xd0"
                      "\xbd\xd0\xb0\nEND:VCARD]]></C:address-data></prop><status>HTTP/1.1 200 OK"
                      "</status></propstat></response></multistatus>")
        << QString::fromUtf8("/a/1.vcf 0 \"1\" - - - - - BEGIN:VCARD\r\nFN:A <b>\nEND:VCARD\n"
                             "/a/2.vcf 0 \"2\" - - - - - BEGIN:VCARD\nFN:Анна\nEND:VCARD\n"
                             "token ");
    // The place of a sync-token decides its meaning: within prop it is the token of that
    // collection, here t-1, and the token of the whole answer stays empty. Unknown elements are
    // skipped with their contents, and a comment after the root is no error.
    QTest::newRow("collection's own sync-token property")
        << QByteArray("<multistatus xmlns=\"DAV:\"><response><href>/a/</href><propstat><prop>"
                      "<sync-token>t-1</sync-token><resourcetype><collection/></resourcetype>"
                      "</prop><status>HTTP/1.1 200 OK</status></propstat></response>"
                      "<unknown-extension><deep><deeper/></deep></unknown-extension>"
                      "</multistatus><!-- done -->")
        << QStringLiteral("/a/ 0  - C - - t-1 -\ntoken ");
    QTest::newRow("empty multistatus")
        << QByteArray("<multistatus xmlns=\"DAV:\"/>") << QStringLiteral("token ");
}

void TestDavXml::readsAnswers() {
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    const Result<davxml::Multistatus> parsed = davxml::parseMultistatus(body);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error()));
    QCOMPARE(summary(parsed.value()), expected);
}

void TestDavXml::refusesDocuments_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qsizetype>("maxBytes");
    // A part of the error text, enough to tell which check refused the document: a refusal for
    // another reason fails the row as well.
    QTest::addColumn<QString>("reasonHolds");

    const qsizetype any = davxml::defaultMaxBytes;
    QTest::newRow("entity declaration")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY x \"boom\">]>"
                      "<multistatus xmlns=\"DAV:\"><response><href>&x;</href></response>"
                      "</multistatus>")
        << any << QStringLiteral("document type");
    // Each level repeats the one before ten times: lol2 stands for 10 of lol1, thus 100 of lol, or
    // 300 characters. One more level would make it 3000, so the declaration is refused whatever
    // its size.
    QTest::newRow("nested entities (billion laughs)")
        << QByteArray("<!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol1 \"&lol;&lol;&lol;&lol;"
                      "&lol;&lol;&lol;&lol;&lol;&lol;\"><!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;"
                      "&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">]><multistatus xmlns=\"DAV:\">"
                      "<response><href>&lol2;</href></response></multistatus>")
        << any << QStringLiteral("document type");
    // Qt's reader takes a declaration inside an element's content too.
    QTest::newRow("declaration inside an element")
        << QByteArray("<?xml version=\"1.0\"?><multistatus xmlns=\"DAV:\"><response><href>/a"
                      "<!DOCTYPE m>ily/a.vcf</href><status>HTTP/1.1 200 OK</status></response>"
                      "</multistatus>")
        << any << QStringLiteral("document type");
    QTest::newRow("external entity")
        << QByteArray("<!DOCTYPE m SYSTEM \"file:///etc/passwd\"><multistatus xmlns=\"DAV:\"/>")
        << any << QStringLiteral("document type");
    QTest::newRow("undeclared entity")
        << QByteArray("<multistatus xmlns=\"DAV:\"><response><href>&x;</href></response>"
                      "</multistatus>")
        << any << QStringLiteral("not a WebDAV answer");
    QTest::newRow("root in no namespace") << QByteArray("<multistatus><response/></multistatus>")
                                          << any << QStringLiteral("not a WebDAV answer");
    QTest::newRow("root in another namespace")
        << QByteArray("<multistatus xmlns=\"urn:x\"/>") << any << QStringLiteral("urn:x");
    QTest::newRow("a web page") << QByteArray("<html><body>Hello</body></html>") << any
                                << QStringLiteral("not a WebDAV answer");
    QTest::newRow("no XML at all")
        << QByteArray("Internal error") << any << QStringLiteral("not a WebDAV answer");
    QTest::newRow("empty") << QByteArray() << any << QStringLiteral("not a WebDAV answer");
    // One href is complete before the end, but the whole answer must be refused instead of giving
    // the part already read.
    QTest::newRow("cut off") << QByteArray("<multistatus xmlns=\"DAV:\"><response><href>/a</href>")
                             << any << QStringLiteral("not a WebDAV answer");
    // The first root is a valid empty answer by itself, so the reader has to go on to the end of
    // the document to see the second.
    QTest::newRow("second root element")
        << QByteArray("<multistatus xmlns=\"DAV:\"/><multistatus xmlns=\"DAV:\"/>") << any
        << QStringLiteral("not a WebDAV answer");
    // The body is well-formed and has 240 bytes, 26 and 14 for the tags and 200 spaces, so the
    // bound of 100 is the one reason to refuse it.
    QTest::newRow("larger than the bound")
        << QByteArray("<multistatus xmlns=\"DAV:\">") + QByteArray(200, ' ') +
               QByteArray("</multistatus>")
        << qsizetype(100) << QStringLiteral("larger");
}

void TestDavXml::refusesDocuments() {
    QFETCH(QByteArray, body);
    QFETCH(qsizetype, maxBytes);
    QFETCH(QString, reasonHolds);
    const Result<davxml::Multistatus> parsed = davxml::parseMultistatus(body, maxBytes);
    QVERIFY(!parsed.ok());
    QVERIFY2(parsed.error().contains(reasonHolds), qPrintable(parsed.error()));
}

void TestDavXml::preconditions_data() {
    QTest::addColumn<QByteArray>("body");
    // hasPrecondition gives a plain yes or no, so bodies that cannot be read as an error document
    // expect false too, with no separate failure.
    QTest::addColumn<bool>("expired");
    QTest::newRow("Radicale's expired token")
        << QByteArray("<?xml version='1.0' encoding='utf-8'?>\n<error xmlns=\"DAV:\">"
                      "<valid-sync-token /></error>")
        << true;
    QTest::newRow("prefixed") << QByteArray("<d:error xmlns:d=\"DAV:\"><d:valid-sync-token/>"
                                            "<d:responsedescription>x</d:responsedescription>"
                                            "</d:error>")
                              << true;
    QTest::newRow("another precondition")
        << QByteArray("<error xmlns=\"DAV:\"><need-privileges/></error>") << false;
    QTest::newRow("same name, other namespace")
        << QByteArray("<error xmlns=\"DAV:\" xmlns:o=\"urn:o\"><o:valid-sync-token/></error>")
        << false;
    QTest::newRow("not an error element")
        << QByteArray("<multistatus xmlns=\"DAV:\"><valid-sync-token/></multistatus>") << false;
    QTest::newRow("plain text") << QByteArray("Forbidden") << false;
    // Without the declaration this body would give true, so the row fails if the document type is
    // merely skipped.
    QTest::newRow("with a DTD")
        << QByteArray("<!DOCTYPE e><error xmlns=\"DAV:\"><valid-sync-token/></error>") << false;
    // The declaration comes after the root has opened, so looking at the start of the document
    // alone is not enough.
    QTest::newRow("with a DTD inside")
        << QByteArray("<error xmlns=\"DAV:\"><!DOCTYPE e><valid-sync-token/></error>") << false;
}

void TestDavXml::preconditions() {
    QFETCH(QByteArray, body);
    QFETCH(bool, expired);
    QCOMPARE(davxml::hasPrecondition(body, davxml::davNamespace, "valid-sync-token"), expired);
}

// The bodies are well-formed, in the right namespaces, and carry hrefs and tokens as given,
// markup characters included.
void TestDavXml::requestBodies() {
    // Flattens a body into its elements, as namespace and name, and its texts, joined by bars in
    // document order. Prefixes and whitespace between elements do not show, so a body may change
    // either without failing.
    auto elements = [](const QByteArray &body) {
        QXmlStreamReader xml(body);
        QStringList seen;
        // atEnd() is also true after an error, so a malformed body ends the loop instead of
        // running on.
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement)
                seen.append(xml.namespaceUri().toString() + QLatin1Char(' ') +
                            xml.name().toString());
            else if (xml.isCharacters() && !xml.isWhitespace())
                seen.append(QStringLiteral("text ") + xml.text().toString());
        }
        // The error becomes one more item, so a body that is not well-formed fails the comparison
        // and shows the reader's reason.
        if (xml.hasError())
            seen.append(QStringLiteral("error ") + xml.errorString());
        return seen.join(QLatin1Char('|'));
    };
    const QString card = QString::fromLatin1(davxml::cardDavNamespace);
    QCOMPARE(elements(davxml::propfindBody({davxml::Property::CurrentUserPrincipal,
                                            davxml::Property::AddressbookHomeSet,
                                            davxml::Property::GetEtag})),
             QStringLiteral("DAV: propfind|DAV: prop|DAV: current-user-principal|") + card +
                 QStringLiteral(" addressbook-home-set|DAV: getetag"));
    // The token has an ampersand and angle brackets. Had they not been escaped, the reader would
    // stop with an error; as it is, the text reads back as given.
    QCOMPARE(elements(davxml::syncCollectionBody(QStringLiteral("http://x/sync/1?a=1&b=<2>"))),
             QStringLiteral("DAV: sync-collection|DAV: sync-token|text http://x/sync/1?a=1&b=<2>|"
                            "DAV: sync-level|text 1|DAV: prop|DAV: getetag"));
    // With a null token the sync-token element is still written, but empty, so no text follows it.
    // In WebDAV sync this asks for the whole collection.
    QCOMPARE(elements(davxml::syncCollectionBody(QString())),
             QStringLiteral("DAV: sync-collection|DAV: sync-token|DAV: sync-level|text 1|"
                            "DAV: prop|DAV: getetag"));
    // The properties come first, then one href element for each path in the given order, the
    // second with characters that need escaping.
    QCOMPARE(elements(davxml::multigetBody(
                 {QStringLiteral("/a/1.vcf"), QStringLiteral("/a/x&y<z>.vcf")})),
             card + QStringLiteral(" addressbook-multiget|DAV: prop|DAV: getetag|") + card +
                 QStringLiteral(" address-data|DAV: href|text /a/1.vcf|DAV: href|text "
                                "/a/x&y<z>.vcf"));
}

// Runs without a GUI application, so no display is needed. The include below brings in the
// meta-object code and has to come after the class it describes.
QTEST_GUILESS_MAIN(TestDavXml)
#include "tst_davxml.moc"
