/*
 * Answers the request to edit the colours with a failure message.
 */
#include "ui/main/mainwindow.h"

void Main::openEditColors() {
    reportFailure(QStringLiteral("Not built yet."));
}
