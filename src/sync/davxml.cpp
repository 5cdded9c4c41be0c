// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/davxml.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace davxml {

namespace {

// Turns the bytes of a WebDAV answer into plain structs and builds the XML bodies of the requests.
// Reading is one forward pass over a shared QXmlStreamReader: parseMultistatus() finds the root
// and hands each response down to readResponse(), readPropstat() and readProp(). Each of these
// must leave the reader on the end tag of the element it was given, or its caller's loop would
// lose its place. The helpers do not report XML errors; the two public readers check for one at
// the end and then drop all they gathered. On the writing side each body function fills its own
// Writer, and finish() comes last.
const QString dav = QString::fromLatin1(davNamespace);
const QString cardDav = QString::fromLatin1(cardDavNamespace);

// Compares the resolved namespace and the local name, so <D:href>, <d:href> and an <href> under a
// default namespace match alike. It looks only at the current token and moves nothing.
bool is(const QXmlStreamReader &xml, const QString &ns, QLatin1StringView name) {
    return xml.namespaceUri() == ns && xml.name() == name;
}

// "HTTP/1.1 404 Not Found" -> 404; 0 when it is no status line.
int statusCode(const QString &line) {
    // simplified() turns runs of white space and line breaks into single blanks, so the code is
    // the second word even in an indented status element.
    const QStringList words = line.simplified().split(QLatin1Char(' '));
    if (words.size() < 2 || !words.at(0).startsWith(QLatin1String("HTTP/")))
        return 0;
    bool ok = false;
    const int code = words.at(1).toInt(&ok);
    // Zero doubles as "unreadable". readPropstat() counts it as no success, so a garbled status
    // drops its properties rather than keeping them.
    return ok && code >= 100 && code <= 999 ? code : 0;
}

// Whether the document holds a document type declaration anywhere: it is where entities would
// be declared, and no WebDAV answer needs one. Qt's reader also takes one inside an element's
// content, where the readers of text below would pass over it unseen, so the whole document
// is looked through first.
bool declaresDocumentType(const QByteArray &body) {
    // This reader is a throwaway one: the caller's reader stays at the start of the document.
    // Malformed XML also ends the loop, since atEnd() is true after an error, and gives false; the
    // caller's own pass then meets the same error and can report it.
    QXmlStreamReader xml(body);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::DTD)
            return true;
    }
    return false;
}

// Reads the start of a document up to its root element, refusing a document type declaration.
bool readToRoot(const QByteArray &body, QXmlStreamReader &xml, QString *error) {
    // The only failure that sets `error`. An empty body or malformed XML returns false with
    // `error` untouched, and parseMultistatus() tells the cases apart by that.
    if (declaresDocumentType(body)) {
        *error = QCoreApplication::translate(
            "DavXml", "The answer declares a document type, which a WebDAV answer never does.");
        return false;
    }
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return true;
    }
    return false;
}

// The text of the current element; child elements are skipped.
QString elementText(QXmlStreamReader &xml) {
    // Stops on the element's own end tag, which is what lets the loops that call this go on with
    // the next sibling.
    return xml.readElementText(QXmlStreamReader::SkipChildElements);
}

// The hrefs directly inside the current element (current-user-principal, a home set).
QStringList childHrefs(QXmlStreamReader &xml) {
    QStringList hrefs;
    // readNextStartElement() gives false at the parent's end tag, so each child has to be consumed
    // whole, read or skipped. One left half read would end the loop at the child's end tag
    // instead.
    while (xml.readNextStartElement()) {
        if (is(xml, dav, QLatin1StringView("href")))
            hrefs.append(elementText(xml).trimmed());
        else
            xml.skipCurrentElement();
    }
    return hrefs;
}

// Whether any element inside the current one is DAV:sync-collection; reads to its end.
bool holdsSyncCollection(QXmlStreamReader &xml) {
    bool found = false;
    // The current element's start tag is already read, so counting starts at 1 and reaches 0 at
    // its end tag. In supported-report-set the name sits deeper, inside supported-report (2) and
    // report (3), hence at depth 4. A match does not end the loop, as the caller needs the reader
    // at the end.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (is(xml, dav, QLatin1StringView("sync-collection")))
                found = true;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return found;
}

