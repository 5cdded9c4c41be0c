// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QPrinter;
class QWidget;

// The desktop's print preview and print dialog, behind a seam as the file dialogs are: the
// program shows QPrintPreviewDialog, whose Print asks QPrintDialog; a test prints the pages
// itself, headless.
namespace printdialogs {

struct Request {
    QWidget *parent = nullptr;
    QPrinter *printer = nullptr;
    // Draws the pages on the printer given, as often as the preview needs them.
    std::function<void(QPrinter *)> paint;
};

// Shows the pages and prints them when the user asks; true when they were printed.
using Previewer = std::function<bool(const Request &)>;
bool previewAndPrint(const Request &request);

// Replaces the dialogs (tests); an empty Previewer puts the real ones back.
void setPreviewer(Previewer previewer);

} // namespace printdialogs
