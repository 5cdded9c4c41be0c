#include "ui/main/mainwindow.h"

void Main::selectPerson() {
    reportFailure(QStringLiteral("Not built yet."));
}
void Main::save() {
    reportFailure(QStringLiteral("Not built yet."));
}
void Main::addName() {
    reportFailure(QStringLiteral("Not built yet."));
}
void Main::deleteName() {
    reportFailure(QStringLiteral("Not built yet."));
}
void Main::addAlias() {
    reportFailure(QStringLiteral("Not built yet."));
}
void Main::deleteAlias() {
    reportFailure(QStringLiteral("Not built yet."));
}
void Main::openRenameName() {
    reportFailure(QStringLiteral("Not built yet."));
}
void Main::openRenameAlias() {
    reportFailure(QStringLiteral("Not built yet."));
}
void Main::renameName(const QString &) {
    reportFailure(QStringLiteral("Not built yet."));
}
void Main::renameAlias(const QString &) {
    reportFailure(QStringLiteral("Not built yet."));
}
