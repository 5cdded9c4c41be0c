// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPaintDevice;
class PdfWriter;

// A list on paper: the pages drawn with QPainter on any paged device (a printer, a PDF
// writer), no widget involved. At the top of each page the list's name and the date, at the
// foot the page number; one block per person in slot order, the name as its heading, then the
// seven texts that are not empty with their labels and the aliases. Slots without a name are
// left out; a list without people gives one page that says so. A person is never split across
// pages unless they alone fill more than a page.
namespace listprint {

// Where a person went: the pages (from 1) of the heading and of the last line.
struct PlacedPerson {
    int slot = 0;
    int firstPage = 0;
    int lastPage = 0;
};

struct Printed {
    bool drawn = false; // false when the device could not be painted on (a printer not opened)
    int pages = 0;
    QList<PlacedPerson> people;
};

// Device pixels per inch that pages are laid out at, printed and PDF alike: text breaks into
// lines by whole pixels of it, so one resolution for both gives both the same pages. At 600 a
// glyph's place is off by 1/1200 inch at most.
constexpr int layoutResolution = 600;

// The text a list without people prints.
QString noPeopleText();

// The list's name as the pages show it: "family" for family.lst, the file name otherwise.
QString listTitle(const QString &path);

// A list's pages laid out for a device of the printable area's size and resolution (a paged
// device whose page size, margins and resolution are set, or the PDF writer's): every text
// shaped and broken into lines, each line given its page. Drawing it shapes nothing again, on
// that device or on any other set up alike; the printer and the PDF get the same pages.
class PageLayout {
public:
    PageLayout(const ListDocument &document, const QString &title, QPaintDevice &device);
    ~PageLayout();
    PageLayout(const PageLayout &) = delete;
    PageLayout &operator=(const PageLayout &) = delete;

    int pages() const;
    // Draws the pages on `device`, not painted on yet, from its first page on, with `date`
    // at their top. Gives what went where, or why nothing could be drawn.
    Printed draw(const QDate &date, QPagedPaintDevice &device) const;
    // The same pages written by `writer`, nothing written by it yet, whose device has the
    // page layout and resolution this was laid out for.
    Printed write(const QDate &date, PdfWriter &writer) const;

private:
    struct Laid;
    std::unique_ptr<Laid> m_laid;
};

// Draws the list on `device`, whose page size and margins are already set, from its first
// page on, laid out at layoutResolution; the device must not be painted on yet. Gives what went
// where, or why nothing could be drawn.
Printed printList(const ListDocument &document, const QString &title, const QDate &date,
                  QPagedPaintDevice &device);

} // namespace listprint
