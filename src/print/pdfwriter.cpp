// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/pdfwriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <hb-subset.h>
#include <hb.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Numbers as the file format writes them: at most three decimals, no exponent, a dot whatever
// the locale.
void appendNumber(QByteArray &out, double value) {
    long long n = std::llround(value * 1000);
    if (n < 0) {
        out += '-';
        n = -n;
    }
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n / 1000).ptr;
    out.append(digits, end - digits);
    if (const long long fraction = n % 1000; fraction != 0) {
        char decimals[4] = {'.', static_cast<char>('0' + fraction / 100),
                            static_cast<char>('0' + fraction / 10 % 10),
                            static_cast<char>('0' + fraction % 10)};
        int length = 4;
        while (decimals[length - 1] == '0')
            --length;
        out.append(decimals, length);
    }
}

void appendInt(QByteArray &out, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

void appendHex4(QByteArray &out, unsigned value) {
    static const char hex[] = "0123456789ABCDEF";
    out += hex[(value >> 12) & 15];
    out += hex[(value >> 8) & 15];
    out += hex[(value >> 4) & 15];
    out += hex[value & 15];
}

// One byte of a literal string: the delimiters and the backslash escaped, and the line ends,
// which a reader would otherwise take as a newline.
void appendStringByte(QByteArray &out, unsigned char byte) {
    switch (byte) {
    case '(':
    case ')':
    case '\\':
        out += '\\';
        out += static_cast<char>(byte);
        break;
    case '\r':
        out += "\\r";
        break;
    case '\n':
        out += "\\n";
        break;
    default:
        out += static_cast<char>(byte);
    }
}

// A text string of the document's information: plain when ASCII, else UTF-16BE with its byte
// order mark.
QByteArray textString(const QString &text) {
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    QByteArray out;
    if (ascii) {
        out += '(';
        for (const QChar c : text)
            appendStringByte(out, static_cast<unsigned char>(c.unicode()));
        out += ')';
        return out;
    }
    out += "<FEFF";
    for (const QChar c : text)
        appendHex4(out, c.unicode());
    out += '>';
    return out;
}

// A date as the file format writes it: D:YYYYMMDDHHmmSS and the offset from UTC, +HH'mm'.
QByteArray dateString(const QDateTime &time) {
    const auto twoDigits = [](QByteArray &out, int value) {
        out += static_cast<char>('0' + value / 10 % 10);
        out += static_cast<char>('0' + value % 10);
    };
    const QDate day = time.date();
    const QTime clock = time.time();
    QByteArray out = "(D:";
    appendInt(out, day.year());
    twoDigits(out, day.month());
    twoDigits(out, day.day());
    twoDigits(out, clock.hour());
    twoDigits(out, clock.minute());
    twoDigits(out, clock.second());
    const int offset = time.offsetFromUtc() / 60;
    out += offset < 0 ? '-' : '+';
    twoDigits(out, std::abs(offset) / 60);
    out += '\'';
    twoDigits(out, std::abs(offset) % 60);
    out += "')";
    return out;
}

QByteArray deflated(const QByteArray &bytes) {
    // qCompress gives zlib's stream after four bytes of length of its own. zlib's fastest
    // level: half the time of its default for a file some 6 % larger.
    return qCompress(bytes, 1).mid(4);
}

unsigned be16(const QByteArray &table, int at) {
    if (at + 2 > table.size())
        return 0;
    return static_cast<unsigned>(static_cast<unsigned char>(table[at]) << 8 |
                                 static_cast<unsigned char>(table[at + 1]));
}

int signed16(const QByteArray &table, int at) {
    return static_cast<std::int16_t>(be16(table, at));
}

long signed32(const QByteArray &table, int at) {
    return static_cast<std::int32_t>(be16(table, at) << 16 | be16(table, at + 2));
}

// The font's PostScript name from its name table, only the characters a PDF name may hold.
QByteArray postScriptName(const QRawFont &font) {
    const QByteArray name = font.fontTable("name");
    const unsigned count = be16(name, 2);
    const unsigned strings = be16(name, 4);
    QByteArray found;
    for (unsigned i = 0; i < count && found.isEmpty(); ++i) {
        const int record = 6 + static_cast<int>(i) * 12;
        const unsigned platform = be16(name, record);
        if (be16(name, record + 6) != 6)
            continue;
        const int length = static_cast<int>(be16(name, record + 8));
        const int at = static_cast<int>(strings + be16(name, record + 10));
        if (at + length > name.size())
            continue;
        const bool wide = platform == 0 || platform == 3;
        for (int k = wide ? 1 : 0; k < length; k += wide ? 2 : 1)
            found += name[at + k];
    }
    if (found.isEmpty())
        found = font.familyName().toLatin1();
    QByteArray clean;
    for (const char c : found)
        if (c > 0x20 && c < 0x7f && !QByteArray("()<>[]{}/%#").contains(c))
            clean += c;
    return clean.isEmpty() ? QByteArray("Font") : clean;
}

// A face's tables as HarfBuzz asks for them, each read once and kept until the face is gone:
// the subsetter may read a table's bytes after it let go of the table's blob.
struct FaceTables {
    QRawFont font;
    QHash<hb_tag_t, QByteArray> tables;
};

hb_blob_t *tableOf(hb_face_t *, hb_tag_t tag, void *user) {
    auto *face = static_cast<FaceTables *>(user);
    auto found = face->tables.find(tag);
    if (found == face->tables.end()) {
        const char name[5] = {static_cast<char>(tag >> 24), static_cast<char>(tag >> 16),
                              static_cast<char>(tag >> 8), static_cast<char>(tag), 0};
        found = face->tables.insert(tag, face->font.fontTable(name));
    }
    if (found->isEmpty())
        return hb_blob_get_empty();
    return hb_blob_create(found->constData(), static_cast<unsigned>(found->size()),
                          HB_MEMORY_MODE_READONLY, nullptr, nullptr);
}

// The face cut down to `glyphs`, which keep their ids; without the tables for shaping and
// hinting, which a PDF reader does not use. Empty when it cannot be made.
QByteArray subsetOf(const QRawFont &font, const std::vector<bool> &glyphs) {
    auto *source = new FaceTables{font, {}};
    hb_face_t *face = hb_face_create_for_tables(
        tableOf, source, [](void *data) { delete static_cast<FaceTables *>(data); });
    hb_subset_input_t *input = hb_subset_input_create_or_fail();
    QByteArray out;
    if (input) {
        hb_set_t *keep = hb_subset_input_glyph_set(input);
        for (std::size_t gid = 0; gid < glyphs.size(); ++gid)
            if (glyphs[gid])
                hb_set_add(keep, static_cast<hb_codepoint_t>(gid));
        hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
        hb_set_t *drop = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
        for (const char *tag : {"GSUB", "GPOS", "GDEF", "BASE", "JSTF", "MATH", "kern", "morx",
                                "mort", "feat", "DSIG", "hdmx", "VDMX", "LTSH", "gasp", "vhea",
                                "vmtx", "PCLT", "meta", "cvt ", "fpgm", "prep"})
            hb_set_add(drop, hb_tag_from_string(tag, 4));
        if (hb_face_t *subset = hb_subset_or_fail(face, input)) {
            hb_blob_t *blob = hb_face_reference_blob(subset);
            unsigned length = 0;
            const char *data = hb_blob_get_data(blob, &length);
            out = QByteArray(data, static_cast<qsizetype>(length));
            hb_blob_destroy(blob);
            hb_face_destroy(subset);
        }
        hb_subset_input_destroy(input);
    }
    hb_face_destroy(face);
    return out;
}

// A face of a font file, embedded once for all the sizes it is used at.
struct Face {
    QRawFont font; // at one of the sizes
    QString key;
    int glyphCount = 0;
    std::vector<bool> used;
    std::vector<QString> text; // what each glyph stands for; empty where not known yet
};

// A face at one pixel size: a font of the file.
struct Font {
    QRawFont raw;
    std::size_t face = 0;
    int number = 0;              // its resource name, /F<number>
    std::vector<float> advances; // in pixels, NaN for glyphs not used yet
    int object = 0;
    // Bold asked of a face that has none: Qt draws it emboldened, and so is it drawn here, its
    // outlines stroked as well as filled.
    bool emboldened = false;
};

QString faceKey(const QRawFont &font) {
    return font.familyName() + u'\n' + font.styleName() + u'\n' + QString::number(font.weight()) +
           u'\n' + QString::number(static_cast<int>(font.style()));
}

} // namespace

