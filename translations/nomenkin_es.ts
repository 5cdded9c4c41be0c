<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Oct 20, 2002</source>
        <translation>20 oct. 2002</translation>
    </message>
    <message>
        <source>The Nomenkin team</source>
        <translation>Equipo Nomenkin</translation>
    </message>
    <message>
        <source>Nomenkin logo</source>
        <translation>Logotipo de Nomenkin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Lists of people and the aliases they go by: the person above, the lists below</source>
        <translation>Listas de personas y sus alias: arriba la persona, abajo las listas</translation>
    </message>
    <message>
        <source>The person shown: pick a name of the loaded list, or type one</source>
        <translation>La persona mostrada: elija un nombre de la lista cargada o escriba uno</translation>
    </message>
    <message>
        <source>Add name</source>
        <translation>Añadir nombre</translation>
    </message>
    <message>
        <source>Adds the name typed in Name to the list as a new person</source>
        <translation>Añade a la lista el nombre escrito en Nombre como persona nueva</translation>
    </message>
    <message>
        <source>Delete name</source>
        <translation>Eliminar nombre</translation>
    </message>
    <message>
        <source>Deletes the person named in Name from the list</source>
        <translation>Elimina de la lista a la persona indicada en Nombre</translation>
    </message>
    <message>
        <source>Rename name</source>
        <translation>Renombrar nombre</translation>
    </message>
    <message>
        <source>Opens a window to give the person named in Name a new name</source>
        <translation>Abre una ventana para dar un nombre nuevo a la persona indicada en Nombre</translation>
    </message>
    <message>
        <source>The person&apos;s nickname</source>
        <translation>El apodo de la persona</translation>
    </message>
    <message>
        <source>Add alias</source>
        <translation>Añadir alias</translation>
    </message>
    <message>
        <source>Adds the alias typed in Aliases to the person</source>
        <translation>Añade a la persona el alias escrito en Alias</translation>
    </message>
    <message>
        <source>Delete alias</source>
        <translation>Eliminar alias</translation>
    </message>
    <message>
        <source>Deletes the alias shown in Aliases from the person</source>
        <translation>Elimina de la persona el alias mostrado en Alias</translation>
    </message>
    <message>
        <source>Rename alias</source>
        <translation>Renombrar alias</translation>
    </message>
    <message>
        <source>Opens a window to give the alias shown in Aliases a new text</source>
        <translation>Abre una ventana para dar un texto nuevo al alias mostrado en Alias</translation>
    </message>
    <message>
        <source>The person&apos;s age</source>
        <translation>La edad de la persona</translation>
    </message>
    <message>
        <source>The person&apos;s height</source>
        <translation>La estatura de la persona</translation>
    </message>
    <message>
        <source>The person&apos;s aliases: pick one, or type one to add</source>
        <translation>Los alias de la persona: elija uno o escriba uno para añadirlo</translation>
    </message>
    <message>
        <source>The person&apos;s phone number</source>
        <translation>El número de teléfono de la persona</translation>
    </message>
    <message>
        <source>The person&apos;s e-mail address</source>
        <translation>La dirección de correo electrónico de la persona</translation>
    </message>
    <message>
        <source>Where the person lives or can be found</source>
        <translation>Dónde vive o se encuentra la persona</translation>
    </message>
    <message>
        <source>A description of the person</source>
        <translation>Una descripción de la persona</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Separates the person above from the lists below</source>
        <translation>Separa la persona de arriba de las listas de abajo</translation>
    </message>
    <message>
        <source>The list file to load, such as family.lst, or the name of a new list to add, such as family</source>
        <translation>El archivo de lista que cargar, como family.lst, o el nombre de una lista nueva, como family</translation>
    </message>
    <message>
        <source>List files</source>
        <translation>Archivos de lista</translation>
    </message>
    <message>
        <source>The list files in this folder: picking one puts its name into List</source>
        <translation>Los archivos de lista de esta carpeta: al elegir uno, su nombre pasa a Lista</translation>
    </message>
    <message>
        <source>Creates a new, empty list named as typed in List</source>
        <translation>Crea una lista nueva y vacía con el nombre escrito en Lista</translation>
    </message>
    <message>
        <source>Shows the people of the list file named in List</source>
        <translation>Muestra las personas del archivo de lista indicado en Lista</translation>
    </message>
    <message>
        <source>Nomenkin logo</source>
        <translation>Logotipo de Nomenkin</translation>
    </message>
    <message>
        <source>The program&apos;s logo</source>
        <translation>El logotipo del programa</translation>
    </message>
    <message>
        <source>What the last command did, or why it failed</source>
        <translation>Lo que hizo la última orden, o por qué falló</translation>
    </message>
    <message>
        <source>Tells that an old list was upgraded</source>
        <translation>Avisa de que se actualizó una lista antigua</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Notice, continued</source>
        <translation>Aviso, continuación</translation>
    </message>
    <message>
        <source>Closes this notice</source>
        <translation>Cierra este aviso</translation>
    </message>
    <message>
        <source>Gives the person named in the main window a new name</source>
        <translation>Da un nombre nuevo a la persona indicada en la ventana principal</translation>
    </message>
    <message>
        <source>The question this window asks</source>
        <translation>La pregunta que hace esta ventana</translation>
    </message>
    <message>
        <source>The new name</source>
        <translation>El nombre nuevo</translation>
    </message>
    <message>
        <source>Gives the person the new name</source>
        <translation>Da el nombre nuevo a la persona</translation>
    </message>
    <message>
        <source>Closes this window without renaming</source>
        <translation>Cierra esta ventana sin renombrar</translation>
    </message>
    <message>
        <source>Gives the alias shown in the main window a new text</source>
        <translation>Da un texto nuevo al alias mostrado en la ventana principal</translation>
    </message>
    <message>
        <source>The new text of the alias</source>
        <translation>El texto nuevo del alias</translation>
    </message>
    <message>
        <source>Gives the alias the new text</source>
        <translation>Da el texto nuevo al alias</translation>
    </message>
    <message>
        <source>Searches every registered list for a name or an alias</source>
        <translation>Busca un nombre o un alias en todas las listas registradas</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>The name to find</source>
        <translation>El nombre que buscar</translation>
    </message>
    <message>
        <source>The alias to find</source>
        <translation>El alias que buscar</translation>
    </message>
    <message>
        <source>Searches every registered list and shows what it finds below</source>
        <translation>Busca en todas las listas registradas y muestra debajo lo encontrado</translation>
    </message>
    <message>
        <source>Separates the question from the results</source>
        <translation>Separa la pregunta de los resultados</translation>
    </message>
    <message>
        <source>What the last search found: a line for each person or alias, with the list it is in</source>
        <translation>Lo que encontró la última búsqueda: una línea por persona o alias, con su lista</translation>
    </message>
    <message>
        <source>Which column of a table without a header of known names holds which field, before it is imported</source>
        <translation>Qué columna de una tabla sin encabezado de nombres conocidos contiene qué campo, antes de importarla</translation>
    </message>
    <message>
        <source>Why the columns are asked for</source>
        <translation>Por qué se preguntan las columnas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Each column with its first values and what it holds</source>
        <translation>Cada columna con sus primeros valores y lo que contiene</translation>
    </message>
    <message>
        <source>Whether the first line holds the columns&apos; names rather than a person</source>
        <translation>Si la primera línea contiene los nombres de las columnas en lugar de una persona</translation>
    </message>
    <message>
        <source>Imports the table with the columns as chosen</source>
        <translation>Importa la tabla con las columnas elegidas</translation>
    </message>
    <message>
        <source>Closes this window and imports nothing</source>
        <translation>Cierra esta ventana y no importa nada</translation>
    </message>
    <message>
        <source>What the last import did: the people added and every contact or text not taken as it stood</source>
        <translation>Lo que hizo la última importación: las personas añadidas y cada contacto o texto no tomado tal cual</translation>
    </message>
    <message>
        <source>Import report</source>
        <translation>Informe de importación</translation>
    </message>
    <message>
        <source>The people added, to which slots, and every change or omission with its reason</source>
        <translation>Las personas añadidas, en qué posiciones, y cada cambio u omisión con su motivo</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Cierra esta ventana</translation>
    </message>
    <message>
        <source>The figures of the current list</source>
        <translation>Las cifras de la lista actual</translation>
    </message>
    <message>
        <source>Heading of the version</source>
        <translation>Encabezado de la versión</translation>
    </message>
    <message>
        <source>The format version of the list file</source>
        <translation>La versión del formato del archivo de lista</translation>
    </message>
    <message>
        <source>Heading of the list file</source>
        <translation>Encabezado del archivo de lista</translation>
    </message>
    <message>
        <source>The list file</source>
        <translation>El archivo de lista</translation>
    </message>
    <message>
        <source>Number of people</source>
        <translation>Número de personas</translation>
    </message>
    <message>
        <source>Heading of the number of people</source>
        <translation>Encabezado del número de personas</translation>
    </message>
    <message>
        <source>The number of people in the list</source>
        <translation>El número de personas de la lista</translation>
    </message>
    <message>
        <source>Number of aliases</source>
        <translation>Número de alias</translation>
    </message>
    <message>
        <source>Heading of the number of aliases</source>
        <translation>Encabezado del número de alias</translation>
    </message>
    <message>
        <source>The number of aliases in the list</source>
        <translation>El número de alias de la lista</translation>
    </message>
    <message>
        <source>Colours for the main window: its background, the labels&apos; background and the labels&apos; text</source>
        <translation>Colores de la ventana principal: su fondo, el fondo de las etiquetas y su texto</translation>
    </message>
    <message>
        <source>The colours beside it set the main window&apos;s background</source>
        <translation>Los colores de al lado fijan el fondo de la ventana principal</translation>
    </message>
    <message>
        <source>The colours beside it set the labels&apos; background</source>
        <translation>Los colores de al lado fijan el fondo de las etiquetas</translation>
    </message>
    <message>
        <source>The colours beside it set the labels&apos; text</source>
        <translation>Los colores de al lado fijan el texto de las etiquetas</translation>
    </message>
    <message>
        <source>Short help on six topics</source>
        <translation>Ayuda breve sobre seis temas</translation>
    </message>
    <message>
        <source>Shows the general help</source>
        <translation>Muestra la ayuda general</translation>
    </message>
    <message>
        <source>Shows help on lists</source>
        <translation>Muestra ayuda sobre las listas</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Shows help on names</source>
        <translation>Muestra ayuda sobre los nombres</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Shows help on aliases</source>
        <translation>Muestra ayuda sobre los alias</translation>
    </message>
    <message>
        <source>Shows help on colours</source>
        <translation>Muestra ayuda sobre los colores</translation>
    </message>
    <message>
        <source>Shows help on searching</source>
        <translation>Muestra ayuda sobre la búsqueda</translation>
    </message>
    <message>
        <source>The help on the topic last chosen</source>
        <translation>La ayuda sobre el último tema elegido</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Fecha de publicación</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>What is new in this version</source>
        <translation>Novedades de esta versión</translation>
    </message>
    <message>
        <source>What is new</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>How to reach the maker</source>
        <translation>Cómo contactar con el autor</translation>
    </message>
    <message>
        <source>How to reach the maker, continued</source>
        <translation>Cómo contactar con el autor, continuación</translation>
    </message>
    <message>
        <source>Label of the box beside it</source>
        <translation>Etiqueta del cuadro de al lado</translation>
    </message>
    <message>
        <source>Pairs the current list with an address book on a server and syncs the two</source>
        <translation>Empareja la lista actual con una libreta de direcciones de un servidor y sincroniza ambas</translation>
    </message>
    <message>
        <source>The list this window syncs</source>
        <translation>La lista que sincroniza esta ventana</translation>
    </message>
    <message>
        <source>Heading of the server&apos;s address</source>
        <translation>Encabezado de la dirección del servidor</translation>
    </message>
    <message>
        <source>The server&apos;s address, beginning with https:// (or http://)</source>
        <translation>La dirección del servidor, que empieza por https:// (o http://)</translation>
    </message>
    <message>
        <source>Heading of the user name</source>
        <translation>Encabezado del nombre de usuario</translation>
    </message>
    <message>
        <source>The user name of the account on the server</source>
        <translation>El nombre de usuario de la cuenta en el servidor</translation>
    </message>
    <message>
        <source>Heading of the password</source>
        <translation>Encabezado de la contraseña</translation>
    </message>
    <message>
        <source>The password of the account</source>
        <translation>La contraseña de la cuenta</translation>
    </message>
    <message>
        <source>Keeps the password in the desktop&apos;s secret store; unticked, the stored one is deleted</source>
        <translation>Guarda la contraseña en el depósito de secretos del escritorio; si se desmarca, se elimina la guardada</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Said when the address begins with http://</source>
        <translation>Se muestra cuando la dirección empieza por http://</translation>
    </message>
    <message>
        <source>Asks the server for the account&apos;s address books</source>
        <translation>Pide al servidor las libretas de direcciones de la cuenta</translation>
    </message>
    <message>
        <source>Heading of the address book</source>
        <translation>Encabezado de la libreta de direcciones</translation>
    </message>
    <message>
        <source>The address book to pair the list with</source>
        <translation>La libreta de direcciones con la que emparejar la lista</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <source>The fingerprint of a certificate this computer does not trust</source>
        <translation>La huella digital de un certificado en el que este equipo no confía</translation>
    </message>
    <message>
        <source>Trusts the certificate shown, for this pairing only</source>
        <translation>Confía en el certificado mostrado, solo para este emparejamiento</translation>
    </message>
    <message>
        <source>Pairs the list with the book chosen and syncs them</source>
        <translation>Empareja la lista con la libreta elegida y las sincroniza</translation>
    </message>
    <message>
        <source>Stops the sync at its next safe point</source>
        <translation>Detiene la sincronización en su próximo punto seguro</translation>
    </message>
    <message>
        <source>Forgets the pairing and its sync state; nothing changes in the list or on the server</source>
        <translation>Olvida el emparejamiento y su estado de sincronización; no cambia nada en la lista ni en el servidor</translation>
    </message>
    <message>
        <source>Sync progress</source>
        <translation>Progreso de la sincronización</translation>
    </message>
    <message>
        <source>How far the sync has come</source>
        <translation>Cuánto ha avanzado la sincronización</translation>
    </message>
    <message>
        <source>Sync state</source>
        <translation>Estado de la sincronización</translation>
    </message>
    <message>
        <source>What the sync is doing, or what it did</source>
        <translation>Lo que está haciendo la sincronización, o lo que hizo</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Última sincronización</translation>
    </message>
    <message>
        <source>When the list was last synced, and how that ended</source>
        <translation>Cuándo se sincronizó la lista por última vez y cómo terminó</translation>
    </message>
    <message>
        <source>What the last sync did: every person received, sent, deleted or merged, and everything not taken</source>
        <translation>Lo que hizo la última sincronización: cada persona recibida, enviada, eliminada o combinada, y todo lo no aceptado</translation>
    </message>
    <message>
        <source>Sync report</source>
        <translation>Informe de sincronización</translation>
    </message>
    <message>
        <source>The people received, sent, deleted or merged, and every card or text not taken with its reason</source>
        <translation>Las personas recibidas, enviadas, eliminadas o combinadas, y cada tarjeta o texto no aceptado con su motivo</translation>
    </message>