// Reads the properties of one <prop> into `props`.
void readProp(QXmlStreamReader &xml, Response &props) {
    while (xml.readNextStartElement()) {
        if (is(xml, dav, QLatin1StringView("getetag"))) {
            props.etag = elementText(xml).trimmed().toUtf8();
        } else if (is(xml, dav, QLatin1StringView("displayname"))) {
            // Kept untrimmed, unlike the etag and the token. The flag tells an empty name from one
            // that was not sent.
            props.displayName = elementText(xml);
            props.hasDisplayName = true;
        } else if (is(xml, dav, QLatin1StringView("resourcetype"))) {
            while (xml.readNextStartElement()) {
                if (is(xml, dav, QLatin1StringView("collection")))
                    props.isCollection = true;
                else if (is(xml, cardDav, QLatin1StringView("addressbook")))
                    props.isAddressBook = true;
                // Runs for the two known types as well: is() has only looked at the start tag, and
                // the element must still be passed.
                xml.skipCurrentElement();
            }
        } else if (is(xml, dav, QLatin1StringView("current-user-principal"))) {
            const QStringList hrefs = childHrefs(xml);
            if (!hrefs.isEmpty())
                props.principalHref = hrefs.first();
        } else if (is(xml, cardDav, QLatin1StringView("addressbook-home-set"))) {
            props.homeSetHrefs = childHrefs(xml);
        } else if (is(xml, dav, QLatin1StringView("sync-token"))) {
            props.syncToken = elementText(xml).trimmed();
        } else if (is(xml, dav, QLatin1StringView("supported-report-set"))) {
            props.offersSyncCollection = holdsSyncCollection(xml);
        } else if (is(xml, cardDav, QLatin1StringView("address-data"))) {
            props.addressData = elementText(xml).toUtf8();
            props.hasAddressData = true;
        } else {
            xml.skipCurrentElement();
        }
    }
}

// Takes the found properties of one propstat into the response.
void takeFound(Response &response, const Response &props) {
    // A response may hold several propstats, say one with 200 and one with 404, so this merges
    // instead of assigning. A value that is empty or not flagged leaves the earlier one alone, and
    // the booleans can only go from false to true.
    if (!props.etag.isEmpty())
        response.etag = props.etag;
    if (props.hasDisplayName) {
        response.displayName = props.displayName;
        response.hasDisplayName = true;
    }
    response.isCollection = response.isCollection || props.isCollection;
    response.isAddressBook = response.isAddressBook || props.isAddressBook;
    if (!props.principalHref.isEmpty())
        response.principalHref = props.principalHref;
    if (!props.homeSetHrefs.isEmpty())
        response.homeSetHrefs = props.homeSetHrefs;
    if (!props.syncToken.isEmpty())
        response.syncToken = props.syncToken;
    response.offersSyncCollection = response.offersSyncCollection || props.offersSyncCollection;
    if (props.hasAddressData) {
        response.addressData = props.addressData;
        response.hasAddressData = true;
    }
}

void readPropstat(QXmlStreamReader &xml, Response &response) {
    // Properties are collected apart from the response because <status> may come after <prop>:
    // whether they count is known only once the whole propstat is read.
    Response props;
    int status = 0;
    bool hasStatus = false;
    while (xml.readNextStartElement()) {
        if (is(xml, dav, QLatin1StringView("prop"))) {
            readProp(xml, props);
        } else if (is(xml, dav, QLatin1StringView("status"))) {
            status = statusCode(elementText(xml));
            hasStatus = true;
        } else {
            xml.skipCurrentElement();
        }
    }
    // A propstat without a status counts as found. With "HTTP/1.1 404 Not Found" the status is 404
    // and `props` is thrown away.
    if (!hasStatus || (status >= 200 && status < 300))
        takeFound(response, props);
}

