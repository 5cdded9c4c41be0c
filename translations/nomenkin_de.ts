<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Oct 20, 2002</source>
        <translation>20. Okt. 2002</translation>
    </message>
    <message>
        <source>The Nomenkin team</source>
        <translation>Das Nomenkin-Team</translation>
    </message>
    <message>
        <source>Nomenkin logo</source>
        <translation>Nomenkin-Logo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Lists of people and the aliases they go by: the person above, the lists below</source>
        <translation>Listen von Personen und ihren Aliasnamen: oben die Person, unten die Listen</translation>
    </message>
    <message>
        <source>The person shown: pick a name of the loaded list, or type one</source>
        <translation>Die angezeigte Person: einen Namen der geladenen Liste wählen oder eingeben</translation>
    </message>
    <message>
        <source>Add name</source>
        <translation>Name hinzufügen</translation>
    </message>
    <message>
        <source>Adds the name typed in Name to the list as a new person</source>
        <translation>Fügt den unter Name eingegebenen Namen als neue Person zur Liste hinzu</translation>
    </message>
    <message>
        <source>Delete name</source>
        <translation>Name löschen</translation>
    </message>
    <message>
        <source>Deletes the person named in Name from the list</source>
        <translation>Löscht die unter Name genannte Person aus der Liste</translation>
    </message>
    <message>
        <source>Rename name</source>
        <translation>Name umbenennen</translation>
    </message>
    <message>
        <source>Opens a window to give the person named in Name a new name</source>
        <translation>Öffnet ein Fenster, um der unter Name genannten Person einen neuen Namen zu geben</translation>
    </message>
    <message>
        <source>The person&apos;s nickname</source>
        <translation>Der Spitzname der Person</translation>
    </message>
    <message>
        <source>Add alias</source>
        <translation>Alias hinzufügen</translation>
    </message>
    <message>
        <source>Adds the alias typed in Aliases to the person</source>
        <translation>Fügt den unter Aliasnamen eingegebenen Alias zur Person hinzu</translation>
    </message>
    <message>
        <source>Delete alias</source>
        <translation>Alias löschen</translation>
    </message>
    <message>
        <source>Deletes the alias shown in Aliases from the person</source>
        <translation>Löscht den unter Aliasnamen angezeigten Alias der Person</translation>
    </message>
    <message>
        <source>Rename alias</source>
        <translation>Alias umbenennen</translation>
    </message>
    <message>
        <source>Opens a window to give the alias shown in Aliases a new text</source>
        <translation>Öffnet ein Fenster, um dem unter Aliasnamen angezeigten Alias einen neuen Text zu geben</translation>
    </message>
    <message>
        <source>The person&apos;s age</source>
        <translation>Das Alter der Person</translation>
    </message>
    <message>
        <source>The person&apos;s height</source>
        <translation>Die Größe der Person</translation>
    </message>
    <message>
        <source>The person&apos;s aliases: pick one, or type one to add</source>
        <translation>Die Aliasnamen der Person: einen wählen oder zum Hinzufügen eingeben</translation>
    </message>
    <message>
        <source>The person&apos;s phone number</source>
        <translation>Die Telefonnummer der Person</translation>
    </message>
    <message>
        <source>The person&apos;s e-mail address</source>
        <translation>Die E-Mail-Adresse der Person</translation>
    </message>
    <message>
        <source>Where the person lives or can be found</source>
        <translation>Wo die Person wohnt oder zu finden ist</translation>
    </message>
    <message>
        <source>A description of the person</source>
        <translation>Eine Beschreibung der Person</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Separates the person above from the lists below</source>
        <translation>Trennt die Person oben von den Listen unten</translation>
    </message>
    <message>
        <source>The list file to load, such as family.lst, or the name of a new list to add, such as family</source>
        <translation>Die zu ladende Listendatei, etwa family.lst, oder der Name einer neuen Liste, etwa family</translation>
    </message>
    <message>
        <source>List files</source>
        <translation>Listendateien</translation>
    </message>
    <message>
        <source>The list files in this folder: picking one puts its name into List</source>
        <translation>Die Listendateien in diesem Ordner: eine Auswahl setzt ihren Namen in Liste</translation>
    </message>
    <message>
        <source>Creates a new, empty list named as typed in List</source>
        <translation>Legt eine neue, leere Liste mit dem unter Liste eingegebenen Namen an</translation>
    </message>
    <message>
        <source>Shows the people of the list file named in List</source>
        <translation>Zeigt die Personen der unter Liste genannten Listendatei</translation>
    </message>
    <message>
        <source>Nomenkin logo</source>
        <translation>Nomenkin-Logo</translation>
    </message>
    <message>
        <source>The program&apos;s logo</source>
        <translation>Das Logo des Programms</translation>
    </message>
    <message>
        <source>What the last command did, or why it failed</source>
        <translation>Was der letzte Befehl getan hat oder warum er gescheitert ist</translation>
    </message>
    <message>
        <source>Tells that an old list was upgraded</source>
        <translation>Meldet, dass eine alte Liste aktualisiert wurde</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Notice, continued</source>
        <translation>Hinweis, Fortsetzung</translation>
    </message>
    <message>
        <source>Closes this notice</source>
        <translation>Schließt diesen Hinweis</translation>
    </message>
    <message>
        <source>Gives the person named in the main window a new name</source>
        <translation>Gibt der im Hauptfenster genannten Person einen neuen Namen</translation>
    </message>
    <message>
        <source>The question this window asks</source>
        <translation>Die Frage dieses Fensters</translation>
    </message>
    <message>
        <source>The new name</source>
        <translation>Der neue Name</translation>
    </message>
    <message>
        <source>Gives the person the new name</source>
        <translation>Gibt der Person den neuen Namen</translation>
    </message>
    <message>
        <source>Closes this window without renaming</source>
        <translation>Schließt dieses Fenster ohne Umbenennen</translation>
    </message>
    <message>
        <source>Gives the alias shown in the main window a new text</source>
        <translation>Gibt dem im Hauptfenster angezeigten Alias einen neuen Text</translation>
    </message>
    <message>
        <source>The new text of the alias</source>
        <translation>Der neue Text des Alias</translation>
    </message>
    <message>
        <source>Gives the alias the new text</source>
        <translation>Gibt dem Alias den neuen Text</translation>
    </message>
    <message>
        <source>Searches every registered list for a name or an alias</source>
        <translation>Durchsucht jede registrierte Liste nach einem Namen oder Alias</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>The name to find</source>
        <translation>Der zu suchende Name</translation>
    </message>
    <message>
        <source>The alias to find</source>
        <translation>Der zu suchende Alias</translation>
    </message>
    <message>
        <source>Searches every registered list and shows what it finds below</source>
        <translation>Durchsucht jede registrierte Liste und zeigt die Funde darunter</translation>
    </message>
    <message>
        <source>Separates the question from the results</source>
        <translation>Trennt die Frage von den Ergebnissen</translation>
    </message>
    <message>
        <source>What the last search found: a line for each person or alias, with the list it is in</source>
        <translation>Was die letzte Suche gefunden hat: eine Zeile je Person oder Alias, mit der Liste, in der sie steht</translation>
    </message>
    <message>
        <source>Which column of a table without a header of known names holds which field, before it is imported</source>
        <translation>Welche Spalte einer Tabelle ohne Kopfzeile bekannter Namen welches Feld enthält, vor dem Import</translation>
    </message>
    <message>
        <source>Why the columns are asked for</source>
        <translation>Warum nach den Spalten gefragt wird</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Each column with its first values and what it holds</source>
        <translation>Jede Spalte mit ihren ersten Werten und ihrem Inhalt</translation>
    </message>
    <message>
        <source>Whether the first line holds the columns&apos; names rather than a person</source>
        <translation>Ob die erste Zeile die Namen der Spalten statt einer Person enthält</translation>
    </message>
    <message>
        <source>Imports the table with the columns as chosen</source>
        <translation>Importiert die Tabelle mit den gewählten Spalten</translation>
    </message>
    <message>
        <source>Closes this window and imports nothing</source>
        <translation>Schließt dieses Fenster und importiert nichts</translation>
    </message>
    <message>
        <source>What the last import did: the people added and every contact or text not taken as it stood</source>
        <translation>Was der letzte Import getan hat: die hinzugefügten Personen und jeder nicht unverändert übernommene Kontakt oder Text</translation>
    </message>
    <message>
        <source>Import report</source>
        <translation>Importbericht</translation>
    </message>
    <message>
        <source>The people added, to which slots, and every change or omission with its reason</source>
        <translation>Die hinzugefügten Personen, in welche Plätze, und jede Änderung oder Auslassung mit Grund</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
    <message>
        <source>The figures of the current list</source>
        <translation>Die Kennzahlen der aktuellen Liste</translation>
    </message>
    <message>
        <source>Heading of the version</source>
        <translation>Überschrift der Version</translation>
    </message>
    <message>
        <source>The format version of the list file</source>
        <translation>Die Formatversion der Listendatei</translation>
    </message>
    <message>
        <source>Heading of the list file</source>
        <translation>Überschrift der Listendatei</translation>
    </message>
    <message>
        <source>The list file</source>
        <translation>Die Listendatei</translation>
    </message>
    <message>
        <source>Number of people</source>
        <translation>Anzahl der Personen</translation>
    </message>
    <message>
        <source>Heading of the number of people</source>
        <translation>Überschrift der Anzahl der Personen</translation>
    </message>
    <message>
        <source>The number of people in the list</source>
        <translation>Die Anzahl der Personen in der Liste</translation>
    </message>
    <message>
        <source>Number of aliases</source>
        <translation>Anzahl der Aliasnamen</translation>
    </message>
    <message>
        <source>Heading of the number of aliases</source>
        <translation>Überschrift der Anzahl der Aliasnamen</translation>
    </message>
    <message>
        <source>The number of aliases in the list</source>
        <translation>Die Anzahl der Aliasnamen in der Liste</translation>
    </message>
    <message>
        <source>Colours for the main window: its background, the labels&apos; background and the labels&apos; text</source>
        <translation>Farben des Hauptfensters: sein Hintergrund, der Hintergrund der Beschriftungen und ihr Text</translation>
    </message>
    <message>
        <source>The colours beside it set the main window&apos;s background</source>
        <translation>Die Farben daneben bestimmen den Hintergrund des Hauptfensters</translation>
    </message>
    <message>
        <source>The colours beside it set the labels&apos; background</source>
        <translation>Die Farben daneben bestimmen den Hintergrund der Beschriftungen</translation>
    </message>
    <message>
        <source>The colours beside it set the labels&apos; text</source>
        <translation>Die Farben daneben bestimmen den Text der Beschriftungen</translation>
    </message>
    <message>
        <source>Short help on six topics</source>
        <translation>Kurze Hilfe zu sechs Themen</translation>
    </message>
    <message>
        <source>Shows the general help</source>
        <translation>Zeigt die allgemeine Hilfe</translation>
    </message>
    <message>
        <source>Shows help on lists</source>
        <translation>Zeigt Hilfe zu Listen</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Shows help on names</source>
        <translation>Zeigt Hilfe zu Namen</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Aliasnamen</translation>
    </message>
    <message>
        <source>Shows help on aliases</source>
        <translation>Zeigt Hilfe zu Aliasnamen</translation>
    </message>
    <message>
        <source>Shows help on colours</source>
        <translation>Zeigt Hilfe zu Farben</translation>
    </message>
    <message>
        <source>Shows help on searching</source>
        <translation>Zeigt Hilfe zur Suche</translation>
    </message>
    <message>
        <source>The help on the topic last chosen</source>
        <translation>Die Hilfe zum zuletzt gewählten Thema</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Veröffentlichungsdatum</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>What is new in this version</source>
        <translation>Was in dieser Version neu ist</translation>
    </message>
    <message>
        <source>What is new</source>
        <translation>Was neu ist</translation>
    </message>
    <message>
        <source>How to reach the maker</source>
        <translation>Wie der Hersteller zu erreichen ist</translation>
    </message>
    <message>
        <source>How to reach the maker, continued</source>
        <translation>Wie der Hersteller zu erreichen ist, Fortsetzung</translation>
    </message>
    <message>
        <source>Label of the box beside it</source>
        <translation>Beschriftung des Felds daneben</translation>
    </message>
    <message>
        <source>Pairs the current list with an address book on a server and syncs the two</source>
        <translation>Verknüpft die aktuelle Liste mit einem Adressbuch auf einem Server und gleicht beide ab</translation>
    </message>
    <message>
        <source>The list this window syncs</source>
        <translation>Die Liste, die dieses Fenster abgleicht</translation>
    </message>
    <message>
        <source>Heading of the server&apos;s address</source>
        <translation>Überschrift der Serveradresse</translation>
    </message>
    <message>
        <source>The server&apos;s address, beginning with https:// (or http://)</source>
        <translation>Die Adresse des Servers, beginnend mit https:// (oder http://)</translation>
    </message>
    <message>
        <source>Heading of the user name</source>
        <translation>Überschrift des Benutzernamens</translation>
    </message>
    <message>
        <source>The user name of the account on the server</source>
        <translation>Der Benutzername des Kontos auf dem Server</translation>
    </message>
    <message>
        <source>Heading of the password</source>
        <translation>Überschrift des Passworts</translation>
    </message>
    <message>
        <source>The password of the account</source>
        <translation>Das Passwort des Kontos</translation>
    </message>
    <message>
        <source>Keeps the password in the desktop&apos;s secret store; unticked, the stored one is deleted</source>
        <translation>Bewahrt das Passwort im Passwortspeicher der Arbeitsumgebung auf; nicht angekreuzt wird das gespeicherte gelöscht</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Said when the address begins with http://</source>
        <translation>Wird gesagt, wenn die Adresse mit http:// beginnt</translation>
    </message>
    <message>
        <source>Asks the server for the account&apos;s address books</source>
        <translation>Fragt den Server nach den Adressbüchern des Kontos</translation>
    </message>
    <message>
        <source>Heading of the address book</source>
        <translation>Überschrift des Adressbuchs</translation>
    </message>
    <message>
        <source>The address book to pair the list with</source>
        <translation>Das Adressbuch, mit dem die Liste verknüpft wird</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Zertifikat</translation>
    </message>
    <message>
        <source>The fingerprint of a certificate this computer does not trust</source>
        <translation>Der Fingerabdruck eines Zertifikats, dem dieser Rechner nicht vertraut</translation>
    </message>
    <message>
        <source>Trusts the certificate shown, for this pairing only</source>
        <translation>Vertraut dem gezeigten Zertifikat, nur für diese Verknüpfung</translation>
    </message>
    <message>
        <source>Pairs the list with the book chosen and syncs them</source>
        <translation>Verknüpft die Liste mit dem gewählten Adressbuch und gleicht beide ab</translation>
    </message>
    <message>
        <source>Stops the sync at its next safe point</source>
        <translation>Hält den Abgleich an seinem nächsten sicheren Punkt an</translation>
    </message>
    <message>
        <source>Forgets the pairing and its sync state; nothing changes in the list or on the server</source>
        <translation>Vergisst die Verknüpfung und ihren Abgleichstand; in der Liste und auf dem Server ändert sich nichts</translation>
    </message>
    <message>
        <source>Sync progress</source>
        <translation>Fortschritt des Abgleichs</translation>
    </message>
    <message>
        <source>How far the sync has come</source>
        <translation>Wie weit der Abgleich gekommen ist</translation>
    </message>
    <message>
        <source>Sync state</source>
        <translation>Stand des Abgleichs</translation>
    </message>
    <message>
        <source>What the sync is doing, or what it did</source>
        <translation>Was der Abgleich gerade tut oder getan hat</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Letzter Abgleich</translation>
    </message>
    <message>
        <source>When the list was last synced, and how that ended</source>
        <translation>Wann die Liste zuletzt abgeglichen wurde und wie das endete</translation>
    </message>
    <message>
        <source>What the last sync did: every person received, sent, deleted or merged, and everything not taken</source>
        <translation>Was der letzte Abgleich getan hat: jede Person, die empfangen, gesendet, gelöscht oder zusammengeführt wurde, und alles, was nicht übernommen wurde</translation>
    </message>
    <message>
        <source>Sync report</source>
        <translation>Abgleichsbericht</translation>
    </message>
    <message>
        <source>The people received, sent, deleted or merged, and every card or text not taken with its reason</source>
        <translation>Die empfangenen, gesendeten, gelöschten oder zusammengeführten Personen und jede Karte oder jeder Text, die nicht übernommen wurden, mit dem Grund</translation>
    </message>
