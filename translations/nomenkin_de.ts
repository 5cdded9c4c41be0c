<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct 20, 2002</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Nomenkin team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nomenkin logo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Lists of people and the aliases they go by: the person above, the lists below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person shown: pick a name of the loaded list, or type one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds the name typed in Name to the list as a new person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the person named in Name from the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a window to give the person named in Name a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person&apos;s nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds the alias typed in Aliases to the person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the alias shown in Aliases from the person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a window to give the alias shown in Aliases a new text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person&apos;s age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person&apos;s height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person&apos;s aliases: pick one, or type one to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person&apos;s phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person&apos;s e-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the person lives or can be found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A description of the person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separates the person above from the lists below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list file to load, such as family.lst, or the name of a new list to add, such as family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list files in this folder: picking one puts its name into List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates a new, empty list named as typed in List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the people of the list file named in List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nomenkin logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the last command did, or why it failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tells that an old list was upgraded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice, continued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gives the person named in the main window a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question this window asks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gives the person the new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this window without renaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gives the alias shown in the main window a new text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new text of the alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gives the alias the new text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searches every registered list for a name or an alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alias to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searches every registered list and shows what it finds below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separates the question from the results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the last search found: a line for each person or alias, with the list it is in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which column of a table without a header of known names holds which field, before it is imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why the columns are asked for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each column with its first values and what it holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether the first line holds the columns&apos; names rather than a person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imports the table with the columns as chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this window and imports nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the last import did: the people added and every contact or text not taken as it stood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The people added, to which slots, and every change or omission with its reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The figures of the current list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading of the version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The format version of the list file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading of the list file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading of the number of people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of people in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of aliases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading of the number of aliases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of aliases in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours for the main window: its background, the labels&apos; background and the labels&apos; text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colours beside it set the main window&apos;s background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colours beside it set the labels&apos; background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colours beside it set the labels&apos; text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short help on six topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the general help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows help on lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows help on names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows help on aliases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows help on colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows help on searching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help on the topic last chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is new in this version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to reach the maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to reach the maker, continued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label of the box beside it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourMapping</name>
    <message>
        <source>%1 is not a whole 32-bit number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (0x%2) is neither an RGB colour nor a known system colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 %2 --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the aliases equal to &lt;text&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the close matches below the exact ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the people named exactly &lt;name&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>search takes one name, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not fully searched: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave out the first line, which tells what was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matched with the close matches&apos; folding against the names, nicknames, aliases and e-mail addresses of every registered list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>query takes one text, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not searched: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list as text, as File &gt; Save as text writes it (in the list&apos;s code page, Windows-1252, into a file; in UTF-8 on standard output).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list as vCard 3.0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list as a CSV table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write &lt;file&gt;, replaced safely, instead of standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list: a list file&apos;s path, or a list&apos;s name without .lst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export takes one of --text, --vcard and --csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export needs --text, --vcard or --csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export takes one list, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output file&apos;s name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the list itself; give another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search every registered list for a name or an alias, as the Search window does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer a mail program&apos;s address query: e-mail, name and list per line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a list as text, vCard or CSV, to a file or standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the Lists.dat and the lists of &lt;folder&gt; (default: the current folder).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 %2 [-C &lt;folder&gt;] %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the help of every command too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps named lists of people and the aliases they go by.

Without a command the window opens in &lt;folder&gt; (default: the current folder), or in
the folder of &lt;list-file&gt; with that list loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [&lt;folder&gt; | &lt;list-file&gt;]
       %1 &lt;command&gt; [-C &lt;folder&gt;] [&lt;options&gt;] [&lt;arguments&gt;]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Run &apos;%1 &lt;command&gt; --help&apos; for the options of a command.