// Only the first href is kept; later ones fall through to the skip. The status stays 0 when the
// response carries none of its own, as when its results are in propstats.
Response readResponse(QXmlStreamReader &xml) {
    Response response;
    bool hasHref = false;
    while (xml.readNextStartElement()) {
        if (is(xml, dav, QLatin1StringView("href")) && !hasHref) {
            response.href = elementText(xml).trimmed();
            hasHref = true;
        } else if (is(xml, dav, QLatin1StringView("status"))) {
            response.status = statusCode(elementText(xml));
        } else if (is(xml, dav, QLatin1StringView("propstat"))) {
            readPropstat(xml, response);
        } else {
            xml.skipCurrentElement();
        }
    }
    return response;
}

// `detail` is put in as it stands, so callers pass a text that is already translated or comes from
// the XML reader.
QString notWebDav(const QString &detail) {
    return QCoreApplication::translate("DavXml", "The answer is not a WebDAV answer: %1")
        .arg(detail);
}

} // namespace

Result<Multistatus> parseMultistatus(const QByteArray &body, qsizetype maxBytes) {
    // Checked before any parsing, so an oversized body costs no work. A body of exactly `maxBytes`
    // is still taken.
    if (body.size() > maxBytes)
        return Failure{
            QCoreApplication::translate("DavXml", "The answer is larger than the %1 bytes taken.")
                .arg(maxBytes)};
    QXmlStreamReader xml(body);
    QString error;
    if (!readToRoot(body, xml, &error)) {
        if (!error.isEmpty())
            return Failure{error};
        return Failure{notWebDav(
            xml.hasError() ? xml.errorString()
                           : QCoreApplication::translate("DavXml", "it holds no XML element."))};
    }
    // The reader stands on the root's start tag here, so the message can name what came instead,
    // for example <html> from an ordinary web page.
    if (!is(xml, dav, QLatin1StringView("multistatus")))
        return Failure{notWebDav(
            QCoreApplication::translate("DavXml", "its root element is <%1> in namespace “%2”.")
                .arg(xml.name().toString(), xml.namespaceUri().toString()))};
    Multistatus result;
    // The loop ends at the root's end tag but also at an XML error, so leaving it does not yet
    // prove that the answer was read whole.
    while (xml.readNextStartElement()) {
        if (is(xml, dav, QLatin1StringView("response")))
            result.responses.append(readResponse(xml));
        else if (is(xml, dav, QLatin1StringView("sync-token")))
            result.syncToken = elementText(xml).trimmed();
        else
            xml.skipCurrentElement();
    }
    // Whatever follows the root element must be well-formed too (comments, white space).
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    // Catches errors from any helper above too. A body cut off in its third response fails here,
    // and the two already read are not returned: a partial list could pass for a complete one.
    if (xml.hasError())
        return Failure{notWebDav(QCoreApplication::translate("DavXml", "%1 (line %2, column %3).")
                                     .arg(xml.errorString())
                                     .arg(xml.lineNumber())
                                     .arg(xml.columnNumber()))};
    return result;
}

bool hasPrecondition(const QByteArray &body, const char *ns, const char *name) {
    // An error body above 1 MiB is not parsed and counts as not holding the precondition.
    if (body.size() > 1024 * 1024)
        return false;
    QXmlStreamReader xml(body);
    QString error;
    if (!readToRoot(body, xml, &error) || !is(xml, dav, QLatin1StringView("error")))
        return false;
    const QString wantedNs = QString::fromLatin1(ns);
    const QLatin1StringView wantedName(name);
    bool found = false;
    while (xml.readNextStartElement()) {
        if (is(xml, wantedNs, wantedName))
            found = true;
        // Skipping each child whole means that only direct children of the root are compared, not
        // names nested deeper.
        xml.skipCurrentElement();
    }
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    // A match alone is not enough: the rest of the document has been read by now, and an error
    // anywhere in it turns the answer to false.
    return found && !xml.hasError();
}

