<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>Imported %n person(s) from %1 into %2.</source>
        <translation>
            <numerusform>Imported %n person from %1 into %2.</numerusform>
            <numerusform>Imported %n people from %1 into %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Contacts</name>
    <message numerus="yes">
        <source>%n people added.</source>
        <translation>
            <numerusform>%n person added.</numerusform>
            <numerusform>%n people added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n people added from %1 (%2).</source>
        <translation>
            <numerusform>%n person added from %1 (%2).</numerusform>
            <numerusform>%n people added from %1 (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The column %1 fits no field of a list and was not taken (%n rows have a value in it).</source>
        <translation>
            <numerusform>The column %1 fits no field of a list and was not taken (%n row has a value in it).</numerusform>
            <numerusform>The column %1 fits no field of a list and was not taken (%n rows have a value in it).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 was not taken: a list has no place for it (%n cards).</source>
        <translation>
            <numerusform>%1 was not taken: a list has no place for it (%n card).</numerusform>
            <numerusform>%1 was not taken: a list has no place for it (%n cards).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message numerus="yes">
        <source>The server %1 did not answer %2 within %n second(s).</source>
        <translation>
            <numerusform>The server %1 did not answer %2 within %n second(s).</numerusform>
            <numerusform>The server %1 did not answer %2 within %n second(s).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesWindow</name>
    <message numerus="yes">
        <source>%n pairs of %1 may be one person each:</source>
        <translation>
            <numerusform>%n pair of %1 may be one person:</numerusform>
            <numerusform>%n pairs of %1 may be one person each:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EarlierVersionsWindow</name>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>%n list</numerusform>
            <numerusform>%n lists</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%n person</numerusform>
            <numerusform>%n people</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message numerus="yes">
        <source>Exported %n people to %1.</source>
        <translation>
            <numerusform>Exported %n person to %1.</numerusform>
            <numerusform>Exported %n people to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1 (%n people).</source>
        <translation>
            <numerusform>Loaded %1 (%n person).</numerusform>
            <numerusform>Loaded %1 (%n people).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved the boxes into the %n slots without a name in %1 (Name is empty).</source>
        <translation>
            <numerusform>Saved the boxes into the one slot without a name in %1 (Name is empty).</numerusform>
            <numerusform>Saved the boxes into the %n slots without a name in %1 (Name is empty).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %1 to %2; there are now %n people named %1.</source>
        <translation>
            <numerusform>Added %1 to %2; there are now %n person named %1.</numerusform>
            <numerusform>Added %1 to %2; there are now %n people named %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleared the %n slots without a name in %1 (Name is empty).</source>
        <translation>
            <numerusform>Cleared the one slot without a name in %1 (Name is empty).</numerusform>
            <numerusform>Cleared the %n slots without a name in %1 (Name is empty).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Renamed %1 to %2 in %3; there are now %n people named %2.</source>
        <translation>
            <numerusform>Renamed %1 to %2 in %3; there are now %n person named %2.</numerusform>
            <numerusform>Renamed %1 to %2 in %3; there are now %n people named %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%n person</numerusform>
            <numerusform>%n people</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1 (%n people); it was upgraded to version %2.</source>
        <translation>
            <numerusform>Loaded %1 (%n person); it was upgraded to version %2.</numerusform>
            <numerusform>Loaded %1 (%n people); it was upgraded to version %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs of %1 may be one person each.</source>
        <translation>
            <numerusform>%n pair of %1 may be one person.</numerusform>
            <numerusform>%n pairs of %1 may be one person each.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message numerus="yes">
        <source>… and %n more close matches</source>
        <translation>
            <numerusform>… and %n more close matches</numerusform>
            <numerusform>… and %n more close matches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncTask</name>
    <message numerus="yes">
        <source>%n people received</source>
        <translation>
            <numerusform>%n person received</numerusform>
            <numerusform>%n people received</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sent</source>
        <translation>
            <numerusform>%n sent</numerusform>
            <numerusform>%n sent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted here</source>
        <translation>
            <numerusform>%n deleted here</numerusform>
            <numerusform>%n deleted here</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted on the server</source>
        <translation>
            <numerusform>%n deleted on the server</numerusform>
            <numerusform>%n deleted on the server</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n conflict</numerusform>
            <numerusform>%n conflicts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncWindow</name>
    <message numerus="yes">
        <source>Found %n address books. Choose the book, then press Sync Now.</source>
        <translation>
            <numerusform>Found %n address book. Choose the book, then press Sync Now.</numerusform>
            <numerusform>Found %n address books. Choose the book, then press Sync Now.</numerusform>
        </translation>
    </message>
</context>
</TS>