</context>
<context>
    <name>CardPatch</name>
    <message>
        <source>the card</source>
        <translation>die Karte</translation>
    </message>
    <message>
        <source>The card has no name.</source>
        <translation>Die Karte hat keinen Namen.</translation>
    </message>
</context>
<context>
    <name>ColourMapping</name>
    <message>
        <source>%1 is not a whole 32-bit number</source>
        <translation>%1 ist keine ganze 32-Bit-Zahl</translation>
    </message>
    <message>
        <source>%1 (0x%2) is neither an RGB colour nor a known system colour</source>
        <translation>%1 (0x%2) ist weder eine RGB-Farbe noch eine bekannte Systemfarbe</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 %2 --help&apos; for more information.
</source>
        <translation>»%1 %2 --help« gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>Find the aliases equal to &lt;text&gt;.</source>
        <translation>Die Aliasnamen gleich &lt;text&gt; finden.</translation>
    </message>
    <message>
        <source>Show the close matches below the exact ones.</source>
        <translation>Die ähnlichen Treffer unter den genauen zeigen.</translation>
    </message>
    <message>
        <source>Find the people named exactly &lt;name&gt;.</source>
        <translation>Die Personen finden, die genau &lt;name&gt; heißen.</translation>
    </message>
    <message>
        <source>search takes one name, not %1</source>
        <translation>search nimmt einen Namen, nicht %1</translation>
    </message>
    <message>
        <source>Not fully searched: %1</source>
        <translation>Nicht vollständig durchsucht: %1</translation>
    </message>
    <message>
        <source>Leave out the first line, which tells what was found.</source>
        <translation>Die erste Zeile weglassen, die sagt, was gefunden wurde.</translation>
    </message>
    <message>
        <source>Matched with the close matches&apos; folding against the names, nicknames, aliases and e-mail addresses of every registered list.</source>
        <translation>Verglichen mit der Angleichung der ähnlichen Treffer gegen Namen, Spitznamen, Aliasnamen und E-Mail-Adressen jeder registrierten Liste.</translation>
    </message>
    <message>
        <source>query takes one text, not %1</source>
        <translation>query nimmt einen Text, nicht %1</translation>
    </message>
    <message>
        <source>Not searched: %1</source>
        <translation>Nicht durchsucht: %1</translation>
    </message>
    <message>
        <source>The list as text, as File &gt; Save as text writes it (in the list&apos;s code page, Windows-1252, into a file; in UTF-8 on standard output).</source>
        <translation>Die Liste als Text, wie Datei &gt; Als Text speichern ihn schreibt (in eine Datei in der Codepage der Liste, Windows-1252; auf die Standardausgabe in UTF-8).</translation>
    </message>
    <message>
        <source>The list as vCard 3.0.</source>
        <translation>Die Liste als vCard 3.0.</translation>
    </message>
    <message>
        <source>The list as a CSV table.</source>
        <translation>Die Liste als CSV-Tabelle.</translation>
    </message>
    <message>
        <source>The list: a list file&apos;s path, or a list&apos;s name without .lst.</source>
        <translation>Die Liste: der Pfad einer Listendatei oder der Name einer Liste ohne .lst.</translation>
    </message>
    <message>
        <source>export takes one list, not %1</source>
        <translation>export nimmt eine Liste, nicht %1</translation>
    </message>
    <message>
        <source>the output file&apos;s name is empty</source>
        <translation>der Name der Ausgabedatei ist leer</translation>
    </message>
    <message>
        <source>%1 is the list itself; give another file.</source>
        <translation>%1 ist die Liste selbst; bitte eine andere Datei angeben.</translation>
    </message>
    <message>
        <source>Search every registered list for a name or an alias, as the Search window does</source>
        <translation>Jede registrierte Liste nach einem Namen oder Alias durchsuchen, wie das Fenster Suchen</translation>
    </message>
    <message>
        <source>Answer a mail program&apos;s address query: e-mail, name and list per line</source>
        <translation>Die Adressabfrage eines E-Mail-Programms beantworten: E-Mail, Name und Liste je Zeile</translation>
    </message>
    <message>
        <source>Use the Lists.dat and the lists of &lt;folder&gt; (default: the current folder).</source>
        <translation>Die Lists.dat und die Listen von &lt;folder&gt; verwenden (Vorgabe: der aktuelle Ordner).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Usage: %1 %2 [-C &lt;folder&gt;] %3
</source>
        <translation>Aufruf: %1 %2 [-C &lt;folder&gt;] %3
</translation>
    </message>
    <message>
        <source>Show the help of every command too.</source>
        <translation>Auch die Hilfe jedes Befehls zeigen.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Usage: %1 [&lt;folder&gt; | &lt;list-file&gt;]
       %1 &lt;command&gt; [-C &lt;folder&gt;] [&lt;options&gt;] [&lt;arguments&gt;]
</source>
        <translation>Aufruf: %1 [&lt;folder&gt; | &lt;list-file&gt;]
        %1 &lt;command&gt; [-C &lt;folder&gt;] [&lt;options&gt;] [&lt;arguments&gt;]
</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
Befehle:
</translation>
    </message>
    <message>
        <source>%1 %2
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>%1 %2
Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.
</translation>
    </message>
    <message>
        <source>Cannot work in %1: there is no such folder.</source>
        <translation>Kann nicht in %1 arbeiten: Diesen Ordner gibt es nicht.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>»%1 --help« gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>ein Befehl fehlt</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>the window opens one folder or list file, not %1</source>
        <translation>das Fenster öffnet einen Ordner oder eine Listendatei, nicht %1</translation>
    </message>
    <message>
        <source>There is no folder or list file %1.</source>
        <translation>Es gibt keinen Ordner und keine Listendatei %1.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Sync &lt;list&gt; with the address book it is paired with in the window.</source>
        <translation>&lt;list&gt; mit dem Adressbuch abgleichen, mit dem sie im Fenster verknüpft ist.</translation>
    </message>
    <message>
        <source>sync takes one list, not %1</source>
        <translation>sync nimmt eine Liste, nicht %1</translation>
    </message>
    <message>
        <source>Not synced: there is no list %1.</source>
        <translation>Nicht abgeglichen: Es gibt keine Liste %1.</translation>
    </message>
    <message>
        <source>Not synced: %1</source>
        <translation>Nicht abgeglichen: %1</translation>
    </message>
    <message>
        <source>Not synced: %1 is paired with no address book. Pair it in the window first (Tools &gt; Sync with Address Book).</source>
        <translation>Nicht abgeglichen: %1 ist mit keinem Adressbuch verknüpft. Verknüpfen Sie sie zuerst im Fenster (Extras &gt; Mit Adressbuch abgleichen).</translation>
    </message>
    <message>
        <source>Not synced: no secret store answered without asking, so the password of %1 cannot be had. Sync from the window, which asks for it.</source>
        <translation>Nicht abgeglichen: Kein Passwortspeicher hat geantwortet, ohne nachzufragen, daher ist das Passwort für %1 nicht zu bekommen. Gleichen Sie im Fenster ab, das danach fragt.</translation>
    </message>
    <message>
        <source>Not synced: no password of %1 is stored. Sync once from the window with Remember password ticked.</source>
        <translation>Nicht abgeglichen: Für %1 ist kein Passwort gespeichert. Gleichen Sie einmal im Fenster ab, mit angekreuztem „Passwort merken“.</translation>
    </message>
    <message>
        <source>Not synced: %1 Nothing changed in the list or on the server.</source>
        <translation>Nicht abgeglichen: %1 An der Liste und auf dem Server hat sich nichts geändert.</translation>
    </message>
    <message>
        <source>The sync stopped part way: %1 The next sync finishes it.</source>
        <translation>Der Abgleich wurde mittendrin angehalten: %1 Der nächste Abgleich schließt ihn ab.</translation>
    </message>
    <message>
        <source>Sync a list with the address book it is paired with, with the stored password</source>
        <translation>Eine Liste mit dem verknüpften Adressbuch abgleichen, mit dem gespeicherten Passwort</translation>
    </message>
    <message>
        <source>The list&apos;s printed pages as a PDF file, as File &gt; Export as PDF writes them (needs -o).</source>
        <translation>Die gedruckten Seiten der Liste als PDF-Datei, wie Datei &gt; Als PDF exportieren sie schreibt (braucht -o).</translation>
    </message>
    <message>
        <source>the PDF export is not loaded.</source>
        <translation>der PDF-Export ist nicht geladen.</translation>
    </message>
    <message>
        <source>export takes one of --text, --vcard, --csv and --pdf</source>
        <translation>export nimmt eine von --text, --vcard, --csv und --pdf</translation>
    </message>
    <message>
        <source>export needs --text, --vcard, --csv or --pdf</source>
        <translation>export braucht --text, --vcard, --csv oder --pdf</translation>
    </message>
    <message>
        <source>export --pdf needs -o &lt;file&gt;</source>
        <translation>export --pdf braucht -o &lt;file&gt;</translation>
    </message>
    <message>
        <source>The list the contacts go into: a list file&apos;s path, or a list&apos;s name without .lst.</source>
        <translation>Die Liste, in die die Kontakte kommen: der Pfad einer Listendatei oder der Name einer Liste ohne .lst.</translation>
    </message>
    <message>
        <source>What each column of a table holds, in column order, where its first line names no field: name, nickname, height, age, phone, email, description, location, alias, or - for a column not taken.</source>
        <translation>Was jede Spalte einer Tabelle enthält, in der Reihenfolge der Spalten, wenn ihre erste Zeile kein Feld nennt: name, nickname, height, age, phone, email, description, location, alias oder - für eine nicht übernommene Spalte.</translation>
    </message>
    <message>
        <source>With --columns: the first line names the columns, and is not taken.</source>
        <translation>Mit --columns: die erste Zeile nennt die Spalten und wird nicht übernommen.</translation>
    </message>
    <message>
        <source>Nothing was imported: the first line of %1 names no column. Say what each column holds with --columns.</source>
        <translation>Nichts wurde importiert: Die erste Zeile von %1 nennt keine Spalte. Mit --columns angeben, was jede Spalte enthält.</translation>
    </message>
    <message>
        <source>  column %1: %2
</source>
        <translation>  Spalte %1: %2
</translation>
    </message>
    <message>
        <source>A guess from the contents: --columns %1
Add --first-line-names where the first line names the columns.
</source>
        <translation>Eine Vermutung aus dem Inhalt: --columns %1
--first-line-names hinzufügen, wenn die erste Zeile die Spalten nennt.
</translation>
    </message>
    <message>
        <source>import takes one file, not %1</source>
        <translation>import nimmt eine Datei, nicht %1</translation>
    </message>
    <message>
        <source>import needs --into &lt;list&gt;</source>
        <translation>import braucht --into &lt;list&gt;</translation>
    </message>
    <message>
        <source>--columns: %1</source>
        <translation>--columns: %1</translation>
    </message>
    <message>
        <source>--first-line-names goes with --columns</source>
        <translation>--first-line-names gehört zu --columns</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Nichts wurde importiert: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n person(s) from %1 into %2.</source>
        <translation>
            <numerusform>%n Person aus %1 in %2 importiert.</numerusform>
            <numerusform>%n Personen aus %1 in %2 importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a list as text, vCard, CSV or PDF, to a file or standard output</source>
        <translation>Eine Liste als Text, vCard, CSV oder PDF in eine Datei oder auf die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>Fit the contacts of a vCard or CSV file into a list, as File &gt; Import does</source>
        <translation>Die Kontakte einer vCard- oder CSV-Datei in eine Liste einfügen, wie Datei &gt; Importieren</translation>
    </message>
    <message>
        <source>No list is named: give a list&apos;s name or path.</source>
        <translation>Keine Liste ist genannt: den Namen oder Pfad einer Liste angeben.</translation>
    </message>
    <message>
        <source>%1 is in the format of versions before %2: load it once in the window&apos;s Load List, which upgrades it, then try again.</source>
        <translation>%1 hat das Format der Versionen vor %2: die Liste einmal im Fenster mit Liste laden öffnen, was sie aktualisiert, dann erneut versuchen.</translation>
    </message>
    <message>
        <source>%1 already exists: a new list never replaces one. Give another name, or use the list as it is.</source>
        <translation>%1 gibt es schon: Eine neue Liste ersetzt nie eine bestehende. Einen anderen Namen angeben oder die Liste so verwenden, wie sie ist.</translation>
    </message>
    <message>
        <source>Keeps named lists of people and the aliases they go by.

Without a command the window opens in &lt;folder&gt; (default: the current folder), or in the folder of &lt;list-file&gt; with that list loaded.</source>
        <translation>Führt benannte Listen von Personen und ihren Aliasnamen.

Ohne Befehl öffnet sich das Fenster in &lt;folder&gt; (Vorgabe: der aktuelle Ordner) oder im Ordner von &lt;list-file&gt; mit dieser Liste geladen.</translation>
    </message>
    <message>
        <source>
Run &apos;%1 &lt;command&gt; --help&apos; for the options of a command.
Exit status: 0 done or found, 1 nothing found, 2 an error, 3 a sync that needs a password typed.
</source>
        <translation>