</context>
<context>
    <name>CardPatch</name>
    <message>
        <source>the card</source>
        <translation>la tarjeta</translation>
    </message>
    <message>
        <source>The card has no name.</source>
        <translation>La tarjeta no tiene nombre.</translation>
    </message>
</context>
<context>
    <name>ColourMapping</name>
    <message>
        <source>%1 is not a whole 32-bit number</source>
        <translation>%1 no es un número entero de 32 bits</translation>
    </message>
    <message>
        <source>%1 (0x%2) is neither an RGB colour nor a known system colour</source>
        <translation>%1 (0x%2) no es ni un color RGB ni un color del sistema conocido</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 %2 --help&apos; for more information.
</source>
        <translation>Pruebe «%1 %2 --help» para más información.
</translation>
    </message>
    <message>
        <source>Find the aliases equal to &lt;text&gt;.</source>
        <translation>Buscar los alias iguales a &lt;text&gt;.</translation>
    </message>
    <message>
        <source>Show the close matches below the exact ones.</source>
        <translation>Mostrar las coincidencias parecidas debajo de las exactas.</translation>
    </message>
    <message>
        <source>Find the people named exactly &lt;name&gt;.</source>
        <translation>Buscar las personas llamadas exactamente &lt;name&gt;.</translation>
    </message>
    <message>
        <source>search takes one name, not %1</source>
        <translation>search admite un nombre, no %1</translation>
    </message>
    <message>
        <source>Not fully searched: %1</source>
        <translation>Búsqueda incompleta: %1</translation>
    </message>
    <message>
        <source>Leave out the first line, which tells what was found.</source>
        <translation>Omitir la primera línea, que dice lo encontrado.</translation>
    </message>
    <message>
        <source>Matched with the close matches&apos; folding against the names, nicknames, aliases and e-mail addresses of every registered list.</source>
        <translation>Comparado, con la normalización de las coincidencias parecidas, con los nombres, apodos, alias y direcciones de correo de todas las listas registradas.</translation>
    </message>
    <message>
        <source>query takes one text, not %1</source>
        <translation>query admite un texto, no %1</translation>
    </message>
    <message>
        <source>Not searched: %1</source>
        <translation>No se buscó: %1</translation>
    </message>
    <message>
        <source>The list as text, as File &gt; Save as text writes it (in the list&apos;s code page, Windows-1252, into a file; in UTF-8 on standard output).</source>
        <translation>La lista como texto, tal como la escribe Archivo &gt; Guardar como texto (en un archivo, en la página de códigos de la lista, Windows-1252; en UTF-8 en la salida estándar).</translation>
    </message>
    <message>
        <source>The list as vCard 3.0.</source>
        <translation>La lista como vCard 3.0.</translation>
    </message>
    <message>
        <source>The list as a CSV table.</source>
        <translation>La lista como tabla CSV.</translation>
    </message>
    <message>
        <source>The list: a list file&apos;s path, or a list&apos;s name without .lst.</source>
        <translation>La lista: la ruta de un archivo de lista, o el nombre de una lista sin .lst.</translation>
    </message>
    <message>
        <source>export takes one list, not %1</source>
        <translation>export admite una lista, no %1</translation>
    </message>
    <message>
        <source>the output file&apos;s name is empty</source>
        <translation>el nombre del archivo de salida está vacío</translation>
    </message>
    <message>
        <source>%1 is the list itself; give another file.</source>
        <translation>%1 es la propia lista; indique otro archivo.</translation>
    </message>
    <message>
        <source>Search every registered list for a name or an alias, as the Search window does</source>
        <translation>Buscar un nombre o un alias en todas las listas registradas, como la ventana Buscar</translation>
    </message>
    <message>
        <source>Answer a mail program&apos;s address query: e-mail, name and list per line</source>
        <translation>Responder a la consulta de direcciones de un programa de correo: correo, nombre y lista por línea</translation>
    </message>
    <message>
        <source>Use the Lists.dat and the lists of &lt;folder&gt; (default: the current folder).</source>
        <translation>Usar el Lists.dat y las listas de &lt;folder&gt; (por omisión: la carpeta actual).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Usage: %1 %2 [-C &lt;folder&gt;] %3
</source>
        <translation>Uso: %1 %2 [-C &lt;folder&gt;] %3
</translation>
    </message>
    <message>
        <source>Show the help of every command too.</source>
        <translation>Mostrar también la ayuda de cada orden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Usage: %1 [&lt;folder&gt; | &lt;list-file&gt;]
       %1 &lt;command&gt; [-C &lt;folder&gt;] [&lt;options&gt;] [&lt;arguments&gt;]
</source>
        <translation>Uso: %1 [&lt;folder&gt; | &lt;list-file&gt;]
     %1 &lt;command&gt; [-C &lt;folder&gt;] [&lt;options&gt;] [&lt;arguments&gt;]
</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
Órdenes:
</translation>
    </message>
    <message>
        <source>%1 %2
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>%1 %2
Licencia GPLv3+: GNU GPL versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: es libre de modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida permitida por la ley.
</translation>
    </message>
    <message>
        <source>Cannot work in %1: there is no such folder.</source>
        <translation>No se puede trabajar en %1: no existe esa carpeta.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Pruebe «%1 --help» para más información.
</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>falta una orden</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>orden desconocida %1</translation>
    </message>
    <message>
        <source>the window opens one folder or list file, not %1</source>
        <translation>la ventana abre una carpeta o un archivo de lista, no %1</translation>
    </message>
    <message>
        <source>There is no folder or list file %1.</source>
        <translation>No existe la carpeta ni el archivo de lista %1.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>no se puede escribir la salida: %1</translation>
    </message>
    <message>
        <source>Sync &lt;list&gt; with the address book it is paired with in the window.</source>
        <translation>Sincroniza &lt;lista&gt; con la libreta de direcciones con la que está emparejada en la ventana.</translation>
    </message>
    <message>
        <source>sync takes one list, not %1</source>
        <translation>sync admite una sola lista, no %1</translation>
    </message>
    <message>
        <source>Not synced: there is no list %1.</source>
        <translation>No sincronizado: no hay ninguna lista %1.</translation>
    </message>
    <message>
        <source>Not synced: %1</source>
        <translation>No sincronizado: %1</translation>
    </message>
    <message>
        <source>Not synced: %1 is paired with no address book. Pair it in the window first (Tools &gt; Sync with Address Book).</source>
        <translation>No sincronizado: %1 no está emparejada con ninguna libreta de direcciones. Empareje primero en la ventana (Herramientas &gt; Sincronizar con la libreta de direcciones).</translation>
    </message>
    <message>
        <source>Not synced: no secret store answered without asking, so the password of %1 cannot be had. Sync from the window, which asks for it.</source>
        <translation>No sincronizado: ningún depósito de secretos respondió sin preguntar, así que no se puede obtener la contraseña de %1. Sincronice desde la ventana, que la pide.</translation>
    </message>
    <message>
        <source>Not synced: no password of %1 is stored. Sync once from the window with Remember password ticked.</source>
        <translation>No sincronizado: no hay ninguna contraseña guardada de %1. Sincronice una vez desde la ventana con Recordar contraseña marcado.</translation>
    </message>
    <message>
        <source>Not synced: %1 Nothing changed in the list or on the server.</source>
        <translation>No sincronizado: %1 No cambió nada en la lista ni en el servidor.</translation>
    </message>
    <message>
        <source>The sync stopped part way: %1 The next sync finishes it.</source>
        <translation>La sincronización se detuvo a medias: %1 La próxima sincronización la termina.</translation>
    </message>
    <message>
        <source>Sync a list with the address book it is paired with, with the stored password</source>
        <translation>Sincronizar una lista con la libreta de direcciones con la que está emparejada, con la contraseña guardada</translation>
    </message>
    <message>
        <source>The list&apos;s printed pages as a PDF file, as File &gt; Export as PDF writes them (needs -o).</source>
        <translation>Las páginas impresas de la lista como archivo PDF, como las escribe Archivo &gt; Exportar como PDF (necesita -o).</translation>
    </message>
    <message>
        <source>the PDF export is not loaded.</source>
        <translation>la exportación a PDF no está cargada.</translation>
    </message>
    <message>
        <source>export takes one of --text, --vcard, --csv and --pdf</source>
        <translation>export admite solo una de --text, --vcard, --csv y --pdf</translation>
    </message>
    <message>
        <source>export needs --text, --vcard, --csv or --pdf</source>
        <translation>export necesita --text, --vcard, --csv o --pdf</translation>
    </message>
    <message>
        <source>export --pdf needs -o &lt;file&gt;</source>
        <translation>export --pdf necesita -o &lt;file&gt;</translation>
    </message>
    <message>
        <source>The list the contacts go into: a list file&apos;s path, or a list&apos;s name without .lst.</source>
        <translation>La lista a la que van los contactos: la ruta de un archivo de lista o el nombre de una lista sin .lst.</translation>
    </message>
    <message>
        <source>What each column of a table holds, in column order, where its first line names no field: name, nickname, height, age, phone, email, description, location, alias, or - for a column not taken.</source>
        <translation>Lo que contiene cada columna de una tabla, en el orden de las columnas, cuando su primera línea no nombra ningún campo: name, nickname, height, age, phone, email, description, location, alias o - para una columna que no se toma.</translation>
    </message>
    <message>
        <source>With --columns: the first line names the columns, and is not taken.</source>
        <translation>Con --columns: la primera línea nombra las columnas y no se toma.</translation>
    </message>
    <message>
        <source>Nothing was imported: the first line of %1 names no column. Say what each column holds with --columns.</source>
        <translation>No se importó nada: la primera línea de %1 no nombra ninguna columna. Indique con --columns lo que contiene cada columna.</translation>
    </message>
    <message>
        <source>  column %1: %2
</source>
        <translation>  columna %1: %2
</translation>
    </message>
    <message>
        <source>A guess from the contents: --columns %1
Add --first-line-names where the first line names the columns.
</source>
        <translation>Una suposición a partir del contenido: --columns %1
Añada --first-line-names si la primera línea nombra las columnas.
</translation>
    </message>
    <message>
        <source>import takes one file, not %1</source>
        <translation>import admite un archivo, no %1</translation>
    </message>
    <message>
        <source>import needs --into &lt;list&gt;</source>
        <translation>import necesita --into &lt;list&gt;</translation>
    </message>
    <message>
        <source>--columns: %1</source>
        <translation>--columns: %1</translation>
    </message>
    <message>
        <source>--first-line-names goes with --columns</source>
        <translation>--first-line-names va con --columns</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>No se importó nada: %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n person(s) from %1 into %2.</source>
        <translation>
            <numerusform>Se importó %n persona de %1 a %2.</numerusform>
            <numerusform>Se importaron %n personas de %1 a %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a list as text, vCard, CSV or PDF, to a file or standard output</source>
        <translation>Escribir una lista como texto, vCard, CSV o PDF, en un archivo o en la salida estándar</translation>
    </message>
    <message>
        <source>Fit the contacts of a vCard or CSV file into a list, as File &gt; Import does</source>
        <translation>Incorporar los contactos de un archivo vCard o CSV a una lista, como Archivo &gt; Importar</translation>
    </message>
    <message>
        <source>No list is named: give a list&apos;s name or path.</source>
        <translation>No se nombra ninguna lista: indique el nombre o la ruta de una lista.</translation>
    </message>
    <message>
        <source>%1 is in the format of versions before %2: load it once in the window&apos;s Load List, which upgrades it, then try again.</source>
        <translation>%1 tiene el formato de las versiones anteriores a %2: cárguela una vez con Cargar lista en la ventana, lo que la actualiza, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 already exists: a new list never replaces one. Give another name, or use the list as it is.</source>
        <translation>%1 ya existe: una lista nueva nunca sustituye a otra. Indique otro nombre o use la lista tal como está.</translation>
    </message>
    <message>
        <source>Keeps named lists of people and the aliases they go by.

Without a command the window opens in &lt;folder&gt; (default: the current folder), or in the folder of &lt;list-file&gt; with that list loaded.</source>
        <translation>Mantiene listas con nombre de personas y sus alias.

Sin una orden, la ventana se abre en &lt;folder&gt; (por omisión: la carpeta actual), o en la carpeta de &lt;list-file&gt; con esa lista cargada.</translation>
    </message>
    <message>
        <source>
Run &apos;%1 &lt;command&gt; --help&apos; for the options of a command.
Exit status: 0 done or found, 1 nothing found, 2 an error, 3 a sync that needs a password typed.
</source>
        <translation>
