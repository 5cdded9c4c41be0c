#include "ui/main/mainwindow.h"

void Main::openSearch() {
    reportFailure(QStringLiteral("Not built yet."));
}
void Main::openListInfo() {
    reportFailure(QStringLiteral("Not built yet."));
}
void Main::saveAsText() {
    reportFailure(QStringLiteral("Not built yet."));
}
