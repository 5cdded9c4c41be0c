<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DavClient</name>
    <message>
        <source>Could not reach %1: this computer has no network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find the server %1: its name does not resolve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer %2 within %n second(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The connection to %1 was cut before the answer to %2 was complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 did not accept the user name or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 does not allow %2 on %3 (403).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not on the server (404): the address book or the card is gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused %1 because it conflicts with what it holds (409).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card %1 was changed on the server meanwhile (412).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 failed on %2 with error %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 has no room left for %2 (507).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 answered %2 on %3 with the unexpected status %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer of %1 to %2 is not a WebDAV answer: is this the address of an address-book server?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card %1 is not a vCard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer of %1 to %2 is larger than %3 MB, more than is taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 sends %2 on to another server; type the full address of the address book instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused to change %1: it is not a card inside the address book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request %1 was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted (%2). Its SHA-256 fingerprint is %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found no address book at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account at %1 has no address books.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DavXml</name>
    <message>
        <source>The answer declares a document type, which a WebDAV answer never does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer is not a WebDAV answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer is larger than the %1 bytes taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no XML element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its root element is &lt;%1&gt; in namespace “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (line %2, column %3).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EarlierVersionsWindow</name>
    <message numerus="yes">
        <source>%n lists</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportColumnsWindow</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not taken)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first line of %1 names no contact field. Choose what each column holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first line names the columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Nothing was exported as %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Exported %n people to %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what each column of %1 holds, then press Import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (name not UTF-8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of this file is not UTF-8. Load List renames it to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renamed %1 to %2: its name was not UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1 (%n people); it was upgraded to version 1.2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1 (%n people).</source>
        <translation>
            <numerusform>%1 chargée (%n personne).</numerusform>
            <numerusform>%1 chargée (%n personnes).</numerusform>
        </translation>
    </message>
    <message>
        <source>Not saved. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved the boxes into the %n slots without a name in %1 (Name is empty).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not added. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Added %1 to %2; there are now %n people named %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Added %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not deleted. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cleared the %n slots without a name in %1 (Name is empty).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not renamed. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Renamed %1 to %2 in %3; there are now %n people named %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Renamed %1 to %2 in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not restored. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