»%1 &lt;command&gt; --help« zeigt die Optionen eines Befehls.
Exit-Status: 0 erledigt oder gefunden, 1 nichts gefunden, 2 ein Fehler, 3 ein Abgleich, der ein eingegebenes Passwort braucht.
</translation>
    </message>
    <message>
        <source>-C needs the name of a folder.</source>
        <translation>-C braucht den Namen eines Ordners.</translation>
    </message>
    <message>
        <source>the sync is not loaded.</source>
        <translation>der Abgleich ist nicht geladen.</translation>
    </message>
    <message>
        <source>Write &lt;file&gt;, replaced safely, instead of standard output (- is standard output).</source>
        <translation>&lt;file&gt; sicher ersetzt schreiben statt auf die Standardausgabe (- ist die Standardausgabe).</translation>
    </message>
    <message>
        <source>The contact file: vCard or a CSV table (- is standard input).</source>
        <translation>Die Kontaktdatei: vCard oder eine CSV-Tabelle (- ist die Standardeingabe).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>Nothing was imported: cannot read %1: %2.</source>
        <translation>Nichts wurde importiert: %1 kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Save %1</source>
        <translation>%1 speichern</translation>
    </message>
    <message>
        <source>Add Name %1</source>
        <translation>Name %1 hinzufügen</translation>
    </message>
    <message>
        <source>Delete Name %1</source>
        <translation>Name %1 löschen</translation>
    </message>
    <message>
        <source>Rename Name %1 to %2</source>
        <translation>Name %1 in %2 umbenennen</translation>
    </message>
    <message>
        <source>Add Alias %1</source>
        <translation>Alias %1 hinzufügen</translation>
    </message>
    <message>
        <source>Delete Alias %1</source>
        <translation>Alias %1 löschen</translation>
    </message>
    <message>
        <source>Rename Alias %1 to %2</source>
        <translation>Alias %1 in %2 umbenennen</translation>
    </message>
    <message>
        <source>Add List %1</source>
        <translation>Liste %1 hinzufügen</translation>
    </message>
    <message>
        <source>Merge %1</source>
        <translation>%1 zusammenführen</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>Sync with %1</source>
        <translation>Abgleich mit %1</translation>
    </message>
    <message>
        <source>Restore the version of %1</source>
        <translation>Version vom %1 wiederherstellen</translation>
    </message>
    <message>
        <source>Load List (upgrade to version %1)</source>
        <translation>Liste laden (Umstellung auf Version %1)</translation>
    </message>
    <message>
        <source>Save as text</source>
        <translation>Als Text speichern</translation>
    </message>
    <message>
        <source>Export as vCard</source>
        <translation>Als vCard exportieren</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
</context>
<context>
    <name>Contacts</name>
    <message>
        <source>%1 is larger than %2; no contact file is that large.</source>
        <translation>%1 ist größer als %2; so groß ist keine Kontaktdatei.</translation>
    </message>
    <message numerus="yes">
        <source>%n people added.</source>
        <translation>
            <numerusform>%n Person hinzugefügt.</numerusform>
            <numerusform>%n Personen hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n people added from %1 (%2).</source>
        <translation>
            <numerusform>%n Person aus %1 hinzugefügt (%2).</numerusform>
            <numerusform>%n Personen aus %1 hinzugefügt (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The column %1 fits no field of a list and was not taken (%n rows have a value in it).</source>
        <translation>
            <numerusform>Die Spalte %1 passt zu keinem Feld einer Liste und wurde nicht übernommen (%n Zeile hat darin einen Wert).</numerusform>
            <numerusform>Die Spalte %1 passt zu keinem Feld einer Liste und wurde nicht übernommen (%n Zeilen haben darin einen Wert).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 was not taken: a list has no place for it (%n cards).</source>
        <translation>
            <numerusform>%1 wurde nicht übernommen: Eine Liste hat keinen Platz dafür (%n Karte).</numerusform>
            <numerusform>%1 wurde nicht übernommen: Eine Liste hat keinen Platz dafür (%n Karten).</numerusform>
        </translation>
    </message>
    <message>
        <source>alias</source>
        <comment>field label in messages</comment>
        <translation>Alias</translation>
    </message>
    <message>
        <source>its line breaks became blanks</source>
        <translation>seine Zeilenumbrüche wurden zu Leerzeichen</translation>
    </message>
    <message>
        <source>its double quotes became ”</source>
        <translation>seine doppelten Anführungszeichen wurden zu ”</translation>
    </message>
    <message>
        <source>letters the code page lacks were written in Latin letters</source>
        <translation>Buchstaben, die der Zeichensatz nicht kennt, wurden in lateinischen Buchstaben geschrieben</translation>
    </message>
    <message>
        <source>%1 has no Latin form and was left out</source>
        <translation>%1 hat keine lateinische Form und wurde weggelassen</translation>
    </message>
    <message>
        <source>%1: the %2 %3 was not taken: %4</source>
        <extracomment>%1 names the contact, %2 is the field&apos;s label (or “alias”), %3 the text, %4 why</extracomment>
        <translation>%1: Der Text %3 im Feld „%2“ wurde nicht übernommen: %4</translation>
    </message>
    <message>
        <source>%1: the %2 %3 was left out: %4.</source>
        <extracomment>%1 names the contact, %2 is the field&apos;s label (or “alias”), %3 the text, %4 why</extracomment>
        <translation>%1: Der Text %3 im Feld „%2“ wurde weggelassen: %4.</translation>
    </message>
    <message>
        <source>%1: the %2 %3 was stored as %4: %5.</source>
        <extracomment>%1 names the contact, %2 is the field&apos;s label (or “alias”), %3 the text, %4 what it became, %5 why</extracomment>
        <translation>%1: Der Text %3 im Feld „%2“ wurde als %4 gespeichert: %5.</translation>
    </message>
    <message>
        <source>%1 was skipped: nothing of its name can be stored in a list.</source>
        <translation>%1 wurde übersprungen: Nichts von seinem Namen lässt sich in einer Liste speichern.</translation>
    </message>
    <message>
        <source>%1: a person holds %2 aliases; these were not taken: %3.</source>
        <translation>%1: Eine Person fasst %2 Aliasnamen; diese wurden nicht übernommen: %3.</translation>
    </message>
    <message>
        <source>%1 was skipped: the same person is already in slot %2.</source>
        <translation>%1 wurde übersprungen: Dieselbe Person steht bereits auf Platz %2.</translation>
    </message>
    <message>
        <source>alias %1</source>
        <extracomment>One of the texts in “Slot … had no name but held texts, which … replaced: …”</extracomment>
        <translation>Alias %1</translation>
    </message>
    <message>
        <source>Slot %1 had no name but held texts, which %2 replaced: %3.</source>
        <translation>Platz %1 hatte keinen Namen, aber Texte, die %2 ersetzt hat: %3.</translation>
    </message>
    <message>
        <source>A list holds %1 people and this one is full; not added: %2.</source>
        <translation>Eine Liste fasst %1 Personen, und diese ist voll; nicht hinzugefügt: %2.</translation>
    </message>
    <message>
        <source>  slot %1: %2</source>
        <translation>  Platz %1: %2</translation>
    </message>
    <message>
        <source>Every contact was taken as it stood.</source>
        <translation>Jeder Kontakt wurde unverändert übernommen.</translation>
    </message>
    <message>
        <source>Not taken as it stood:</source>
        <translation>Nicht unverändert übernommen:</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 ist leer.</translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it is neither a vCard nor a CSV file.</source>
        <translation>%1 ist keine Textdatei (sie enthält Binärdaten), also weder eine vCard- noch eine CSV-Datei.</translation>
    </message>
    <message>
        <source>%1 is cut short: it ends inside a quoted cell.</source>
        <translation>%1 ist abgeschnitten: Die Datei endet in einer Zelle in Anführungszeichen.</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>Names a contact in import remarks: %1 is the row&apos;s number in its file</extracomment>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1 has no name; its organisation %2 was taken as the name.</source>
        <translation>%1 hat keinen Namen; die Organisation %2 wurde als Name genommen.</translation>
    </message>
    <message>
        <source>%1 has no name; its e-mail address %2 was taken as the name.</source>
        <translation>%1 hat keinen Namen; die E-Mail-Adresse %2 wurde als Name genommen.</translation>
    </message>
    <message>
        <source>Row %1 has no name, organisation or e-mail address and was skipped.</source>
        <translation>Zeile %1 hat weder Namen noch Organisation noch E-Mail-Adresse und wurde übersprungen.</translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <extracomment>Names a contact in import remarks: %1 is the row&apos;s number in its file, %2 its name</extracomment>
        <translation>Zeile %1 (%2)</translation>
    </message>
    <message>
        <source>%1: the further %2 %3 was not taken; a list holds one, and %4 was kept.</source>
        <translation>%1: Der weitere Text %3 im Feld „%2“ wurde nicht übernommen; eine Liste fasst einen, und %4 wurde behalten.</translation>
    </message>
    <message>
        <source>%1 row(s) hold more cells than the first line names; the extra cells were not taken.</source>
        <translation>%1 Zeile(n) haben mehr Zellen, als die erste Zeile benennt; die zusätzlichen Zellen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>%1 is neither a vCard file nor a table of contacts: no column of its first line names a contact field.</source>
        <translation>%1 ist weder eine vCard-Datei noch eine Kontakttabelle: Keine Spalte der ersten Zeile benennt ein Kontaktfeld.</translation>
    </message>
    <message>
        <source>No column of %1 is taken as the name or the e-mail address, from which the people&apos;s names come.</source>
        <translation>Keine Spalte von %1 wird als Name oder E-Mail-Adresse genommen, aus denen die Namen der Personen kommen.</translation>
    </message>
    <message>
        <source>%1 names no column: use name, nickname, height, age, phone, email, description, location, alias or -.</source>
        <extracomment>The words name … alias and - are the option&apos;s own words and stay as they are</extracomment>
        <translation>%1 benennt keine Spalte: Verwenden Sie name, nickname, height, age, phone, email, description, location, alias oder -.</translation>
    </message>
    <message>
        <source>%1: the address was joined into one location, %2.</source>
        <translation>%1: Die Adresse wurde zu einem Ort zusammengefügt, %2.</translation>
    </message>
    <message>
        <source>card %1</source>
        <extracomment>Names a contact in import remarks: %1 is the card&apos;s number in its file</extracomment>
        <translation>Karte %1</translation>
    </message>
    <message>
        <source>Card %1 (from line %2) has no name, organisation or e-mail address and was skipped.</source>
        <translation>Karte %1 (ab Zeile %2) hat weder Namen noch Organisation noch E-Mail-Adresse und wurde übersprungen.</translation>
    </message>
    <message>
        <source>card %1 (%2)</source>
        <extracomment>Names a contact in import remarks: %1 is the card&apos;s number in its file, %2 its name</extracomment>
        <translation>Karte %1 (%2)</translation>
    </message>
    <message>
        <source>%1: the further name %2 was not taken.</source>
        <translation>%1: Der weitere Name %2 wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>%1: the phone number %2 was not taken; a list holds one, and %3 was kept.</source>
        <translation>%1: Die Telefonnummer %2 wurde nicht übernommen; eine Liste fasst eine, und %3 wurde behalten.</translation>
    </message>
    <message>
        <source>%1: the e-mail address %2 was not taken; a list holds one, and %3 was kept.</source>
        <translation>%1: Die E-Mail-Adresse %2 wurde nicht übernommen; eine Liste fasst eine, und %3 wurde behalten.</translation>
    </message>
    <message>
        <source>%1: the further note %2 was not taken.</source>
        <translation>%1: Die weitere Notiz %2 wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>%1: the further height %2 was not taken.</source>
        <translation>%1: Die weitere Größe %2 wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>%1: the further age %2 was not taken.</source>
        <translation>%1: Das weitere Alter %2 wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>%1: the further address %2 was not taken.</source>
        <translation>%1: Die weitere Adresse %2 wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>%1 is not a vCard file: it does not begin with BEGIN:VCARD.</source>
        <translation>%1 ist keine vCard-Datei: Sie beginnt nicht mit BEGIN:VCARD.</translation>
    </message>
    <message>
        <source>Card %1: line %2 is not a vCard property and was not read.</source>
        <translation>Karte %1: Zeile %2 ist keine vCard-Eigenschaft und wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 is cut short: card %2, begun on line %3, has no END:VCARD.</source>
        <translation>%1 ist abgeschnitten: Karte %2, begonnen in Zeile %3, hat kein END:VCARD.</translation>
    </message>
    <message>
        <source>%1 holds no card.</source>
        <translation>%1 enthält keine Karte.</translation>
    </message>
    <message>
        <source>%1 line(s) outside any card were not read.</source>
        <translation>%1 Zeile(n) außerhalb jeder Karte wurden nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>DavBookClient</name>
    <message>
        <source>The address book %1 is no longer on the server: it was deleted or moved. Forget the pairing and choose the book again.</source>
        <translation>Das Adressbuch %1 ist nicht mehr auf dem Server: Es wurde gelöscht oder verschoben. Vergessen Sie die Verknüpfung und wählen Sie das Adressbuch erneut.</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>Could not reach %1: this computer has no network connection.</source>
        <translation>%1 ist nicht erreichbar: Dieser Rechner hat keine Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>Could not find the server %1: its name does not resolve.</source>
        <translation>Der Server %1 wurde nicht gefunden: Sein Name lässt sich nicht auflösen.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>Der Server %1 hat die Verbindung abgelehnt.</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer %2 within %n second(s).</source>
        <translation>
            <numerusform>Der Server %1 hat %2 nicht innerhalb von %n Sekunde beantwortet.</numerusform>
            <numerusform>Der Server %1 hat %2 nicht innerhalb von %n Sekunden beantwortet.</numerusform>
        </translation>
    </message>
    <message>
        <source>The connection to %1 was cut before the answer to %2 was complete.</source>
        <translation>Die Verbindung zu %1 brach ab, bevor die Antwort auf %2 vollständig war.</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted.</source>
        <translation>Dem Zertifikat von %1 wird nicht vertraut.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the user name or password.</source>
        <translation>Der Server %1 hat Benutzername oder Passwort nicht angenommen.</translation>
    </message>
    <message>
        <source>The server %1 does not allow %2 on %3 (403).</source>
        <translation>Der Server %1 erlaubt %2 auf %3 nicht (403).</translation>
    </message>
    <message>
        <source>%1 is not on the server (404): the address book or the card is gone.</source>
        <translation>%1 ist nicht auf dem Server (404): Das Adressbuch oder die Karte ist weg.</translation>
    </message>
    <message>
        <source>The server refused %1 because it conflicts with what it holds (409).</source>
        <translation>Der Server hat %1 abgelehnt, weil es seinem Inhalt widerspricht (409).</translation>
    </message>
    <message>
        <source>The card %1 was changed on the server meanwhile (412).</source>
        <translation>Die Karte %1 wurde inzwischen auf dem Server geändert (412).</translation>
    </message>
    <message>
        <source>The server %1 failed on %2 with error %3.</source>
        <translation>Der Server %1 ist bei %2 mit Fehler %3 gescheitert.</translation>
    </message>
    <message>
        <source>The server %1 has no room left for %2 (507).</source>
        <translation>Der Server %1 hat keinen Platz mehr für %2 (507).</translation>
    </message>
    <message>
        <source>The server %1 answered %2 on %3 with the unexpected status %4.</source>
        <translation>Der Server %1 hat %2 auf %3 mit dem unerwarteten Status %4 beantwortet.</translation>
    </message>
    <message>
        <source>The answer of %1 to %2 is not a WebDAV answer: is this the address of an address-book server?</source>
        <translation>Die Antwort von %1 auf %2 ist keine WebDAV-Antwort: Ist das die Adresse eines Adressbuch-Servers?</translation>
    </message>
    <message>
        <source>The card %1 is not a vCard.</source>
        <translation>Die Karte %1 ist keine vCard.</translation>
    </message>
    <message>
        <source>The answer of %1 to %2 is larger than %3 MB, more than is taken.</source>
        <translation>Die Antwort von %1 auf %2 ist größer als %3 MB, mehr als angenommen wird.</translation>
    </message>
    <message>
        <source>The server %1 sends %2 on to another server; type the full address of the address book instead.</source>
        <translation>Der Server %1 leitet %2 an einen anderen Server weiter; geben Sie stattdessen die volle Adresse des Adressbuchs ein.</translation>
    </message>
    <message>
        <source>Refused to change %1: it is not a card inside the address book.</source>
        <translation>%1 wird nicht geändert: Es ist keine Karte im Adressbuch.</translation>
    </message>
    <message>
        <source>The request %1 was stopped.</source>
        <translation>Die Anfrage %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted (%2). Its SHA-256 fingerprint is %3.</source>
        <translation>Dem Zertifikat von %1 wird nicht vertraut (%2). Sein SHA-256-Fingerabdruck ist %3.</translation>
    </message>
    <message>
        <source>Found no address book at %1.</source>
        <translation>Unter %1 wurde kein Adressbuch gefunden.</translation>
    </message>
    <message>
        <source>The account at %1 has no address books.</source>
        <translation>Das Konto unter %1 hat keine Adressbücher.</translation>
    </message>
</context>
<context>
    <name>DavXml</name>
    <message>
        <source>The answer declares a document type, which a WebDAV answer never does.</source>
        <translation>Die Antwort erklärt einen Dokumenttyp, was eine WebDAV-Antwort nie tut.</translation>
    </message>
    <message>
        <source>The answer is not a WebDAV answer: %1</source>
        <translation>Die Antwort ist keine WebDAV-Antwort: %1</translation>
    </message>
    <message>
        <source>The answer is larger than the %1 bytes taken.</source>
        <translation>Die Antwort ist größer als die angenommenen %1 Byte.</translation>
    </message>
    <message>
        <source>it holds no XML element.</source>
        <translation>sie enthält kein XML-Element.</translation>
    </message>
    <message>
        <source>its root element is &lt;%1&gt; in namespace “%2”.</source>
        <translation>ihr Wurzelelement ist &lt;%1&gt; im Namensraum „%2“.</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3).</source>
        <translation>%1 (Zeile %2, Spalte %3).</translation>
    </message>
