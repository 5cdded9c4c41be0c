// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/personmerge.h"
#include "storage/listdocument.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

// frmMerge: two people side by side, field by field, and what the merged person will hold.
// Where both hold different texts the user picks one (the first person's to begin with); the
// aliases of both are joined. "Merge" asks for the merge; "Cancel" hides the window.
// After a change of its list it shows the two slots as they now are; where a slot no longer
// holds the person it was opened for, or the list cannot be read or is no longer on show, it
// says so and Merge is disabled.
class MergeWindow : public QWidget {
    Q_OBJECT

public:
    explicit MergeWindow(QWidget *parent = nullptr);

    void showPeople(const QString &listPath, int firstSlot, const PersonRecord &first,
                    int secondSlot, const PersonRecord &second);
    // The list as it now is: both people again, the choices kept where a field's two texts
    // are unchanged; or why the two can no longer be merged.
    void showList(const ListDocument &document);
    // The list could not be read again.
    void showUnreadable(const QString &why);
    // Another list, at `loadedPath`, was loaded into the main window.
    void showAnotherList(const QString &loadedPath);
    personmerge::Choices choices() const;
    QString listPath() const { return m_listPath; }
    // False once another list has been loaded, until this list is loaded again or the window
    // is opened for a pair anew.
    bool listOnShow() const { return m_listOnShow; }

    // The object names' part for a field: "Name", "Nickname" ... "Location".
    static QString fieldKey(PersonField field);

Q_SIGNALS:
    void mergeChosen(const QString &listPath, int firstSlot, int secondSlot,
                     const PersonRecord &first, const PersonRecord &second,
                     const personmerge::Choices &choices);

private:
    // Shows the two slots' texts; where `keepChoices`, a field whose two texts did not change
    // keeps the side picked.
    void showSides(const PersonRecord &first, const PersonRecord &second, bool keepChoices);
    // Whether `now` is still the person that was named `shownName`: the same name but for
    // case and accents, as the duplicates compare names.
    static bool samePerson(const PersonRecord &now, const QString &shownName);
    // Merge enabled where `whyNot` is empty; else disabled, the merged column emptied and
    // `whyNot` said in the window.
    void setMergeable(const QString &whyNot);
    void showMerged();
    // Each text label's spoken name: what it is and what it holds.
    void nameTexts();

    struct FieldRow {
        QLabel *firstText = nullptr;
        QLabel *secondText = nullptr;
        QRadioButton *optFirst = nullptr;
        QRadioButton *optSecond = nullptr;
        QLabel *merged = nullptr;
    };
    std::array<FieldRow, personFieldCount> m_rows;
    QLabel *m_lblFirst = nullptr;
    QLabel *m_lblSecond = nullptr;
    QLabel *m_firstAliases = nullptr;
    QLabel *m_secondAliases = nullptr;
    QLabel *m_mergedAliases = nullptr;
    QLabel *m_lblNote = nullptr;
    QPushButton *m_cmdMergeOk = nullptr;

    QString m_listPath;
    int m_firstSlot = 0;
    int m_secondSlot = 0;
    PersonRecord m_first;
    PersonRecord m_second;
    // The names the two slots held when the window was opened for them.
    QString m_firstName;
    QString m_secondName;
    bool m_mergeable = true;
    bool m_listOnShow = true;
};
