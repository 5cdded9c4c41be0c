// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/pdfpagedevice.h"

#include <climits>

// Answers Qt's questions about size and resolution for the printable area inside the margins. Its
// pixel rectangle is worked out once here, and metric() reads it back for text layout.
PdfPageDevice::PdfPageDevice(const QPageLayout &layout, int resolution)
    : m_layout(layout)
    , m_resolution(resolution)
    , m_paintPixels(layout.paintRectPixels(resolution)) {}

// Without an engine a QPainter cannot begin on this device.
QPaintEngine *PdfPageDevice::paintEngine() const {
    return nullptr;
}

int PdfPageDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return m_paintPixels.width();
    case PdmHeight:
        return m_paintPixels.height();
    // Whole millimetres: A4 with 18 mm side margins gives 174.
    case PdmWidthMM:
        return qRound(m_layout.paintRect(QPageLayout::Millimeter).width());
    case PdmHeightMM:
        return qRound(m_layout.paintRect(QPageLayout::Millimeter).height());
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_resolution;
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    // Qt expects this ratio in fixed point, so 1 is given as the scale itself.
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}