struct PdfWriter::Writing {
    Writing(const QPageLayout &layout, int resolution, const QString &documentTitle)
        : device(layout, resolution)
        , title(documentTitle) {}

    PdfPageDevice device;
    QString title;
    QByteArray file;
    std::vector<qsizetype> offsets{0}; // of each object by its number, from 1
    std::vector<int> pageObjects;
    QByteArray content; // of the page being drawn
    bool onPage = false;
    int currentFont = -1;
    bool strokingText = false; // text render mode 2: the outlines filled and stroked
    std::vector<Face> faces;
    std::vector<Font> fonts;
    int lastFont = -1;
    QList<QRawFont> unusable;

    static constexpr int catalogObject = 1;
    static constexpr int pagesObject = 2;
    static constexpr int infoObject = 3;
    static constexpr int resourcesObject = 4;

    int reserve() {
        offsets.push_back(-1);
        return static_cast<int>(offsets.size()) - 1;
    }
    void begin(int object) {
        offsets[static_cast<std::size_t>(object)] = file.size();
        appendInt(file, object);
        file += " 0 obj\n";
    }
    void end() { file += "\nendobj\n"; }
    int writeObject(const QByteArray &body) {
        const int object = reserve();
        begin(object);
        file += body;
        end();
        return object;
    }
    int writeStream(const QByteArray &dictionary, const QByteArray &data) {
        const int object = reserve();
        begin(object);
        file += "<<";
        file += dictionary;
        file += "/Length ";
        appendInt(file, data.size());
        file += ">>\nstream\n";
        file += data;
        file += "\nendstream";
        end();
        return object;
    }