</context>
<context>
    <name>DuplicatesWindow</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Doppelte finden</translation>
    </message>
    <message>
        <source>The pairs of people of the current list who are probably one, nearest first</source>
        <translation>Die Paare von Personen der aktuellen Liste, die wohl eine sind, die ähnlichsten zuerst</translation>
    </message>
    <message>
        <source>How many pairs were found, and where</source>
        <translation>Wie viele Paare gefunden wurden, und wo</translation>
    </message>
    <message>
        <source>Pairs that may be one person</source>
        <translation>Paare, die eine Person sein können</translation>
    </message>
    <message>
        <source>Each pair with the reasons they may be one person; pick one to merge</source>
        <translation>Jedes Paar mit den Gründen, warum es eine Person sein kann; eines zum Zusammenführen wählen</translation>
    </message>
    <message>
        <source>Merge…</source>
        <translation>Zusammenführen…</translation>
    </message>
    <message>
        <source>Shows the pair picked side by side, to make one person of them</source>
        <translation>Zeigt das gewählte Paar nebeneinander, um eine Person daraus zu machen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
    <message>
        <source>%1 (slot %2) and %3 (slot %4): %5</source>
        <translation>%1 (Platz %2) und %3 (Platz %4): %5</translation>
    </message>
    <message>
        <source>No two people of %1 seem to be one.</source>
        <translation>Keine zwei Personen von %1 scheinen eine zu sein.</translation>
    </message>
    <message>
        <source>No pairs of %1 can be shown: %2</source>
        <translation>Von %1 lassen sich keine Paare zeigen: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs of %1 may be one person each:</source>
        <translation>
            <numerusform>%n Paar von %1 kann eine Person sein:</numerusform>
            <numerusform>%n Paare von %1 können je eine Person sein:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EarlierVersionsWindow</name>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>%n Liste</numerusform>
            <numerusform>%n Listen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%n Person</numerusform>
            <numerusform>%n Personen</numerusform>
        </translation>
    </message>
    <message>
        <source>Earlier Versions</source>
        <translation>Frühere Versionen</translation>
    </message>
    <message>
        <source>The earlier versions kept of the current list and of its folder&apos;s Lists.dat, to put one back</source>
        <translation>Die aufbewahrten früheren Versionen der aktuellen Liste und der Lists.dat ihres Ordners, um eine zurückzuholen</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Frühere Versionen</translation>
    </message>
    <message>
        <source>Earlier versions of %1</source>
        <translation>Frühere Versionen von %1</translation>
    </message>
    <message>
        <source>What this window shows</source>
        <translation>Was dieses Fenster zeigt</translation>
    </message>
    <message>
        <source>The versions kept, newest first: when each was replaced, by which command, and how many people it had</source>
        <translation>Die aufbewahrten Versionen, neueste zuerst: wann jede ersetzt wurde, durch welchen Befehl und wie viele Personen sie hatte</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Replaced by</source>
        <translation>Ersetzt durch</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Puts the chosen version back in place of the file, as a step that can be undone</source>
        <translation>Setzt die gewählte Version wieder an die Stelle der Datei, als Schritt, der sich rückgängig machen lässt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <comment>date and time format</comment>
        <translation>dd.MM.yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>No list is loaded.</source>
        <translation>Keine Liste ist geladen.</translation>
    </message>
    <message>
        <source>No earlier version of %1 has been kept.</source>
        <translation>Von %1 wurde keine frühere Version aufbewahrt.</translation>
    </message>
    <message>
        <source>Choose a version and press Restore to put it back.</source>
        <translation>Wählen Sie eine Version und drücken Sie Wiederherstellen, um sie zurückzuholen.</translation>
    </message>
    <message>
        <source>Choose a version first, then press Restore.</source>
        <translation>Wählen Sie zuerst eine Version, dann drücken Sie Wiederherstellen.</translation>
    </message>
    <message>
        <source>There is no earlier version to restore.</source>
        <translation>Es gibt keine frühere Version zum Wiederherstellen.</translation>
    </message>
</context>
<context>
    <name>EditColorsWindow</name>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>Beschriftungsfarbe</translation>
    </message>
    <message>
        <source>Label colour</source>
        <translation>Beschriftungsfarbe</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Edit Colors</source>
        <translation>Farben bearbeiten</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>colour group, then colour</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source> GENERAL HELP:</source>
        <translation> ALLGEMEINE HILFE:</translation>
    </message>
    <message>
        <source>  -A list must be created before anything else.</source>
        <translation>  -Vor allem anderen muss eine Liste angelegt werden.</translation>
    </message>
    <message>
        <source>  -Names are then added to the list.</source>
        <translation>  -Dann werden der Liste Namen hinzugefügt.</translation>
    </message>
    <message>
        <source>  -Alias&apos; are added to names.</source>
        <translation>  -Namen erhalten Aliasnamen.</translation>
    </message>
    <message>
        <source>  -A list must always be loaded to modify anything.</source>
        <translation>  -Für jede Änderung muss eine Liste geladen sein.</translation>
    </message>
    <message>
        <source>  -It automatically saves when you add a person or alias.</source>
        <translation>  -Beim Hinzufügen einer Person oder eines Alias wird automatisch gespeichert.</translation>
    </message>
    <message>
        <source>  -The search feature is case sensitive.</source>
        <translation>  -Die Suche unterscheidet Groß- und Kleinschreibung.</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source> ADDING A LIST:</source>
        <translation> EINE LISTE HINZUFÜGEN:</translation>
    </message>
    <message>
        <source>  -Type the name you want in the list text box. (Do NOT include the .lst)</source>
        <translation>  -Den gewünschten Namen in das Listenfeld eingeben. (OHNE .lst)</translation>
    </message>
    <message>
        <source>  -Click the Add List button.</source>
        <translation>  -Auf die Schaltfläche Liste hinzufügen klicken.</translation>
    </message>
    <message>
        <source> LOADING A LIST:</source>
        <translation> EINE LISTE LADEN:</translation>
    </message>
    <message>
        <source>  -Select the list name from the box that shows all of the lists.</source>
        <translation>  -Den Listennamen im Feld mit allen Listen auswählen.</translation>
    </message>
    <message>
        <source>  -Click the Load List button.</source>
        <translation>  -Auf die Schaltfläche Liste laden klicken.</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source> ADDING A NAME:</source>
        <translation> EINEN NAMEN HINZUFÜGEN:</translation>
    </message>
    <message>
        <source>  -Make sure you already have a list loaded.</source>
        <translation>  -Sicherstellen, dass bereits eine Liste geladen ist.</translation>
    </message>
    <message>
        <source>  -Type in the name you want in the name text box.</source>
        <translation>  -Den gewünschten Namen in das Namensfeld eingeben.</translation>
    </message>
    <message>
        <source>  -Click on the Add button to the right of the name box.</source>
        <translation>  -Auf die Schaltfläche Neu rechts vom Namensfeld klicken.</translation>
    </message>
    <message>
        <source> DELETING A NAME:</source>
        <translation> EINEN NAMEN LÖSCHEN:</translation>
    </message>
    <message>
        <source>  -Select the name you wish to delete from the drop down list.</source>
        <translation>  -Den zu löschenden Namen in der Aufklappliste auswählen.</translation>
    </message>
    <message>
        <source>  -Click the Delete button to the right of the name box.</source>
        <translation>  -Auf die Schaltfläche Löschen rechts vom Namensfeld klicken.</translation>
    </message>
    <message>
        <source> RENAMING A NAME:</source>
        <translation> EINEN NAMEN UMBENENNEN:</translation>
    </message>
    <message>
        <source>  -Make sure to have a list loaded and a name selected.</source>
        <translation>  -Sicherstellen, dass eine Liste geladen und ein Name ausgewählt ist.</translation>
    </message>
    <message>
        <source>  -Click on the Rename button to the right of the name box.</source>
        <translation>  -Auf die Schaltfläche Ändern rechts vom Namensfeld klicken.</translation>
    </message>
    <message>
        <source>  -Type in the new name in the text box.</source>
        <translation>  -Den neuen Namen in das Textfeld eingeben.</translation>
    </message>
    <message>
        <source>  -Click on the Change button.</source>
        <translation>  -Auf die Schaltfläche Ändern klicken.</translation>
    </message>
    <message>
        <source> STORING INFORMATION WITH NAMES:</source>
        <translation> ANGABEN ZU NAMEN SPEICHERN:</translation>
    </message>
    <message>
        <source>  -Type in whatever you want in the numerous information fields below Name.</source>
        <translation>  -Beliebige Angaben in die Felder unter Name eingeben.</translation>
    </message>
    <message>
        <source>  -Goto the menu at the top and click on File.</source>
        <translation>  -Im Menü oben auf Datei klicken.</translation>
    </message>
    <message>
        <source>  -Click on Save.</source>
        <translation>  -Auf Speichern klicken.</translation>
    </message>
    <message>
        <source>Alias&apos;</source>
        <translation>Aliasse</translation>
    </message>
    <message>
        <source> ADDING AN ALIAS:</source>
        <translation> EINEN ALIAS HINZUFÜGEN:</translation>
    </message>
    <message>
        <source>  -Make sure you have a list loaded and have the correct name selected.</source>
        <translation>  -Sicherstellen, dass eine Liste geladen und der richtige Name ausgewählt ist.</translation>
    </message>
    <message>
        <source>  -Type in the alias you wish to add in the Alias box.</source>
        <translation>  -Den gewünschten Alias in das Aliasfeld eingeben.</translation>
    </message>
    <message>
        <source>  -Click on the Add button near the Alias label.</source>
        <translation>  -Auf die Schaltfläche Neu neben der Beschriftung Aliasse klicken.</translation>
    </message>
    <message>
        <source> DELETING AN ALIAS:</source>
        <translation> EINEN ALIAS LÖSCHEN:</translation>
    </message>
    <message>
        <source>  -Select the alias you want to delete drop the Alias dropdown arrow.</source>
        <translation>  -Den zu löschenden Alias über den Pfeil der Aliasliste auswählen.</translation>
    </message>
    <message>
        <source>  -Click on the Del button near the Alias label.</source>
        <translation>  -Auf die Schaltfläche Lösch neben der Beschriftung Aliasse klicken.</translation>
    </message>
    <message>
        <source> RENAMING AN ALIAS:</source>
        <translation> EINEN ALIAS UMBENENNEN:</translation>
    </message>
    <message>
        <source>  -Make sure to have a list loaded, a Name selected and an Alias selected.</source>
        <translation>  -Sicherstellen: Liste geladen, Name und Alias gewählt.</translation>
    </message>
    <message>
        <source>  -Click on the Rename button that is to the right of the Alias label.</source>
        <translation>  -Auf die Schaltfläche Ändern rechts von der Beschriftung Aliasse klicken.</translation>
    </message>
    <message>
        <source>  -Type in the new alias in the text box.</source>
        <translation>  -Den neuen Alias in das Textfeld eingeben.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source> CHANGING COLORS:</source>
        <translation> FARBEN ÄNDERN:</translation>
    </message>
    <message>
        <source>  -To get to the colors window, goto the menu at the top and click on Edit.</source>
        <translation>  -Für das Farbfenster im Menü oben auf Bearbeiten klicken.</translation>
    </message>
    <message>
        <source>  -Click on Colors.</source>
        <translation>  -Auf Farben klicken.</translation>
    </message>
    <message>
        <source>  -Now select what colors you want by pressing any color button.</source>
        <translation>  -Die gewünschten Farben mit den Farbschaltflächen wählen.</translation>
    </message>
    <message>
        <source>  -When your colors are selected, close the color window.</source>
        <translation>  -Sind die Farben gewählt, das Farbfenster schließen.</translation>
    </message>
    <message>
        <source>  -On the main window, goto the menu at the top and click File.</source>
        <translation>  -Im Hauptfenster im Menü oben auf Datei klicken.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source> SEARCHING FOR NAMES AND ALIAS&apos;:</source>
        <translation> NACH NAMEN UND ALIASNAMEN SUCHEN:</translation>
    </message>
    <message>
        <source>  -To get to the search window, goto the menu at the top and click on Tools.</source>
        <translation>  -Für das Suchfenster im Menü oben auf Extras klicken.</translation>
    </message>
    <message>
        <source>  -Click on Search.</source>
        <translation>  -Auf Suchen klicken.</translation>
    </message>
    <message>
        <source>  -Type in what name and/or alias you want to search for.</source>
        <translation>  -Den gesuchten Namen und/oder Alias eingeben.</translation>
    </message>
    <message>
        <source>  -Click on the Search button.</source>
        <translation>  -Auf die Schaltfläche Suchen klicken.</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Hilfe...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>ImportColumnsWindow</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>(not taken)</source>
        <translation>(nicht übernommen)</translation>
    </message>
    <message>
        <source>Import Columns</source>
        <translation>Spalten importieren</translation>
    </message>
    <message>
        <source>The first line of %1 names no contact field. Choose what each column holds.</source>
        <translation>Die erste Zeile von %1 nennt kein Kontaktfeld. Wählen Sie, was jede Spalte enthält.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>The first line names the columns</source>
        <translation>Die erste Zeile nennt die Spalten</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ImportReportWindow</name>
    <message>
        <source>Import report</source>
        <translation>Importbericht</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ListInfoWindow</name>
    <message>
        <source>List Info...</source>
        <translation>Listeninfo...</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source># of People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source># of Alias&apos;</source>
        <translation>Aliasnamen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No figure</source>
        <translation>Keine Angabe</translation>
    </message>
