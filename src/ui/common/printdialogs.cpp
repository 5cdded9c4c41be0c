// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/printdialogs.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace printdialogs {

namespace {

Previewer &previewer() {
    static Previewer current;
    return current;
}

} // namespace

bool previewAndPrint(const Request &request) {
    if (previewer())
        return previewer()(request);
    // Its Print button asks the print dialog, then prints and closes with Accepted.
    QPrintPreviewDialog dialog(request.printer, request.parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, request.paint);
    return dialog.exec() == QDialog::Accepted;
}

void setPreviewer(Previewer replacement) {
    previewer() = std::move(replacement);
}

} // namespace printdialogs