    void finishPage() {
        if (!onPage)
            return;
        const int stream = writeStream("/Filter/FlateDecode", deflated(content));
        QByteArray page = "<</Type/Page/Parent 2 0 R/Resources 4 0 R/Contents ";
        appendInt(page, stream);
        page += " 0 R>>";
        pageObjects.push_back(writeObject(page));
        content.clear();
        onPage = false;
    }

    void startPage() {
        finishPage();
        onPage = true;
        currentFont = -1;
        strokingText = false;
        // Device pixels from the printable area's top left corner, downwards.
        const QRectF paint = device.pageLayout().paintRect(QPageLayout::Point);
        const double scale = 72.0 / device.resolution();
        appendNumber(content, scale);
        content += " 0 0 ";
        appendNumber(content, -scale);
        content += ' ';
        appendNumber(content, paint.left());
        content += ' ';
        appendNumber(content, device.pageLayout().fullRectPoints().height() - paint.top());
        content += " cm\n";
    }

    // The font of a run, made on its first use; -1 for one that cannot be embedded: a face
    // without TrueType outlines, or Qt's stand-in for characters no installed face has.
    int fontOf(const QRawFont &raw) {
        if (lastFont >= 0 && fonts[static_cast<std::size_t>(lastFont)].raw == raw)
            return lastFont;
        for (std::size_t i = 0; i < fonts.size(); ++i)
            if (fonts[i].raw == raw)
                return lastFont = static_cast<int>(i);
        for (const QRawFont &known : unusable)
            if (known == raw)
                return -1;
        // Only TrueType outlines are embedded; a face of another kind (Type 1, CFF) has its
        // glyphs drawn as outlines instead.
        if (!raw.isValid() || raw.fontTable("head").size() < 54 ||
            raw.fontTable("maxp").size() < 6 || raw.fontTable("glyf").isEmpty()) {
            unusable << raw;
            return -1;
        }
        const QString key = faceKey(raw);
        std::size_t face = 0;
        while (face < faces.size() && faces[face].key != key)
            ++face;
        if (face == faces.size()) {
            Face made;
            made.font = raw;
            made.key = key;
            made.glyphCount = static_cast<int>(be16(raw.fontTable("maxp"), 4));
            made.used.assign(static_cast<std::size_t>(made.glyphCount), false);
            made.text.resize(static_cast<std::size_t>(made.glyphCount));
            faces.push_back(std::move(made));
        }
        Font font;
        font.raw = raw;
        font.face = face;
        font.number = static_cast<int>(fonts.size()) + 1;
        const QByteArray os2 = raw.fontTable("OS/2");
        font.emboldened = raw.weight() >= QFont::DemiBold && os2.size() >= 6 &&
                          be16(os2, 4) < static_cast<unsigned>(QFont::DemiBold);
        font.advances.assign(static_cast<std::size_t>(faces[face].glyphCount),
                             std::numeric_limits<float>::quiet_NaN());
        fonts.push_back(std::move(font));
        return lastFont = static_cast<int>(fonts.size()) - 1;
    }