Ejecute «%1 &lt;command&gt; --help» para ver las opciones de una orden.
Estado de salida: 0 hecho o encontrado, 1 nada encontrado, 2 un error, 3 una sincronización que necesita que se escriba una contraseña.
</translation>
    </message>
    <message>
        <source>-C needs the name of a folder.</source>
        <translation>-C necesita el nombre de una carpeta.</translation>
    </message>
    <message>
        <source>the sync is not loaded.</source>
        <translation>la sincronización no está cargada.</translation>
    </message>
    <message>
        <source>Write &lt;file&gt;, replaced safely, instead of standard output (- is standard output).</source>
        <translation>Escribir &lt;file&gt;, sustituido con seguridad, en lugar de la salida estándar (- es la salida estándar).</translation>
    </message>
    <message>
        <source>The contact file: vCard or a CSV table (- is standard input).</source>
        <translation>El archivo de contactos: vCard o una tabla CSV (- es la entrada estándar).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
    <message>
        <source>Nothing was imported: cannot read %1: %2.</source>
        <translation>No se importó nada: no se puede leer %1: %2.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Save %1</source>
        <translation>Guardar %1</translation>
    </message>
    <message>
        <source>Add Name %1</source>
        <translation>Añadir el nombre %1</translation>
    </message>
    <message>
        <source>Delete Name %1</source>
        <translation>Eliminar el nombre %1</translation>
    </message>
    <message>
        <source>Rename Name %1 to %2</source>
        <translation>Renombrar el nombre %1 a %2</translation>
    </message>
    <message>
        <source>Add Alias %1</source>
        <translation>Añadir el alias %1</translation>
    </message>
    <message>
        <source>Delete Alias %1</source>
        <translation>Eliminar el alias %1</translation>
    </message>
    <message>
        <source>Rename Alias %1 to %2</source>
        <translation>Renombrar el alias %1 a %2</translation>
    </message>
    <message>
        <source>Add List %1</source>
        <translation>Añadir la lista %1</translation>
    </message>
    <message>
        <source>Merge %1</source>
        <translation>Combinar %1</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message>
        <source>Sync with %1</source>
        <translation>Sincronizar con %1</translation>
    </message>
    <message>
        <source>Restore the version of %1</source>
        <translation>Restaurar la versión del %1</translation>
    </message>
    <message>
        <source>Load List (upgrade to version %1)</source>
        <translation>Cargar lista (actualización a la versión %1)</translation>
    </message>
    <message>
        <source>Save as text</source>
        <translation>Guardar como texto</translation>
    </message>
    <message>
        <source>Export as vCard</source>
        <translation>Exportar como vCard</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exportar como CSV</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
    </message>
</context>
<context>
    <name>Contacts</name>
    <message>
        <source>%1 is larger than %2; no contact file is that large.</source>
        <translation>%1 supera %2; ningún archivo de contactos es tan grande.</translation>
    </message>
    <message numerus="yes">
        <source>%n people added.</source>
        <translation>
            <numerusform>%n persona añadida.</numerusform>
            <numerusform>%n personas añadidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n people added from %1 (%2).</source>
        <translation>
            <numerusform>%n persona añadida desde %1 (%2).</numerusform>
            <numerusform>%n personas añadidas desde %1 (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The column %1 fits no field of a list and was not taken (%n rows have a value in it).</source>
        <translation>
            <numerusform>La columna %1 no corresponde a ningún campo de una lista y no se tomó (%n fila tiene un valor en ella).</numerusform>
            <numerusform>La columna %1 no corresponde a ningún campo de una lista y no se tomó (%n filas tienen un valor en ella).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 was not taken: a list has no place for it (%n cards).</source>
        <translation>
            <numerusform>%1 no se tomó: una lista no tiene sitio para ello (%n tarjeta).</numerusform>
            <numerusform>%1 no se tomó: una lista no tiene sitio para ello (%n tarjetas).</numerusform>
        </translation>
    </message>
    <message>
        <source>alias</source>
        <comment>field label in messages</comment>
        <translation>Alias</translation>
    </message>
    <message>
        <source>its line breaks became blanks</source>
        <translation>sus saltos de línea se convirtieron en espacios</translation>
    </message>
    <message>
        <source>its double quotes became ”</source>
        <translation>sus comillas dobles se convirtieron en ”</translation>
    </message>
    <message>
        <source>letters the code page lacks were written in Latin letters</source>
        <translation>las letras que faltan en el juego de caracteres se escribieron en letras latinas</translation>
    </message>
    <message>
        <source>%1 has no Latin form and was left out</source>
        <translation>%1 no tiene forma latina y se omitió</translation>
    </message>
    <message>
        <source>%1: the %2 %3 was not taken: %4</source>
        <extracomment>%1 names the contact, %2 is the field&apos;s label (or “alias”), %3 the text, %4 why</extracomment>
        <translation>%1: el texto %3 del campo «%2» no se tomó: %4</translation>
    </message>
    <message>
        <source>%1: the %2 %3 was left out: %4.</source>
        <extracomment>%1 names the contact, %2 is the field&apos;s label (or “alias”), %3 the text, %4 why</extracomment>
        <translation>%1: el texto %3 del campo «%2» se omitió: %4.</translation>
    </message>
    <message>
        <source>%1: the %2 %3 was stored as %4: %5.</source>
        <extracomment>%1 names the contact, %2 is the field&apos;s label (or “alias”), %3 the text, %4 what it became, %5 why</extracomment>
        <translation>%1: el texto %3 del campo «%2» se guardó como %4: %5.</translation>
    </message>
    <message>
        <source>%1 was skipped: nothing of its name can be stored in a list.</source>
        <translation>%1 se omitió: nada de su nombre puede guardarse en una lista.</translation>
    </message>
    <message>
        <source>%1: a person holds %2 aliases; these were not taken: %3.</source>
        <translation>%1: una persona tiene %2 alias; estos no se tomaron: %3.</translation>
    </message>
    <message>
        <source>%1 was skipped: the same person is already in slot %2.</source>
        <translation>%1 se omitió: la misma persona ya está en la posición %2.</translation>
    </message>
    <message>
        <source>alias %1</source>
        <extracomment>One of the texts in “Slot … had no name but held texts, which … replaced: …”</extracomment>
        <translation>alias %1</translation>
    </message>
    <message>
        <source>Slot %1 had no name but held texts, which %2 replaced: %3.</source>
        <translation>La posición %1 no tenía nombre pero sí textos, que %2 reemplazó: %3.</translation>
    </message>
    <message>
        <source>A list holds %1 people and this one is full; not added: %2.</source>
        <translation>Una lista tiene %1 personas y esta está llena; no añadidos: %2.</translation>
    </message>
    <message>
        <source>  slot %1: %2</source>
        <translation>  posición %1: %2</translation>
    </message>
    <message>
        <source>Every contact was taken as it stood.</source>
        <translation>Todos los contactos se tomaron tal cual.</translation>
    </message>
    <message>
        <source>Not taken as it stood:</source>
        <translation>No tomado tal cual:</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 está vacío.</translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it is neither a vCard nor a CSV file.</source>
        <translation>%1 no es un archivo de texto (contiene datos binarios), así que no es ni un archivo vCard ni uno CSV.</translation>
    </message>
    <message>
        <source>%1 is cut short: it ends inside a quoted cell.</source>
        <translation>%1 está cortado: termina dentro de una celda entre comillas.</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>Names a contact in import remarks: %1 is the row&apos;s number in its file</extracomment>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>%1 has no name; its organisation %2 was taken as the name.</source>
        <translation>%1 no tiene nombre; se tomó su organización %2 como nombre.</translation>
    </message>
    <message>
        <source>%1 has no name; its e-mail address %2 was taken as the name.</source>
        <translation>%1 no tiene nombre; se tomó su dirección de correo %2 como nombre.</translation>
    </message>
    <message>
        <source>Row %1 has no name, organisation or e-mail address and was skipped.</source>
        <translation>La fila %1 no tiene nombre, organización ni dirección de correo y se omitió.</translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <extracomment>Names a contact in import remarks: %1 is the row&apos;s number in its file, %2 its name</extracomment>
        <translation>fila %1 (%2)</translation>
    </message>
    <message>
        <source>%1: the further %2 %3 was not taken; a list holds one, and %4 was kept.</source>
        <translation>%1: el texto adicional %3 del campo «%2» no se tomó; una lista guarda uno, y se conservó %4.</translation>
    </message>
    <message>
        <source>%1 row(s) hold more cells than the first line names; the extra cells were not taken.</source>
        <translation>%1 fila(s) tienen más celdas de las que nombra la primera línea; las celdas sobrantes no se tomaron.</translation>
    </message>
    <message>
        <source>%1 is neither a vCard file nor a table of contacts: no column of its first line names a contact field.</source>
        <translation>%1 no es ni un archivo vCard ni una tabla de contactos: ninguna columna de su primera línea nombra un campo de contacto.</translation>
    </message>
    <message>
        <source>No column of %1 is taken as the name or the e-mail address, from which the people&apos;s names come.</source>
        <translation>Ninguna columna de %1 se toma como nombre o dirección de correo, de donde salen los nombres de las personas.</translation>
    </message>
    <message>
        <source>%1 names no column: use name, nickname, height, age, phone, email, description, location, alias or -.</source>
        <extracomment>The words name … alias and - are the option&apos;s own words and stay as they are</extracomment>
        <translation>%1 no nombra ninguna columna: use name, nickname, height, age, phone, email, description, location, alias o -.</translation>
    </message>
    <message>
        <source>%1: the address was joined into one location, %2.</source>
        <translation>%1: la dirección se unió en un solo lugar, %2.</translation>
    </message>
    <message>
        <source>card %1</source>
        <extracomment>Names a contact in import remarks: %1 is the card&apos;s number in its file</extracomment>
        <translation>tarjeta %1</translation>
    </message>
    <message>
        <source>Card %1 (from line %2) has no name, organisation or e-mail address and was skipped.</source>
        <translation>La tarjeta %1 (desde la línea %2) no tiene nombre, organización ni dirección de correo y se omitió.</translation>
    </message>
    <message>
        <source>card %1 (%2)</source>
        <extracomment>Names a contact in import remarks: %1 is the card&apos;s number in its file, %2 its name</extracomment>
        <translation>tarjeta %1 (%2)</translation>
    </message>
    <message>
        <source>%1: the further name %2 was not taken.</source>
        <translation>%1: el nombre adicional %2 no se tomó.</translation>
    </message>
    <message>
        <source>%1: the phone number %2 was not taken; a list holds one, and %3 was kept.</source>
        <translation>%1: el número de teléfono %2 no se tomó; una lista guarda uno, y se conservó %3.</translation>
    </message>
    <message>
        <source>%1: the e-mail address %2 was not taken; a list holds one, and %3 was kept.</source>
        <translation>%1: la dirección de correo %2 no se tomó; una lista guarda una, y se conservó %3.</translation>
    </message>
    <message>
        <source>%1: the further note %2 was not taken.</source>
        <translation>%1: la nota adicional %2 no se tomó.</translation>
    </message>
    <message>
        <source>%1: the further height %2 was not taken.</source>
        <translation>%1: la estatura adicional %2 no se tomó.</translation>
    </message>
    <message>
        <source>%1: the further age %2 was not taken.</source>
        <translation>%1: la edad adicional %2 no se tomó.</translation>
    </message>
    <message>
        <source>%1: the further address %2 was not taken.</source>
        <translation>%1: la dirección adicional %2 no se tomó.</translation>
    </message>
    <message>
        <source>%1 is not a vCard file: it does not begin with BEGIN:VCARD.</source>
        <translation>%1 no es un archivo vCard: no empieza por BEGIN:VCARD.</translation>
    </message>
    <message>
        <source>Card %1: line %2 is not a vCard property and was not read.</source>
        <translation>Tarjeta %1: la línea %2 no es una propiedad vCard y no se leyó.</translation>
    </message>
    <message>
        <source>%1 is cut short: card %2, begun on line %3, has no END:VCARD.</source>
        <translation>%1 está cortado: la tarjeta %2, empezada en la línea %3, no tiene END:VCARD.</translation>
    </message>
    <message>
        <source>%1 holds no card.</source>
        <translation>%1 no contiene ninguna tarjeta.</translation>
    </message>
    <message>
        <source>%1 line(s) outside any card were not read.</source>
        <translation>%1 línea(s) fuera de toda tarjeta no se leyeron.</translation>
    </message>
</context>
<context>
    <name>DavBookClient</name>
    <message>
        <source>The address book %1 is no longer on the server: it was deleted or moved. Forget the pairing and choose the book again.</source>
        <translation>La libreta de direcciones %1 ya no está en el servidor: se eliminó o se movió. Olvide el emparejamiento y vuelva a elegir la libreta.</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>Could not reach %1: this computer has no network connection.</source>
        <translation>No se pudo acceder a %1: este equipo no tiene conexión de red.</translation>
    </message>
    <message>
        <source>Could not find the server %1: its name does not resolve.</source>
        <translation>No se encontró el servidor %1: su nombre no se resuelve.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>El servidor %1 rechazó la conexión.</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer %2 within %n second(s).</source>
        <translation>
            <numerusform>El servidor %1 no respondió a %2 en %n segundo.</numerusform>
            <numerusform>El servidor %1 no respondió a %2 en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The connection to %1 was cut before the answer to %2 was complete.</source>
        <translation>La conexión con %1 se cortó antes de completar la respuesta a %2.</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted.</source>
        <translation>El certificado de %1 no es de confianza.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the user name or password.</source>
        <translation>El servidor %1 no aceptó el nombre de usuario o la contraseña.</translation>
    </message>
    <message>
        <source>The server %1 does not allow %2 on %3 (403).</source>
        <translation>El servidor %1 no permite %2 en %3 (403).</translation>
    </message>
    <message>
        <source>%1 is not on the server (404): the address book or the card is gone.</source>
        <translation>%1 no está en el servidor (404): la libreta de direcciones o la tarjeta ya no existe.</translation>
    </message>
    <message>
        <source>The server refused %1 because it conflicts with what it holds (409).</source>
        <translation>El servidor rechazó %1 porque choca con lo que contiene (409).</translation>
    </message>
    <message>
        <source>The card %1 was changed on the server meanwhile (412).</source>
        <translation>La tarjeta %1 se cambió mientras tanto en el servidor (412).</translation>
    </message>
    <message>
        <source>The server %1 failed on %2 with error %3.</source>
        <translation>El servidor %1 falló en %2 con el error %3.</translation>
    </message>
    <message>
        <source>The server %1 has no room left for %2 (507).</source>
        <translation>El servidor %1 no tiene espacio para %2 (507).</translation>
    </message>
    <message>
        <source>The server %1 answered %2 on %3 with the unexpected status %4.</source>
        <translation>El servidor %1 respondió a %2 en %3 con el estado inesperado %4.</translation>
    </message>
    <message>
        <source>The answer of %1 to %2 is not a WebDAV answer: is this the address of an address-book server?</source>
        <translation>La respuesta de %1 a %2 no es una respuesta WebDAV: ¿es la dirección de un servidor de libretas de direcciones?</translation>
    </message>
    <message>
        <source>The card %1 is not a vCard.</source>
        <translation>La tarjeta %1 no es una vCard.</translation>
    </message>
    <message>
        <source>The answer of %1 to %2 is larger than %3 MB, more than is taken.</source>
        <translation>La respuesta de %1 a %2 supera los %3 MB, más de lo que se acepta.</translation>
    </message>
    <message>
        <source>The server %1 sends %2 on to another server; type the full address of the address book instead.</source>
        <translation>El servidor %1 redirige %2 a otro servidor; escriba en su lugar la dirección completa de la libreta.</translation>
    </message>
    <message>
        <source>Refused to change %1: it is not a card inside the address book.</source>
        <translation>No se cambia %1: no es una tarjeta de la libreta de direcciones.</translation>
    </message>
    <message>
        <source>The request %1 was stopped.</source>
        <translation>La petición %1 se detuvo.</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted (%2). Its SHA-256 fingerprint is %3.</source>
        <translation>El certificado de %1 no es de confianza (%2). Su huella SHA-256 es %3.</translation>
    </message>
    <message>
        <source>Found no address book at %1.</source>
        <translation>No se encontró ninguna libreta de direcciones en %1.</translation>
    </message>
    <message>
        <source>The account at %1 has no address books.</source>
        <translation>La cuenta en %1 no tiene libretas de direcciones.</translation>
    </message>
</context>
<context>
    <name>DavXml</name>
    <message>
        <source>The answer declares a document type, which a WebDAV answer never does.</source>
        <translation>La respuesta declara un tipo de documento, algo que nunca hace una respuesta WebDAV.</translation>
    </message>
    <message>
        <source>The answer is not a WebDAV answer: %1</source>
        <translation>La respuesta no es una respuesta WebDAV: %1</translation>
    </message>
    <message>
        <source>The answer is larger than the %1 bytes taken.</source>
        <translation>La respuesta supera los %1 bytes que se aceptan.</translation>
    </message>
    <message>
        <source>it holds no XML element.</source>
        <translation>no contiene ningún elemento XML.</translation>
    </message>
    <message>
        <source>its root element is &lt;%1&gt; in namespace “%2”.</source>
        <translation>su elemento raíz es &lt;%1&gt; en el espacio de nombres «%2».</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3).</source>
        <translation>%1 (línea %2, columna %3).</translation>
    </message>