Exit status: 0 done or found, 1 nothing found, 2 an error.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot work in %1: there is no such folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window opens one folder or list file, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no folder or list file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>DuplicatesWindow</name>
    <message>
        <source>Find Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pairs of people of the current list who are probably one, nearest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many pairs were found, and where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairs that may be one person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each pair with the reasons they may be one person; pick one to merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the pair picked side by side, to make one person of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (slot %2) and %3 (slot %4): %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No two people of %1 seem to be one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 pair of %2 may be one person:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pairs of %2 may be one person each:</source>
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
    <message>
        <source>Earlier Versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The earlier versions kept of the current list and of its folder&apos;s Lists.dat, to put one back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier versions of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What this window shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The versions kept, newest first: when each was replaced, by which command, and how many people it had</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the chosen version back in place of the file, as a step that can be undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <comment>date and time format</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No list is loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No earlier version of %1 has been kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a version and press Restore to put it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a version first, then press Restore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no earlier version to restore.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditColorsWindow</name>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Colors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> GENERAL HELP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -A list must be created before anything else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Names are then added to the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Alias&apos; are added to names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -A list must always be loaded to modify anything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -It automatically saves when you add a person or alias.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -The search feature is case sensitive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ADDING A LIST:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Type the name you want in the list text box. (Do NOT include the .lst)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Click the Add List button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> LOADING A LIST:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Select the list name from the box that shows all of the lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Click the Load List button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ADDING A NAME:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Make sure you already have a list loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Type in the name you want in the name text box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Click on the Add button to the right of the name box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> DELETING A NAME:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Select the name you wish to delete from the drop down list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Click the Delete button to the right of the name box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> RENAMING A NAME:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Make sure to have a list loaded and a name selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Click on the Rename button to the right of the name box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Type in the new name in the text box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Click on the Change button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> STORING INFORMATION WITH NAMES:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Type in whatever you want in the numerous information fields below Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Goto the menu at the top and click on File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Click on Save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alias&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ADDING AN ALIAS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Make sure you have a list loaded and have the correct name selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Type in the alias you wish to add in the Alias box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Click on the Add button near the Alias label.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> DELETING AN ALIAS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Select the alias you want to delete drop the Alias dropdown arrow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Click on the Del button near the Alias label.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> RENAMING AN ALIAS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Make sure to have a list loaded, a Name selected and an Alias selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Click on the Rename button that is to the right of the Alias label.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Type in the new alias in the text box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> CHANGING COLORS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -To get to the colors window, goto the menu at the top and click on Edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Click on Colors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Now select what colors you want by pressing any color button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -When your colors are selected, close the color window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -On the main window, goto the menu at the top and click File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> SEARCHING FOR NAMES AND ALIAS&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -To get to the search window, goto the menu at the top and click on Tools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Click on Search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Type in what name and/or alias you want to search for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -Click on the Search button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help text</source>
        <translation type="unfinished"></translation>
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
    <name>ImportReportWindow</name>
    <message>
        <source>Import report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListInfoWindow</name>
    <message>
        <source>List Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of Alias&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No figure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListPrint</name>
    <message>
        <source>Aliases:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list has no people.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <comment>date format</comment>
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
            <numerusform>%1 geladen (%n Person).</numerusform>
            <numerusform>%1 geladen (%n Personen).</numerusform>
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
        <source>Phone #</source>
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
        <source>No duplicates were looked for: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No two people of %1 seem to be one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 pair of %1 may be one person.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pairs of %2 may be one person each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not merged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not merged: slot %1 or %2 of %3 holds no person any more; look for duplicates again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not merged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged %1 into %2 (slot %3) in %4; slot %5 is empty now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact files (*.vcf *.vcard *.csv);;vCard files (*.vcf *.vcard);;CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a list file&apos;s name into List, or pick one from the file list, then press Load List.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file %1; the list is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in the old format and could not be upgraded. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the new list&apos;s name into List (without .lst), then press Add List.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created %1, but could not register it, so Search will not find it: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created %1, but %2 is full (%3 lists): the list was not registered, so Search will not find it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created %1. To use it, type %1 into List or pick it from the file list, then press Load List.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alias&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nomenkin logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export as vCard…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as CS&amp;V…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Duplicates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;List Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Earlier Versions…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The background colour %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label colour %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label text colour %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot show the colours of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot show %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No person is named %1 in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved the %1 people named %2 in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved the colours in %1; Name is empty and every person has a name, so the fields were not stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved the colours in %1; no person is named %2, so the fields were not stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not added: %1 is full (%2 people).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No one was added: Name is empty (the details of a slot without a name in %1 were cleared). Type a name, then press Add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No person is named %1 in %2; nothing was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted %1 from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted the %1 people named %2 from %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was written, but its colours cannot be shown: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No person is named %1 in %2; the alias %3 was not added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2 aliases already; the alias %3 was not added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alias box is empty: nothing was added. Type an alias, then press Add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added the alias %1 to %2 in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted the alias %1 from the slots without a name in %2 (Name is empty).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted the alias %1 of the %2 people named %3 in %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted the alias %1 of %2 in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alias box is empty: nothing was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no alias %2 in %3; nothing was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name is empty and every person in %1 has a name; no one was renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No person is named %1 in %2; no one was renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renamed the alias %1 of %2 to %3 in %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No person is named %1 in %2; no alias was renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2 aliases already; no alias was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no alias %2 in %3; no alias was renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed %1 of %2 on %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was exported as PDF: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1 to %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That alias belongs to a person without a name in %1, whom Name cannot show; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot show %1: %2 Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no longer holds a person named %2; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now showing %1 of %2, from Search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Info shows no figures: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved as text: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 as text in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not undo %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undid %1 in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to redo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not redo %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redid %1 in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No earlier versions are kept in this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored %1 as it was on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <comment>date and time format</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MergeWindow</name>
    <message>
        <source>Merge People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two people side by side, field by field, and the one person they become</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading of the first person&apos;s column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading of the second person&apos;s column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading of the column of what the merged person will hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading of the row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first&apos;s %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the first person&apos;s %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second&apos;s %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the second person&apos;s %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first person&apos;s %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second person&apos;s %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 the merged person will hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first person&apos;s aliases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second person&apos;s aliases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aliases the merged person will hold, in their slots&apos; order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes one person of the two in the first one&apos;s slot and empties the other slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this window without merging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 (kept)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 (emptied)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First&apos;s %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second&apos;s %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First&apos;s aliases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second&apos;s aliases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged aliases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 aliases: more than a person holds)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteNewVersionWindow</name>
    <message>
        <source>New Version...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list has been automatically upgraded to be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compatible with version 1.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotesWindow</name>
    <message>
        <source>Notes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.2 -- Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--A new feature allows the list to be saved as a text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--The font color on labels is now changable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--A general help topic was added to the help screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--An option to display a list&apos;s stats has been added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email me at %1 if you find problems or if you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>have comments or suggestions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Cannot make the PDF: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make the PDF: nothing could be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenameWindow</name>
    <message>
        <source>Rename...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the name, %1, to what?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the alias, %1, to what?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for what?...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