    // Notes the glyphs of `run` as used, with their advances, and gives whether each one's
    // text is known.
    bool noteGlyphs(Font &font, const QList<quint32> &glyphs) {
        Face &face = faces[font.face];
        QList<quint32> fresh;
        bool mapped = true;
        for (const quint32 gid : glyphs) {
            if (gid >= static_cast<quint32>(face.glyphCount))
                continue;
            if (std::isnan(font.advances[gid])) {
                font.advances[gid] = 0; // until asked, below
                fresh << gid;
            }
            face.used[gid] = true;
            mapped = mapped && !face.text[gid].isEmpty();
        }
        if (!fresh.isEmpty()) {
            const QList<QPointF> advances = font.raw.advancesForGlyphIndexes(fresh);
            for (qsizetype i = 0; i < fresh.size() && i < advances.size(); ++i)
                font.advances[fresh[i]] = static_cast<float>(advances[i].x());
        }
        return mapped;
    }

    void mapText(const QTextLayout &layout, const QTextLine &line, const QList<QGlyphRun> &runs);
    void writeRun(const QGlyphRun &run, const QPointF &origin);
    // The glyphs of a run in a face that cannot be embedded, as filled outlines: drawn as on
    // paper, though a reader cannot take them for text.
    void writeOutlines(const QGlyphRun &run, const QPointF &origin);
    Result<QByteArray> finish();
};