</context>
<context>
    <name>DuplicatesWindow</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Buscar duplicados</translation>
    </message>
    <message>
        <source>The pairs of people of the current list who are probably one, nearest first</source>
        <translation>Los pares de personas de la lista actual que probablemente son una, los más parecidos primero</translation>
    </message>
    <message>
        <source>How many pairs were found, and where</source>
        <translation>Cuántos pares se encontraron, y dónde</translation>
    </message>
    <message>
        <source>Pairs that may be one person</source>
        <translation>Pares que pueden ser una sola persona</translation>
    </message>
    <message>
        <source>Each pair with the reasons they may be one person; pick one to merge</source>
        <translation>Cada par con los motivos por los que puede ser una persona; elija uno para combinar</translation>
    </message>
    <message>
        <source>Merge…</source>
        <translation>Combinar…</translation>
    </message>
    <message>
        <source>Shows the pair picked side by side, to make one person of them</source>
        <translation>Muestra el par elegido lado a lado, para hacer de él una persona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Cierra esta ventana</translation>
    </message>
    <message>
        <source>%1 (slot %2) and %3 (slot %4): %5</source>
        <translation>%1 (posición %2) y %3 (posición %4): %5</translation>
    </message>
    <message>
        <source>No two people of %1 seem to be one.</source>
        <translation>Ningún par de personas de %1 parece ser una sola.</translation>
    </message>
    <message>
        <source>No pairs of %1 can be shown: %2</source>
        <translation>No se pueden mostrar pares de %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs of %1 may be one person each:</source>
        <translation>
            <numerusform>%n par de %1 puede ser una sola persona:</numerusform>
            <numerusform>%n pares de %1 pueden ser cada uno una sola persona:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EarlierVersionsWindow</name>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>%n lista</numerusform>
            <numerusform>%n listas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%n persona</numerusform>
            <numerusform>%n personas</numerusform>
        </translation>
    </message>
    <message>
        <source>Earlier Versions</source>
        <translation>Versiones anteriores</translation>
    </message>
    <message>
        <source>The earlier versions kept of the current list and of its folder&apos;s Lists.dat, to put one back</source>
        <translation>Las versiones anteriores guardadas de la lista actual y del Lists.dat de su carpeta, para recuperar una</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Versiones anteriores</translation>
    </message>
    <message>
        <source>Earlier versions of %1</source>
        <translation>Versiones anteriores de %1</translation>
    </message>
    <message>
        <source>What this window shows</source>
        <translation>Lo que muestra esta ventana</translation>
    </message>
    <message>
        <source>The versions kept, newest first: when each was replaced, by which command, and how many people it had</source>
        <translation>Las versiones guardadas, la más reciente primero: cuándo se sustituyó cada una, por qué orden y cuántas personas tenía</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Replaced by</source>
        <translation>Sustituida por</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Puts the chosen version back in place of the file, as a step that can be undone</source>
        <translation>Vuelve a poner la versión elegida en lugar del archivo, como un paso que se puede deshacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Cierra esta ventana</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <comment>date and time format</comment>
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>No list is loaded.</source>
        <translation>No hay ninguna lista cargada.</translation>
    </message>
    <message>
        <source>No earlier version of %1 has been kept.</source>
        <translation>No se ha guardado ninguna versión anterior de %1.</translation>
    </message>
    <message>
        <source>Choose a version and press Restore to put it back.</source>
        <translation>Elija una versión y pulse Restaurar para recuperarla.</translation>
    </message>
    <message>
        <source>Choose a version first, then press Restore.</source>
        <translation>Elija primero una versión y luego pulse Restaurar.</translation>
    </message>
    <message>
        <source>There is no earlier version to restore.</source>
        <translation>No hay ninguna versión anterior que restaurar.</translation>
    </message>
</context>
<context>
    <name>EditColorsWindow</name>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>Color de etiqueta</translation>
    </message>
    <message>
        <source>Label colour</source>
        <translation>Color de etiqueta</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Color de letra</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Color de letra</translation>
    </message>
    <message>
        <source>Edit Colors</source>
        <translation>Editar colores</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>colour group, then colour</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source> GENERAL HELP:</source>
        <translation> AYUDA GENERAL:</translation>
    </message>
    <message>
        <source>  -A list must be created before anything else.</source>
        <translation>  -Antes que nada hay que crear una lista.</translation>
    </message>
    <message>
        <source>  -Names are then added to the list.</source>
        <translation>  -Después se añaden nombres a la lista.</translation>
    </message>
    <message>
        <source>  -Alias&apos; are added to names.</source>
        <translation>  -Los alias se añaden a los nombres.</translation>
    </message>
    <message>
        <source>  -A list must always be loaded to modify anything.</source>
        <translation>  -Para modificar algo siempre debe haber una lista cargada.</translation>
    </message>
    <message>
        <source>  -It automatically saves when you add a person or alias.</source>
        <translation>  -Al añadir una persona o un alias se guarda automáticamente.</translation>
    </message>
    <message>
        <source>  -The search feature is case sensitive.</source>
        <translation>  -La búsqueda distingue mayúsculas y minúsculas.</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source> ADDING A LIST:</source>
        <translation> AÑADIR UNA LISTA:</translation>
    </message>
    <message>
        <source>  -Type the name you want in the list text box. (Do NOT include the .lst)</source>
        <translation>  -Escriba el nombre que quiera en el cuadro de la lista. (SIN el .lst)</translation>
    </message>
    <message>
        <source>  -Click the Add List button.</source>
        <translation>  -Pulse el botón Añadir lista.</translation>
    </message>
    <message>
        <source> LOADING A LIST:</source>
        <translation> CARGAR UNA LISTA:</translation>
    </message>
    <message>
        <source>  -Select the list name from the box that shows all of the lists.</source>
        <translation>  -Elija el nombre de la lista en el cuadro que muestra todas las listas.</translation>
    </message>
    <message>
        <source>  -Click the Load List button.</source>
        <translation>  -Pulse el botón Cargar lista.</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source> ADDING A NAME:</source>
        <translation> AÑADIR UN NOMBRE:</translation>
    </message>
    <message>
        <source>  -Make sure you already have a list loaded.</source>
        <translation>  -Asegúrese de tener ya una lista cargada.</translation>
    </message>
    <message>
        <source>  -Type in the name you want in the name text box.</source>
        <translation>  -Escriba el nombre que quiera en el cuadro del nombre.</translation>
    </message>
    <message>
        <source>  -Click on the Add button to the right of the name box.</source>
        <translation>  -Pulse el botón Añadir a la derecha del cuadro del nombre.</translation>
    </message>
    <message>
        <source> DELETING A NAME:</source>
        <translation> ELIMINAR UN NOMBRE:</translation>
    </message>
    <message>
        <source>  -Select the name you wish to delete from the drop down list.</source>
        <translation>  -Elija en la lista desplegable el nombre que quiera eliminar.</translation>
    </message>
    <message>
        <source>  -Click the Delete button to the right of the name box.</source>
        <translation>  -Pulse el botón Eliminar a la derecha del cuadro del nombre.</translation>
    </message>
    <message>
        <source> RENAMING A NAME:</source>
        <translation> RENOMBRAR UN NOMBRE:</translation>
    </message>
    <message>
        <source>  -Make sure to have a list loaded and a name selected.</source>
        <translation>  -Asegúrese de tener una lista cargada y un nombre elegido.</translation>
    </message>
    <message>
        <source>  -Click on the Rename button to the right of the name box.</source>
        <translation>  -Pulse el botón Renombrar a la derecha del cuadro del nombre.</translation>
    </message>
    <message>
        <source>  -Type in the new name in the text box.</source>
        <translation>  -Escriba el nombre nuevo en el cuadro de texto.</translation>
    </message>
    <message>
        <source>  -Click on the Change button.</source>
        <translation>  -Pulse el botón Cambiar.</translation>
    </message>
    <message>
        <source> STORING INFORMATION WITH NAMES:</source>
        <translation> GUARDAR DATOS CON LOS NOMBRES:</translation>
    </message>
    <message>
        <source>  -Type in whatever you want in the numerous information fields below Name.</source>
        <translation>  -Escriba lo que quiera en los numerosos campos de datos bajo Nombre.</translation>
    </message>
    <message>
        <source>  -Goto the menu at the top and click on File.</source>
        <translation>  -En el menú de arriba, pulse Archivo.</translation>
    </message>
    <message>
        <source>  -Click on Save.</source>
        <translation>  -Pulse Guardar.</translation>
    </message>
    <message>
        <source>Alias&apos;</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source> ADDING AN ALIAS:</source>
        <translation> AÑADIR UN ALIAS:</translation>
    </message>
    <message>
        <source>  -Make sure you have a list loaded and have the correct name selected.</source>
        <translation>  -Asegúrese de tener una lista cargada y el nombre correcto elegido.</translation>
    </message>
    <message>
        <source>  -Type in the alias you wish to add in the Alias box.</source>
        <translation>  -Escriba el alias que quiera añadir en el cuadro Alias.</translation>
    </message>
    <message>
        <source>  -Click on the Add button near the Alias label.</source>
        <translation>  -Pulse el botón Alta junto a la etiqueta Alias.</translation>
    </message>
    <message>
        <source> DELETING AN ALIAS:</source>
        <translation> ELIMINAR UN ALIAS:</translation>
    </message>
    <message>
        <source>  -Select the alias you want to delete drop the Alias dropdown arrow.</source>
        <translation>  -Elija el alias que quiera eliminar con la flecha de la lista Alias.</translation>
    </message>
    <message>
        <source>  -Click on the Del button near the Alias label.</source>
        <translation>  -Pulse el botón Elim junto a la etiqueta Alias.</translation>
    </message>
    <message>
        <source> RENAMING AN ALIAS:</source>
        <translation> RENOMBRAR UN ALIAS:</translation>
    </message>
    <message>
        <source>  -Make sure to have a list loaded, a Name selected and an Alias selected.</source>
        <translation>  -Asegúrese de tener una lista cargada, un nombre y un alias elegidos.</translation>
    </message>
    <message>
        <source>  -Click on the Rename button that is to the right of the Alias label.</source>
        <translation>  -Pulse el botón Renombrar a la derecha de la etiqueta Alias.</translation>
    </message>
    <message>
        <source>  -Type in the new alias in the text box.</source>
        <translation>  -Escriba el alias nuevo en el cuadro de texto.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source> CHANGING COLORS:</source>
        <translation> CAMBIAR LOS COLORES:</translation>
    </message>
    <message>
        <source>  -To get to the colors window, goto the menu at the top and click on Edit.</source>
        <translation>  -Para ir a la ventana de colores, pulse Editar en el menú de arriba.</translation>
    </message>
    <message>
        <source>  -Click on Colors.</source>
        <translation>  -Pulse Colores.</translation>
    </message>
    <message>
        <source>  -Now select what colors you want by pressing any color button.</source>
        <translation>  -Elija los colores que quiera pulsando los botones de color.</translation>
    </message>
    <message>
        <source>  -When your colors are selected, close the color window.</source>
        <translation>  -Cuando haya elegido los colores, cierre la ventana de colores.</translation>
    </message>
    <message>
        <source>  -On the main window, goto the menu at the top and click File.</source>
        <translation>  -En la ventana principal, pulse Archivo en el menú de arriba.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Busca</translation>
    </message>
    <message>
        <source> SEARCHING FOR NAMES AND ALIAS&apos;:</source>
        <translation> BUSCAR NOMBRES Y ALIAS:</translation>
    </message>
    <message>
        <source>  -To get to the search window, goto the menu at the top and click on Tools.</source>
        <translation>  -Para ir a la ventana de búsqueda, pulse Herramientas en el menú de arriba.</translation>
    </message>
    <message>
        <source>  -Click on Search.</source>
        <translation>  -Pulse Buscar.</translation>
    </message>
    <message>
        <source>  -Type in what name and/or alias you want to search for.</source>
        <translation>  -Escriba el nombre y/o el alias que quiera buscar.</translation>
    </message>
    <message>
        <source>  -Click on the Search button.</source>
        <translation>  -Pulse el botón Busca.</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Ayuda...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