</context>
<context>
    <name>ListPrint</name>
    <message>
        <source>Aliases:</source>
        <translation>Aliasnamen:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>This list has no people.</source>
        <translation>Diese Liste hat keine Personen.</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <comment>date format</comment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Spitzname:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Alter:</translation>
    </message>
    <message>
        <source>Phone #:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Details:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>No list is named.</source>
        <translation>Keine Liste ist genannt.</translation>
    </message>
    <message>
        <source>%1 is in the format of versions before %2.</source>
        <translation>%1 ist im Format der Versionen vor %2.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 gibt es schon.</translation>
    </message>
    <message>
        <source>No earlier versions are kept in this session.</source>
        <translation>In dieser Sitzung werden keine früheren Versionen aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 was changed since, by hand or by another program; it was left as it is.</source>
        <translation>%1 wurde seitdem geändert, von Hand oder von einem anderen Programm; die Datei blieb, wie sie ist.</translation>
    </message>
    <message>
        <source>%1 was made again since, by hand or by another program; it was left as it is.</source>
        <translation>%1 wurde seitdem neu angelegt, von Hand oder von einem anderen Programm; die Datei blieb, wie sie ist.</translation>
    </message>
    <message>
        <source>The list was not registered: its file was not made.</source>
        <translation>Die Liste wurde nicht registriert: Ihre Datei wurde nicht angelegt.</translation>
    </message>
    <message>
        <source>same name</source>
        <extracomment>Why two people look like duplicates</extracomment>
        <translation>gleicher Name</translation>
    </message>
    <message>
        <source>same name but for case or accents</source>
        <extracomment>Why two people look like duplicates</extracomment>
        <translation>gleicher Name bis auf Groß-/Kleinschreibung oder Akzente</translation>
    </message>
    <message>
        <source>one letter off</source>
        <extracomment>Why two people look like duplicates</extracomment>
        <translation>ein Buchstabe anders</translation>
    </message>
    <message>
        <source>same phone</source>
        <extracomment>Why two people look like duplicates</extracomment>
        <translation>gleiche Telefonnummer</translation>
    </message>
    <message>
        <source>same e-mail</source>
        <extracomment>Why two people look like duplicates</extracomment>
        <translation>gleiche E-Mail-Adresse</translation>
    </message>
    <message>
        <source>one&apos;s alias is the other&apos;s name</source>
        <extracomment>Why two people look like duplicates</extracomment>
        <translation>Alias des einen ist Name des anderen</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Two different people are needed for a merge.</source>
        <translation>Zum Zusammenführen sind zwei verschiedene Personen nötig.</translation>
    </message>
    <message>
        <source>%1 or %2 was changed since it was shown; look for duplicates again.</source>
        <translation>%1 oder %2 wurde seit der Anzeige geändert; bitte erneut nach Doppelten suchen.</translation>
    </message>
    <message>
        <source>%1 and %2 together have %3 aliases; a person holds at most %4.</source>
        <translation>%1 und %2 haben zusammen %3 Aliasnamen; eine Person kann höchstens %4 haben.</translation>
    </message>
    <message>
        <source>The merged %1</source>
        <extracomment>The subject of “… holds the character …, which a list file cannot store.”; %1 is the field&apos;s label</extracomment>
        <translation>Das zusammengeführte Feld „%1“</translation>
    </message>
    <message>
        <source>The alias %1</source>
        <extracomment>The subject of “… holds the character …, which a list file cannot store.”; %1 is the alias</extracomment>
        <translation>Der Alias %1</translation>
    </message>
    <message>
        <source>Cannot save %1 as text: %2 holds the character %3, which the text file cannot store.</source>
        <translation>%1 kann nicht als Text gespeichert werden: %2 enthält das Zeichen %3, das die Textdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>the %1 of person %2</source>
        <extracomment>The subject of “Cannot save … as text: … holds the character …”; %1 is the field&apos;s label</extracomment>
        <translation>das Feld „%1“ von Person %2</translation>
    </message>
    <message>
        <source>alias %1 of person %2</source>
        <extracomment>The subject of “Cannot save … as text: … holds the character …”</extracomment>
        <translation>Alias %1 von Person %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 private: %2.</source>
        <translation>Der Ordner %1 kann nicht privat gemacht werden: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Cannot make %1 private: %2.</source>
        <translation>%1 kann nicht privat gemacht werden: %2.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Nothing was exported as %1: %2</source>
        <translation>Nichts wurde als %1 exportiert: %2</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n people to %1.</source>
        <translation>
            <numerusform>%n Person nach %1 exportiert.</numerusform>
            <numerusform>%n Personen nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Nichts wurde importiert: %1</translation>
    </message>
    <message>
        <source>Choose what each column of %1 holds, then press Import.</source>
        <translation>Wählen Sie, was jede Spalte von %1 enthält, und drücken Sie dann Importieren.</translation>
    </message>
    <message>
        <source>%1 (name not UTF-8)</source>
        <translation>%1 (Name nicht UTF-8)</translation>
    </message>
    <message>
        <source>The name of this file is not UTF-8. Load List renames it to %1.</source>
        <translation>Der Name dieser Datei ist nicht UTF-8. Liste laden benennt sie in %1 um.</translation>
    </message>
    <message>
        <source>Renamed %1 to %2: its name was not UTF-8.</source>
        <translation>%1 in %2 umbenannt: Sein Name war nicht UTF-8.</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1 (%n people).</source>
        <translation>
            <numerusform>%1 geladen (%n Person).</numerusform>
            <numerusform>%1 geladen (%n Personen).</numerusform>
        </translation>
    </message>
    <message>
        <source>Not saved. %1</source>
        <translation>Nicht gespeichert. %1</translation>
    </message>
    <message numerus="yes">
        <source>Saved the boxes into the %n slots without a name in %1 (Name is empty).</source>
        <translation>
            <numerusform>Die Felder in den %n Platz ohne Namen in %1 gespeichert (Name ist leer).</numerusform>
            <numerusform>Die Felder in die %n Plätze ohne Namen in %1 gespeichert (Name ist leer).</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added. %1</source>
        <translation>Nicht hinzugefügt. %1</translation>
    </message>
    <message numerus="yes">
        <source>Added %1 to %2; there are now %n people named %1.</source>
        <translation>
            <numerusform>%1 zu %2 hinzugefügt; jetzt heißt %n Person %1.</numerusform>
            <numerusform>%1 zu %2 hinzugefügt; jetzt heißen %n Personen %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added %1 to %2.</source>
        <translation>%1 zu %2 hinzugefügt.</translation>
    </message>
    <message>
        <source>Not deleted. %1</source>
        <translation>Nicht gelöscht. %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleared the %n slots without a name in %1 (Name is empty).</source>
        <translation>
            <numerusform>Den %n Platz ohne Namen in %1 geleert (Name ist leer).</numerusform>
            <numerusform>Die %n Plätze ohne Namen in %1 geleert (Name ist leer).</numerusform>
        </translation>
    </message>
    <message>
        <source>Not renamed. %1</source>
        <translation>Nicht umbenannt. %1</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %1 to %2 in %3; there are now %n people named %2.</source>
        <translation>
            <numerusform>%1 in %3 in %2 umbenannt; jetzt heißt %n Person %2.</numerusform>
            <numerusform>%1 in %3 in %2 umbenannt; jetzt heißen %n Personen %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Renamed %1 to %2 in %3.</source>
        <translation>%1 in %3 in %2 umbenannt.</translation>
    </message>
    <message>
        <source>Not restored. %1</source>
        <translation>Nicht wiederhergestellt. %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Phone #</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>No duplicates were looked for: %1</source>
        <translation>Es wurde nicht nach Doppelten gesucht: %1</translation>
    </message>
    <message>
        <source>No two people of %1 seem to be one.</source>
        <translation>Keine zwei Personen von %1 scheinen eine zu sein.</translation>
    </message>
    <message>
        <source>Not merged: %1</source>
        <translation>Nicht zusammengeführt: %1</translation>
    </message>
    <message>
        <source>Not merged: slot %1 or %2 of %3 holds no person any more; look for duplicates again.</source>
        <translation>Nicht zusammengeführt: Platz %1 oder %2 von %3 enthält keine Person mehr; suchen Sie erneut nach Doppelten.</translation>
    </message>
    <message>
        <source>Not merged.</source>
        <translation>Nicht zusammengeführt.</translation>
    </message>
    <message>
        <source>Merged %1 into %2 (slot %3) in %4; slot %5 is empty now.</source>
        <translation>%1 in %4 mit %2 (Platz %3) zusammengeführt; Platz %5 ist jetzt leer.</translation>
    </message>
    <message>
        <source>Export as %1</source>
        <translation>Als %1 exportieren</translation>
    </message>
    <message>
        <source>Import contacts</source>
        <translation>Kontakte importieren</translation>
    </message>
    <message>
        <source>Contact files (*.vcf *.vcard *.csv);;vCard files (*.vcf *.vcard);;CSV files (*.csv);;All files (*)</source>
        <translation>Kontaktdateien (*.vcf *.vcard *.csv);;vCard-Dateien (*.vcf *.vcard);;CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Type a list file&apos;s name into List, or pick one from the file list, then press Load List.</source>
        <translation>Geben Sie den Namen einer Listendatei unter Liste ein oder wählen Sie eine aus der Dateiliste, dann drücken Sie Liste laden.</translation>
    </message>
    <message>
        <source>No file %1; the list is %2.</source>
        <translation>Keine Datei %1; die Liste ist %2.</translation>
    </message>
    <message>
        <source>%1 is in the old format and could not be upgraded. %2</source>
        <translation>%1 ist im alten Format und konnte nicht aktualisiert werden. %2</translation>
    </message>
    <message>
        <source>Type the new list&apos;s name into List (without .lst), then press Add List.</source>
        <translation>Geben Sie den Namen der neuen Liste unter Liste ein (ohne .lst), dann drücken Sie Liste hinzufügen.</translation>
    </message>
    <message>
        <source>The list name</source>
        <translation>Der Listenname</translation>
    </message>
    <message>
        <source>Created %1, but could not register it, so Search will not find it: %2</source>
        <translation>%1 angelegt, aber nicht registriert, daher findet Suchen sie nicht: %2</translation>
    </message>
    <message>
        <source>Created %1, but %2 is full (%3 lists): the list was not registered, so Search will not find it.</source>
        <translation>%1 angelegt, aber %2 ist voll (%3 Listen): Die Liste wurde nicht registriert, daher findet Suchen sie nicht.</translation>
    </message>
    <message>
        <source>Created %1. To use it, type %1 into List or pick it from the file list, then press Load List.</source>
        <translation>%1 angelegt. Um sie zu verwenden, geben Sie %1 unter Liste ein oder wählen sie aus der Dateiliste, dann drücken Sie Liste laden.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Alias&apos;</source>
        <translation>Aliasse</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Lösch</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Aliasnamen</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>List files</source>
        <translation>Listendateien</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Liste hinzufügen</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Liste laden</translation>
    </message>
    <message>
        <source>Nomenkin logo</source>
        <translation>Nomenkin-Logo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save as &amp;text</source>
        <translation>Als &amp;Text speichern</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>Als PD&amp;F exportieren…</translation>
    </message>
    <message>
        <source>&amp;Export as vCard…</source>
        <translation>Als &amp;vCard exportieren…</translation>
    </message>
    <message>
        <source>Export as CS&amp;V…</source>
        <translation>Als &amp;CSV exportieren…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates…</source>
        <translation>&amp;Doppelte finden…</translation>
    </message>
    <message>
        <source>&amp;List Info</source>
        <translation>&amp;Listeninfo</translation>
    </message>
    <message>
        <source>&amp;Earlier Versions…</source>
        <translation>&amp;Frühere Versionen…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>The background colour %1.</source>
        <translation>Die Hintergrundfarbe %1.</translation>
    </message>
    <message>
        <source>The label colour %1.</source>
        <translation>Die Beschriftungsfarbe %1.</translation>
    </message>
    <message>
        <source>The label text colour %1.</source>
        <translation>Die Textfarbe der Beschriftungen %1.</translation>
    </message>
    <message>
        <source>Cannot show the colours of %1: %2</source>
        <translation>Die Farben von %1 können nicht angezeigt werden: %2</translation>
    </message>
    <message>
        <source>Cannot show %1. %2</source>
        <translation>%1 kann nicht angezeigt werden. %2</translation>
    </message>
    <message>
        <source>No person is named %1 in %2.</source>
        <translation>In %2 heißt keine Person %1.</translation>
    </message>
    <message>
        <source>The %1 box</source>
        <translation>Das Feld %1</translation>
    </message>
    <message>
        <source>Saved the %1 people named %2 in %3.</source>
        <translation>Die %1 Personen namens %2 in %3 gespeichert.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <source>Saved the colours in %1; Name is empty and every person has a name, so the fields were not stored.</source>
        <translation>Die Farben in %1 gespeichert; Name ist leer und jede Person hat einen Namen, daher wurden die Felder nicht gespeichert.</translation>
    </message>
    <message>
        <source>Saved the colours in %1; no person is named %2, so the fields were not stored.</source>
        <translation>Die Farben in %1 gespeichert; keine Person heißt %2, daher wurden die Felder nicht gespeichert.</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Der Name</translation>
    </message>
    <message>
        <source>Not added: %1 is full (%2 people).</source>
        <translation>Nicht hinzugefügt: %1 ist voll (%2 Personen).</translation>
    </message>
    <message>
        <source>No one was added: Name is empty (the details of a slot without a name in %1 were cleared). Type a name, then press Add.</source>
        <translation>Niemand wurde hinzugefügt: Name ist leer (die Angaben eines Platzes ohne Namen in %1 wurden geleert). Geben Sie einen Namen ein und drücken Sie dann Neu.</translation>
    </message>
    <message>
        <source>No person is named %1 in %2; nothing was deleted.</source>
        <translation>In %2 heißt keine Person %1; nichts wurde gelöscht.</translation>
    </message>
    <message>
        <source>Deleted %1 from %2.</source>
        <translation>%1 aus %2 gelöscht.</translation>
    </message>
    <message>
        <source>Deleted the %1 people named %2 from %3.</source>
        <translation>Die %1 Personen namens %2 aus %3 gelöscht.</translation>
    </message>
    <message>
        <source>The alias</source>
        <translation>Der Alias</translation>
    </message>
    <message>
        <source>%1 was written, but its colours cannot be shown: %2</source>
        <translation>%1 wurde geschrieben, aber seine Farben können nicht angezeigt werden: %2</translation>
    </message>
    <message>
        <source>No person is named %1 in %2; the alias %3 was not added.</source>
        <translation>In %2 heißt keine Person %1; der Alias %3 wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 has %2 aliases already; the alias %3 was not added.</source>
        <translation>%1 hat schon %2 Aliasnamen; der Alias %3 wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>The alias box is empty: nothing was added. Type an alias, then press Add.</source>
        <translation>Das Aliasfeld ist leer: nichts wurde hinzugefügt. Geben Sie einen Alias ein und drücken Sie dann Neu.</translation>
    </message>
    <message>
        <source>Added the alias %1 to %2 in %3.</source>
        <translation>Den Alias %1 zu %2 in %3 hinzugefügt.</translation>
    </message>
    <message>
        <source>Deleted the alias %1 from the slots without a name in %2 (Name is empty).</source>
        <translation>Den Alias %1 aus den Plätzen ohne Namen in %2 gelöscht (Name ist leer).</translation>
    </message>
    <message>
        <source>Deleted the alias %1 of the %2 people named %3 in %4.</source>
        <translation>Den Alias %1 der %2 Personen namens %3 in %4 gelöscht.</translation>
    </message>
    <message>
        <source>Deleted the alias %1 of %2 in %3.</source>
        <translation>Den Alias %1 von %2 in %3 gelöscht.</translation>
    </message>
    <message>
        <source>The alias box is empty: nothing was deleted.</source>
        <translation>Das Aliasfeld ist leer: nichts wurde gelöscht.</translation>
    </message>
    <message>
        <source>%1 has no alias %2 in %3; nothing was deleted.</source>
        <translation>%1 hat in %3 keinen Alias %2; nichts wurde gelöscht.</translation>
    </message>
    <message>
        <source>The new name</source>
        <translation>Der neue Name</translation>
    </message>
    <message>
        <source>Name is empty and every person in %1 has a name; no one was renamed.</source>
        <translation>Name ist leer und jede Person in %1 hat einen Namen; niemand wurde umbenannt.</translation>
    </message>
    <message>
        <source>No person is named %1 in %2; no one was renamed.</source>
        <translation>In %2 heißt keine Person %1; niemand wurde umbenannt.</translation>
    </message>
    <message>
        <source>The new alias</source>
        <translation>Der neue Alias</translation>
    </message>
    <message>
        <source>Renamed the alias %1 of %2 to %3 in %4.</source>
        <translation>Den Alias %1 von %2 in %4 in %3 umbenannt.</translation>
    </message>
    <message>
        <source>No person is named %1 in %2; no alias was renamed.</source>
        <translation>In %2 heißt keine Person %1; kein Alias wurde umbenannt.</translation>
    </message>
    <message>
        <source>%1 has %2 aliases already; no alias was added.</source>
        <translation>%1 hat schon %2 Aliasnamen; kein Alias wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 has no alias %2 in %3; no alias was renamed.</source>
        <translation>%1 hat in %3 keinen Alias %2; kein Alias wurde umbenannt.</translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%n Person</numerusform>
            <numerusform>%n Personen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was printed: %1</source>
        <translation>Nichts wurde gedruckt: %1</translation>
    </message>
    <message>
        <source>Printed %1 of %2 on %3.</source>
        <translation>%1 von %2 auf %3 gedruckt.</translation>
    </message>
    <message>
        <source>Nothing was exported as PDF: %1</source>
        <translation>Nichts wurde als PDF exportiert: %1</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Exported %1 to %2 (%3).</source>
        <translation>%1 nach %2 exportiert (%3).</translation>
    </message>
    <message>
        <source>That alias belongs to a person without a name in %1, whom Name cannot show; nothing was changed.</source>
        <translation>Dieser Alias gehört zu einer Person ohne Namen in %1, die Name nicht zeigen kann; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Cannot show %1: %2 Nothing was changed.</source>
        <translation>%1 kann nicht angezeigt werden: %2 Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>%1 no longer holds a person named %2; nothing was changed.</source>
        <translation>%1 enthält keine Person namens %2 mehr; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Now showing %1 of %2, from Search.</source>
        <translation>Jetzt angezeigt: %1 aus %2, von Suchen.</translation>
    </message>
    <message>
        <source>List Info shows no figures: %1</source>
        <translation>Listeninfo zeigt keine Zahlen: %1</translation>
    </message>
    <message>
        <source>Nothing was saved as text: %1</source>
        <translation>Nichts wurde als Text gespeichert: %1</translation>
    </message>
    <message>
        <source>Saved %1 as text in %2.</source>
        <translation>%1 als Text in %2 gespeichert.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Es gibt nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>Could not undo %1: %2</source>
        <translation>%1 konnte nicht rückgängig gemacht werden: %2</translation>
    </message>
    <message>
        <source>Undid %1 in %2.</source>
        <translation>%1 in %2 rückgängig gemacht.</translation>
    </message>
    <message>
        <source>There is nothing to redo.</source>
        <translation>Es gibt nichts wiederherzustellen.</translation>
    </message>
    <message>
        <source>Could not redo %1: %2</source>
        <translation>%1 konnte nicht wiederhergestellt werden: %2</translation>
    </message>
    <message>
        <source>Redid %1 in %2.</source>
        <translation>%1 in %2 wiederhergestellt.</translation>
    </message>
    <message>
        <source>No earlier versions are kept in this session.</source>
        <translation>In dieser Sitzung werden keine früheren Versionen aufbewahrt.</translation>
    </message>
    <message>
        <source>Restored %1 as it was on %2.</source>
        <translation>%1 wiederhergestellt, wie sie am %2 war.</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <comment>date and time format</comment>
        <translation>dd.MM.yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>alias</comment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>No list is named: type a list file&apos;s name into List, or pick one from the file list.</source>
        <translation>Keine Liste ist genannt: Geben Sie den Namen einer Listendatei unter Liste ein oder wählen Sie eine aus der Dateiliste.</translation>
    </message>
    <message>
        <source>%1 is in the format of versions before %2: load it once with Load List, which upgrades it, then try again.</source>
        <translation>%1 ist im Format der Versionen vor %2: Laden Sie sie einmal mit Liste laden, das sie aktualisiert, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1 already exists: Add List does not replace a list. Pick another name, or load it with Load List.</source>
        <translation>%1 gibt es schon: Liste hinzufügen ersetzt keine Liste. Wählen Sie einen anderen Namen oder laden Sie sie mit Liste laden.</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1 (%n people); it was upgraded to version %2.</source>
        <translation>
            <numerusform>%1 geladen (%n Person); sie wurde auf Version %2 aktualisiert.</numerusform>
            <numerusform>%1 geladen (%n Personen); sie wurde auf Version %2 aktualisiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>S&amp;ync with Address Book…</source>
        <translation>Mit Adressbuch &amp;abgleichen…</translation>
    </message>
    <message>
        <source>Sync &amp;Now</source>
        <translation>&amp;Jetzt abgleichen</translation>
    </message>
    <message>
        <source>A sync is already running.</source>
        <translation>Ein Abgleich läuft bereits.</translation>
    </message>
    <message>
        <source>Nothing to sync: type or load a list first.</source>
        <translation>Nichts abzugleichen: Geben Sie zuerst eine Liste ein oder laden Sie eine.</translation>
    </message>
    <message>
        <source>Syncing %1 with “%2”…</source>
        <translation>%1 wird mit „%2“ abgeglichen…</translation>
    </message>
    <message>
        <source>Not synced: %1</source>
        <translation>Nicht abgeglichen: %1</translation>
    </message>
    <message>
        <source>Not synced: %1 Nothing changed in the list or on the server.</source>
        <translation>Nicht abgeglichen: %1 An der Liste und auf dem Server hat sich nichts geändert.</translation>
    </message>
    <message>
        <source>The sync stopped part way: %1 The next sync finishes it.</source>
        <translation>Der Abgleich wurde mittendrin angehalten: %1 Der nächste Abgleich schließt ihn ab.</translation>
    </message>
    <message>
        <source>Sync stopped: nothing changed in the list or on the server.</source>
        <translation>Abgleich angehalten: An der Liste und auf dem Server hat sich nichts geändert.</translation>
    </message>
    <message>
        <source>Sync stopped part way: the next sync finishes it.</source>
        <translation>Abgleich mittendrin angehalten: Der nächste Abgleich schließt ihn ab.</translation>
    </message>
    <message>
        <source>Nothing was printed: the printer could not be opened.</source>
        <translation>Nichts wurde gedruckt: Der Drucker ließ sich nicht öffnen.</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <translation>vCard-Dateien (*.vcf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs of %1 may be one person each.</source>
        <translation>
            <numerusform>%n Paar von %1 kann eine Person sein.</numerusform>
            <numerusform>%n Paare von %1 können je eine Person sein.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MergeWindow</name>
    <message>
        <source>Merge People</source>
        <translation>Personen zusammenführen</translation>
    </message>
    <message>
        <source>Two people side by side, field by field, and the one person they become</source>
        <translation>Zwei Personen nebeneinander, Feld für Feld, und die eine Person, die daraus wird</translation>
    </message>
    <message>
        <source>Merged</source>
        <translation>Zusammengeführt</translation>
    </message>
    <message>
        <source>Heading of the first person&apos;s column</source>
        <translation>Überschrift der Spalte der ersten Person</translation>
    </message>
    <message>
        <source>Heading of the second person&apos;s column</source>
        <translation>Überschrift der Spalte der zweiten Person</translation>
    </message>
    <message>
        <source>Heading of the column of what the merged person will hold</source>
        <translation>Überschrift der Spalte dessen, was die zusammengeführte Person enthält</translation>
    </message>
    <message>
        <source>Heading of the row</source>
        <translation>Überschrift der Zeile</translation>
    </message>
    <message>
        <source>The first&apos;s %1</source>
        <translation>%1 der ersten</translation>
    </message>
    <message>
        <source>Keeps the first person&apos;s %1</source>
        <translation>Behält %1 der ersten Person</translation>
    </message>
    <message>
        <source>The second&apos;s %1</source>
        <translation>%1 der zweiten</translation>
    </message>
    <message>
        <source>Takes the second person&apos;s %1</source>
        <translation>Übernimmt %1 der zweiten Person</translation>
    </message>
    <message>
        <source>The first person&apos;s %1</source>
        <translation>%1 der ersten Person</translation>
    </message>
    <message>
        <source>The second person&apos;s %1</source>
        <translation>%1 der zweiten Person</translation>
    </message>
    <message>
        <source>The %1 the merged person will hold</source>
        <translation>%1, den die zusammengeführte Person enthält</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Aliasnamen</translation>
    </message>
    <message>
        <source>The first person&apos;s aliases</source>
        <translation>Die Aliasnamen der ersten Person</translation>
    </message>
    <message>
        <source>The second person&apos;s aliases</source>
        <translation>Die Aliasnamen der zweiten Person</translation>
    </message>
    <message>
        <source>The aliases the merged person will hold, in their slots&apos; order</source>
        <translation>Die Aliasnamen der zusammengeführten Person, in der Reihenfolge ihrer Plätze</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Makes one person of the two in the first one&apos;s slot and empties the other slot</source>
        <translation>Macht aus beiden eine Person im Platz der ersten und leert den anderen Platz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Closes this window without merging</source>
        <translation>Schließt dieses Fenster ohne Zusammenführen</translation>
    </message>
    <message>
        <source>Slot %1 (kept)</source>
        <translation>Platz %1 (bleibt)</translation>
    </message>
    <message>
        <source>Slot %1 (emptied)</source>
        <translation>Platz %1 (wird geleert)</translation>
    </message>
    <message>
        <source>First&apos;s %1</source>
        <translation>%1 der ersten</translation>
    </message>
    <message>
        <source>Second&apos;s %1</source>
        <translation>%1 der zweiten</translation>
    </message>
    <message>
        <source>Merged %1</source>
        <translation>%1 zusammengeführt</translation>
    </message>
    <message>
        <source>First&apos;s aliases</source>
        <translation>Aliasnamen der ersten</translation>
    </message>
    <message>
        <source>Second&apos;s aliases</source>
        <translation>Aliasnamen der zweiten</translation>
    </message>
    <message>
        <source>Merged aliases</source>
        <translation>Zusammengeführte Aliasnamen</translation>
    </message>
    <message>
        <source>%1 (%2 aliases: more than a person holds)</source>
        <translation>%1 (%2 Aliasnamen: mehr, als eine Person haben kann)</translation>
    </message>
    <message>
        <source>Why these two cannot be merged now</source>
        <translation>Warum diese beiden jetzt nicht zusammengeführt werden können</translation>
    </message>
    <message>
        <source>Slot %1 of %2 holds no person any more, so %3 cannot be merged.</source>
        <translation>Platz %1 von %2 enthält keine Person mehr, daher kann %3 nicht zusammengeführt werden.</translation>
    </message>
    <message>
        <source>Slot %1 of %2 holds %3 now, no longer %4, so the two cannot be merged.</source>
        <translation>Platz %1 von %2 enthält jetzt %3, nicht mehr %4, daher können die beiden nicht zusammengeführt werden.</translation>
    </message>
    <message>
        <source>%1 cannot be read now, so the two cannot be merged: %2</source>
        <translation>%1 kann jetzt nicht gelesen werden, daher können die beiden nicht zusammengeführt werden: %2</translation>
    </message>
    <message>
        <source>%1 was loaded, so these two people of %2 cannot be merged; load %2 again to merge them.</source>
        <translation>%1 wurde geladen, daher können diese beiden Personen aus %2 nicht zusammengeführt werden; laden Sie %2 erneut, um sie zusammenzuführen.</translation>
    </message>
</context>
<context>
    <name>NoteNewVersionWindow</name>
    <message>
        <source>New Version...</source>
        <translation>Neue Version...</translation>
    </message>
    <message>
        <source>This list has been automatically upgraded to be</source>
        <translation>Diese Liste wurde automatisch aktualisiert und ist</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>compatible with version %1</source>
        <translation>jetzt mit Version %1 kompatibel</translation>
    </message>
</context>
<context>
    <name>NotesWindow</name>
    <message>
        <source>Notes...</source>
        <translation>Notizen...</translation>
    </message>
    <message>
        <source>--A new feature allows the list to be saved as a text file.</source>
        <translation>--Neu: Die Liste lässt sich als Textdatei speichern.</translation>
    </message>
    <message>
        <source>--The font color on labels is now changable.</source>
        <translation>--Die Schriftfarbe der Beschriftungen ist jetzt änderbar.</translation>
    </message>
    <message>
        <source>--A general help topic was added to the help screen.</source>
        <translation>--Die Hilfe hat jetzt ein allgemeines Thema.</translation>
    </message>
    <message>
        <source>--An option to display a list&apos;s stats has been added.</source>
        <translation>--Die Kennzahlen einer Liste lassen sich anzeigen.</translation>
    </message>
    <message>
        <source>Email me at %1 if you find problems or if you</source>
        <translation>Schreiben Sie an %1, wenn Sie Fehler finden oder</translation>
    </message>
    <message>
        <source>have comments or suggestions.</source>
        <translation>Anmerkungen oder Vorschläge haben.</translation>
    </message>
    <message>
        <source>Version %1 -- Info</source>
        <translation>Version %1 -- Info</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>darkest red</source>
        <translation>Dunkelstes Rot</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>deep red</source>
        <translation>Tiefrot</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>Hellrot</translation>
    </message>
    <message>
        <source>pale red</source>
        <translation>Blassrot</translation>
    </message>
    <message>
        <source>pale orange</source>
        <translation>Blassorange</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>Hellorange</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>deep orange</source>
        <translation>Tieforange</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>dark brown</source>
        <translation>Dunkelbraun</translation>
    </message>
    <message>
        <source>darkest yellow</source>
        <translation>Dunkelstes Gelb</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>deep yellow</source>
        <translation>Tiefgelb</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>Blassgelb</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>deep green</source>
        <translation>Tiefgrün</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>darkest green</source>
        <translation>Dunkelstes Grün</translation>
    </message>
    <message>
        <source>darkest cyan</source>
        <translation>Dunkelstes Cyan</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>deep cyan</source>
        <translation>Tiefcyan</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>Hellcyan</translation>
    </message>
    <message>
        <source>pale cyan</source>
        <translation>Blasscyan</translation>
    </message>
    <message>
        <source>pale blue</source>
        <translation>Blassblau</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>deep blue</source>
        <translation>Tiefblau</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>darkest blue</source>
        <translation>Dunkelstes Blau</translation>
    </message>
    <message>
        <source>darkest magenta</source>
        <translation>Dunkelstes Magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>deep magenta</source>
        <translation>Tiefmagenta</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>Hellmagenta</translation>
    </message>
    <message>
        <source>pale magenta</source>
        <translation>Blassmagenta</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Cannot make the PDF: nothing could be drawn.</source>
        <translation>Das PDF kann nicht erstellt werden: nichts ließ sich zeichnen.</translation>
    </message>
    <message>
        <source>Cannot make the PDF: the font %1 cannot be embedded.</source>
        <translation>Das PDF kann nicht erstellt werden: die Schrift %1 lässt sich nicht einbetten.</translation>
    </message>
</context>
<context>
    <name>RenameWindow</name>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Change the name, %1, to what?</source>
        <translation>Den Namen %1 ändern in?</translation>
    </message>
    <message>
        <source>Change the alias, %1, to what?</source>
        <translation>Den Alias %1 ändern in?</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>SEARCH RESULTS:   List / Name / Alias</source>
        <translation>SUCHERGEBNISSE:   Liste / Name / Alias</translation>
    </message>
    <message>
        <source>Not fully searched: %1</source>
        <translation>Nicht vollständig durchsucht: %1</translation>
    </message>
    <message>
        <source>CLOSE MATCHES:</source>
        <translation>ÄHNLICHE TREFFER:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more close matches</source>
        <translation>
            <numerusform>… und %n weiterer ähnlicher Treffer</numerusform>
            <numerusform>… und %n weitere ähnliche Treffer</numerusform>
        </translation>
    </message>
    <message>
        <source>same text</source>
        <translation>gleicher Text</translation>
    </message>
    <message>
        <source>other case</source>
        <translation>andere Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>accents</source>
        <translation>Akzente</translation>
    </message>
    <message>
        <source>start of a word</source>
        <translation>Wortanfang</translation>
    </message>
    <message>
        <source>part</source>
        <translation>Teil</translation>
    </message>
    <message>
        <source>one letter off</source>
        <translation>ein Buchstabe anders</translation>
    </message>
    <message>
        <source>two letters off</source>
        <translation>zwei Buchstaben anders</translation>
    </message>
    <message>
        <source>%1 does not exist, so no list is registered yet (Add List registers each new list there).</source>
        <translation>%1 gibt es nicht, also ist noch keine Liste registriert (Liste hinzufügen registriert dort jede neue Liste).</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Search for what?...</source>
        <translation>Wonach suchen?...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>cannot load the PDF export from %1: %2</source>
        <translation>der PDF-Export kann nicht aus %1 geladen werden: %2</translation>
    </message>
    <message>
        <source>cannot load the window from %1: %2</source>
        <translation>das Fenster kann nicht aus %1 geladen werden: %2</translation>
    </message>
    <message>
        <source>Nomenkin needs a graphical display and found none (DISPLAY is not set): start it from a desktop session, or on a virtual display with: xvfb-run nomenkin</source>
        <translation>Nomenkin braucht eine grafische Anzeige und hat keine gefunden (DISPLAY ist nicht gesetzt): Starten Sie es aus einer Desktop-Sitzung oder auf einer virtuellen Anzeige mit: xvfb-run nomenkin</translation>
    </message>
    <message>
        <source>Cannot work in %1.</source>
        <translation>In %1 kann nicht gearbeitet werden.</translation>
    </message>
    <message>
        <source>cannot load the sync from %1: %2</source>
        <translation>der Abgleich kann nicht aus %1 geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>%1 is damaged: a text on line %2 has no closing quote.</source>
        <translation>%1 ist beschädigt: Einem Text in Zeile %2 fehlt das schließende Anführungszeichen.</translation>
    </message>
    <message>
        <source>%1 is not a complete list: it ends in person %2.</source>
        <translation>%1 ist keine vollständige Liste: Sie endet in Person %2.</translation>
    </message>
    <message>
        <source>%1 is not a complete list: it ends at the %2 of person %3.</source>
        <translation>%1 ist keine vollständige Liste: Sie endet im Feld „%2“ von Person %3.</translation>
    </message>
    <message>
        <source>%1 is not a complete list: it ends at alias %2 of person %3.</source>
        <translation>%1 ist keine vollständige Liste: Sie endet bei Alias %2 von Person %3.</translation>
    </message>
    <message>
        <source>%1 is not a complete list: it ends in the header.</source>
        <translation>%1 ist keine vollständige Liste: Sie endet im Kopf.</translation>
    </message>
    <message>
        <source>Cannot write %1: its group could not be kept, which would change who may use it: %2. The file is unchanged.</source>
        <translation>%1 kann nicht geschrieben werden: Ihre Gruppe ließe sich nicht erhalten, was ändern würde, wer sie benutzen darf: %2. Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Cannot write %1: cannot set its permissions: %2. The file is unchanged.</source>
        <translation>%1 kann nicht geschrieben werden: Die Berechtigungen lassen sich nicht setzen: %2. Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Cannot write %1: writing failed: %2. The file is unchanged.</source>
        <translation>%1 kann nicht geschrieben werden: Schreiben gescheitert: %2. Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Cannot write %1: the data could not be stored on disk: %2. The file is unchanged.</source>
        <translation>%1 kann nicht geschrieben werden: Die Daten ließen sich nicht auf dem Datenträger speichern: %2. Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Cannot write %1: closing failed: %2. The file is unchanged.</source>
        <translation>%1 kann nicht geschrieben werden: Schließen gescheitert: %2. Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Cannot write %1: replacing the file failed: %2. The file is unchanged.</source>
        <translation>%1 kann nicht geschrieben werden: Ersetzen der Datei gescheitert: %2. Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>No earlier version was kept: cannot write in %1: %2.</source>
        <translation>Keine frühere Version aufbewahrt: In %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>No earlier version was kept: %1 is not a folder.</source>
        <translation>Keine frühere Version aufbewahrt: %1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>No earlier version was kept: cannot create the folder %1: %2.</source>
        <translation>Keine frühere Version aufbewahrt: Der Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>No earlier version was kept: no file is named.</source>
        <translation>Keine frühere Version aufbewahrt: Keine Datei ist genannt.</translation>
    </message>
    <message>
        <source>No earlier version was kept: %1 is larger than the room for earlier versions (%2).</source>
        <translation>Keine frühere Version aufbewahrt: %1 ist größer als der Platz für frühere Versionen (%2).</translation>
    </message>
    <message>
        <source>No earlier version was kept: cannot find a free name in %1.</source>
        <translation>Keine frühere Version aufbewahrt: In %1 ist kein freier Name zu finden.</translation>
    </message>
    <message>
        <source>Another Nomenkin is changing the lists in %1; try again.</source>
        <translation>Ein anderes Nomenkin ändert gerade die Listen in %1; bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Cannot lock the folder of %1: %2</source>
        <translation>Der Ordner von %1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>Cannot lock the folder %1: %2.</source>
        <translation>Der Ordner %1 kann nicht gesperrt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot lock the folder %1: it is read-only.</source>
        <translation>Der Ordner %1 kann nicht gesperrt werden: Er ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Cannot lock the folder %1.</source>
        <translation>Der Ordner %1 kann nicht gesperrt werden.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %2: %3.</source>
        <translation>%1 kann nicht in %2 umbenannt werden: %3.</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %2: a file of that name exists.</source>
        <translation>%1 kann nicht in %2 umbenannt werden: Eine Datei dieses Namens existiert bereits.</translation>
    </message>
    <message>
        <source>name</source>
        <comment>field label in messages</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>nickname</source>
        <comment>field label in messages</comment>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>height</source>
        <comment>field label in messages</comment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>age</source>
        <comment>field label in messages</comment>
        <translation>Alter</translation>
    </message>
    <message>
        <source>phone</source>
        <comment>field label in messages</comment>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>email</source>
        <comment>field label in messages</comment>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>description</source>
        <comment>field label in messages</comment>
        <translation>Details</translation>
    </message>
    <message>
        <source>location</source>
        <comment>field label in messages</comment>
        <translation>Ort</translation>
    </message>
    <message>
        <source>%1 is not a list file: it does not begin with a version number.</source>
        <translation>%1 ist keine Listendatei: Sie beginnt nicht mit einer Versionsnummer.</translation>
    </message>
    <message>
        <source>%1 is not a list file: item %2 of its first line is not a number.</source>
        <translation>%1 ist keine Listendatei: Eintrag %2 der ersten Zeile ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 is too large to be a list.</source>
        <translation>%1 ist zu groß für eine Liste.</translation>
    </message>
    <message>
        <source>%1 holds a double quote (&quot;), which a list file cannot store.</source>
        <translation>%1 enthält ein doppeltes Anführungszeichen (&quot;), das eine Listendatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>%1 holds the character %2, which a list file cannot store.</source>
        <translation>%1 enthält das Zeichen %2, das eine Listendatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>Cannot save %1: its version is not a number a list file can hold.</source>
        <translation>%1 kann nicht gespeichert werden: Die Version ist keine Zahl, die eine Listendatei aufnehmen kann.</translation>
    </message>
    <message>
        <source>Cannot save %1: its background colour is not a number a list file can hold.</source>
        <translation>%1 kann nicht gespeichert werden: Die Hintergrundfarbe ist keine Zahl, die eine Listendatei aufnehmen kann.</translation>
    </message>
    <message>
        <source>Cannot save %1: its label colour is not a number a list file can hold.</source>
        <translation>%1 kann nicht gespeichert werden: Die Farbe der Beschriftungen ist keine Zahl, die eine Listendatei aufnehmen kann.</translation>
    </message>
    <message>
        <source>Cannot save %1: its label text colour is not a number a list file can hold.</source>
        <translation>%1 kann nicht gespeichert werden: Die Textfarbe der Beschriftungen ist keine Zahl, die eine Listendatei aufnehmen kann.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the %1 of person %2</source>
        <extracomment>The subject of “… holds the character …, which a list file cannot store.”; %1 is the field&apos;s label</extracomment>
        <translation>Das Feld „%1“ von Person %2</translation>
    </message>
    <message>
        <source>alias %1 of person %2</source>
        <extracomment>The subject of “… holds the character …, which a list file cannot store.”</extracomment>
        <translation>Alias %1 von Person %2</translation>
    </message>
    <message>
        <source>The list name in slot %1</source>
        <extracomment>The subject of “… holds the character …, which a list file cannot store.”</extracomment>
        <translation>Der Listenname auf Platz %1</translation>
    </message>
    <message>
        <source>Cannot look into the folder %1: %2.</source>
        <translation>Der Inhalt des Ordners %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <translation>%1 kann nicht entfernt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot follow the link %1.</source>
        <translation>Der Verknüpfung %1 kann nicht gefolgt werden.</translation>
    </message>
    <message>
        <source>Cannot follow the link %1: too many levels of links.</source>
        <translation>Der Verknüpfung %1 kann nicht gefolgt werden: zu viele Ebenen von Verknüpfungen.</translation>
    </message>
    <message>
        <source>No list file is named.</source>
        <translation>Keine Listendatei ist genannt.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is too large to be a list (%2 bytes).</source>
        <translation>%1 ist zu groß für eine Liste (%2 Bytes).</translation>
    </message>
    <message>
        <source>No file is named to write.</source>
        <translation>Keine Datei zum Schreiben ist genannt.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>%1 kann nicht geschrieben werden: Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>%1 kann nicht geschrieben werden: Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is read-only.</source>
        <translation>%1 kann nicht geschrieben werden: Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 does not exist.</source>
        <translation>%1 kann nicht geschrieben werden: Der Ordner %2 existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 is read-only.</source>
        <translation>%1 kann nicht geschrieben werden: Der Ordner %2 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Cannot write %1: cannot create a file in %2: %3.</source>
        <translation>%1 kann nicht geschrieben werden: In %2 kann keine Datei angelegt werden: %3.</translation>
    </message>
    <message>
        <source>Cannot write %1: cannot create a temporary file.</source>
        <translation>%1 kann nicht geschrieben werden: Es kann keine temporäre Datei angelegt werden.</translation>
    </message>
    <message>
        <source>No file is named.</source>
        <translation>Keine Datei ist genannt.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>There is no earlier version %1.</source>
        <translation>Es gibt keine frühere Version %1.</translation>
    </message>
    <message>
        <source>The earlier version %1 of %2 is gone or damaged.</source>
        <translation>Die frühere Version %1 von %2 ist verschwunden oder beschädigt.</translation>
    </message>
    <message>
        <source>The earlier version %1 of %2 cannot be read.</source>
        <translation>Die frühere Version %1 von %2 kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <source>The sync refused to send a request to %1, which is no card of the address book %2.</source>
        <translation>Der Abgleich hat keine Anfrage an %1 gesendet, denn das ist keine Karte des Adressbuchs %2.</translation>
    </message>
    <message>
        <source>Sending %1 of %2…</source>
        <translation>Sende %1 von %2…</translation>
    </message>
</context>
<context>
    <name>SyncMerge</name>
    <message>
        <source>%1: a person holds %2 aliases; these stay on the server only: %3.</source>
        <translation>%1: Eine Person hat höchstens %2 Aliasnamen; diese bleiben nur auf dem Server: %3.</translation>
    </message>
    <message>
        <source>%1 (slot %2) sent as a new card.</source>
        <translation>%1 (Platz %2) als neue Karte gesendet.</translation>
    </message>
    <message>
        <source>%1 (slot %2) sent: the card on the server was changed.</source>
        <translation>%1 (Platz %2) gesendet: Die Karte auf dem Server wurde geändert.</translation>
    </message>
    <message>
        <source>%1 (slot %2) received: the list took the server&apos;s changes.</source>
        <translation>%1 (Platz %2) empfangen: Die Liste hat die Änderungen des Servers übernommen.</translation>
    </message>
    <message>
        <source>%1 (slot %2): the %3 was changed on both sides; the list&apos;s text was kept and sent, the server&apos;s was %4.</source>
        <extracomment>%3 is the field&apos;s label</extracomment>
        <translation>%1 (Platz %2): Das Feld „%3“ wurde auf beiden Seiten geändert; der Text der Liste wurde behalten und gesendet, der des Servers war %4.</translation>
    </message>
    <message>
        <source>The card %1 cannot be read and was left as it is: %2</source>
        <translation>Die Karte %1 ist nicht lesbar und blieb, wie sie ist: %2</translation>
    </message>
    <message>
        <source>%1 (slot %2)</source>
        <translation>%1 (Platz %2)</translation>
    </message>
    <message>
        <source>%1 (slot %2) was deleted on the server and so removed here.</source>
        <translation>%1 (Platz %2) wurde auf dem Server gelöscht und daher hier entfernt.</translation>
    </message>
    <message>
        <source>%1 (slot %2) was deleted on the server but changed here, and was sent again as a new card.</source>
        <translation>%1 (Platz %2) wurde auf dem Server gelöscht, aber hier geändert, und wurde erneut als neue Karte gesendet.</translation>
    </message>
    <message>
        <source>%1 was deleted here and so deleted on the server.</source>
        <translation>%1 wurde hier gelöscht und daher auf dem Server gelöscht.</translation>
    </message>
    <message>
        <source>%1 (slot %2) and the card %3 are the same person and were paired.</source>
        <translation>%1 (Platz %2) und die Karte %3 sind dieselbe Person und wurden verknüpft.</translation>
    </message>
    <message>
        <source>The card %1 cannot be read and was left on the server: %2</source>
        <translation>Die Karte %1 ist nicht lesbar und blieb auf dem Server: %2</translation>
    </message>
    <message>
        <source>The card %1 was left on the server: nothing of its name %2 can be stored in a list.</source>
        <translation>Die Karte %1 blieb auf dem Server: Von ihrem Namen %2 lässt sich nichts in einer Liste speichern.</translation>
    </message>
    <message>
        <source>%1 was deleted here but changed on the server, and came back into slot %2.</source>
        <translation>%1 wurde hier gelöscht, aber auf dem Server geändert, und kam in Platz %2 zurück.</translation>
    </message>
    <message>
        <source>%1 received into slot %2.</source>
        <translation>%1 in Platz %2 empfangen.</translation>
    </message>
    <message>
        <source>A list holds %1 people and this one is full; these cards stay on the server only: %2.</source>
        <translation>Eine Liste fasst %1 Personen und diese ist voll; diese Karten bleiben nur auf dem Server: %2.</translation>
    </message>
</context>
<context>
    <name>SyncReportWindow</name>
    <message>
        <source>Sync report</source>
        <translation>Abgleichsbericht</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SyncState</name>
    <message>
        <source>The %1 %2 cannot be read: %3.</source>
        <translation>%1 %2 ist nicht lesbar: %3.</translation>
    </message>
    <message>
        <source>it holds no object</source>
        <translation>sie enthält kein Objekt</translation>
    </message>
    <message>
        <source>The %1 %2 is of a form this version does not know.</source>
        <translation>%1 %2 hat eine Form, die diese Version nicht kennt.</translation>
    </message>
    <message>
        <source>list of pairings</source>
        <translation>Die Liste der Verknüpfungen</translation>
    </message>
    <message>
        <source>The server&apos;s address must not hold a user name or password; give them in their own boxes.</source>
        <translation>Die Adresse des Servers darf keinen Benutzernamen und kein Passwort enthalten; geben Sie diese in ihren eigenen Feldern an.</translation>
    </message>
    <message>
        <source>The address book %1 is already paired with the list %2.</source>
        <translation>Das Adressbuch %1 ist schon mit der Liste %2 verknüpft.</translation>
    </message>
    <message>
        <source>sync state</source>
        <translation>Der Abgleichstand</translation>
    </message>
    <message>
        <source>sync journal</source>
        <translation>Das Abgleichprotokoll</translation>
    </message>
    <message>
        <source>The sync journal %1 cannot be read: it names a request it does not know.</source>
        <translation>Das Abgleichprotokoll %1 ist nicht lesbar: Es nennt eine unbekannte Anfrage.</translation>
    </message>
    <message>
        <source>Cannot remove the sync journal %1.</source>
        <translation>Das Abgleichprotokoll %1 kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Cannot remove the sync state in %1.</source>
        <translation>Der Abgleichstand in %1 kann nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>SyncTask</name>
    <message>
        <source>The server&apos;s card before the sync is kept in %1; Import brings it back.</source>
        <translation>Die Karte des Servers vor dem Abgleich ist in %1 aufbewahrt; Importieren holt sie zurück.</translation>
    </message>
    <message>
        <source>Nothing changed on either side.</source>
        <translation>Auf keiner Seite hat sich etwas geändert.</translation>
    </message>
    <message>
        <source>Synced %1 with “%2” on %3: %4, %5, %6, %7.</source>
        <translation>%1 wurde mit „%2“ auf %3 abgeglichen: %4, %5, %6, %7.</translation>
    </message>
    <message>
        <source>Synced %1 with “%2” on %3: %4, %5, %6, %7, %8.</source>
        <translation>%1 wurde mit „%2“ auf %3 abgeglichen: %4, %5, %6, %7, %8.</translation>
    </message>
    <message numerus="yes">
        <source>%n people received</source>
        <translation>
            <numerusform>%n Person empfangen</numerusform>
            <numerusform>%n Personen empfangen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sent</source>
        <translation>
            <numerusform>%n gesendet</numerusform>
            <numerusform>%n gesendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted here</source>
        <translation>
            <numerusform>%n hier gelöscht</numerusform>
            <numerusform>%n hier gelöscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted on the server</source>
        <translation>
            <numerusform>%n auf dem Server gelöscht</numerusform>
            <numerusform>%n auf dem Server gelöscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n Konflikt</numerusform>
            <numerusform>%n Konflikte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncWindow</name>
    <message>
        <source>No list is loaded: load the list to sync first.</source>
        <translation>Keine Liste geladen: Laden Sie zuerst die Liste, die abgeglichen werden soll.</translation>
    </message>
    <message>
        <source>The list %1, with an address book on a server.</source>
        <translation>Die Liste %1, mit einem Adressbuch auf einem Server.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>&amp;Remember password</source>
        <translation>&amp;Passwort merken</translation>
    </message>
    <message>
        <source>With http:// the password crosses the network in the clear: anyone on the way can read it.</source>
        <translation>Mit http:// geht das Passwort unverschlüsselt durchs Netz: Jeder auf dem Weg kann es lesen.</translation>
    </message>
    <message>
        <source>&amp;Find Address Books</source>
        <translation>Adressbücher &amp;finden</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>Adressbuch</translation>
    </message>
    <message>
        <source>&amp;Trust Certificate</source>
        <translation>Zertifikat &amp;vertrauen</translation>
    </message>
    <message>
        <source>Sync &amp;Now</source>
        <translation>&amp;Jetzt abgleichen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Forget Pairin&amp;g</source>
        <translation>Verknüpfung ver&amp;gessen</translation>
    </message>
    <message>
        <source>%1 is paired with “%2” on %3.</source>
        <translation>%1 ist mit „%2“ auf %3 verknüpft.</translation>
    </message>
    <message>
        <source>Last sync: %1.</source>
        <translation>Letzter Abgleich: %1.</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Noch nicht abgeglichen.</translation>
    </message>
    <message>
        <source>%1 was moved or renamed since it was paired with “%2”: it is no longer paired.</source>
        <translation>%1 wurde verschoben oder umbenannt, seit es mit „%2“ verknüpft wurde: Es ist nicht mehr verknüpft.</translation>
    </message>
    <message>
        <source>The server showed a certificate this computer does not trust. Its SHA-256 fingerprint is %1. Trust it only if it is the fingerprint of your server.</source>
        <translation>Der Server hat ein Zertifikat gezeigt, dem dieser Rechner nicht vertraut. Sein SHA-256-Fingerabdruck ist %1. Vertrauen Sie ihm nur, wenn das der Fingerabdruck Ihres Servers ist.</translation>
    </message>
    <message>
        <source>The certificate with the fingerprint %1 is trusted for this pairing only.</source>
        <translation>Dem Zertifikat mit dem Fingerabdruck %1 wird nur für diese Verknüpfung vertraut.</translation>
    </message>
    <message>
        <source>Type the server&apos;s address, beginning with https:// (or http://).</source>
        <translation>Geben Sie die Adresse des Servers ein, beginnend mit https:// (oder http://).</translation>
    </message>
    <message>
        <source>Looking for address books on %1…</source>
        <translation>Adressbücher auf %1 werden gesucht…</translation>
    </message>
    <message>
        <source>Press Find Address Books and choose a book first.</source>
        <translation>Drücken Sie zuerst Adressbücher finden und wählen Sie ein Adressbuch.</translation>
    </message>
    <message>
        <source>Type the password of the account.</source>
        <translation>Geben Sie das Passwort des Kontos ein.</translation>
    </message>
    <message>
        <source>The server did not accept the user name or password: type the password again, then press Sync Now.</source>
        <translation>Der Server hat den Benutzernamen oder das Passwort nicht angenommen: Geben Sie das Passwort erneut ein und drücken Sie dann Jetzt abgleichen.</translation>
    </message>
    <message>
        <source>Type the password of the account, then press Sync Now.</source>
        <translation>Geben Sie das Passwort des Kontos ein und drücken Sie dann Jetzt abgleichen.</translation>
    </message>
    <message>
        <source>%1 is not paired with an address book.</source>
        <translation>%1 ist mit keinem Adressbuch verknüpft.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with “%2”: nothing changed in the list or on the server.</source>
        <translation>%1 ist nicht mehr mit „%2“ verknüpft: In der Liste und auf dem Server hat sich nichts geändert.</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Abgleich läuft…</translation>
    </message>
    <message>
        <source>Stopped. The next sync finishes what this one began.</source>
        <translation>Angehalten. Der nächste Abgleich schließt ab, was dieser begonnen hat.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Last sync on %1: %2, %3, %4, %5.</source>
        <translation>Letzter Abgleich am %1: %2, %3, %4, %5.</translation>
    </message>
    <message>
        <source>Last sync on %1: %2, %3, %4, %5, %6.</source>
        <translation>Letzter Abgleich am %1: %2, %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Last sync on %1: stopped part way; the next sync finishes it.</source>
        <translation>Letzter Abgleich am %1: mittendrin angehalten; der nächste Abgleich schließt ihn ab.</translation>
    </message>
    <message>
        <source>Last sync on %1: stopped before anything changed.</source>
        <translation>Letzter Abgleich am %1: angehalten, bevor sich etwas geändert hat.</translation>
    </message>
    <message>
        <source>Last sync on %1: failed part way; the next sync finishes it.</source>
        <translation>Letzter Abgleich am %1: mittendrin fehlgeschlagen; der nächste Abgleich schließt ihn ab.</translation>
    </message>
    <message>
        <source>Last sync on %1: failed; nothing changed in the list or on the server.</source>
        <translation>Letzter Abgleich am %1: fehlgeschlagen; an der Liste und auf dem Server hat sich nichts geändert.</translation>
    </message>
    <message>
        <source>Sync with Address Book</source>
        <translation>Mit Adressbuch abgleichen</translation>
    </message>
    <message numerus="yes">
        <source>Found %n address books. Choose the book, then press Sync Now.</source>
        <translation>
            <numerusform>%n Adressbuch gefunden. Wählen Sie das Adressbuch und drücken Sie dann Jetzt abgleichen.</numerusform>
            <numerusform>%n Adressbücher gefunden. Wählen Sie das Adressbuch und drücken Sie dann Jetzt abgleichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm</source>
        <comment>date and time format, to the minute</comment>
        <translation>dd.MM.yyyy HH:mm</translation>
    </message>
    <message>
        <source>The password of %1 is no longer stored.</source>
        <translation>Das Passwort von %1 ist nicht mehr gespeichert.</translation>
    </message>
    <message>
        <source>No secret store answered: a stored password of %1 may still be kept.</source>
        <translation>Kein Passwortspeicher hat geantwortet: Ein gespeichertes Passwort von %1 ist womöglich noch vorhanden.</translation>
    </message>
    <message>
        <source>No secret store answered, so the password could not be remembered: it will be asked for again in the next session.</source>
        <translation>Kein Passwortspeicher hat geantwortet, daher konnte das Passwort nicht gespeichert werden: Es wird in der nächsten Sitzung erneut abgefragt.</translation>
    </message>
</context>
</TS>