// What each glyph of a line stands for. Where the line has one glyph per character in the
// characters' order (text with no shaping), each glyph is its character; else the layout is
// asked for the glyphs of each character in turn.
void PdfWriter::Writing::mapText(const QTextLayout &layout, const QTextLine &line,
                                 const QList<QGlyphRun> &runs) {
    const QString &text = layout.text();
    const qsizetype start = line.textStart();
    const qsizetype end = start + line.textLength();
    qsizetype characters = 0;
    for (qsizetype i = start; i < end; ++i)
        if (!(text[i].isLowSurrogate() && i > start && text[i - 1].isHighSurrogate()))
            ++characters;
    qsizetype glyphs = 0;
    bool inOrder = true;
    for (const QGlyphRun &run : runs) {
        glyphs += run.glyphIndexes().size();
        inOrder = inOrder && !run.isRightToLeft();
    }
    if (inOrder && glyphs == characters) {
        qsizetype at = start;
        for (const QGlyphRun &run : runs) {
            Face &face = faces[fonts[static_cast<std::size_t>(fontOf(run.rawFont()))].face];
            for (const quint32 gid : run.glyphIndexes()) {
                const qsizetype size =
                    at + 1 < end && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate() ? 2
                                                                                                : 1;
                if (gid < face.text.size() && face.text[gid].isEmpty())
                    face.text[gid] = text.mid(at, size);
                at += size;
            }
        }
        return;
    }
    // A glyph that the layout gives for several characters in a row (a ligature, a cluster)
    // stands for all of them.
    struct Span {
        std::size_t face;
        quint32 gid;
        QPointF at; // which of the glyphs of that id: one glyph for several characters is one place
        qsizetype from;
        qsizetype to;
    };
    std::vector<Span> spans;
    for (qsizetype at = start; at < end;) {
        const qsizetype size =
            at + 1 < end && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate() ? 2 : 1;
        for (const QGlyphRun &run : line.glyphRuns(static_cast<int>(at), static_cast<int>(size))) {
            const int font = fontOf(run.rawFont());
            if (font < 0)
                continue;
            const std::size_t face = fonts[static_cast<std::size_t>(font)].face;
            const QList<quint32> ids = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < ids.size() && i < positions.size(); ++i) {
                auto span = std::find_if(spans.begin(), spans.end(), [&](const Span &known) {
                    return known.face == face && known.gid == ids[i] && known.at == positions[i] &&
                           known.to == at;
                });
                if (span == spans.end())
                    spans.push_back(Span{face, ids[i], positions[i], at, at + size});
                else
                    span->to = at + size;
            }
        }
        at += size;
    }
    for (const Span &span : spans) {
        Face &face = faces[span.face];
        if (span.gid < face.text.size() && face.text[span.gid].isEmpty())
            face.text[span.gid] = text.mid(span.from, span.to - span.from);
    }
}

void PdfWriter::Writing::writeOutlines(const QGlyphRun &run, const QPointF &origin) {
    const QRawFont raw = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    bool drawn = false;
    const auto point = [&](const QPointF &at) {
        appendNumber(content, at.x());
        content += ' ';
        appendNumber(content, at.y());
        content += ' ';
    };
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
        const QPainterPath path = raw.pathForGlyph(glyphs[i]).translated(origin + positions[i]);
        for (int e = 0; e < path.elementCount(); ++e) {
            const QPainterPath::Element element = path.elementAt(e);
            switch (element.type) {
            case QPainterPath::MoveToElement:
                point(element);
                content += "m\n";
                break;
            case QPainterPath::LineToElement:
                point(element);
                content += "l\n";
                break;
            case QPainterPath::CurveToElement:
                if (e + 2 < path.elementCount()) {
                    point(element);
                    point(path.elementAt(e + 1));
                    point(path.elementAt(e + 2));
                    content += "c\n";
                    e += 2;
                }
                break;
            case QPainterPath::CurveToDataElement:
                break;
            }
            drawn = true;
        }
    }
    // Filled by the nonzero winding rule, as Qt fills a glyph's outline.
    if (drawn)
        content += "f\n";
}

