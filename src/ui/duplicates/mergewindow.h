// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/personmerge.h"
#include "storage/listdocument.h"

#include <QWidget>

#include <array>

class QLabel;
class QRadioButton;

// frmMerge: two people side by side, field by field, and what the merged person will hold.
// Where both hold different texts the user picks one (the first person's to begin with); the
// aliases of both are joined. "Merge" asks for the merge; "Cancel" hides the window.
class MergeWindow : public QWidget {
    Q_OBJECT

public:
    explicit MergeWindow(QWidget *parent = nullptr);

    void showPeople(const QString &listPath, int firstSlot, const PersonRecord &first,
                    int secondSlot, const PersonRecord &second);
    personmerge::Choices choices() const;

    // The object names' part for a field: "Name", "Nickname" ... "Location".
    static QString fieldKey(PersonField field);

Q_SIGNALS:
    void mergeChosen(const QString &listPath, int firstSlot, int secondSlot,
                     const PersonRecord &first, const PersonRecord &second,
                     const personmerge::Choices &choices);

private:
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

    QString m_listPath;
    int m_firstSlot = 0;
    int m_secondSlot = 0;
    PersonRecord m_first;
    PersonRecord m_second;
};
