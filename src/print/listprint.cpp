// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/listprint.h"

#include "lists/personops.h"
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
    return font;
}

// One line of a block as laid out: a line of a wrapped text, with the label before its first
// line.
struct Row {
    std::shared_ptr<QTextLayout> layout;
    int line = 0;
    QString label; // only on the first line of a labelled text
    qreal x = 0;   // where the text's lines start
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

// Measures and draws in the device's own pixels.
class Pages {
public:
    explicit Pages(QPagedPaintDevice &device)
        : m_device(device)
        , m_body(printFont(10, false))
        , m_bold(printFont(10, true))
        , m_heading(printFont(12, true))
        , m_title(printFont(14, true)) {
        m_width = device.width();
        m_height = device.height();
        const QFontMetricsF body(m_body, &device);
        const QFontMetricsF bold(m_bold, &device);
        m_lineGap = body.height() * 0.15;
        m_blockGap = body.height() * 0.8;
        m_indent = body.height();
        m_labelWidth = 0;
        for (const char *label : fieldLabels)
            m_labelWidth =
                std::max(m_labelWidth,
                         bold.horizontalAdvance(QCoreApplication::translate("ListPrint", label)));
        m_labelWidth =
            std::max(m_labelWidth,
                     bold.horizontalAdvance(QCoreApplication::translate("ListPrint", "Aliases:")));
        m_labelWidth += body.horizontalAdvance(QStringLiteral("  "));
        const QFontMetricsF title(m_title, &device);
        m_top = title.height() + body.height() * 0.8;
        m_bottom = m_height - body.height() * 1.8;
    }

    // The block of one person: the heading, then each labelled text.
    Block blockOf(int slot, const PersonRecord &person) const {
        Block block;
        block.slot = slot;
        addText(block, QString(), person.name, m_heading, 0);
        for (std::size_t i = 0; i < personops::detailFields.size(); ++i) {
            const QString &text = person.field(personops::detailFields[i]);
            if (!text.isEmpty())
                addText(block, QCoreApplication::translate("ListPrint", fieldLabels[i]), text,
                        m_body, m_indent);
        }
        QStringList aliases;
        for (const QString &alias : person.aliases)
            if (!alias.isEmpty())
                aliases << alias;
        if (!aliases.isEmpty())
            addText(block, QCoreApplication::translate("ListPrint", "Aliases:"),
                    aliases.join(QStringLiteral(", ")), m_body, m_indent);
        return block;
    }

    void drawRow(QPainter &painter, const Row &row, qreal y) const {
        const QTextLine line = row.layout->lineAt(row.line);
        if (!row.label.isEmpty()) {
            // The label on the text's first line, on the same baseline.
            painter.setFont(m_bold);
            painter.drawText(QPointF(m_indent, y + line.ascent()), row.label);
        }
        line.draw(&painter, QPointF(row.x, y - line.y()));
    }

    qreal blockGap() const { return m_blockGap; }

    void drawFrame(QPainter &painter, const QString &title, const QString &date, int page,
                   int pages) const {
        const QFontMetricsF titleMetrics(m_title, &m_device);
        const QFontMetricsF body(m_body, &m_device);
        painter.setFont(m_body);
        const qreal dateWidth = body.horizontalAdvance(date);
        painter.drawText(QPointF(m_width - dateWidth, titleMetrics.ascent()), date);
        painter.setFont(m_title);
        // A long name is cut with an ellipsis before the date, never drawn under it.
        painter.drawText(
            QPointF(0, titleMetrics.ascent()),
            titleMetrics.elidedText(title, Qt::ElideRight, m_width - dateWidth - body.height()));
        const qreal ruleY = titleMetrics.height() + body.height() * 0.3;
        painter.setPen(QPen(Qt::black, m_device.logicalDpiY() / 144.0));
        painter.drawLine(QPointF(0, ruleY), QPointF(m_width, ruleY));
        painter.setFont(m_body);
        const QString number =
            QCoreApplication::translate("ListPrint", "Page %1 of %2").arg(page).arg(pages);
        painter.drawText(
            QPointF((m_width - body.horizontalAdvance(number)) / 2, m_height - body.descent()),
            number);
    }

    void drawNotice(QPainter &painter, const QString &text) const {
        painter.setFont(m_body);
        const QFontMetricsF body(m_body, &m_device);
        painter.drawText(QPointF(0, m_top + body.ascent()), text);
    }

    qreal top() const { return m_top; }
    qreal bottom() const { return m_bottom; }

private:
    void addText(Block &block, const QString &label, const QString &text, const QFont &font,
                 qreal left) const {
        auto layout = std::make_shared<QTextLayout>(text, font, &m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        // Kept after endLayout(), so that drawing the lines does not shape the text again.
        layout->setCacheEnabled(true);
        const qreal width = label.isNull() ? m_width - left : m_width - left - m_labelWidth;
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
            block.rows.push_back(Row{layout, i, i == 0 ? label : QString(),
                                     label.isNull() ? left : left + m_labelWidth,
                                     layout->lineAt(i).height() + m_lineGap});
    }

    QPagedPaintDevice &m_device;
    QFont m_body;
    QFont m_bold;
    QFont m_heading;
    QFont m_title;
    qreal m_width = 0;
    qreal m_height = 0;
    qreal m_lineGap = 0;
    qreal m_blockGap = 0;
    qreal m_indent = 0;
    qreal m_labelWidth = 0;
    qreal m_top = 0;
    qreal m_bottom = 0;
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

Printed printList(const ListDocument &document, const QString &title, const QDate &date,
                  QPagedPaintDevice &device) {
    Printed printed;
    const Pages pages(device);
    std::vector<Block> blocks;
    for (int slot = 1; slot <= maxPeople; ++slot)
        if (!document.name(slot).isEmpty())
            blocks.push_back(pages.blockOf(slot, document.person(slot)));

    // Rows to pages: a block goes whole onto the page it starts on, or onto the next; only a
    // block taller than a page flows on from page to page.
    std::vector<std::vector<Placed>> onPage(1);
    qreal y = pages.top();
    for (const Block &block : blocks) {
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
        printed.people << placed;
    }

    printed.pages = static_cast<int>(onPage.size());
    QPainter painter(&device);
    printed.drawn = painter.isActive();
    if (!printed.drawn)
        return printed;
    // The date as the language writes it: the format is the translation's (English: ISO 8601).
    const QString day =
        date.toString(QCoreApplication::translate("ListPrint", "yyyy-MM-dd", "date format"));
    for (int page = 1; page <= printed.pages; ++page) {
        if (page > 1)
            device.newPage();
        painter.setPen(Qt::black);
        pages.drawFrame(painter, title, day, page, printed.pages);
        if (blocks.empty())
            pages.drawNotice(painter, noPeopleText());
        for (const Placed &placed : onPage[static_cast<std::size_t>(page - 1)])
            pages.drawRow(painter, *placed.row, placed.y);
    }
    painter.end();
    return printed;
}

} // namespace listprint
