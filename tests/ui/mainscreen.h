// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window shows, read from its real controls by their names, for the tests of
// the commands that change it.

#include "storage/listdocument.h"
#include "storage/listfile.h"
#include "support/testfiles.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QStringList>

namespace mainscreen {

// The seven field boxes in the order of PersonRecord's fields.
inline const char *const fieldBoxes[] = {"txtNickname", "txtHeight",      "txtAge",     "txtPhone",
                                         "txtEmail",    "txtDescription", "txtLocation"};

inline QString statusText(Main &w) {
    return w.statusBar()->currentMessage();
}

inline QStringList entries(Main &w, const char *combo) {
    auto *box = uitest::find<QComboBox>(&w, combo);
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// The text of a text box or of a drop-down's edit field.
inline QString text(Main &w, const char *name) {
    if (auto *combo = w.findChild<QComboBox *>(QLatin1String(name)))
        return combo->currentText();
    return uitest::find<QLineEdit>(&w, name)->text();
}

inline QStringList fields(Main &w) {
    QStringList out;
    for (const char *box : fieldBoxes)
        out << text(w, box);
    return out;
}

inline QStringList fieldsOf(const PersonRecord &p) {
    return {p.nickname, p.height, p.age, p.phone, p.email, p.description, p.location};
}

inline void setFields(Main &w, const QStringList &texts) {
    for (int i = 0; i < 7; ++i)
        uitest::find<QLineEdit>(&w, fieldBoxes[i])->setText(texts.value(i));
}

// Everything a command may change on screen.
struct Screen {
    QStringList names, aliases, fields;
    QString name, alias, list;
    ColourScheme scheme;
    friend bool operator==(const Screen &, const Screen &) = default;
};

inline Screen screen(Main &w) {
    return {entries(w, "cmbName"), entries(w, "cmbAlias"), fields(w),
            text(w, "cmbName"),    text(w, "cmbAlias"),    text(w, "txtList"),
            w.shownColourScheme()};
}

// Where two screens differ, for failure messages.
inline QString differences(const Screen &a, const Screen &e) {
    QStringList out;
    auto item = [&out](const char *what, const QString &x, const QString &y) {
        if (x != y)
            out << QStringLiteral("%1: '%2' expected '%3'").arg(QLatin1String(what), x, y);
    };
    const QString sep = QStringLiteral("|");
    item("names", a.names.join(sep), e.names.join(sep));
    item("aliases", a.aliases.join(sep), e.aliases.join(sep));
    item("fields", a.fields.join(sep), e.fields.join(sep));
    item("name", a.name, e.name);
    item("alias", a.alias, e.alias);
    item("list", a.list, e.list);
    if (!(a.scheme == e.scheme))
        out << QStringLiteral("colours differ");
    return out.join(QStringLiteral("; "));
}

// Loads `path` the way a user does: its name into List, then Load List.
inline void load(Main &w, const QString &path) {
    uitest::typeInto(&w, "txtList", path);
    uitest::click(&w, "cmdLoadList");
}

// Picks the name at `index` of cmbName's list with the mouse.
inline void pickName(Main &w, int index) {
    uitest::pick(&w, "cmbName", index);
}

// The list file at `path` as it now stands on disk (an empty document if it cannot be read).
inline ListDocument readBack(const QString &path) {
    Result<ListDocument> read = readListFile(path, ListForm::Current);
    if (!read)
        qWarning("%s", qPrintable(read.error()));
    return read ? *read : ListDocument{};
}

// A fresh working folder holding `document` as `path`, and a shown, active main window that
// has loaded it.
struct Loaded {
    explicit Loaded(const ListDocument &document,
                    const QString &path = QStringLiteral("family.lst")) {
        if (!writeListFile(path, document))
            qWarning("cannot write the list");
        w.show();
        if (!QTest::qWaitForWindowActive(&w))
            qWarning("window not active");
        load(w, path);
    }
    testfiles::WorkingFolder folder;
    Main w;
};

} // namespace mainscreen

#define COMPARE_SCREENS(actual, expected)                                                          \
    QVERIFY2((actual) == (expected), qPrintable(mainscreen::differences((actual), (expected))))