</context>
<context>
    <name>ImportColumnsWindow</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Estatura</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>(not taken)</source>
        <translation>(no se toma)</translation>
    </message>
    <message>
        <source>Import Columns</source>
        <translation>Importar columnas</translation>
    </message>
    <message>
        <source>The first line of %1 names no contact field. Choose what each column holds.</source>
        <translation>La primera línea de %1 no nombra ningún campo de contacto. Elija qué contiene cada columna.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>The first line names the columns</source>
        <translation>La primera línea nombra las columnas</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ImportReportWindow</name>
    <message>
        <source>Import report</source>
        <translation>Informe de importación</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ListInfoWindow</name>
    <message>
        <source>List Info...</source>
        <translation>Info de lista...</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source># of People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source># of Alias&apos;</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No figure</source>
        <translation>Sin cifra</translation>
    </message>
</context>
<context>
    <name>ListPrint</name>
    <message>
        <source>Aliases:</source>
        <translation>Alias:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>This list has no people.</source>
        <translation>Esta lista no tiene personas.</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <comment>date format</comment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Apodo:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Estatura:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Edad:</translation>
    </message>
    <message>
        <source>Phone #:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lugar:</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>No list is named.</source>
        <translation>No se indica ninguna lista.</translation>
    </message>
    <message>
        <source>%1 is in the format of versions before %2.</source>
        <translation>%1 está en el formato de las versiones anteriores a %2.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 ya existe.</translation>
    </message>
    <message>
        <source>No earlier versions are kept in this session.</source>
        <translation>En esta sesión no se guardan versiones anteriores.</translation>
    </message>
    <message>
        <source>%1 was changed since, by hand or by another program; it was left as it is.</source>
        <translation>%1 se cambió desde entonces, a mano o por otro programa; se dejó como está.</translation>
    </message>
    <message>
        <source>%1 was made again since, by hand or by another program; it was left as it is.</source>
        <translation>%1 se volvió a crear desde entonces, a mano o por otro programa; se dejó como está.</translation>
    </message>
    <message>
        <source>The list was not registered: its file was not made.</source>
        <translation>La lista no se registró: su archivo no se creó.</translation>
    </message>
    <message>
        <source>same name</source>
        <extracomment>Why two people look like duplicates</extracomment>
        <translation>mismo nombre</translation>
    </message>
    <message>
        <source>same name but for case or accents</source>
        <extracomment>Why two people look like duplicates</extracomment>
        <translation>mismo nombre salvo mayúsculas o acentos</translation>
    </message>
    <message>
        <source>one letter off</source>
        <extracomment>Why two people look like duplicates</extracomment>
        <translation>una letra distinta</translation>
    </message>
    <message>
        <source>same phone</source>
        <extracomment>Why two people look like duplicates</extracomment>
        <translation>mismo teléfono</translation>
    </message>
    <message>
        <source>same e-mail</source>
        <extracomment>Why two people look like duplicates</extracomment>
        <translation>mismo correo</translation>
    </message>
    <message>
        <source>one&apos;s alias is the other&apos;s name</source>
        <extracomment>Why two people look like duplicates</extracomment>
        <translation>el alias de uno es el nombre del otro</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>No se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>Two different people are needed for a merge.</source>
        <translation>Para combinar hacen falta dos personas distintas.</translation>
    </message>
    <message>
        <source>%1 or %2 was changed since it was shown; look for duplicates again.</source>
        <translation>%1 o %2 ha cambiado desde que se mostró; busque duplicados de nuevo.</translation>
    </message>
    <message>
        <source>%1 and %2 together have %3 aliases; a person holds at most %4.</source>
        <translation>%1 y %2 tienen juntos %3 alias; una persona tiene como máximo %4.</translation>
    </message>
    <message>
        <source>The merged %1</source>
        <extracomment>The subject of “… holds the character …, which a list file cannot store.”; %1 is the field&apos;s label</extracomment>
        <translation>El campo «%1» combinado</translation>
    </message>
    <message>
        <source>The alias %1</source>
        <extracomment>The subject of “… holds the character …, which a list file cannot store.”; %1 is the alias</extracomment>
        <translation>El alias %1</translation>
    </message>
    <message>
        <source>Cannot save %1 as text: %2 holds the character %3, which the text file cannot store.</source>
        <translation>No se puede guardar %1 como texto: %2 contiene el carácter %3, que el archivo de texto no puede guardar.</translation>
    </message>
    <message>
        <source>the %1 of person %2</source>
        <extracomment>The subject of “Cannot save … as text: … holds the character …”; %1 is the field&apos;s label</extracomment>
        <translation>el campo «%1» de la persona %2</translation>
    </message>
    <message>
        <source>alias %1 of person %2</source>
        <extracomment>The subject of “Cannot save … as text: … holds the character …”</extracomment>
        <translation>el alias %1 de la persona %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>No se puede crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 private: %2.</source>
        <translation>No se puede hacer privada la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>No se puede escribir %1: %2.</translation>
    </message>
    <message>
        <source>Cannot make %1 private: %2.</source>
        <translation>No se puede hacer privado %1: %2.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Nothing was exported as %1: %2</source>
        <translation>No se exportó nada como %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n people to %1.</source>
        <translation>
            <numerusform>%n persona exportada a %1.</numerusform>
            <numerusform>%n personas exportadas a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>No se importó nada: %1</translation>
    </message>
    <message>
        <source>Choose what each column of %1 holds, then press Import.</source>
        <translation>Elija qué contiene cada columna de %1 y pulse Importar.</translation>
    </message>
    <message>
        <source>%1 (name not UTF-8)</source>
        <translation>%1 (nombre no UTF-8)</translation>
    </message>
    <message>
        <source>The name of this file is not UTF-8. Load List renames it to %1.</source>
        <translation>El nombre de este archivo no es UTF-8. Cargar lista lo renombra a %1.</translation>
    </message>
    <message>
        <source>Renamed %1 to %2: its name was not UTF-8.</source>
        <translation>%1 renombrado a %2: su nombre no era UTF-8.</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1 (%n people).</source>
        <translation>
            <numerusform>%1 cargada (%n persona).</numerusform>
            <numerusform>%1 cargada (%n personas).</numerusform>
        </translation>
    </message>
    <message>
        <source>Not saved. %1</source>
        <translation>No se guardó. %1</translation>
    </message>
    <message numerus="yes">
        <source>Saved the boxes into the %n slots without a name in %1 (Name is empty).</source>
        <translation>
            <numerusform>Cuadros guardados en la posición sin nombre de %1 (Nombre está vacío).</numerusform>
            <numerusform>Cuadros guardados en las %n posiciones sin nombre de %1 (Nombre está vacío).</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added. %1</source>
        <translation>No se añadió. %1</translation>
    </message>
    <message numerus="yes">
        <source>Added %1 to %2; there are now %n people named %1.</source>
        <translation>
            <numerusform>%1 añadido a %2; ahora hay %n persona llamada %1.</numerusform>
            <numerusform>%1 añadido a %2; ahora hay %n personas llamadas %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added %1 to %2.</source>
        <translation>%1 añadido a %2.</translation>
    </message>
    <message>
        <source>Not deleted. %1</source>
        <translation>No se eliminó. %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleared the %n slots without a name in %1 (Name is empty).</source>
        <translation>
            <numerusform>Se vació la posición sin nombre de %1 (Nombre está vacío).</numerusform>
            <numerusform>Se vaciaron las %n posiciones sin nombre de %1 (Nombre está vacío).</numerusform>
        </translation>
    </message>
    <message>
        <source>Not renamed. %1</source>
        <translation>No se renombró. %1</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %1 to %2 in %3; there are now %n people named %2.</source>
        <translation>
            <numerusform>%1 renombrado a %2 en %3; ahora hay %n persona llamada %2.</numerusform>
            <numerusform>%1 renombrado a %2 en %3; ahora hay %n personas llamadas %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Renamed %1 to %2 in %3.</source>
        <translation>%1 renombrado a %2 en %3.</translation>
    </message>
    <message>
        <source>Not restored. %1</source>
        <translation>No se restauró. %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Estatura</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Phone #</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>No duplicates were looked for: %1</source>
        <translation>No se buscaron duplicados: %1</translation>
    </message>
    <message>
        <source>No two people of %1 seem to be one.</source>
        <translation>Ningún par de personas de %1 parece ser una sola.</translation>
    </message>
    <message>
        <source>Not merged: %1</source>
        <translation>No se combinó: %1</translation>
    </message>
    <message>
        <source>Not merged: slot %1 or %2 of %3 holds no person any more; look for duplicates again.</source>
        <translation>No se combinó: la posición %1 o %2 de %3 ya no contiene ninguna persona; vuelva a buscar duplicados.</translation>
    </message>
    <message>
        <source>Not merged.</source>
        <translation>No se combinó.</translation>
    </message>
    <message>
        <source>Merged %1 into %2 (slot %3) in %4; slot %5 is empty now.</source>
        <translation>%1 combinado en %2 (posición %3) en %4; la posición %5 está vacía ahora.</translation>
    </message>
    <message>
        <source>Export as %1</source>
        <translation>Exportar como %1</translation>
    </message>
    <message>
        <source>Import contacts</source>
        <translation>Importar contactos</translation>
    </message>
    <message>
        <source>Contact files (*.vcf *.vcard *.csv);;vCard files (*.vcf *.vcard);;CSV files (*.csv);;All files (*)</source>
        <translation>Archivos de contactos (*.vcf *.vcard *.csv);;Archivos vCard (*.vcf *.vcard);;Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Type a list file&apos;s name into List, or pick one from the file list, then press Load List.</source>
        <translation>Escriba el nombre de un archivo de lista en Lista, o elija uno de la lista de archivos, y pulse Cargar lista.</translation>
    </message>
    <message>
        <source>No file %1; the list is %2.</source>
        <translation>No existe el archivo %1; la lista es %2.</translation>
    </message>
    <message>
        <source>%1 is in the old format and could not be upgraded. %2</source>
        <translation>%1 está en el formato antiguo y no se pudo actualizar. %2</translation>
    </message>
    <message>
        <source>Type the new list&apos;s name into List (without .lst), then press Add List.</source>
        <translation>Escriba el nombre de la lista nueva en Lista (sin .lst) y pulse Añadir lista.</translation>
    </message>
    <message>
        <source>The list name</source>
        <translation>El nombre de la lista</translation>
    </message>
    <message>
        <source>Created %1, but could not register it, so Search will not find it: %2</source>
        <translation>%1 creada, pero no se pudo registrar, así que Buscar no la encontrará: %2</translation>
    </message>
    <message>
        <source>Created %1, but %2 is full (%3 lists): the list was not registered, so Search will not find it.</source>
        <translation>%1 creada, pero %2 está lleno (%3 listas): la lista no se registró, así que Buscar no la encontrará.</translation>
    </message>
    <message>
        <source>Created %1. To use it, type %1 into List or pick it from the file list, then press Load List.</source>
        <translation>%1 creada. Para usarla, escriba %1 en Lista o elíjala de la lista de archivos y pulse Cargar lista.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Alias&apos;</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Elim</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>List files</source>
        <translation>Archivos de lista</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Añadir lista</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Cargar lista</translation>
    </message>
    <message>
        <source>Nomenkin logo</source>
        <translation>Logotipo de Nomenkin</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save as &amp;text</source>
        <translation>Guardar como &amp;texto</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>Exportar como P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Export as vCard…</source>
        <translation>Exportar como v&amp;Card…</translation>
    </message>
    <message>
        <source>Export as CS&amp;V…</source>
        <translation>Exportar como CS&amp;V…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>I&amp;mportar…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Colores</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates…</source>
        <translation>Buscar &amp;duplicados…</translation>
    </message>
    <message>
        <source>&amp;List Info</source>
        <translation>&amp;Información de la lista</translation>
    </message>
    <message>
        <source>&amp;Earlier Versions…</source>
        <translation>&amp;Versiones anteriores…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notas</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>The background colour %1.</source>
        <translation>El color de fondo %1.</translation>
    </message>
    <message>
        <source>The label colour %1.</source>
        <translation>El color de las etiquetas %1.</translation>
    </message>
    <message>
        <source>The label text colour %1.</source>
        <translation>El color del texto de las etiquetas %1.</translation>
    </message>
    <message>
        <source>Cannot show the colours of %1: %2</source>
        <translation>No se pueden mostrar los colores de %1: %2</translation>
    </message>
    <message>
        <source>Cannot show %1. %2</source>
        <translation>No se puede mostrar %1. %2</translation>
    </message>
    <message>
        <source>No person is named %1 in %2.</source>
        <translation>Ninguna persona se llama %1 en %2.</translation>
    </message>
    <message>
        <source>The %1 box</source>
        <translation>El cuadro %1</translation>
    </message>
    <message>
        <source>Saved the %1 people named %2 in %3.</source>
        <translation>Se guardaron las %1 personas llamadas %2 en %3.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 guardada.</translation>
    </message>
    <message>
        <source>Saved the colours in %1; Name is empty and every person has a name, so the fields were not stored.</source>
        <translation>Se guardaron los colores en %1; Nombre está vacío y todas las personas tienen nombre, así que los campos no se guardaron.</translation>
    </message>
    <message>
        <source>Saved the colours in %1; no person is named %2, so the fields were not stored.</source>
        <translation>Se guardaron los colores en %1; ninguna persona se llama %2, así que los campos no se guardaron.</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>El nombre</translation>
    </message>
    <message>
        <source>Not added: %1 is full (%2 people).</source>
        <translation>No se añadió: %1 está llena (%2 personas).</translation>
    </message>
    <message>
        <source>No one was added: Name is empty (the details of a slot without a name in %1 were cleared). Type a name, then press Add.</source>
        <translation>No se añadió a nadie: Nombre está vacío (se borraron los datos de una posición sin nombre de %1). Escriba un nombre y pulse Añadir.</translation>
    </message>
    <message>
        <source>No person is named %1 in %2; nothing was deleted.</source>
        <translation>Ninguna persona se llama %1 en %2; no se eliminó nada.</translation>
    </message>
    <message>
        <source>Deleted %1 from %2.</source>
        <translation>%1 eliminado de %2.</translation>
    </message>
    <message>
        <source>Deleted the %1 people named %2 from %3.</source>
        <translation>Se eliminaron las %1 personas llamadas %2 de %3.</translation>
    </message>
    <message>
        <source>The alias</source>
        <translation>El alias</translation>
    </message>
    <message>
        <source>%1 was written, but its colours cannot be shown: %2</source>
        <translation>Se escribió %1, pero sus colores no se pueden mostrar: %2</translation>
    </message>
    <message>
        <source>No person is named %1 in %2; the alias %3 was not added.</source>
        <translation>Ninguna persona se llama %1 en %2; no se añadió el alias %3.</translation>
    </message>
    <message>
        <source>%1 has %2 aliases already; the alias %3 was not added.</source>
        <translation>%1 ya tiene %2 alias; no se añadió el alias %3.</translation>
    </message>
    <message>
        <source>The alias box is empty: nothing was added. Type an alias, then press Add.</source>
        <translation>El cuadro de alias está vacío: no se añadió nada. Escriba un alias y pulse Alta.</translation>
    </message>
    <message>
        <source>Added the alias %1 to %2 in %3.</source>
        <translation>Se añadió el alias %1 a %2 en %3.</translation>
    </message>
    <message>
        <source>Deleted the alias %1 from the slots without a name in %2 (Name is empty).</source>
        <translation>Se eliminó el alias %1 de las posiciones sin nombre de %2 (Nombre está vacío).</translation>
    </message>
    <message>
        <source>Deleted the alias %1 of the %2 people named %3 in %4.</source>
        <translation>Se eliminó el alias %1 de las %2 personas llamadas %3 en %4.</translation>
    </message>
    <message>
        <source>Deleted the alias %1 of %2 in %3.</source>
        <translation>Se eliminó el alias %1 de %2 en %3.</translation>
    </message>
    <message>
        <source>The alias box is empty: nothing was deleted.</source>
        <translation>El cuadro de alias está vacío: no se eliminó nada.</translation>
    </message>
    <message>
        <source>%1 has no alias %2 in %3; nothing was deleted.</source>
        <translation>%1 no tiene el alias %2 en %3; no se eliminó nada.</translation>
    </message>
    <message>
        <source>The new name</source>
        <translation>El nombre nuevo</translation>
    </message>
    <message>
        <source>Name is empty and every person in %1 has a name; no one was renamed.</source>
        <translation>Nombre está vacío y todas las personas de %1 tienen nombre; no se renombró a nadie.</translation>
    </message>
    <message>
        <source>No person is named %1 in %2; no one was renamed.</source>
        <translation>Ninguna persona se llama %1 en %2; no se renombró a nadie.</translation>
    </message>
    <message>
        <source>The new alias</source>
        <translation>El alias nuevo</translation>
    </message>
    <message>
        <source>Renamed the alias %1 of %2 to %3 in %4.</source>
        <translation>Se renombró el alias %1 de %2 a %3 en %4.</translation>
    </message>
    <message>
        <source>No person is named %1 in %2; no alias was renamed.</source>
        <translation>Ninguna persona se llama %1 en %2; no se renombró ningún alias.</translation>
    </message>
    <message>
        <source>%1 has %2 aliases already; no alias was added.</source>
        <translation>%1 ya tiene %2 alias; no se añadió ningún alias.</translation>
    </message>
    <message>
        <source>%1 has no alias %2 in %3; no alias was renamed.</source>
        <translation>%1 no tiene el alias %2 en %3; no se renombró ningún alias.</translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%n persona</numerusform>
            <numerusform>%n personas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was printed: %1</source>
        <translation>No se imprimió nada: %1</translation>
    </message>
    <message>
        <source>Printed %1 of %2 on %3.</source>
        <translation>Se imprimieron %1 de %2 en %3.</translation>
    </message>
    <message>
        <source>Nothing was exported as PDF: %1</source>
        <translation>No se exportó nada como PDF: %1</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Exported %1 to %2 (%3).</source>
        <translation>Se exportaron %1 a %2 (%3).</translation>
    </message>
    <message>
        <source>That alias belongs to a person without a name in %1, whom Name cannot show; nothing was changed.</source>
        <translation>Ese alias pertenece a una persona sin nombre de %1, que Nombre no puede mostrar; no se cambió nada.</translation>
    </message>
    <message>
        <source>Cannot show %1: %2 Nothing was changed.</source>
        <translation>No se puede mostrar %1: %2 No se cambió nada.</translation>
    </message>
    <message>
        <source>%1 no longer holds a person named %2; nothing was changed.</source>
        <translation>%1 ya no contiene ninguna persona llamada %2; no se cambió nada.</translation>
    </message>
    <message>
        <source>Now showing %1 of %2, from Search.</source>
        <translation>Se muestra %1 de %2, desde Buscar.</translation>
    </message>
    <message>
        <source>List Info shows no figures: %1</source>
        <translation>Info de lista no muestra cifras: %1</translation>
    </message>
    <message>
        <source>Nothing was saved as text: %1</source>
        <translation>No se guardó nada como texto: %1</translation>
    </message>
    <message>
        <source>Saved %1 as text in %2.</source>
        <translation>%1 guardada como texto en %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>No hay nada que deshacer.</translation>
    </message>
    <message>
        <source>Could not undo %1: %2</source>
        <translation>No se pudo deshacer %1: %2</translation>
    </message>
    <message>
        <source>Undid %1 in %2.</source>
        <translation>Se deshizo %1 en %2.</translation>
    </message>
    <message>
        <source>There is nothing to redo.</source>
        <translation>No hay nada que rehacer.</translation>
    </message>
    <message>
        <source>Could not redo %1: %2</source>
        <translation>No se pudo rehacer %1: %2</translation>
    </message>
    <message>
        <source>Redid %1 in %2.</source>
        <translation>Se rehízo %1 en %2.</translation>
    </message>
    <message>
        <source>No earlier versions are kept in this session.</source>
        <translation>En esta sesión no se guardan versiones anteriores.</translation>
    </message>
    <message>
        <source>Restored %1 as it was on %2.</source>
        <translation>%1 restaurada tal como estaba el %2.</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <comment>date and time format</comment>
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>alias</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>No list is named: type a list file&apos;s name into List, or pick one from the file list.</source>
        <translation>No se indica ninguna lista: escriba el nombre de un archivo de lista en Lista, o elija uno de la lista de archivos.</translation>
    </message>
    <message>
        <source>%1 is in the format of versions before %2: load it once with Load List, which upgrades it, then try again.</source>
        <translation>%1 está en el formato de las versiones anteriores a %2: cárguela una vez con Cargar lista, que la actualiza, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 already exists: Add List does not replace a list. Pick another name, or load it with Load List.</source>
        <translation>%1 ya existe: Añadir lista no sustituye una lista. Elija otro nombre o cárguela con Cargar lista.</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1 (%n people); it was upgraded to version %2.</source>
        <translation>
            <numerusform>%1 cargada (%n persona); se actualizó a la versión %2.</numerusform>
            <numerusform>%1 cargada (%n personas); se actualizó a la versión %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <source>S&amp;ync with Address Book…</source>
        <translation>&amp;Sincronizar con la libreta de direcciones…</translation>
    </message>
    <message>
        <source>Sync &amp;Now</source>
        <translation>Sincronizar &amp;ahora</translation>
    </message>
    <message>
        <source>A sync is already running.</source>
        <translation>Ya hay una sincronización en curso.</translation>
    </message>
    <message>
        <source>Nothing to sync: type or load a list first.</source>
        <translation>Nada que sincronizar: escriba o cargue primero una lista.</translation>
    </message>
    <message>
        <source>Syncing %1 with “%2”…</source>
        <translation>Sincronizando %1 con “%2”…</translation>
    </message>
    <message>
        <source>Not synced: %1</source>
        <translation>No sincronizado: %1</translation>
    </message>
    <message>
        <source>Not synced: %1 Nothing changed in the list or on the server.</source>
        <translation>No sincronizado: %1 No cambió nada en la lista ni en el servidor.</translation>
    </message>
    <message>
        <source>The sync stopped part way: %1 The next sync finishes it.</source>
        <translation>La sincronización se detuvo a medias: %1 La próxima sincronización la termina.</translation>
    </message>
    <message>
        <source>Sync stopped: nothing changed in the list or on the server.</source>
        <translation>Sincronización detenida: no cambió nada en la lista ni en el servidor.</translation>
    </message>
    <message>
        <source>Sync stopped part way: the next sync finishes it.</source>
        <translation>Sincronización detenida a medias: la próxima sincronización la termina.</translation>
    </message>
    <message>
        <source>Nothing was printed: the printer could not be opened.</source>
        <translation>No se imprimió nada: no se pudo abrir la impresora.</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <translation>Archivos vCard (*.vcf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs of %1 may be one person each.</source>
        <translation>
            <numerusform>%n par de %1 puede ser una sola persona.</numerusform>
            <numerusform>%n pares de %1 pueden ser cada uno una sola persona.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MergeWindow</name>
    <message>
        <source>Merge People</source>
        <translation>Combinar personas</translation>
    </message>
    <message>
        <source>Two people side by side, field by field, and the one person they become</source>
        <translation>Dos personas lado a lado, campo por campo, y la persona única en que se convierten</translation>
    </message>
    <message>
        <source>Merged</source>
        <translation>Combinado</translation>
    </message>
    <message>
        <source>Heading of the first person&apos;s column</source>
        <translation>Encabezado de la columna de la primera persona</translation>
    </message>
    <message>
        <source>Heading of the second person&apos;s column</source>
        <translation>Encabezado de la columna de la segunda persona</translation>
    </message>
    <message>
        <source>Heading of the column of what the merged person will hold</source>
        <translation>Encabezado de la columna de lo que tendrá la persona combinada</translation>
    </message>
    <message>
        <source>Heading of the row</source>
        <translation>Encabezado de la fila</translation>
    </message>
    <message>
        <source>The first&apos;s %1</source>
        <translation>%1 de la primera</translation>
    </message>
    <message>
        <source>Keeps the first person&apos;s %1</source>
        <translation>Conserva %1 de la primera persona</translation>
    </message>
    <message>
        <source>The second&apos;s %1</source>
        <translation>%1 de la segunda</translation>
    </message>
    <message>
        <source>Takes the second person&apos;s %1</source>
        <translation>Toma %1 de la segunda persona</translation>
    </message>
    <message>
        <source>The first person&apos;s %1</source>
        <translation>%1 de la primera persona</translation>
    </message>
    <message>
        <source>The second person&apos;s %1</source>
        <translation>%1 de la segunda persona</translation>
    </message>
    <message>
        <source>The %1 the merged person will hold</source>
        <translation>%1 que tendrá la persona combinada</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>The first person&apos;s aliases</source>
        <translation>Los alias de la primera persona</translation>
    </message>
    <message>
        <source>The second person&apos;s aliases</source>
        <translation>Los alias de la segunda persona</translation>
    </message>
    <message>
        <source>The aliases the merged person will hold, in their slots&apos; order</source>
        <translation>Los alias que tendrá la persona combinada, en el orden de sus posiciones</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Makes one person of the two in the first one&apos;s slot and empties the other slot</source>
        <translation>Hace de las dos una persona en la posición de la primera y vacía la otra posición</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Closes this window without merging</source>
        <translation>Cierra esta ventana sin combinar</translation>
    </message>
    <message>
        <source>Slot %1 (kept)</source>
        <translation>Posición %1 (se conserva)</translation>
    </message>
    <message>
        <source>Slot %1 (emptied)</source>
        <translation>Posición %1 (se vacía)</translation>
    </message>
    <message>
        <source>First&apos;s %1</source>
        <translation>%1 de la primera</translation>
    </message>
    <message>
        <source>Second&apos;s %1</source>
        <translation>%1 de la segunda</translation>
    </message>
    <message>
        <source>Merged %1</source>
        <translation>%1 combinado</translation>
    </message>
    <message>
        <source>First&apos;s aliases</source>
        <translation>Alias de la primera</translation>
    </message>
    <message>
        <source>Second&apos;s aliases</source>
        <translation>Alias de la segunda</translation>
    </message>
    <message>
        <source>Merged aliases</source>
        <translation>Alias combinados</translation>
    </message>
    <message>
        <source>%1 (%2 aliases: more than a person holds)</source>
        <translation>%1 (%2 alias: más de los que admite una persona)</translation>
    </message>
    <message>
        <source>Why these two cannot be merged now</source>
        <translation>Por qué estas dos personas no se pueden combinar ahora</translation>
    </message>
    <message>
        <source>Slot %1 of %2 holds no person any more, so %3 cannot be merged.</source>
        <translation>La posición %1 de %2 ya no contiene ninguna persona, así que %3 no se puede combinar.</translation>
    </message>
    <message>
        <source>Slot %1 of %2 holds %3 now, no longer %4, so the two cannot be merged.</source>
        <translation>La posición %1 de %2 contiene ahora %3, ya no %4, así que no se pueden combinar.</translation>
    </message>
    <message>
        <source>%1 cannot be read now, so the two cannot be merged: %2</source>
        <translation>%1 no se puede leer ahora, así que no se pueden combinar: %2</translation>
    </message>
    <message>
        <source>%1 was loaded, so these two people of %2 cannot be merged; load %2 again to merge them.</source>
        <translation>Se cargó %1, así que estas dos personas de %2 no se pueden combinar; cargue %2 de nuevo para combinarlas.</translation>
    </message>
</context>
<context>
    <name>NoteNewVersionWindow</name>
    <message>
        <source>New Version...</source>
        <translation>Versión nueva...</translation>
    </message>
    <message>
        <source>This list has been automatically upgraded to be</source>
        <translation>Lista actualizada automáticamente para ser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>compatible with version %1</source>
        <translation>compatible con la versión %1</translation>
    </message>
</context>
<context>
    <name>NotesWindow</name>
    <message>
        <source>Notes...</source>
        <translation>Notas...</translation>
    </message>
    <message>
        <source>--A new feature allows the list to be saved as a text file.</source>
        <translation>--Novedad: la lista se puede guardar como archivo de texto.</translation>
    </message>
    <message>
        <source>--The font color on labels is now changable.</source>
        <translation>--El color de letra de las etiquetas ya se puede cambiar.</translation>
    </message>
    <message>
        <source>--A general help topic was added to the help screen.</source>
        <translation>--Se añadió un tema de ayuda general a la ayuda.</translation>
    </message>
    <message>
        <source>--An option to display a list&apos;s stats has been added.</source>
        <translation>--Se pueden mostrar las cifras de una lista.</translation>
    </message>
    <message>
        <source>Email me at %1 if you find problems or if you</source>
        <translation>Escriba a %1 si encuentra problemas o si tiene</translation>
    </message>
    <message>
        <source>have comments or suggestions.</source>
        <translation>comentarios o sugerencias.</translation>
    </message>
    <message>
        <source>Version %1 -- Info</source>
        <translation>Versión %1 -- Información</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>plata</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>darkest red</source>
        <translation>rojo muy oscuro</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>deep red</source>
        <translation>rojo intenso</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>rojo claro</translation>
    </message>
    <message>
        <source>pale red</source>
        <translation>rojo pálido</translation>
    </message>
    <message>
        <source>pale orange</source>
        <translation>naranja pálido</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>naranja claro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>deep orange</source>
        <translation>naranja intenso</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>dark brown</source>
        <translation>marrón oscuro</translation>
    </message>
    <message>
        <source>darkest yellow</source>
        <translation>amarillo muy oscuro</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>deep yellow</source>
        <translation>amarillo intenso</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>amarillo claro</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>amarillo pálido</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>verde pálido</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>deep green</source>
        <translation>verde intenso</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>darkest green</source>
        <translation>verde muy oscuro</translation>
    </message>
    <message>
        <source>darkest cyan</source>
        <translation>cian muy oscuro</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>deep cyan</source>
        <translation>cian intenso</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cian claro</translation>
    </message>
    <message>
        <source>pale cyan</source>
        <translation>cian pálido</translation>
    </message>
    <message>
        <source>pale blue</source>
        <translation>azul pálido</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>deep blue</source>
        <translation>azul intenso</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>darkest blue</source>
        <translation>azul muy oscuro</translation>
    </message>
    <message>
        <source>darkest magenta</source>
        <translation>magenta muy oscuro</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>deep magenta</source>
        <translation>magenta intenso</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta claro</translation>
    </message>
    <message>
        <source>pale magenta</source>
        <translation>magenta pálido</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Cannot make the PDF: nothing could be drawn.</source>
        <translation>No se puede crear el PDF: no se pudo dibujar nada.</translation>
    </message>
    <message>
        <source>Cannot make the PDF: the font %1 cannot be embedded.</source>
        <translation>No se puede crear el PDF: no se puede incrustar la fuente %1.</translation>
    </message>
</context>
<context>
    <name>RenameWindow</name>
    <message>
        <source>Rename...</source>
        <translation>Renombrar...</translation>
    </message>
    <message>
        <source>Change the name, %1, to what?</source>
        <translation>¿Cambiar el nombre %1 por cuál?</translation>
    </message>
    <message>
        <source>Change the alias, %1, to what?</source>
        <translation>¿Cambiar el alias %1 por cuál?</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>SEARCH RESULTS:   List / Name / Alias</source>
        <translation>RESULTADOS:   Lista / Nombre / Alias</translation>
    </message>
    <message>
        <source>Not fully searched: %1</source>
        <translation>Búsqueda incompleta: %1</translation>
    </message>
    <message>
        <source>CLOSE MATCHES:</source>
        <translation>COINCIDENCIAS PARECIDAS:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more close matches</source>
        <translation>
            <numerusform>… y %n coincidencia parecida más</numerusform>
            <numerusform>… y %n coincidencias parecidas más</numerusform>
        </translation>
    </message>
    <message>
        <source>same text</source>
        <translation>mismo texto</translation>
    </message>
    <message>
        <source>other case</source>
        <translation>otras mayúsculas</translation>
    </message>
    <message>
        <source>accents</source>
        <translation>acentos</translation>
    </message>
    <message>
        <source>start of a word</source>
        <translation>inicio de palabra</translation>
    </message>
    <message>
        <source>part</source>
        <translation>parte</translation>
    </message>
    <message>
        <source>one letter off</source>
        <translation>una letra distinta</translation>
    </message>
    <message>
        <source>two letters off</source>
        <translation>dos letras distintas</translation>
    </message>
    <message>
        <source>%1 does not exist, so no list is registered yet (Add List registers each new list there).</source>
        <translation>%1 no existe, así que aún no hay ninguna lista registrada (Añadir lista registra allí cada lista nueva).</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Search for what?...</source>
        <translation>¿Buscar qué?...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Busca</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>cannot load the PDF export from %1: %2</source>
        <translation>no se puede cargar la exportación a PDF desde %1: %2</translation>
    </message>
    <message>
        <source>cannot load the window from %1: %2</source>
        <translation>no se puede cargar la ventana desde %1: %2</translation>
    </message>
    <message>
        <source>Nomenkin needs a graphical display and found none (DISPLAY is not set): start it from a desktop session, or on a virtual display with: xvfb-run nomenkin</source>
        <translation>Nomenkin necesita una pantalla gráfica y no ha encontrado ninguna (DISPLAY no está definida): inícielo desde una sesión de escritorio, o en una pantalla virtual con: xvfb-run nomenkin</translation>
    </message>
    <message>
        <source>Cannot work in %1.</source>
        <translation>No se puede trabajar en %1.</translation>
    </message>
    <message>
        <source>cannot load the sync from %1: %2</source>
        <translation>no se puede cargar la sincronización desde %1: %2</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>%1 is damaged: a text on line %2 has no closing quote.</source>
        <translation>%1 está dañado: a un texto de la línea %2 le falta la comilla de cierre.</translation>
    </message>
    <message>
        <source>%1 is not a complete list: it ends in person %2.</source>
        <translation>%1 no es una lista completa: termina en la persona %2.</translation>
    </message>
    <message>
        <source>%1 is not a complete list: it ends at the %2 of person %3.</source>
        <translation>%1 no es una lista completa: termina en el campo «%2» de la persona %3.</translation>
    </message>
    <message>
        <source>%1 is not a complete list: it ends at alias %2 of person %3.</source>
        <translation>%1 no es una lista completa: termina en el alias %2 de la persona %3.</translation>
    </message>
    <message>
        <source>%1 is not a complete list: it ends in the header.</source>
        <translation>%1 no es una lista completa: termina en el encabezado.</translation>
    </message>
    <message>
        <source>Cannot write %1: its group could not be kept, which would change who may use it: %2. The file is unchanged.</source>
        <translation>No se puede escribir %1: no se podría conservar su grupo, lo que cambiaría quién puede usarlo: %2. El archivo no ha cambiado.</translation>
    </message>
    <message>
        <source>Cannot write %1: cannot set its permissions: %2. The file is unchanged.</source>
        <translation>No se puede escribir %1: no se pueden fijar sus permisos: %2. El archivo no ha cambiado.</translation>
    </message>
    <message>
        <source>Cannot write %1: writing failed: %2. The file is unchanged.</source>
        <translation>No se puede escribir %1: falló la escritura: %2. El archivo no ha cambiado.</translation>
    </message>
    <message>
        <source>Cannot write %1: the data could not be stored on disk: %2. The file is unchanged.</source>
        <translation>No se puede escribir %1: no se pudieron guardar los datos en el disco: %2. El archivo no ha cambiado.</translation>
    </message>
    <message>
        <source>Cannot write %1: closing failed: %2. The file is unchanged.</source>
        <translation>No se puede escribir %1: falló el cierre: %2. El archivo no ha cambiado.</translation>
    </message>
    <message>
        <source>Cannot write %1: replacing the file failed: %2. The file is unchanged.</source>
        <translation>No se puede escribir %1: falló la sustitución del archivo: %2. El archivo no ha cambiado.</translation>
    </message>
    <message>
        <source>No earlier version was kept: cannot write in %1: %2.</source>
        <translation>No se guardó ninguna versión anterior: no se puede escribir en %1: %2.</translation>
    </message>
    <message>
        <source>No earlier version was kept: %1 is not a folder.</source>
        <translation>No se guardó ninguna versión anterior: %1 no es una carpeta.</translation>
    </message>
    <message>
        <source>No earlier version was kept: cannot create the folder %1: %2.</source>
        <translation>No se guardó ninguna versión anterior: no se puede crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>No earlier version was kept: no file is named.</source>
        <translation>No se guardó ninguna versión anterior: no se indica ningún archivo.</translation>
    </message>
    <message>
        <source>No earlier version was kept: %1 is larger than the room for earlier versions (%2).</source>
        <translation>No se guardó ninguna versión anterior: %1 supera el espacio para versiones anteriores (%2).</translation>
    </message>
    <message>
        <source>No earlier version was kept: cannot find a free name in %1.</source>
        <translation>No se guardó ninguna versión anterior: no hay ningún nombre libre en %1.</translation>
    </message>
    <message>
        <source>Another Nomenkin is changing the lists in %1; try again.</source>
        <translation>Otro Nomenkin está cambiando las listas en %1; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Cannot lock the folder of %1: %2</source>
        <translation>No se puede bloquear la carpeta de %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the folder %1: %2.</source>
        <translation>No se puede bloquear la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>Cannot lock the folder %1: it is read-only.</source>
        <translation>No se puede bloquear la carpeta %1: es de solo lectura.</translation>
    </message>
    <message>
        <source>Cannot lock the folder %1.</source>
        <translation>No se puede bloquear la carpeta %1.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2.</source>
        <translation>No se puede leer la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %2: %3.</source>
        <translation>No se puede renombrar %1 a %2: %3.</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %2: a file of that name exists.</source>
        <translation>No se puede renombrar %1 a %2: ya existe un archivo con ese nombre.</translation>
    </message>
    <message>
        <source>name</source>
        <comment>field label in messages</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>nickname</source>
        <comment>field label in messages</comment>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>height</source>
        <comment>field label in messages</comment>
        <translation>Estatura</translation>
    </message>
    <message>
        <source>age</source>
        <comment>field label in messages</comment>
        <translation>Edad</translation>
    </message>
    <message>
        <source>phone</source>
        <comment>field label in messages</comment>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>email</source>
        <comment>field label in messages</comment>
        <translation>Correo</translation>
    </message>
    <message>
        <source>description</source>
        <comment>field label in messages</comment>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>location</source>
        <comment>field label in messages</comment>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>%1 is not a list file: it does not begin with a version number.</source>
        <translation>%1 no es un archivo de lista: no empieza por un número de versión.</translation>
    </message>
    <message>
        <source>%1 is not a list file: item %2 of its first line is not a number.</source>
        <translation>%1 no es un archivo de lista: el elemento %2 de su primera línea no es un número.</translation>
    </message>
    <message>
        <source>%1 is too large to be a list.</source>
        <translation>%1 es demasiado grande para ser una lista.</translation>
    </message>
    <message>
        <source>%1 holds a double quote (&quot;), which a list file cannot store.</source>
        <translation>%1 contiene una comilla doble (&quot;), que un archivo de lista no puede guardar.</translation>
    </message>
    <message>
        <source>%1 holds the character %2, which a list file cannot store.</source>
        <translation>%1 contiene el carácter %2, que un archivo de lista no puede guardar.</translation>
    </message>
    <message>
        <source>Cannot save %1: its version is not a number a list file can hold.</source>
        <translation>No se puede guardar %1: su versión no es un número que un archivo de lista pueda contener.</translation>
    </message>
    <message>
        <source>Cannot save %1: its background colour is not a number a list file can hold.</source>
        <translation>No se puede guardar %1: su color de fondo no es un número que un archivo de lista pueda contener.</translation>
    </message>
    <message>
        <source>Cannot save %1: its label colour is not a number a list file can hold.</source>
        <translation>No se puede guardar %1: el color de sus etiquetas no es un número que un archivo de lista pueda contener.</translation>
    </message>
    <message>
        <source>Cannot save %1: its label text colour is not a number a list file can hold.</source>
        <translation>No se puede guardar %1: el color del texto de sus etiquetas no es un número que un archivo de lista pueda contener.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>the %1 of person %2</source>
        <extracomment>The subject of “… holds the character …, which a list file cannot store.”; %1 is the field&apos;s label</extracomment>
        <translation>el campo «%1» de la persona %2</translation>
    </message>
    <message>
        <source>alias %1 of person %2</source>
        <extracomment>The subject of “… holds the character …, which a list file cannot store.”</extracomment>
        <translation>el alias %1 de la persona %2</translation>
    </message>
    <message>
        <source>The list name in slot %1</source>
        <extracomment>The subject of “… holds the character …, which a list file cannot store.”</extracomment>
        <translation>El nombre de lista de la posición %1</translation>
    </message>
    <message>
        <source>Cannot look into the folder %1: %2.</source>
        <translation>No se puede examinar la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <translation>No se puede eliminar %1: %2.</translation>
    </message>
    <message>
        <source>Cannot follow the link %1.</source>
        <translation>No se puede seguir el enlace %1.</translation>
    </message>
    <message>
        <source>Cannot follow the link %1: too many levels of links.</source>
        <translation>No se puede seguir el enlace %1: demasiados niveles de enlaces.</translation>
    </message>
    <message>
        <source>No list file is named.</source>
        <translation>No se indica ningún archivo de lista.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>%1 is too large to be a list (%2 bytes).</source>
        <translation>%1 es demasiado grande para ser una lista (%2 bytes).</translation>
    </message>
    <message>
        <source>No file is named to write.</source>
        <translation>No se indica ningún archivo que escribir.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>No se puede escribir %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>No se puede escribir %1: es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>No se puede escribir %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is read-only.</source>
        <translation>No se puede escribir %1: el archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 does not exist.</source>
        <translation>No se puede escribir %1: la carpeta %2 no existe.</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 is read-only.</source>
        <translation>No se puede escribir %1: la carpeta %2 es de solo lectura.</translation>
    </message>
    <message>
        <source>Cannot write %1: cannot create a file in %2: %3.</source>
        <translation>No se puede escribir %1: no se puede crear un archivo en %2: %3.</translation>
    </message>
    <message>
        <source>Cannot write %1: cannot create a temporary file.</source>
        <translation>No se puede escribir %1: no se puede crear un archivo temporal.</translation>
    </message>
    <message>
        <source>No file is named.</source>
        <translation>No se indica ningún archivo.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>There is no earlier version %1.</source>
        <translation>No existe la versión anterior %1.</translation>
    </message>
    <message>
        <source>The earlier version %1 of %2 is gone or damaged.</source>
        <translation>La versión anterior %1 de %2 ha desaparecido o está dañada.</translation>
    </message>
    <message>
        <source>The earlier version %1 of %2 cannot be read.</source>
        <translation>La versión anterior %1 de %2 no se puede leer.</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <source>The sync refused to send a request to %1, which is no card of the address book %2.</source>
        <translation>La sincronización no envió una petición a %1, que no es una tarjeta de la libreta de direcciones %2.</translation>
    </message>
    <message>
        <source>Sending %1 of %2…</source>
        <translation>Enviando %1 de %2…</translation>
    </message>
</context>
<context>
    <name>SyncMerge</name>
    <message>
        <source>%1: a person holds %2 aliases; these stay on the server only: %3.</source>
        <translation>%1: una persona admite %2 alias; estos quedan solo en el servidor: %3.</translation>
    </message>
    <message>
        <source>%1 (slot %2) sent as a new card.</source>
        <translation>%1 (posición %2) enviado como tarjeta nueva.</translation>
    </message>
    <message>
        <source>%1 (slot %2) sent: the card on the server was changed.</source>
        <translation>%1 (posición %2) enviado: se cambió la tarjeta del servidor.</translation>
    </message>
    <message>
        <source>%1 (slot %2) received: the list took the server&apos;s changes.</source>
        <translation>%1 (posición %2) recibido: la lista tomó los cambios del servidor.</translation>
    </message>
    <message>
        <source>%1 (slot %2): the %3 was changed on both sides; the list&apos;s text was kept and sent, the server&apos;s was %4.</source>
        <extracomment>%3 is the field&apos;s label</extracomment>
        <translation>%1 (posición %2): el campo «%3» se cambió en ambos lados; se conservó y envió el texto de la lista, el del servidor era %4.</translation>
    </message>
    <message>
        <source>The card %1 cannot be read and was left as it is: %2</source>
        <translation>La tarjeta %1 no se puede leer y se dejó como está: %2</translation>
    </message>
    <message>
        <source>%1 (slot %2)</source>
        <translation>%1 (posición %2)</translation>
    </message>
    <message>
        <source>%1 (slot %2) was deleted on the server and so removed here.</source>
        <translation>%1 (posición %2) se eliminó en el servidor y por eso se quitó aquí.</translation>
    </message>
    <message>
        <source>%1 (slot %2) was deleted on the server but changed here, and was sent again as a new card.</source>
        <translation>%1 (posición %2) se eliminó en el servidor pero se cambió aquí, y se volvió a enviar como tarjeta nueva.</translation>
    </message>
    <message>
        <source>%1 was deleted here and so deleted on the server.</source>
        <translation>%1 se eliminó aquí y por eso se eliminó en el servidor.</translation>
    </message>
    <message>
        <source>%1 (slot %2) and the card %3 are the same person and were paired.</source>
        <translation>%1 (posición %2) y la tarjeta %3 son la misma persona y se emparejaron.</translation>
    </message>
    <message>
        <source>The card %1 cannot be read and was left on the server: %2</source>
        <translation>La tarjeta %1 no se puede leer y se dejó en el servidor: %2</translation>
    </message>
    <message>
        <source>The card %1 was left on the server: nothing of its name %2 can be stored in a list.</source>
        <translation>La tarjeta %1 se dejó en el servidor: nada de su nombre %2 se puede guardar en una lista.</translation>
    </message>
    <message>
        <source>%1 was deleted here but changed on the server, and came back into slot %2.</source>
        <translation>%1 se eliminó aquí pero se cambió en el servidor, y volvió a la posición %2.</translation>
    </message>
    <message>
        <source>%1 received into slot %2.</source>
        <translation>%1 recibido en la posición %2.</translation>
    </message>
    <message>
        <source>A list holds %1 people and this one is full; these cards stay on the server only: %2.</source>
        <translation>Una lista admite %1 personas y esta está llena; estas tarjetas quedan solo en el servidor: %2.</translation>
    </message>
</context>
<context>
    <name>SyncReportWindow</name>
    <message>
        <source>Sync report</source>
        <translation>Informe de sincronización</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SyncState</name>
    <message>
        <source>The %1 %2 cannot be read: %3.</source>
        <translation>%1 %2 no se puede leer: %3.</translation>
    </message>
    <message>
        <source>it holds no object</source>
        <translation>no contiene ningún objeto</translation>
    </message>
    <message>
        <source>The %1 %2 is of a form this version does not know.</source>
        <translation>%1 %2 tiene una forma que esta versión no conoce.</translation>
    </message>
    <message>
        <source>list of pairings</source>
        <translation>La lista de emparejamientos</translation>
    </message>
    <message>
        <source>The server&apos;s address must not hold a user name or password; give them in their own boxes.</source>
        <translation>La dirección del servidor no debe contener usuario ni contraseña; indíquelos en sus propios cuadros.</translation>
    </message>
    <message>
        <source>The address book %1 is already paired with the list %2.</source>
        <translation>La libreta de direcciones %1 ya está emparejada con la lista %2.</translation>
    </message>
    <message>
        <source>sync state</source>
        <translation>El estado de sincronización</translation>
    </message>
    <message>
        <source>sync journal</source>
        <translation>El diario de sincronización</translation>
    </message>
    <message>
        <source>The sync journal %1 cannot be read: it names a request it does not know.</source>
        <translation>El diario de sincronización %1 no se puede leer: nombra una petición desconocida.</translation>
    </message>
    <message>
        <source>Cannot remove the sync journal %1.</source>
        <translation>No se puede quitar el diario de sincronización %1.</translation>
    </message>
    <message>
        <source>Cannot remove the sync state in %1.</source>
        <translation>No se puede quitar el estado de sincronización en %1.</translation>
    </message>
</context>
<context>
    <name>SyncTask</name>
    <message>
        <source>The server&apos;s card before the sync is kept in %1; Import brings it back.</source>
        <translation>La tarjeta del servidor anterior a la sincronización se guarda en %1; Importar la recupera.</translation>
    </message>
    <message>
        <source>Nothing changed on either side.</source>
        <translation>No cambió nada en ninguno de los dos lados.</translation>
    </message>
    <message>
        <source>Synced %1 with “%2” on %3: %4, %5, %6, %7.</source>
        <translation>%1 sincronizada con “%2” en %3: %4, %5, %6, %7.</translation>
    </message>
    <message>
        <source>Synced %1 with “%2” on %3: %4, %5, %6, %7, %8.</source>
        <translation>%1 sincronizada con “%2” en %3: %4, %5, %6, %7, %8.</translation>
    </message>
    <message numerus="yes">
        <source>%n people received</source>
        <translation>
            <numerusform>%n persona recibida</numerusform>
            <numerusform>%n personas recibidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sent</source>
        <translation>
            <numerusform>%n enviada</numerusform>
            <numerusform>%n enviadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted here</source>
        <translation>
            <numerusform>%n eliminada aquí</numerusform>
            <numerusform>%n eliminadas aquí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted on the server</source>
        <translation>
            <numerusform>%n eliminada en el servidor</numerusform>
            <numerusform>%n eliminadas en el servidor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n conflicto</numerusform>
            <numerusform>%n conflictos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncWindow</name>
    <message>
        <source>No list is loaded: load the list to sync first.</source>
        <translation>No hay ninguna lista cargada: cargue primero la lista que quiere sincronizar.</translation>
    </message>
    <message>
        <source>The list %1, with an address book on a server.</source>
        <translation>La lista %1, con una libreta de direcciones de un servidor.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>&amp;Remember password</source>
        <translation>&amp;Recordar contraseña</translation>
    </message>
    <message>
        <source>With http:// the password crosses the network in the clear: anyone on the way can read it.</source>
        <translation>Con http:// la contraseña viaja por la red sin cifrar: cualquiera en el camino puede leerla.</translation>
    </message>
    <message>
        <source>&amp;Find Address Books</source>
        <translation>&amp;Buscar libretas de direcciones</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>Libreta de direcciones</translation>
    </message>
    <message>
        <source>&amp;Trust Certificate</source>
        <translation>&amp;Confiar en el certificado</translation>
    </message>
    <message>
        <source>Sync &amp;Now</source>
        <translation>Sincronizar &amp;ahora</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Forget Pairin&amp;g</source>
        <translation>&amp;Olvidar emparejamiento</translation>
    </message>
    <message>
        <source>%1 is paired with “%2” on %3.</source>
        <translation>%1 está emparejada con “%2” en %3.</translation>
    </message>
    <message>
        <source>Last sync: %1.</source>
        <translation>Última sincronización: %1.</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Aún no se ha sincronizado.</translation>
    </message>
    <message>
        <source>%1 was moved or renamed since it was paired with “%2”: it is no longer paired.</source>
        <translation>%1 se movió o se renombró desde que se emparejó con “%2”: ya no está emparejada.</translation>
    </message>
    <message>
        <source>The server showed a certificate this computer does not trust. Its SHA-256 fingerprint is %1. Trust it only if it is the fingerprint of your server.</source>
        <translation>El servidor mostró un certificado en el que este equipo no confía. Su huella digital SHA-256 es %1. Confíe en él solo si es la huella digital de su servidor.</translation>
    </message>
    <message>
        <source>The certificate with the fingerprint %1 is trusted for this pairing only.</source>
        <translation>El certificado con la huella digital %1 es de confianza solo para este emparejamiento.</translation>
    </message>
    <message>
        <source>Type the server&apos;s address, beginning with https:// (or http://).</source>
        <translation>Escriba la dirección del servidor, que empieza por https:// (o http://).</translation>
    </message>
    <message>
        <source>Looking for address books on %1…</source>
        <translation>Buscando libretas de direcciones en %1…</translation>
    </message>
    <message>
        <source>Press Find Address Books and choose a book first.</source>
        <translation>Pulse Buscar libretas de direcciones y elija primero una libreta.</translation>
    </message>
    <message>
        <source>Type the password of the account.</source>
        <translation>Escriba la contraseña de la cuenta.</translation>
    </message>
    <message>
        <source>The server did not accept the user name or password: type the password again, then press Sync Now.</source>
        <translation>El servidor no aceptó el nombre de usuario o la contraseña: escriba de nuevo la contraseña y pulse Sincronizar ahora.</translation>
    </message>
    <message>
        <source>Type the password of the account, then press Sync Now.</source>
        <translation>Escriba la contraseña de la cuenta y pulse Sincronizar ahora.</translation>
    </message>
    <message>
        <source>%1 is not paired with an address book.</source>
        <translation>%1 no está emparejada con ninguna libreta de direcciones.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with “%2”: nothing changed in the list or on the server.</source>
        <translation>%1 ya no está emparejada con “%2”: no cambió nada en la lista ni en el servidor.</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Stopped. The next sync finishes what this one began.</source>
        <translation>Detenida. La próxima sincronización termina lo que esta empezó.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message>
        <source>Last sync on %1: %2, %3, %4, %5.</source>
        <translation>Última sincronización el %1: %2, %3, %4, %5.</translation>
    </message>
    <message>
        <source>Last sync on %1: %2, %3, %4, %5, %6.</source>
        <translation>Última sincronización el %1: %2, %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Last sync on %1: stopped part way; the next sync finishes it.</source>
        <translation>Última sincronización el %1: detenida a medias; la próxima sincronización la termina.</translation>
    </message>
    <message>
        <source>Last sync on %1: stopped before anything changed.</source>
        <translation>Última sincronización el %1: detenida antes de que cambiara nada.</translation>
    </message>
    <message>
        <source>Last sync on %1: failed part way; the next sync finishes it.</source>
        <translation>Última sincronización el %1: falló a medias; la próxima sincronización la termina.</translation>
    </message>
    <message>
        <source>Last sync on %1: failed; nothing changed in the list or on the server.</source>
        <translation>Última sincronización el %1: falló; no cambió nada en la lista ni en el servidor.</translation>
    </message>
    <message>
        <source>Sync with Address Book</source>
        <translation>Sincronizar con la libreta de direcciones</translation>
    </message>
    <message numerus="yes">
        <source>Found %n address books. Choose the book, then press Sync Now.</source>
        <translation>
            <numerusform>Se encontró %n libreta de direcciones. Elija la libreta y pulse Sincronizar ahora.</numerusform>
            <numerusform>Se encontraron %n libretas de direcciones. Elija la libreta y pulse Sincronizar ahora.</numerusform>
        </translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm</source>
        <comment>date and time format, to the minute</comment>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message>
        <source>The password of %1 is no longer stored.</source>
        <translation>La contraseña de %1 ya no está guardada.</translation>
    </message>
    <message>
        <source>No secret store answered: a stored password of %1 may still be kept.</source>
        <translation>Ningún depósito de secretos respondió: puede que aún se guarde una contraseña de %1.</translation>
    </message>
    <message>
        <source>No secret store answered, so the password could not be remembered: it will be asked for again in the next session.</source>
        <translation>Ningún depósito de secretos respondió, así que no se pudo recordar la contraseña: se volverá a pedir en la próxima sesión.</translation>
    </message>
</context>
</TS>