void PdfWriter::Writing::writeRun(const QGlyphRun &run, const QPointF &origin) {
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (glyphs.isEmpty() || positions.size() != glyphs.size())
        return;
    const int index = fontOf(run.rawFont());
    Font &font = fonts[static_cast<std::size_t>(index)];
    const double size = font.raw.pixelSize();
    if (index != currentFont) {
        content += "/F";
        appendInt(content, font.number);
        content += ' ';
        appendNumber(content, size);
        content += " Tf\n";
        currentFont = index;
        if (font.emboldened != strokingText) {
            if (font.emboldened) {
                // As thick as Qt makes it: a thirtieth of the size.
                appendNumber(content, size / 30);
                content += " w 2 Tr\n";
            } else {
                content += "0 Tr\n";
            }
            strokingText = font.emboldened;
        }
    }
    // From one glyph to the next by its advance in the font's widths; where the layout placed
    // it elsewhere, by an adjustment in thousandths of the size.
    const auto place = [&](const QPointF &at) {
        content += "1 0 0 -1 ";
        appendNumber(content, origin.x() + at.x());
        content += ' ';
        appendNumber(content, origin.y() + at.y());
        content += " Tm\n[(";
    };
    place(positions[0]);
    double expected = positions[0].x();
    const double baseline = positions[0].y();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const quint32 gid = glyphs[i];
        const QPointF &at = positions[i];
        if (i > 0) {
            if (at.y() != baseline) {
                content += ")]TJ\n";
                place(at);
            } else if (const double off = at.x() - expected; std::abs(off) > 0.001) {
                content += ')';
                appendNumber(content, -off * 1000 / size);
                content += '(';
            }
        }
        appendStringByte(content, static_cast<unsigned char>(gid >> 8));
        appendStringByte(content, static_cast<unsigned char>(gid));
        expected = at.x() + (gid < font.advances.size() ? font.advances[gid] : 0);
    }
    content += ")]TJ\n";
}

