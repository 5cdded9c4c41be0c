// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/listprint.h"

#include "lists/personops.h"
#include "print/pdfpagedevice.h"
#include "print/pdfwriter.h"
#include "storage/listregistry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace listprint {
namespace {

// The labels of the seven texts, in file order, as the main window names them; the colon is
// the translation's, as languages set it apart differently.
constexpr std::array<const char *, personops::detailFields.size()> fieldLabels = {
    QT_TRANSLATE_NOOP("ListPrint", "Nickname:"), QT_TRANSLATE_NOOP("ListPrint", "Height:"),
    QT_TRANSLATE_NOOP("ListPrint", "Age:"),      QT_TRANSLATE_NOOP("ListPrint", "Phone #:"),
    QT_TRANSLATE_NOOP("ListPrint", "Email:"),    QT_TRANSLATE_NOOP("ListPrint", "Description:"),
    QT_TRANSLATE_NOOP("ListPrint", "Location:")};

QFont printFont(qreal points, bool bold) {
    QFont font;
    // Liberation Sans is installed with the program; the default font stands in for it.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    // Every advance in whole device pixels: at the PDF's 600 dpi that moves a word by a few
    // tenths of a point at most, and the PDF writer then puts each glyph's position as a short
    // integer instead of a number of ten digits, which makes the pages' content a third
    // smaller to write and to compress.
    font.setHintingPreference(QFont::PreferFullHinting);
    // Latin text needs no shaping: without it each glyph stands for one character (no kerning,
    // no ligatures), and laying the pages out takes half the time.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// A text of one line laid out once, to be drawn as often as needed without shaping it again.
std::shared_ptr<QTextLayout> lineLayout(const QString &text, const QFont &font,
                                        QPaintDevice &device) {
    auto layout = std::make_shared<QTextLayout>(text, font, &device);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}

// One line of a block as laid out: a line of a wrapped text, with the label before its first
// line.
struct Row {
    std::shared_ptr<QTextLayout> layout;
    int line = 0;
    std::shared_ptr<QTextLayout> label; // only on the first line of a labelled text
    qreal x = 0;                        // where the text's lines start
    qreal height = 0;
};

struct Block {
    int slot = 0;
    std::vector<Row> rows;
    // Its rows, without the gap that follows it.
    qreal height() const {
        qreal h = 0;
        for (const Row &row : rows)
            h += row.height;
        return h;
    }
};

// Measures and draws in the device's own pixels. The device is only measured: what is laid
// out for it may be drawn on any device of the same page size and resolution.
class Pages {
public:
    explicit Pages(QPaintDevice &device)
        : m_body(printFont(10, false))
        , m_bold(printFont(10, true))
        , m_heading(printFont(12, true))
        , m_title(printFont(14, true))
        , m_bodyMetrics(m_body, &device)
        , m_titleMetrics(m_title, &device) {
        m_width = device.width();
        m_height = device.height();
        m_ruleWidth = device.logicalDpiY() / 144.0;
        // Each metric asked once, not again for every page.
        m_bodyHeight = m_bodyMetrics.height();
        m_titleHeight = m_titleMetrics.height();
        m_lineGap = m_bodyHeight * 0.15;
        m_blockGap = m_bodyHeight * 0.8;
        m_indent = m_bodyHeight;
        // Each label laid out once, however many people it stands before.
        for (const char *label : fieldLabels)
            m_labels.push_back(
                lineLayout(QCoreApplication::translate("ListPrint", label), m_bold, device));
        m_labels.push_back(
            lineLayout(QCoreApplication::translate("ListPrint", "Aliases:"), m_bold, device));
        m_labelWidth = 0;
        for (const auto &label : m_labels)
            m_labelWidth = std::max(m_labelWidth, label->lineAt(0).naturalTextWidth());
        m_labelWidth += m_bodyMetrics.horizontalAdvance(QStringLiteral("  "));
        m_top = m_titleHeight + m_bodyHeight * 0.8;
        m_bottom = m_height - m_bodyHeight * 1.8;
    }

    // The block of one person: the heading, then each labelled text.
    Block blockOf(int slot, const PersonRecord &person, QPaintDevice &device) const {
        Block block;
        block.slot = slot;
        addText(block, nullptr, person.name, m_heading, 0, device);
        for (std::size_t i = 0; i < personops::detailFields.size(); ++i) {
            const QString &text = person.field(personops::detailFields[i]);
            if (!text.isEmpty())
                addText(block, m_labels[i], text, m_body, m_indent, device);
        }
        QStringList aliases;
        for (const QString &alias : person.aliases)
            if (!alias.isEmpty())
                aliases << alias;
        if (!aliases.isEmpty())
            addText(block, m_labels.back(), aliases.join(QStringLiteral(", ")), m_body, m_indent,
                    device);
        return block;
    }

    template <typename Out> void drawRow(Out &out, const Row &row, qreal y) const {
        const QTextLine line = row.layout->lineAt(row.line);
        if (row.label) {
            // The label on the text's first line, on the same baseline.
            const QTextLine label = row.label->lineAt(0);
            out.text(*row.label, 0, QPointF(m_indent, y + line.ascent() - label.ascent()));
        }
        out.text(*row.layout, row.line, QPointF(row.x, y - line.y()));
    }

    qreal blockGap() const { return m_blockGap; }

    // What frames every page, laid out once for all of them but the page number.
    struct Frame {
        std::shared_ptr<QTextLayout> title;
        std::shared_ptr<QTextLayout> date;
        qreal dateX = 0;
    };

    Frame frameOf(const QString &title, const QString &date, QPaintDevice &device) const {
        Frame frame;
        frame.date = lineLayout(date, m_body, device);
        const qreal dateWidth = frame.date->lineAt(0).naturalTextWidth();
        frame.dateX = m_width - dateWidth;
        // A long name is cut with an ellipsis before the date, never drawn under it.
        frame.title = lineLayout(
            m_titleMetrics.elidedText(title, Qt::ElideRight, m_width - dateWidth - m_bodyHeight),
            m_title, device);
        return frame;
    }

    template <typename Out>
    void drawFrame(Out &out, const Frame &frame, int page, int pages, QPaintDevice &device) const {
        // Each text on the baseline it had when drawn as a string: the title's ascent down.
        const qreal baseline = m_titleMetrics.ascent();
        const QTextLine date = frame.date->lineAt(0);
        out.text(*frame.date, 0, QPointF(frame.dateX, baseline - date.ascent()));
        const QTextLine title = frame.title->lineAt(0);
        out.text(*frame.title, 0, QPointF(0, baseline - title.ascent()));
        const qreal ruleY = m_titleHeight + m_bodyHeight * 0.3;
        out.rule(QPointF(0, ruleY), QPointF(m_width, ruleY), m_ruleWidth);
        const auto number = lineLayout(
            QCoreApplication::translate("ListPrint", "Page %1 of %2").arg(page).arg(pages), m_body,
            device);
        const QTextLine line = number->lineAt(0);
        out.text(*number, 0,
                 QPointF((m_width - line.naturalTextWidth()) / 2,
                         m_height - m_bodyMetrics.descent() - line.ascent()));
    }

    template <typename Out>
    void drawNotice(Out &out, const QString &text, QPaintDevice &device) const {
        const auto notice = lineLayout(text, m_body, device);
        out.text(*notice, 0,
                 QPointF(0, m_top + m_bodyMetrics.ascent() - notice->lineAt(0).ascent()));
    }

    qreal top() const { return m_top; }
    qreal bottom() const { return m_bottom; }

private:
    void addText(Block &block, const std::shared_ptr<QTextLayout> &label, const QString &text,
                 const QFont &font, qreal left, QPaintDevice &device) const {
        auto layout = std::make_shared<QTextLayout>(text, font, &device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        // Kept after endLayout(), so that drawing the lines does not shape the text again.
        layout->setCacheEnabled(true);
        const qreal width = label ? m_width - left - m_labelWidth : m_width - left;
        layout->beginLayout();
        qreal y = 0;
        for (;;) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        for (int i = 0; i < layout->lineCount(); ++i)
            block.rows.push_back(Row{layout, i, i == 0 ? label : nullptr,
                                     label ? left + m_labelWidth : left,
                                     layout->lineAt(i).height() + m_lineGap});
    }

    QFont m_body;
    QFont m_bold;
    QFont m_heading;
    QFont m_title;
    QFontMetricsF m_bodyMetrics;
    QFontMetricsF m_titleMetrics;
    // The labels of the seven texts in file order, then the aliases' label.
    std::vector<std::shared_ptr<QTextLayout>> m_labels;
    qreal m_bodyHeight = 0;
    qreal m_titleHeight = 0;
    qreal m_width = 0;
    qreal m_height = 0;
    qreal m_ruleWidth = 0;
    qreal m_lineGap = 0;
    qreal m_blockGap = 0;
    qreal m_indent = 0;
    qreal m_labelWidth = 0;
    qreal m_top = 0;
    qreal m_bottom = 0;
};

// The pages drawn with a painter, on a printer or any paged device.
class PainterOut {
public:
    PainterOut(QPainter &painter, QPagedPaintDevice &device)
        : m_painter(painter)
        , m_device(device) {}
    void page(int number) {
        if (number > 1)
            m_device.newPage();
        m_painter.setPen(Qt::black);
    }
    void text(const QTextLayout &layout, int line, const QPointF &origin) {
        layout.lineAt(line).draw(&m_painter, origin);
    }
    void rule(const QPointF &from, const QPointF &to, qreal width) {
        m_painter.setPen(QPen(Qt::black, width));
        m_painter.drawLine(from, to);
        m_painter.setPen(Qt::black);
    }

private:
    QPainter &m_painter;
    QPagedPaintDevice &m_device;
};

// The pages written by the PDF writer.
class PdfOut {
public:
    explicit PdfOut(PdfWriter &writer)
        : m_writer(writer) {}
    void page(int) { m_writer.newPage(); }
    void text(const QTextLayout &layout, int line, const QPointF &origin) {
        m_writer.drawLine(layout, line, origin);
    }
    void rule(const QPointF &from, const QPointF &to, qreal width) {
        m_writer.drawRule(from, to, width);
    }

private:
    PdfWriter &m_writer;
};

// A row placed on a page.
struct Placed {
    const Row *row;
    qreal y;
};

} // namespace

QString noPeopleText() {
    return QCoreApplication::translate("ListPrint", "This list has no people.");
}

QString listTitle(const QString &path) {
    const QFileInfo file(path);
    return isListFileName(file.fileName()) ? file.completeBaseName() : file.fileName();
}

struct PageLayout::Laid {
    explicit Laid(QPaintDevice &device)
        : pages(device)
        , resolution(device.logicalDpiY())
        , frameDevice(QPageLayout(), resolution) {}
    Pages pages;
    int resolution;
    // For the frame's texts, laid out at each drawing at the resolution of the rest; it paints
    // nothing, its fonts are only measured.
    mutable PdfPageDevice frameDevice;
    QString title;
    std::vector<Block> blocks;
    std::vector<std::vector<Placed>> onPage;
    QList<PlacedPerson> people;

    // The pages, from the first, to `out`.
    template <typename Out> Printed drawOn(Out &out, const QDate &date) const;
};

PageLayout::PageLayout(const ListDocument &document, const QString &title, QPaintDevice &device)
    : m_laid(std::make_unique<Laid>(device)) {
    Laid &laid = *m_laid;
    const Pages &pages = laid.pages;
    laid.title = title;
    for (int slot = 1; slot <= maxPeople; ++slot)
        if (!document.name(slot).isEmpty())
            laid.blocks.push_back(pages.blockOf(slot, document.person(slot), device));

    // Rows to pages: a block goes whole onto the page it starts on, or onto the next; only a
    // block taller than a page flows on from page to page.
    std::vector<std::vector<Placed>> &onPage = laid.onPage;
    onPage.emplace_back();
    qreal y = pages.top();
    for (const Block &block : laid.blocks) {
        const qreal height = block.height();
        const bool pageEmpty = onPage.back().empty();
        if (!pageEmpty && y + height > pages.bottom()) {
            onPage.emplace_back();
            y = pages.top();
        }
        PlacedPerson placed{block.slot, static_cast<int>(onPage.size()), 0};
        for (const Row &row : block.rows) {
            if (y + row.height > pages.bottom() && y > pages.top()) {
                onPage.emplace_back();
                y = pages.top();
            }
            onPage.back().push_back(Placed{&row, y});
            y += row.height;
        }
        y += pages.blockGap();
        placed.lastPage = static_cast<int>(onPage.size());
        laid.people << placed;
    }
}

PageLayout::~PageLayout() = default;

int PageLayout::pages() const {
    return static_cast<int>(m_laid->onPage.size());
}

template <typename Out> Printed PageLayout::Laid::drawOn(Out &out, const QDate &date) const {
    PdfPageDevice &device = frameDevice;
    Printed printed;
    printed.drawn = true;
    printed.pages = static_cast<int>(onPage.size());
    printed.people = people;
    // The date as the language writes it: the format is the translation's (English: ISO 8601).
    const QString day =
        date.toString(QCoreApplication::translate("ListPrint", "yyyy-MM-dd", "date format"));
    const Pages::Frame frame = pages.frameOf(title, day, device);
    for (int page = 1; page <= printed.pages; ++page) {
        out.page(page);
        pages.drawFrame(out, frame, page, printed.pages, device);
        if (blocks.empty())
            pages.drawNotice(out, noPeopleText(), device);
        for (const Placed &placed : onPage[static_cast<std::size_t>(page - 1)])
            pages.drawRow(out, *placed.row, placed.y);
    }
    return printed;
}

Printed PageLayout::draw(const QDate &date, QPagedPaintDevice &device) const {
    QPainter painter(&device);
    if (!painter.isActive()) {
        Printed printed;
        printed.pages = pages();
        printed.people = m_laid->people;
        return printed;
    }
    // The pages as laid out, at the device's own resolution.
    const qreal scale = qreal(device.logicalDpiY()) / m_laid->resolution;
    painter.scale(scale, scale);
    PainterOut out(painter, device);
    Printed printed = m_laid->drawOn(out, date);
    painter.end();
    return printed;
}

Printed PageLayout::write(const QDate &date, PdfWriter &writer) const {
    PdfOut out(writer);
    return m_laid->drawOn(out, date);
}

Printed printList(const ListDocument &document, const QString &title, const QDate &date,
                  QPagedPaintDevice &device) {
    // Laid out at the resolution of the PDF, whatever the device's: a printer and the PDF get
    // the same lines and the same pages.
    PdfPageDevice laidFor(device.pageLayout(), layoutResolution);
    return PageLayout(document, title, laidFor).draw(date, device);
}

} // namespace listprint
