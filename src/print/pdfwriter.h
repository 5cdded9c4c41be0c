// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/pdfpagedevice.h"
#include "storage/result.h"

#include <QByteArray>
#include <QPointF>
#include <QString>

#include <memory>

class QTextLayout;

// Writes laid-out pages as a PDF of its own making: each line's glyph runs as text in the
// fonts the layout used (each embedded as a subset, with a map back to the characters so a
// reader can search and copy the text), and straight lines. Everything is placed in the
// device pixels of device(), whose page layout and resolution it has.
class PdfWriter {
public:
    PdfWriter(const QPageLayout &layout, int resolution, const QString &title);
    ~PdfWriter();
    PdfWriter(const PdfWriter &) = delete;
    PdfWriter &operator=(const PdfWriter &) = delete;

    // The device to lay the pages' text out for.
    PdfPageDevice &device();

    // Starts the next page; what follows is drawn on it.
    void newPage();
    // Draws line `line` of `layout` with the layout's origin at `origin`, as QTextLine::draw()
    // does.
    void drawLine(const QTextLayout &layout, int line, const QPointF &origin);
    // A black line of `width` with square ends.
    void drawRule(const QPointF &from, const QPointF &to, qreal width);

    // The whole file; nothing may be drawn after it.
    Result<QByteArray> finish();

private:
    struct Writing;
    std::unique_ptr<Writing> m_writing;
};