Result<QByteArray> PdfWriter::Writing::finish() {
    finishPage();
    // Each face once, cut down to the glyphs used at any size.
    std::vector<int> descriptors;
    std::vector<int> unicodeMaps;
    std::vector<QByteArray> baseNames;
    for (const Face &face : faces) {
        if (face.font.fontTable("glyf").isEmpty())
            return Failure{QCoreApplication::translate(
                               "PdfExport", "Cannot make the PDF: the font %1 cannot be embedded.")
                               .arg(face.font.familyName())};
        const QByteArray subset = subsetOf(face.font, face.used);
        if (subset.isEmpty())
            return Failure{QCoreApplication::translate(
                               "PdfExport", "Cannot make the PDF: the font %1 cannot be embedded.")
                               .arg(face.font.familyName())};
        // The subset's tag, six capitals, from the glyphs it holds.
        quint32 hash = 2166136261u;
        for (std::size_t gid = 0; gid < face.used.size(); ++gid)
            if (face.used[gid])
                hash = (hash ^ static_cast<quint32>(gid)) * 16777619u;
        for (const QChar c : face.key)
            hash = (hash ^ c.unicode()) * 16777619u;
        QByteArray name;
        for (int i = 0; i < 6; ++i) {
            name += static_cast<char>('A' + hash % 26);
            hash /= 26;
        }
        name += '+';
        name += postScriptName(face.font);
        baseNames.push_back(name);

        QByteArray length = "/Filter/FlateDecode/Length1 ";
        appendInt(length, subset.size());
        const int fontFile = writeStream(length, deflated(subset));

        const QByteArray head = face.font.fontTable("head");
        const QByteArray hhea = face.font.fontTable("hhea");
        const QByteArray post = face.font.fontTable("post");
        const QByteArray os2 = face.font.fontTable("OS/2");
        const double em = be16(head, 18) > 0 ? be16(head, 18) : 1000;
        const auto units = [em](int value) {
            return value * 1000.0 / em;
        };
        const double italic = signed32(post, 4) / 65536.0;
        const int weight = os2.size() >= 6 ? static_cast<int>(be16(os2, 4)) : 400;
        int flags = 4; // glyphs outside the standard Latin set
        if (post.size() >= 16 && signed32(post, 12) != 0)
            flags |= 1;
        if (italic != 0)
            flags |= 64;
        const int ascent = signed16(hhea, 4);
        const int descent = signed16(hhea, 6);
        const int capHeight = os2.size() >= 90 && be16(os2, 0) >= 2 ? signed16(os2, 88) : ascent;
        QByteArray descriptor = "<</Type/FontDescriptor/FontName/";
        descriptor += name;
        descriptor += "/Flags ";
        appendInt(descriptor, flags);
        descriptor += "/FontBBox[";
        for (int at : {36, 38, 40, 42}) {
            appendNumber(descriptor, std::round(units(signed16(head, at))));
            descriptor += at == 42 ? "]" : " ";
        }
        descriptor += "/ItalicAngle ";
        appendNumber(descriptor, italic);
        descriptor += "/Ascent ";
        appendNumber(descriptor, std::round(units(ascent)));
        descriptor += "/Descent ";
        appendNumber(descriptor, std::round(units(descent)));
        descriptor += "/CapHeight ";
        appendNumber(descriptor, std::round(units(capHeight)));
        // The stems' width as the weight class tells it: 400 gives 88, 700 gives 161.
        descriptor += "/StemV ";
        appendInt(descriptor, std::lround(10 + 220.0 * (weight - 50) / 900));
        descriptor += "/FontFile2 ";
        appendInt(descriptor, fontFile);
        descriptor += " 0 R>>";
        descriptors.push_back(writeObject(descriptor));

        // What each used glyph stands for, for searching and copying.
        QByteArray map = "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                         "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                         "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                         "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
        std::vector<std::size_t> known;
        for (std::size_t gid = 0; gid < face.used.size(); ++gid)
            if (face.used[gid] && !face.text[gid].isEmpty())
                known.push_back(gid);
        for (std::size_t from = 0; from < known.size(); from += 100) {
            const std::size_t to = std::min(known.size(), from + 100);
            appendInt(map, static_cast<long long>(to - from));
            map += " beginbfchar\n";
            for (std::size_t i = from; i < to; ++i) {
                map += '<';
                appendHex4(map, static_cast<unsigned>(known[i]));
                map += "><";
                for (const QChar c : face.text[known[i]])
                    appendHex4(map, c.unicode());
                map += ">\n";
            }
            map += "endbfchar\n";
        }
        map += "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
        unicodeMaps.push_back(writeStream("/Filter/FlateDecode", deflated(map)));
    }

    // Each face at each size, with the widths the layout gave its glyphs at that size.
    for (Font &font : fonts) {
        const std::size_t face = font.face;
        const double size = font.raw.pixelSize();
        QByteArray cid = "<</Type/Font/Subtype/CIDFontType2/BaseFont/";
        cid += baseNames[face];
        cid += "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor ";
        appendInt(cid, descriptors[face]);
        cid += " 0 R/CIDToGIDMap/Identity/DW 0/W[";
        const Face &of = faces[face];
        for (std::size_t gid = 0; gid < of.used.size();) {
            if (std::isnan(font.advances[gid])) {
                ++gid;
                continue;
            }
            appendInt(cid, static_cast<long long>(gid));
            cid += '[';
            bool first = true;
            for (; gid < of.used.size() && !std::isnan(font.advances[gid]); ++gid) {
                if (!first)
                    cid += ' ';
                first = false;
                appendNumber(cid, font.advances[gid] * 1000.0 / size);
            }
            cid += ']';
        }
        cid += "]>>";
        const int descendant = writeObject(cid);
        QByteArray type0 = "<</Type/Font/Subtype/Type0/BaseFont/";
        type0 += baseNames[face];
        type0 += "/Encoding/Identity-H/DescendantFonts[";
        appendInt(type0, descendant);
        type0 += " 0 R]/ToUnicode ";
        appendInt(type0, unicodeMaps[face]);
        type0 += " 0 R>>";
        font.object = writeObject(type0);
    }

    QByteArray resources = "<</ProcSet[/PDF/Text]/Font<<";
    for (const Font &font : fonts) {
        resources += "/F";
        appendInt(resources, font.number);
        resources += ' ';
        appendInt(resources, font.object);
        resources += " 0 R";
    }
    resources += ">>>>";
    begin(resourcesObject);
    file += resources;
    end();

    const QRect full = device.pageLayout().fullRectPoints();
    begin(pagesObject);
    file += "<</Type/Pages/MediaBox[0 0 ";
    appendInt(file, full.width());
    file += ' ';
    appendInt(file, full.height());
    file += "]/Count ";
    appendInt(file, static_cast<long long>(pageObjects.size()));
    file += "/Kids[";
    for (std::size_t i = 0; i < pageObjects.size(); ++i) {
        if (i > 0)
            file += ' ';
        appendInt(file, pageObjects[i]);
        file += " 0 R";
    }
    file += "]>>";
    end();

    begin(catalogObject);
    file += "<</Type/Catalog/Pages 2 0 R>>";
    end();

    begin(infoObject);
    file += "<</Title";
    file += textString(title);
    file += "/Creator(Nomenkin)/Producer(Nomenkin)/CreationDate ";
    file += dateString(QDateTime::currentDateTime());
    file += ">>";
    end();

    const qsizetype xref = file.size();
    file += "xref\n0 ";
    appendInt(file, static_cast<long long>(offsets.size()));
    file += "\n0000000000 65535 f \n";
    for (std::size_t object = 1; object < offsets.size(); ++object) {
        QByteArray offset;
        appendInt(offset, offsets[object]);
        file += QByteArray(10 - offset.size(), '0');
        file += offset;
        file += " 00000 n \n";
    }
    file += "trailer\n<</Size ";
    appendInt(file, static_cast<long long>(offsets.size()));
    file += "/Root 1 0 R/Info 3 0 R>>\nstartxref\n";
    appendInt(file, xref);
    file += "\n%%EOF\n";
    return file;
}

