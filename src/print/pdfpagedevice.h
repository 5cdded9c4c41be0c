// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageLayout>
#include <QPaintDevice>

// A page of the PDF writer as a device to lay text out for: it has the measures of the pages'
// printable area at its resolution, as a PDF device set up with the same page layout has, and
// nothing can be painted on it. Text laid out for it breaks where it breaks for a printer or
// a Qt PDF writer of the same page layout and resolution.
class PdfPageDevice : public QPaintDevice {
public:
    PdfPageDevice(const QPageLayout &layout, int resolution);

    const QPageLayout &pageLayout() const { return m_layout; }
    int resolution() const { return m_resolution; }

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QPageLayout m_layout;
    int m_resolution;
    QRect m_paintPixels;
};
