/*
 * The three handlers each report the same fixed message and open no window.
 */
#include "ui/main/mainwindow.h"

void Main::openHelp() {
    reportFailure(QStringLiteral("Not built yet."));
}
void Main::openAbout() {
    reportFailure(QStringLiteral("Not built yet."));
}
void Main::openNotes() {
    reportFailure(QStringLiteral("Not built yet."));
}