PdfWriter::PdfWriter(const QPageLayout &layout, int resolution, const QString &title)
    : m_writing(std::make_unique<Writing>(layout, resolution, title)) {
    Writing &w = *m_writing;
    w.file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    for (int object = Writing::catalogObject; object <= Writing::resourcesObject; ++object)
        w.reserve();
}

PdfWriter::~PdfWriter() = default;

PdfPageDevice &PdfWriter::device() {
    return m_writing->device;
}

void PdfWriter::newPage() {
    m_writing->startPage();
}

void PdfWriter::drawLine(const QTextLayout &layout, int line, const QPointF &origin) {
    Writing &w = *m_writing;
    if (!w.onPage)
        w.startPage();
    const QTextLine textLine = layout.lineAt(line);
    // A run in a face that cannot be embedded is drawn as outlines; one without a font file
    // (characters no installed face has) is left out.
    QList<QGlyphRun> runs = textLine.glyphRuns();
    QList<QGlyphRun> outlined;
    runs.removeIf([&w, &outlined](const QGlyphRun &run) {
        if (w.fontOf(run.rawFont()) >= 0)
            return false;
        if (run.rawFont().isValid())
            outlined << run;
        return true;
    });
    for (const QGlyphRun &run : outlined)
        w.writeOutlines(run, origin);
    if (runs.isEmpty())
        return;
    bool mapped = true;
    for (const QGlyphRun &run : runs) {
        Font &font = w.fonts[static_cast<std::size_t>(w.fontOf(run.rawFont()))];
        mapped = w.noteGlyphs(font, run.glyphIndexes()) && mapped;
    }
    if (!mapped)
        w.mapText(layout, textLine, runs);
    w.content += "BT\n";
    for (const QGlyphRun &run : runs)
        w.writeRun(run, origin);
    w.content += "ET\n";
}

void PdfWriter::drawRule(const QPointF &from, const QPointF &to, qreal width) {
    Writing &w = *m_writing;
    if (!w.onPage)
        w.startPage();
    // Its width and ends kept to itself: emboldened text strokes with a width of its own.
    w.content += "q ";
    appendNumber(w.content, width);
    w.content += " w 2 J ";
    appendNumber(w.content, from.x());
    w.content += ' ';
    appendNumber(w.content, from.y());
    w.content += " m ";
    appendNumber(w.content, to.x());
    w.content += ' ';
    appendNumber(w.content, to.y());
    w.content += " l S Q\n";
}

Result<QByteArray> PdfWriter::finish() {
    return m_writing->finish();
}