namespace {

// Holds the output buffer together with the stream writer that fills it. `m_bytes` must stay
// declared before `m_xml`: members are built in that order, and the writer is given the buffer's
// address in the constructor.
class Writer {
public:
    Writer()
        : m_xml(&m_bytes) {
        m_xml.writeStartDocument();
        // Written before any element is open, both declarations land on the root element that
        // follows. Later elements then get the prefixes d and card without declaring them again.
        m_xml.writeNamespace(dav, QStringLiteral("d"));
        m_xml.writeNamespace(cardDav, QStringLiteral("card"));
    }
    QXmlStreamWriter &xml() { return m_xml; }
    QByteArray finish() {
        // Also closes elements still open, so nothing may be written through xml() afterwards.
        m_xml.writeEndDocument();
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    QXmlStreamWriter m_xml;
};

void writeProperty(QXmlStreamWriter &xml, Property property) {
    // There is no default case: a Property without a case here would write nothing and so be
    // missing from the request.
    switch (property) {
    case Property::CurrentUserPrincipal:
        xml.writeEmptyElement(dav, QStringLiteral("current-user-principal"));
        break;
    case Property::AddressbookHomeSet:
        xml.writeEmptyElement(cardDav, QStringLiteral("addressbook-home-set"));
        break;
    case Property::DisplayName:
        xml.writeEmptyElement(dav, QStringLiteral("displayname"));
        break;
    case Property::ResourceType:
        xml.writeEmptyElement(dav, QStringLiteral("resourcetype"));
        break;
    case Property::GetEtag:
        xml.writeEmptyElement(dav, QStringLiteral("getetag"));
        break;
    case Property::SyncToken:
        xml.writeEmptyElement(dav, QStringLiteral("sync-token"));
        break;
    case Property::SupportedReportSet:
        xml.writeEmptyElement(dav, QStringLiteral("supported-report-set"));
        break;
    }
}

} // namespace

QByteArray propfindBody(const QList<Property> &properties) {
    Writer writer;
    QXmlStreamWriter &xml = writer.xml();
    xml.writeStartElement(dav, QStringLiteral("propfind"));
    xml.writeStartElement(dav, QStringLiteral("prop"));
    for (Property property : properties)
        writeProperty(xml, property);
    // Closes prop, then propfind. For a list of GetEtag alone the body is propfind holding prop
    // holding an empty d:getetag.
    xml.writeEndElement();
    xml.writeEndElement();
    return writer.finish();
}

QByteArray syncCollectionBody(const QString &syncToken) {
    Writer writer;
    QXmlStreamWriter &xml = writer.xml();
    xml.writeStartElement(dav, QStringLiteral("sync-collection"));
    xml.writeTextElement(dav, QStringLiteral("sync-token"), syncToken);
    // Level 1 limits the report to the direct members of the collection.
    xml.writeTextElement(dav, QStringLiteral("sync-level"), QStringLiteral("1"));
    xml.writeStartElement(dav, QStringLiteral("prop"));
    // Only etags are asked for; the cards' contents take a separate request, built by
    // multigetBody().
    xml.writeEmptyElement(dav, QStringLiteral("getetag"));
    xml.writeEndElement();
    xml.writeEndElement();
    return writer.finish();
}

QByteArray multigetBody(const QStringList &hrefs) {
    Writer writer;
    QXmlStreamWriter &xml = writer.xml();
    xml.writeStartElement(cardDav, QStringLiteral("addressbook-multiget"));
    xml.writeStartElement(dav, QStringLiteral("prop"));
    xml.writeEmptyElement(dav, QStringLiteral("getetag"));
    xml.writeEmptyElement(cardDav, QStringLiteral("address-data"));
    // Closes prop before the hrefs, which have to be its siblings inside the multiget element.
    xml.writeEndElement();
    // The writer escapes characters such as & for XML but leaves percent-encoding alone, so
    // "/a%20b.vcf" goes out unchanged. Order and duplicates are kept.
    for (const QString &href : hrefs)
        xml.writeTextElement(dav, QStringLiteral("href"), href);
    xml.writeEndElement();
    return writer.finish();
}

} // namespace davxml
