<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Oct 20, 2002</source>
        <translation>20 oct. 2002</translation>
    </message>
    <message>
        <source>The Nomenkin team</source>
        <translation>L&apos;équipe Nomenkin</translation>
    </message>
    <message>
        <source>Nomenkin logo</source>
        <translation>Logo de Nomenkin</translation>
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
        <translation>Listes de personnes et de leurs alias : la personne en haut, les listes en bas</translation>
    </message>
    <message>
        <source>The person shown: pick a name of the loaded list, or type one</source>
        <translation>La personne affichée : choisissez un nom de la liste chargée, ou saisissez-en un</translation>
    </message>
    <message>
        <source>Add name</source>
        <translation>Ajouter le nom</translation>
    </message>
    <message>
        <source>Adds the name typed in Name to the list as a new person</source>
        <translation>Ajoute à la liste le nom saisi dans Nom, comme nouvelle personne</translation>
    </message>
    <message>
        <source>Delete name</source>
        <translation>Supprimer le nom</translation>
    </message>
    <message>
        <source>Deletes the person named in Name from the list</source>
        <translation>Supprime de la liste la personne nommée dans Nom</translation>
    </message>
    <message>
        <source>Rename name</source>
        <translation>Renommer le nom</translation>
    </message>
    <message>
        <source>Opens a window to give the person named in Name a new name</source>
        <translation>Ouvre une fenêtre pour donner un nouveau nom à la personne nommée dans Nom</translation>
    </message>
    <message>
        <source>The person&apos;s nickname</source>
        <translation>Le surnom de la personne</translation>
    </message>
    <message>
        <source>Add alias</source>
        <translation>Ajouter l&apos;alias</translation>
    </message>
    <message>
        <source>Adds the alias typed in Aliases to the person</source>
        <translation>Ajoute à la personne l&apos;alias saisi dans Alias</translation>
    </message>
    <message>
        <source>Delete alias</source>
        <translation>Supprimer l&apos;alias</translation>
    </message>
    <message>
        <source>Deletes the alias shown in Aliases from the person</source>
        <translation>Supprime de la personne l&apos;alias affiché dans Alias</translation>
    </message>
    <message>
        <source>Rename alias</source>
        <translation>Renommer l&apos;alias</translation>
    </message>
    <message>
        <source>Opens a window to give the alias shown in Aliases a new text</source>
        <translation>Ouvre une fenêtre pour donner un nouveau texte à l&apos;alias affiché dans Alias</translation>
    </message>
    <message>
        <source>The person&apos;s age</source>
        <translation>L&apos;âge de la personne</translation>
    </message>
    <message>
        <source>The person&apos;s height</source>
        <translation>La taille de la personne</translation>
    </message>
    <message>
        <source>The person&apos;s aliases: pick one, or type one to add</source>
        <translation>Les alias de la personne : choisissez-en un, ou saisissez-en un à ajouter</translation>
    </message>
    <message>
        <source>The person&apos;s phone number</source>
        <translation>Le numéro de téléphone de la personne</translation>
    </message>
    <message>
        <source>The person&apos;s e-mail address</source>
        <translation>L&apos;adresse électronique de la personne</translation>
    </message>
    <message>
        <source>Where the person lives or can be found</source>
        <translation>Où la personne habite ou se trouve</translation>
    </message>
    <message>
        <source>A description of the person</source>
        <translation>Une description de la personne</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Separates the person above from the lists below</source>
        <translation>Sépare la personne en haut des listes en bas</translation>
    </message>
    <message>
        <source>The list file to load, such as family.lst, or the name of a new list to add, such as family</source>
        <translation>Le fichier de liste à charger, comme family.lst, ou le nom d’une nouvelle liste à ajouter, comme family</translation>
    </message>
    <message>
        <source>List files</source>
        <translation>Fichiers de liste</translation>
    </message>
    <message>
        <source>The list files in this folder: picking one puts its name into List</source>
        <translation>Les fichiers de liste de ce dossier : en choisir un met son nom dans Liste</translation>
    </message>
    <message>
        <source>Creates a new, empty list named as typed in List</source>
        <translation>Crée une nouvelle liste vide, nommée comme saisi dans Liste</translation>
    </message>
    <message>
        <source>Shows the people of the list file named in List</source>
        <translation>Affiche les personnes du fichier de liste nommé dans Liste</translation>
    </message>
    <message>
        <source>Nomenkin logo</source>
        <translation>Logo de Nomenkin</translation>
    </message>
    <message>
        <source>The program&apos;s logo</source>
        <translation>Le logo du programme</translation>
    </message>
    <message>
        <source>What the last command did, or why it failed</source>
        <translation>Ce qu&apos;a fait la dernière commande, ou pourquoi elle a échoué</translation>
    </message>
    <message>
        <source>Tells that an old list was upgraded</source>
        <translation>Signale qu&apos;une ancienne liste a été mise à niveau</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Notice, continued</source>
        <translation>Avis, suite</translation>
    </message>
    <message>
        <source>Closes this notice</source>
        <translation>Ferme cet avis</translation>
    </message>
    <message>
        <source>Gives the person named in the main window a new name</source>
        <translation>Donne un nouveau nom à la personne nommée dans la fenêtre principale</translation>
    </message>
    <message>
        <source>The question this window asks</source>
        <translation>La question que pose cette fenêtre</translation>
    </message>
    <message>
        <source>The new name</source>
        <translation>Le nouveau nom</translation>
    </message>
    <message>
        <source>Gives the person the new name</source>
        <translation>Donne le nouveau nom à la personne</translation>
    </message>
    <message>
        <source>Closes this window without renaming</source>
        <translation>Ferme cette fenêtre sans renommer</translation>
    </message>
    <message>
        <source>Gives the alias shown in the main window a new text</source>
        <translation>Donne un nouveau texte à l&apos;alias affiché dans la fenêtre principale</translation>
    </message>
    <message>
        <source>The new text of the alias</source>
        <translation>Le nouveau texte de l&apos;alias</translation>
    </message>
    <message>
        <source>Gives the alias the new text</source>
        <translation>Donne le nouveau texte à l&apos;alias</translation>
    </message>
    <message>
        <source>Searches every registered list for a name or an alias</source>
        <translation>Cherche un nom ou un alias dans chaque liste enregistrée</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>The name to find</source>
        <translation>Le nom à chercher</translation>
    </message>
    <message>
        <source>The alias to find</source>
        <translation>L&apos;alias à chercher</translation>
    </message>
    <message>
        <source>Searches every registered list and shows what it finds below</source>
        <translation>Cherche dans chaque liste enregistrée et affiche les résultats en dessous</translation>
    </message>
    <message>
        <source>Separates the question from the results</source>
        <translation>Sépare la question des résultats</translation>
    </message>
    <message>
        <source>What the last search found: a line for each person or alias, with the list it is in</source>
        <translation>Ce que la dernière recherche a trouvé : une ligne par personne ou alias, avec sa liste</translation>
    </message>
    <message>
        <source>Which column of a table without a header of known names holds which field, before it is imported</source>
        <translation>Quelle colonne d&apos;un tableau sans en-tête de noms connus contient quel champ, avant l&apos;importation</translation>
    </message>
    <message>
        <source>Why the columns are asked for</source>
        <translation>Pourquoi les colonnes sont demandées</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Each column with its first values and what it holds</source>
        <translation>Chaque colonne avec ses premières valeurs et ce qu’elle contient</translation>
    </message>
    <message>
        <source>Whether the first line holds the columns&apos; names rather than a person</source>
        <translation>Si la première ligne contient les noms des colonnes plutôt qu’une personne</translation>
    </message>
    <message>
        <source>Imports the table with the columns as chosen</source>
        <translation>Importe le tableau avec les colonnes choisies</translation>
    </message>
    <message>
        <source>Closes this window and imports nothing</source>
        <translation>Ferme cette fenêtre et n&apos;importe rien</translation>
    </message>
    <message>
        <source>What the last import did: the people added and every contact or text not taken as it stood</source>
        <translation>Ce qu&apos;a fait la dernière importation : les personnes ajoutées et chaque contact ou texte non repris tel quel</translation>
    </message>
    <message>
        <source>Import report</source>
        <translation>Rapport d&apos;importation</translation>
    </message>
    <message>
        <source>The people added, to which slots, and every change or omission with its reason</source>
        <translation>Les personnes ajoutées, dans quels emplacements, et chaque modification ou omission avec sa raison</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
    <message>
        <source>The figures of the current list</source>
        <translation>Les chiffres de la liste actuelle</translation>
    </message>
    <message>
        <source>Heading of the version</source>
        <translation>Titre de la version</translation>
    </message>
    <message>
        <source>The format version of the list file</source>
        <translation>La version du format du fichier de liste</translation>
    </message>
    <message>
        <source>Heading of the list file</source>
        <translation>Titre du fichier de liste</translation>
    </message>
    <message>
        <source>The list file</source>
        <translation>Le fichier de liste</translation>
    </message>
    <message>
        <source>Number of people</source>
        <translation>Nombre de personnes</translation>
    </message>
    <message>
        <source>Heading of the number of people</source>
        <translation>Titre du nombre de personnes</translation>
    </message>
    <message>
        <source>The number of people in the list</source>
        <translation>Le nombre de personnes de la liste</translation>
    </message>
    <message>
        <source>Number of aliases</source>
        <translation>Nombre d&apos;alias</translation>
    </message>
    <message>
        <source>Heading of the number of aliases</source>
        <translation>Titre du nombre d&apos;alias</translation>
    </message>
    <message>
        <source>The number of aliases in the list</source>
        <translation>Le nombre d&apos;alias de la liste</translation>
    </message>
    <message>
        <source>Colours for the main window: its background, the labels&apos; background and the labels&apos; text</source>
        <translation>Couleurs de la fenêtre principale : son fond, le fond des étiquettes et leur texte</translation>
    </message>
    <message>
        <source>The colours beside it set the main window&apos;s background</source>
        <translation>Les couleurs à côté définissent le fond de la fenêtre principale</translation>
    </message>
    <message>
        <source>The colours beside it set the labels&apos; background</source>
        <translation>Les couleurs à côté définissent le fond des étiquettes</translation>
    </message>
    <message>
        <source>The colours beside it set the labels&apos; text</source>
        <translation>Les couleurs à côté définissent le texte des étiquettes</translation>
    </message>
    <message>
        <source>Short help on six topics</source>
        <translation>Aide rapide sur six sujets</translation>
    </message>
    <message>
        <source>Shows the general help</source>
        <translation>Affiche l&apos;aide générale</translation>
    </message>
    <message>
        <source>Shows help on lists</source>
        <translation>Affiche l&apos;aide sur les listes</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Shows help on names</source>
        <translation>Affiche l&apos;aide sur les noms</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Shows help on aliases</source>
        <translation>Affiche l&apos;aide sur les alias</translation>
    </message>
    <message>
        <source>Shows help on colours</source>
        <translation>Affiche l&apos;aide sur les couleurs</translation>
    </message>
    <message>
        <source>Shows help on searching</source>
        <translation>Affiche l&apos;aide sur la recherche</translation>
    </message>
    <message>
        <source>The help on the topic last chosen</source>
        <translation>L&apos;aide sur le dernier sujet choisi</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Date de sortie</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>What is new in this version</source>
        <translation>Les nouveautés de cette version</translation>
    </message>
    <message>
        <source>What is new</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>How to reach the maker</source>
        <translation>Comment joindre l&apos;auteur</translation>
    </message>
    <message>
        <source>How to reach the maker, continued</source>
        <translation>Comment joindre l&apos;auteur, suite</translation>
    </message>
    <message>
        <source>Label of the box beside it</source>
        <translation>Étiquette de la zone à côté</translation>
    </message>
    <message>
        <source>Pairs the current list with an address book on a server and syncs the two</source>
        <translation>Associe la liste en cours à un carnet d&apos;adresses sur un serveur et synchronise les deux</translation>
    </message>
    <message>
        <source>The list this window syncs</source>
        <translation>La liste que cette fenêtre synchronise</translation>
    </message>
    <message>
        <source>Heading of the server&apos;s address</source>
        <translation>Titre de l&apos;adresse du serveur</translation>
    </message>
    <message>
        <source>The server&apos;s address, beginning with https:// (or http://)</source>
        <translation>L&apos;adresse du serveur, commençant par https:// (ou http://)</translation>
    </message>
    <message>
        <source>Heading of the user name</source>
        <translation>Titre du nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>The user name of the account on the server</source>
        <translation>Le nom d&apos;utilisateur du compte sur le serveur</translation>
    </message>
    <message>
        <source>Heading of the password</source>
        <translation>Titre du mot de passe</translation>
    </message>
    <message>
        <source>The password of the account</source>
        <translation>Le mot de passe du compte</translation>
    </message>
    <message>
        <source>Keeps the password in the desktop&apos;s secret store; unticked, the stored one is deleted</source>
        <translation>Garde le mot de passe dans le trousseau du bureau ; décoché, celui qui est gardé est supprimé</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Said when the address begins with http://</source>
        <translation>Dit quand l&apos;adresse commence par http://</translation>
    </message>
    <message>
        <source>Asks the server for the account&apos;s address books</source>
        <translation>Demande au serveur les carnets d&apos;adresses du compte</translation>
    </message>
    <message>
        <source>Heading of the address book</source>
        <translation>Titre du carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>The address book to pair the list with</source>
        <translation>Le carnet d&apos;adresses auquel associer la liste</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Certificat</translation>
    </message>
    <message>
        <source>The fingerprint of a certificate this computer does not trust</source>
        <translation>L&apos;empreinte d&apos;un certificat auquel cet ordinateur ne fait pas confiance</translation>
    </message>
    <message>
        <source>Trusts the certificate shown, for this pairing only</source>
        <translation>Fait confiance au certificat affiché, pour cette association seulement</translation>
    </message>
    <message>
        <source>Pairs the list with the book chosen and syncs them</source>
        <translation>Associe la liste au carnet choisi et les synchronise</translation>
    </message>
    <message>
        <source>Stops the sync at its next safe point</source>
        <translation>Arrête la synchronisation à son prochain point sûr</translation>
    </message>
    <message>
        <source>Forgets the pairing and its sync state; nothing changes in the list or on the server</source>
        <translation>Oublie l&apos;association et son état de synchronisation ; rien ne change dans la liste ni sur le serveur</translation>
    </message>
    <message>
        <source>Sync progress</source>
        <translation>Progression de la synchronisation</translation>
    </message>
    <message>
        <source>How far the sync has come</source>
        <translation>Où en est la synchronisation</translation>
    </message>
    <message>
        <source>Sync state</source>
        <translation>État de la synchronisation</translation>
    </message>
    <message>
        <source>What the sync is doing, or what it did</source>
        <translation>Ce que fait la synchronisation, ou ce qu&apos;elle a fait</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Dernière synchronisation</translation>
    </message>
    <message>
        <source>When the list was last synced, and how that ended</source>
        <translation>Quand la liste a été synchronisée pour la dernière fois, et comment cela s&apos;est terminé</translation>
    </message>
    <message>
        <source>What the last sync did: every person received, sent, deleted or merged, and everything not taken</source>
        <translation>Ce qu&apos;a fait la dernière synchronisation : chaque personne reçue, envoyée, supprimée ou fusionnée, et tout ce qui n&apos;a pas été repris</translation>
    </message>
    <message>
        <source>Sync report</source>
        <translation>Rapport de synchronisation</translation>
    </message>
    <message>
        <source>The people received, sent, deleted or merged, and every card or text not taken with its reason</source>
        <translation>Les personnes reçues, envoyées, supprimées ou fusionnées, et chaque fiche ou texte non repris avec sa raison</translation>
    </message>
</context>
<context>
    <name>CardPatch</name>
    <message>
        <source>the card</source>
        <translation>la fiche</translation>
    </message>
    <message>
        <source>The card has no name.</source>
        <translation>La fiche n&apos;a pas de nom.</translation>
    </message>
</context>
<context>
    <name>ColourMapping</name>
    <message>
        <source>%1 is not a whole 32-bit number</source>
        <translation>%1 n&apos;est pas un nombre entier de 32 bits</translation>
    </message>
    <message>
        <source>%1 (0x%2) is neither an RGB colour nor a known system colour</source>
        <translation>%1 (0x%2) n&apos;est ni une couleur RVB ni une couleur système connue</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 %2 --help&apos; for more information.
</source>
        <translation>Essayez « %1 %2 --help » pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>Find the aliases equal to &lt;text&gt;.</source>
        <translation>Trouver les alias égaux à &lt;text&gt;.</translation>
    </message>
    <message>
        <source>Show the close matches below the exact ones.</source>
        <translation>Afficher les correspondances proches sous les exactes.</translation>
    </message>
    <message>
        <source>Find the people named exactly &lt;name&gt;.</source>
        <translation>Trouver les personnes nommées exactement &lt;name&gt;.</translation>
    </message>
    <message>
        <source>search takes one name, not %1</source>
        <translation>search prend un seul nom, pas %1</translation>
    </message>
    <message>
        <source>Not fully searched: %1</source>
        <translation>Recherche incomplète : %1</translation>
    </message>
    <message>
        <source>Leave out the first line, which tells what was found.</source>
        <translation>Omettre la première ligne, qui dit ce qui a été trouvé.</translation>
    </message>
    <message>
        <source>Matched with the close matches&apos; folding against the names, nicknames, aliases and e-mail addresses of every registered list.</source>
        <translation>Comparé, avec la normalisation des correspondances proches, aux noms, surnoms, alias et adresses électroniques de chaque liste enregistrée.</translation>
    </message>
    <message>
        <source>query takes one text, not %1</source>
        <translation>query prend un seul texte, pas %1</translation>
    </message>
    <message>
        <source>Not searched: %1</source>
        <translation>Pas de recherche : %1</translation>
    </message>
    <message>
        <source>The list as text, as File &gt; Save as text writes it (in the list&apos;s code page, Windows-1252, into a file; in UTF-8 on standard output).</source>
        <translation>La liste en texte, comme l’écrit Fichier &gt; Enregistrer en texte (dans un fichier, dans la page de code de la liste, Windows-1252 ; en UTF-8 sur la sortie standard).</translation>
    </message>
    <message>
        <source>The list as vCard 3.0.</source>
        <translation>La liste en vCard 3.0.</translation>
    </message>
    <message>
        <source>The list as a CSV table.</source>
        <translation>La liste en tableau CSV.</translation>
    </message>
    <message>
        <source>The list: a list file&apos;s path, or a list&apos;s name without .lst.</source>
        <translation>La liste : le chemin d&apos;un fichier de liste, ou le nom d&apos;une liste sans .lst.</translation>
    </message>
    <message>
        <source>export takes one list, not %1</source>
        <translation>export prend une seule liste, pas %1</translation>
    </message>
    <message>
        <source>the output file&apos;s name is empty</source>
        <translation>le nom du fichier de sortie est vide</translation>
    </message>
    <message>
        <source>%1 is the list itself; give another file.</source>
        <translation>%1 est la liste elle-même ; indiquez un autre fichier.</translation>
    </message>
    <message>
        <source>Search every registered list for a name or an alias, as the Search window does</source>
        <translation>Chercher un nom ou un alias dans chaque liste enregistrée, comme la fenêtre Rechercher</translation>
    </message>
    <message>
        <source>Answer a mail program&apos;s address query: e-mail, name and list per line</source>
        <translation>Répondre à la requête d&apos;adresses d&apos;un logiciel de courriel : adresse, nom et liste par ligne</translation>
    </message>
    <message>
        <source>Use the Lists.dat and the lists of &lt;folder&gt; (default: the current folder).</source>
        <translation>Utiliser le Lists.dat et les listes de &lt;folder&gt; (par défaut : le dossier actuel).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Usage: %1 %2 [-C &lt;folder&gt;] %3
</source>
        <translation>Utilisation : %1 %2 [-C &lt;folder&gt;] %3
</translation>
    </message>
    <message>
        <source>Show the help of every command too.</source>
        <translation>Afficher aussi l&apos;aide de chaque commande.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Usage: %1 [&lt;folder&gt; | &lt;list-file&gt;]
       %1 &lt;command&gt; [-C &lt;folder&gt;] [&lt;options&gt;] [&lt;arguments&gt;]
</source>
        <translation>Utilisation : %1 [&lt;folder&gt; | &lt;list-file&gt;]
              %1 &lt;command&gt; [-C &lt;folder&gt;] [&lt;options&gt;] [&lt;arguments&gt;]
</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
Commandes :
</translation>
    </message>
    <message>
        <source>%1 %2
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>%1 %2
Licence GPLv3+ : GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.
Il n’y a AUCUNE GARANTIE, dans la mesure permise par la loi.
</translation>
    </message>
    <message>
        <source>Cannot work in %1: there is no such folder.</source>
        <translation>Impossible de travailler dans %1 : ce dossier n’existe pas.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Essayez « %1 --help » pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>il manque une commande</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>commande inconnue %1</translation>
    </message>
    <message>
        <source>the window opens one folder or list file, not %1</source>
        <translation>la fenêtre s&apos;ouvre sur un seul dossier ou fichier de liste, pas %1</translation>
    </message>
    <message>
        <source>There is no folder or list file %1.</source>
        <translation>Il n&apos;y a ni dossier ni fichier de liste %1.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>impossible d&apos;écrire la sortie : %1</translation>
    </message>
    <message>
        <source>Sync &lt;list&gt; with the address book it is paired with in the window.</source>
        <translation>Synchroniser &lt;list&gt; avec le carnet d&apos;adresses auquel elle est associée dans la fenêtre.</translation>
    </message>
    <message>
        <source>sync takes one list, not %1</source>
        <translation>sync prend une liste, pas %1</translation>
    </message>
    <message>
        <source>Not synced: there is no list %1.</source>
        <translation>Non synchronisé : il n&apos;y a pas de liste %1.</translation>
    </message>
    <message>
        <source>Not synced: %1</source>
        <translation>Non synchronisé : %1</translation>
    </message>
    <message>
        <source>Not synced: %1 is paired with no address book. Pair it in the window first (Tools &gt; Sync with Address Book).</source>
        <translation>Non synchronisé : %1 n&apos;est associée à aucun carnet d&apos;adresses. Associez-la d&apos;abord dans la fenêtre (Outils &gt; Synchroniser avec le carnet d&apos;adresses).</translation>
    </message>
    <message>
        <source>Not synced: no secret store answered without asking, so the password of %1 cannot be had. Sync from the window, which asks for it.</source>
        <translation>Non synchronisé : aucun trousseau n&apos;a répondu sans demander, le mot de passe de %1 ne peut donc pas être obtenu. Synchronisez depuis la fenêtre, qui le demande.</translation>
    </message>
    <message>
        <source>Not synced: no password of %1 is stored. Sync once from the window with Remember password ticked.</source>
        <translation>Non synchronisé : aucun mot de passe de %1 n&apos;est gardé. Synchronisez une fois depuis la fenêtre avec « Retenir le mot de passe » coché.</translation>
    </message>
    <message>
        <source>Not synced: %1 Nothing changed in the list or on the server.</source>
        <translation>Non synchronisé : %1 Rien n&apos;a changé dans la liste ni sur le serveur.</translation>
    </message>
    <message>
        <source>The sync stopped part way: %1 The next sync finishes it.</source>
        <translation>La synchronisation s&apos;est arrêtée en cours de route : %1 La prochaine synchronisation la terminera.</translation>
    </message>
    <message>
        <source>Sync a list with the address book it is paired with, with the stored password</source>
        <translation>Synchroniser une liste avec le carnet d&apos;adresses auquel elle est associée, avec le mot de passe gardé</translation>
    </message>
    <message>
        <source>The list&apos;s printed pages as a PDF file, as File &gt; Export as PDF writes them (needs -o).</source>
        <translation>Les pages imprimées de la liste en fichier PDF, comme les écrit Fichier &gt; Exporter en PDF (demande -o).</translation>
    </message>
    <message>
        <source>the PDF export is not loaded.</source>
        <translation>l&apos;export PDF n&apos;est pas chargé.</translation>
    </message>
    <message>
        <source>export takes one of --text, --vcard, --csv and --pdf</source>
        <translation>export prend une seule option parmi --text, --vcard, --csv et --pdf</translation>
    </message>
    <message>
        <source>export needs --text, --vcard, --csv or --pdf</source>
        <translation>export demande --text, --vcard, --csv ou --pdf</translation>
    </message>
    <message>
        <source>export --pdf needs -o &lt;file&gt;</source>
        <translation>export --pdf demande -o &lt;file&gt;</translation>
    </message>
    <message>
        <source>The list the contacts go into: a list file&apos;s path, or a list&apos;s name without .lst.</source>
        <translation>La liste où vont les contacts : le chemin d&apos;un fichier de liste, ou le nom d&apos;une liste sans .lst.</translation>
    </message>
    <message>
        <source>What each column of a table holds, in column order, where its first line names no field: name, nickname, height, age, phone, email, description, location, alias, or - for a column not taken.</source>
        <translation>Ce que contient chaque colonne d&apos;un tableau, dans l&apos;ordre des colonnes, quand sa première ligne ne nomme aucun champ : name, nickname, height, age, phone, email, description, location, alias, ou - pour une colonne non reprise.</translation>
    </message>
    <message>
        <source>With --columns: the first line names the columns, and is not taken.</source>
        <translation>Avec --columns : la première ligne nomme les colonnes et n&apos;est pas reprise.</translation>
    </message>
    <message>
        <source>Nothing was imported: the first line of %1 names no column. Say what each column holds with --columns.</source>
        <translation>Rien n&apos;a été importé : la première ligne de %1 ne nomme aucune colonne. Indiquez avec --columns ce que contient chaque colonne.</translation>
    </message>
    <message>
        <source>  column %1: %2
</source>
        <translation>  colonne %1 : %2
</translation>
    </message>
    <message>
        <source>A guess from the contents: --columns %1
Add --first-line-names where the first line names the columns.
</source>
        <translation>Une supposition d&apos;après le contenu : --columns %1
Ajoutez --first-line-names si la première ligne nomme les colonnes.
</translation>
    </message>
    <message>
        <source>import takes one file, not %1</source>
        <translation>import prend un seul fichier, pas %1</translation>
    </message>
    <message>
        <source>import needs --into &lt;list&gt;</source>
        <translation>import demande --into &lt;list&gt;</translation>
    </message>
    <message>
        <source>--columns: %1</source>
        <translation>--columns : %1</translation>
    </message>
    <message>
        <source>--first-line-names goes with --columns</source>
        <translation>--first-line-names va avec --columns</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Rien n&apos;a été importé : %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n person(s) from %1 into %2.</source>
        <translation>
            <numerusform>%n personne importée de %1 dans %2.</numerusform>
            <numerusform>%n personnes importées de %1 dans %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a list as text, vCard, CSV or PDF, to a file or standard output</source>
        <translation>Écrire une liste en texte, vCard, CSV ou PDF, dans un fichier ou sur la sortie standard</translation>
    </message>
    <message>
        <source>Fit the contacts of a vCard or CSV file into a list, as File &gt; Import does</source>
        <translation>Intégrer les contacts d&apos;un fichier vCard ou CSV dans une liste, comme Fichier &gt; Importer</translation>
    </message>
    <message>
        <source>No list is named: give a list&apos;s name or path.</source>
        <translation>Aucune liste n&apos;est nommée : donnez le nom ou le chemin d&apos;une liste.</translation>
    </message>
    <message>
        <source>%1 is in the format of versions before %2: load it once in the window&apos;s Load List, which upgrades it, then try again.</source>
        <translation>%1 est au format des versions antérieures à %2 : chargez-la une fois avec Charger la liste dans la fenêtre, ce qui la met à jour, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 already exists: a new list never replaces one. Give another name, or use the list as it is.</source>
        <translation>%1 existe déjà : une nouvelle liste n&apos;en remplace jamais une autre. Donnez un autre nom, ou utilisez la liste telle quelle.</translation>
    </message>
    <message>
        <source>Keeps named lists of people and the aliases they go by.

Without a command the window opens in &lt;folder&gt; (default: the current folder), or in the folder of &lt;list-file&gt; with that list loaded.</source>
        <translation>Tient des listes nommées de personnes et de leurs alias.

Sans commande, la fenêtre s&apos;ouvre dans &lt;folder&gt; (par défaut : le dossier actuel), ou dans le dossier de &lt;list-file&gt;, avec cette liste chargée.</translation>
    </message>
    <message>
        <source>
Run &apos;%1 &lt;command&gt; --help&apos; for the options of a command.
Exit status: 0 done or found, 1 nothing found, 2 an error, 3 a sync that needs a password typed.
</source>
        <translation>
« %1 &lt;command&gt; --help » donne les options d&apos;une commande.
Code de sortie : 0 fait ou trouvé, 1 rien trouvé, 2 une erreur, 3 une synchronisation qui demande un mot de passe saisi.
</translation>
    </message>
    <message>
        <source>-C needs the name of a folder.</source>
        <translation>-C demande le nom d&apos;un dossier.</translation>
    </message>
    <message>
        <source>the sync is not loaded.</source>
        <translation>la synchronisation n&apos;est pas chargée.</translation>
    </message>
    <message>
        <source>Write &lt;file&gt;, replaced safely, instead of standard output (- is standard output).</source>
        <translation>Écrire &lt;file&gt;, remplacé en toute sécurité, au lieu de la sortie standard (- est la sortie standard).</translation>
    </message>
    <message>
        <source>The contact file: vCard or a CSV table (- is standard input).</source>
        <translation>Le fichier de contacts : vCard ou un tableau CSV (- est l&apos;entrée standard).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>l&apos;entrée standard</translation>
    </message>
    <message>
        <source>Nothing was imported: cannot read %1: %2.</source>
        <translation>Rien n&apos;a été importé : impossible de lire %1 : %2.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Save %1</source>
        <translation>Enregistrer %1</translation>
    </message>
    <message>
        <source>Add Name %1</source>
        <translation>Ajouter le nom %1</translation>
    </message>
    <message>
        <source>Delete Name %1</source>
        <translation>Supprimer le nom %1</translation>
    </message>
    <message>
        <source>Rename Name %1 to %2</source>
        <translation>Renommer le nom %1 en %2</translation>
    </message>
    <message>
        <source>Add Alias %1</source>
        <translation>Ajouter l&apos;alias %1</translation>
    </message>
    <message>
        <source>Delete Alias %1</source>
        <translation>Supprimer l&apos;alias %1</translation>
    </message>
    <message>
        <source>Rename Alias %1 to %2</source>
        <translation>Renommer l&apos;alias %1 en %2</translation>
    </message>
    <message>
        <source>Add List %1</source>
        <translation>Ajouter la liste %1</translation>
    </message>
    <message>
        <source>Merge %1</source>
        <translation>Fusionner %1</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importer %1</translation>
    </message>
    <message>
        <source>Sync with %1</source>
        <translation>Synchroniser avec %1</translation>
    </message>
    <message>
        <source>Restore the version of %1</source>
        <translation>Restaurer la version du %1</translation>
    </message>
    <message>
        <source>Load List (upgrade to version %1)</source>
        <translation>Charger la liste (mise à niveau vers la version %1)</translation>
    </message>
    <message>
        <source>Save as text</source>
        <translation>Enregistrer en texte</translation>
    </message>
    <message>
        <source>Export as vCard</source>
        <translation>Exporter en vCard</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
</context>
<context>
    <name>Contacts</name>
    <message>
        <source>%1 is larger than %2; no contact file is that large.</source>
        <translation>%1 dépasse %2 ; aucun fichier de contacts n&apos;est aussi gros.</translation>
    </message>
    <message numerus="yes">
        <source>%n people added.</source>
        <translation>
            <numerusform>%n personne ajoutée.</numerusform>
            <numerusform>%n personnes ajoutées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n people added from %1 (%2).</source>
        <translation>
            <numerusform>%n personne ajoutée depuis %1 (%2).</numerusform>
            <numerusform>%n personnes ajoutées depuis %1 (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The column %1 fits no field of a list and was not taken (%n rows have a value in it).</source>
        <translation>
            <numerusform>La colonne %1 ne correspond à aucun champ d&apos;une liste et n&apos;a pas été reprise (%n ligne y a une valeur).</numerusform>
            <numerusform>La colonne %1 ne correspond à aucun champ d&apos;une liste et n&apos;a pas été reprise (%n lignes y ont une valeur).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 was not taken: a list has no place for it (%n cards).</source>
        <translation>
            <numerusform>%1 n&apos;a pas été repris : une liste n&apos;a pas de place pour cela (%n fiche).</numerusform>
            <numerusform>%1 n&apos;a pas été repris : une liste n&apos;a pas de place pour cela (%n fiches).</numerusform>
        </translation>
    </message>
    <message>
        <source>alias</source>
        <comment>field label in messages</comment>
        <translation>Alias</translation>
    </message>
    <message>
        <source>its line breaks became blanks</source>
        <translation>ses sauts de ligne sont devenus des espaces</translation>
    </message>
    <message>
        <source>its double quotes became ”</source>
        <translation>ses guillemets droits sont devenus ”</translation>
    </message>
    <message>
        <source>letters the code page lacks were written in Latin letters</source>
        <translation>les lettres absentes du jeu de caractères ont été écrites en lettres latines</translation>
    </message>
    <message>
        <source>%1 has no Latin form and was left out</source>
        <translation>%1 n&apos;a pas de forme latine et a été omis</translation>
    </message>
    <message>
        <source>%1: the %2 %3 was not taken: %4</source>
        <extracomment>%1 names the contact, %2 is the field&apos;s label (or “alias”), %3 the text, %4 why</extracomment>
        <translation>%1 : le texte %3 du champ « %2 » n&apos;a pas été repris : %4</translation>
    </message>
    <message>
        <source>%1: the %2 %3 was left out: %4.</source>
        <extracomment>%1 names the contact, %2 is the field&apos;s label (or “alias”), %3 the text, %4 why</extracomment>
        <translation>%1 : le texte %3 du champ « %2 » a été omis : %4.</translation>
    </message>
    <message>
        <source>%1: the %2 %3 was stored as %4: %5.</source>
        <extracomment>%1 names the contact, %2 is the field&apos;s label (or “alias”), %3 the text, %4 what it became, %5 why</extracomment>
        <translation>%1 : le texte %3 du champ « %2 » a été enregistré comme %4 : %5.</translation>
    </message>
    <message>
        <source>%1 was skipped: nothing of its name can be stored in a list.</source>
        <translation>%1 a été ignoré : rien de son nom ne peut être enregistré dans une liste.</translation>
    </message>
    <message>
        <source>%1: a person holds %2 aliases; these were not taken: %3.</source>
        <translation>%1 : une personne a %2 alias ; ceux-ci n&apos;ont pas été repris : %3.</translation>
    </message>
    <message>
        <source>%1 was skipped: the same person is already in slot %2.</source>
        <translation>%1 a été ignoré : la même personne est déjà à l&apos;emplacement %2.</translation>
    </message>
    <message>
        <source>alias %1</source>
        <extracomment>One of the texts in “Slot … had no name but held texts, which … replaced: …”</extracomment>
        <translation>alias %1</translation>
    </message>
    <message>
        <source>Slot %1 had no name but held texts, which %2 replaced: %3.</source>
        <translation>L&apos;emplacement %1 n&apos;avait pas de nom mais contenait des textes, que %2 a remplacés : %3.</translation>
    </message>
    <message>
        <source>A list holds %1 people and this one is full; not added: %2.</source>
        <translation>Une liste contient %1 personnes et celle-ci est pleine ; non ajoutés : %2.</translation>
    </message>
    <message>
        <source>  slot %1: %2</source>
        <translation>  emplacement %1 : %2</translation>
    </message>
    <message>
        <source>Every contact was taken as it stood.</source>
        <translation>Chaque contact a été repris tel quel.</translation>
    </message>
    <message>
        <source>Not taken as it stood:</source>
        <translation>Non repris tel quel :</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 est vide.</translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it is neither a vCard nor a CSV file.</source>
        <translation>%1 n&apos;est pas un fichier texte (il contient des données binaires) : ce n&apos;est donc ni un fichier vCard ni un fichier CSV.</translation>
    </message>
    <message>
        <source>%1 is cut short: it ends inside a quoted cell.</source>
        <translation>%1 est tronqué : il se termine dans une cellule entre guillemets.</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>Names a contact in import remarks: %1 is the row&apos;s number in its file</extracomment>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>%1 has no name; its organisation %2 was taken as the name.</source>
        <translation>%1 n&apos;a pas de nom ; son organisation %2 a été prise comme nom.</translation>
    </message>
    <message>
        <source>%1 has no name; its e-mail address %2 was taken as the name.</source>
        <translation>%1 n&apos;a pas de nom ; son adresse électronique %2 a été prise comme nom.</translation>
    </message>
    <message>
        <source>Row %1 has no name, organisation or e-mail address and was skipped.</source>
        <translation>La ligne %1 n&apos;a ni nom, ni organisation, ni adresse électronique et a été ignorée.</translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <extracomment>Names a contact in import remarks: %1 is the row&apos;s number in its file, %2 its name</extracomment>
        <translation>ligne %1 (%2)</translation>
    </message>
    <message>
        <source>%1: the further %2 %3 was not taken; a list holds one, and %4 was kept.</source>
        <translation>%1 : le texte supplémentaire %3 du champ « %2 » n&apos;a pas été repris ; une liste n&apos;en contient qu&apos;un, et %4 a été gardé.</translation>
    </message>
    <message>
        <source>%1 row(s) hold more cells than the first line names; the extra cells were not taken.</source>
        <translation>%1 ligne(s) ont plus de cellules que la première ligne n&apos;en nomme ; les cellules en trop n&apos;ont pas été reprises.</translation>
    </message>
    <message>
        <source>%1 is neither a vCard file nor a table of contacts: no column of its first line names a contact field.</source>
        <translation>%1 n&apos;est ni un fichier vCard ni un tableau de contacts : aucune colonne de sa première ligne ne nomme un champ de contact.</translation>
    </message>
    <message>
        <source>No column of %1 is taken as the name or the e-mail address, from which the people&apos;s names come.</source>
        <translation>Aucune colonne de %1 n&apos;est prise comme nom ou adresse électronique, d&apos;où viennent les noms des personnes.</translation>
    </message>
    <message>
        <source>%1 names no column: use name, nickname, height, age, phone, email, description, location, alias or -.</source>
        <extracomment>The words name … alias and - are the option&apos;s own words and stay as they are</extracomment>
        <translation>%1 ne nomme aucune colonne : utilisez name, nickname, height, age, phone, email, description, location, alias ou -.</translation>
    </message>
    <message>
        <source>%1: the address was joined into one location, %2.</source>
        <translation>%1 : l&apos;adresse a été réunie en un seul lieu, %2.</translation>
    </message>
    <message>
        <source>card %1</source>
        <extracomment>Names a contact in import remarks: %1 is the card&apos;s number in its file</extracomment>
        <translation>fiche %1</translation>
    </message>
    <message>
        <source>Card %1 (from line %2) has no name, organisation or e-mail address and was skipped.</source>
        <translation>La fiche %1 (à partir de la ligne %2) n&apos;a ni nom, ni organisation, ni adresse électronique et a été ignorée.</translation>
    </message>
    <message>
        <source>card %1 (%2)</source>
        <extracomment>Names a contact in import remarks: %1 is the card&apos;s number in its file, %2 its name</extracomment>
        <translation>fiche %1 (%2)</translation>
    </message>
    <message>
        <source>%1: the further name %2 was not taken.</source>
        <translation>%1 : le nom supplémentaire %2 n&apos;a pas été repris.</translation>
    </message>
    <message>
        <source>%1: the phone number %2 was not taken; a list holds one, and %3 was kept.</source>
        <translation>%1 : le numéro de téléphone %2 n&apos;a pas été repris ; une liste n&apos;en contient qu&apos;un, et %3 a été gardé.</translation>
    </message>
    <message>
        <source>%1: the e-mail address %2 was not taken; a list holds one, and %3 was kept.</source>
        <translation>%1 : l&apos;adresse électronique %2 n&apos;a pas été reprise ; une liste n&apos;en contient qu&apos;une, et %3 a été gardée.</translation>
    </message>
    <message>
        <source>%1: the further note %2 was not taken.</source>
        <translation>%1 : la note supplémentaire %2 n&apos;a pas été reprise.</translation>
    </message>
    <message>
        <source>%1: the further height %2 was not taken.</source>
        <translation>%1 : la taille supplémentaire %2 n&apos;a pas été reprise.</translation>
    </message>
    <message>
        <source>%1: the further age %2 was not taken.</source>
        <translation>%1 : l&apos;âge supplémentaire %2 n&apos;a pas été repris.</translation>
    </message>
    <message>
        <source>%1: the further address %2 was not taken.</source>
        <translation>%1 : l&apos;adresse supplémentaire %2 n&apos;a pas été reprise.</translation>
    </message>
    <message>
        <source>%1 is not a vCard file: it does not begin with BEGIN:VCARD.</source>
        <translation>%1 n&apos;est pas un fichier vCard : il ne commence pas par BEGIN:VCARD.</translation>
    </message>
    <message>
        <source>Card %1: line %2 is not a vCard property and was not read.</source>
        <translation>Fiche %1 : la ligne %2 n&apos;est pas une propriété vCard et n&apos;a pas été lue.</translation>
    </message>
    <message>
        <source>%1 is cut short: card %2, begun on line %3, has no END:VCARD.</source>
        <translation>%1 est tronqué : la fiche %2, commencée à la ligne %3, n&apos;a pas de END:VCARD.</translation>
    </message>
    <message>
        <source>%1 holds no card.</source>
        <translation>%1 ne contient aucune fiche.</translation>
    </message>
    <message>
        <source>%1 line(s) outside any card were not read.</source>
        <translation>%1 ligne(s) hors de toute fiche n&apos;ont pas été lues.</translation>
    </message>
</context>
<context>
    <name>DavBookClient</name>
    <message>
        <source>The address book %1 is no longer on the server: it was deleted or moved. Forget the pairing and choose the book again.</source>
        <translation>Le carnet d&apos;adresses %1 n&apos;est plus sur le serveur : il a été supprimé ou déplacé. Oubliez l&apos;association et choisissez à nouveau le carnet.</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>Could not reach %1: this computer has no network connection.</source>
        <translation>Impossible de joindre %1 : cet ordinateur n&apos;a pas de connexion réseau.</translation>
    </message>
    <message>
        <source>Could not find the server %1: its name does not resolve.</source>
        <translation>Serveur %1 introuvable : son nom ne peut pas être résolu.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>Le serveur %1 a refusé la connexion.</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer %2 within %n second(s).</source>
        <translation>
            <numerusform>Le serveur %1 n&apos;a pas répondu à %2 en %n seconde.</numerusform>
            <numerusform>Le serveur %1 n&apos;a pas répondu à %2 en %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The connection to %1 was cut before the answer to %2 was complete.</source>
        <translation>La connexion à %1 a été coupée avant la fin de la réponse à %2.</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted.</source>
        <translation>Le certificat de %1 n&apos;est pas de confiance.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the user name or password.</source>
        <translation>Le serveur %1 n&apos;a pas accepté le nom d&apos;utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>The server %1 does not allow %2 on %3 (403).</source>
        <translation>Le serveur %1 n&apos;autorise pas %2 sur %3 (403).</translation>
    </message>
    <message>
        <source>%1 is not on the server (404): the address book or the card is gone.</source>
        <translation>%1 n&apos;est pas sur le serveur (404) : le carnet d&apos;adresses ou la fiche a disparu.</translation>
    </message>
    <message>
        <source>The server refused %1 because it conflicts with what it holds (409).</source>
        <translation>Le serveur a refusé %1, en conflit avec ce qu’il contient (409).</translation>
    </message>
    <message>
        <source>The card %1 was changed on the server meanwhile (412).</source>
        <translation>La fiche %1 a été modifiée entre-temps sur le serveur (412).</translation>
    </message>
    <message>
        <source>The server %1 failed on %2 with error %3.</source>
        <translation>Le serveur %1 a échoué sur %2 avec l’erreur %3.</translation>
    </message>
    <message>
        <source>The server %1 has no room left for %2 (507).</source>
        <translation>Le serveur %1 n&apos;a plus de place pour %2 (507).</translation>
    </message>
    <message>
        <source>The server %1 answered %2 on %3 with the unexpected status %4.</source>
        <translation>Le serveur %1 a répondu à %2 sur %3 par le statut inattendu %4.</translation>
    </message>
    <message>
        <source>The answer of %1 to %2 is not a WebDAV answer: is this the address of an address-book server?</source>
        <translation>La réponse de %1 à %2 n&apos;est pas une réponse WebDAV : est-ce bien l&apos;adresse d&apos;un serveur de carnets d&apos;adresses ?</translation>
    </message>
    <message>
        <source>The card %1 is not a vCard.</source>
        <translation>La fiche %1 n&apos;est pas une vCard.</translation>
    </message>
    <message>
        <source>The answer of %1 to %2 is larger than %3 MB, more than is taken.</source>
        <translation>La réponse de %1 à %2 dépasse %3 Mo, plus que ce qui est accepté.</translation>
    </message>
    <message>
        <source>The server %1 sends %2 on to another server; type the full address of the address book instead.</source>
        <translation>Le serveur %1 renvoie %2 vers un autre serveur ; saisissez plutôt l&apos;adresse complète du carnet d&apos;adresses.</translation>
    </message>
    <message>
        <source>Refused to change %1: it is not a card inside the address book.</source>
        <translation>Modification de %1 refusée : ce n&apos;est pas une fiche du carnet d&apos;adresses.</translation>
    </message>
    <message>
        <source>The request %1 was stopped.</source>
        <translation>La requête %1 a été interrompue.</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted (%2). Its SHA-256 fingerprint is %3.</source>
        <translation>Le certificat de %1 n&apos;est pas de confiance (%2). Son empreinte SHA-256 est %3.</translation>
    </message>
    <message>
        <source>Found no address book at %1.</source>
        <translation>Aucun carnet d&apos;adresses trouvé à %1.</translation>
    </message>
    <message>
        <source>The account at %1 has no address books.</source>
        <translation>Le compte à %1 n&apos;a aucun carnet d&apos;adresses.</translation>
    </message>
</context>
<context>
    <name>DavXml</name>
    <message>
        <source>The answer declares a document type, which a WebDAV answer never does.</source>
        <translation>La réponse déclare un type de document, ce que ne fait jamais une réponse WebDAV.</translation>
    </message>
    <message>
        <source>The answer is not a WebDAV answer: %1</source>
        <translation>La réponse n&apos;est pas une réponse WebDAV : %1</translation>
    </message>
    <message>
        <source>The answer is larger than the %1 bytes taken.</source>
        <translation>La réponse dépasse les %1 octets acceptés.</translation>
    </message>
    <message>
        <source>it holds no XML element.</source>
        <translation>elle ne contient aucun élément XML.</translation>
    </message>
    <message>
        <source>its root element is &lt;%1&gt; in namespace “%2”.</source>
        <translation>son élément racine est &lt;%1&gt; dans l’espace de noms « %2 ».</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3).</source>
        <translation>%1 (ligne %2, colonne %3).</translation>
    </message>
</context>
<context>
    <name>DuplicatesWindow</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Trouver les doublons</translation>
    </message>
    <message>
        <source>The pairs of people of the current list who are probably one, nearest first</source>
        <translation>Les paires de personnes de la liste actuelle qui sont sans doute une seule, les plus proches en premier</translation>
    </message>
    <message>
        <source>How many pairs were found, and where</source>
        <translation>Combien de paires ont été trouvées, et où</translation>
    </message>
    <message>
        <source>Pairs that may be one person</source>
        <translation>Paires qui sont peut-être une seule personne</translation>
    </message>
    <message>
        <source>Each pair with the reasons they may be one person; pick one to merge</source>
        <translation>Chaque paire avec les raisons pour lesquelles elle peut être une seule personne ; choisissez-en une à fusionner</translation>
    </message>
    <message>
        <source>Merge…</source>
        <translation>Fusionner…</translation>
    </message>
    <message>
        <source>Shows the pair picked side by side, to make one person of them</source>
        <translation>Affiche côte à côte la paire choisie, pour en faire une seule personne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
    <message>
        <source>%1 (slot %2) and %3 (slot %4): %5</source>
        <translation>%1 (emplacement %2) et %3 (emplacement %4) : %5</translation>
    </message>
    <message>
        <source>No two people of %1 seem to be one.</source>
        <translation>Aucune paire de personnes de %1 ne semble être une seule.</translation>
    </message>
    <message>
        <source>No pairs of %1 can be shown: %2</source>
        <translation>Aucune paire de %1 ne peut être affichée : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs of %1 may be one person each:</source>
        <translation>
            <numerusform>%n paire de %1 est peut-être une seule personne :</numerusform>
            <numerusform>%n paires de %1 sont peut-être chacune une seule personne :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EarlierVersionsWindow</name>
    <message numerus="yes">
        <source>%n lists</source>
        <translation>
            <numerusform>%n liste</numerusform>
            <numerusform>%n listes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%n personne</numerusform>
            <numerusform>%n personnes</numerusform>
        </translation>
    </message>
    <message>
        <source>Earlier Versions</source>
        <translation>Versions antérieures</translation>
    </message>
    <message>
        <source>The earlier versions kept of the current list and of its folder&apos;s Lists.dat, to put one back</source>
        <translation>Les versions antérieures gardées de la liste actuelle et du Lists.dat de son dossier, pour en remettre une</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Versions antérieures</translation>
    </message>
    <message>
        <source>Earlier versions of %1</source>
        <translation>Versions antérieures de %1</translation>
    </message>
    <message>
        <source>What this window shows</source>
        <translation>Ce que montre cette fenêtre</translation>
    </message>
    <message>
        <source>The versions kept, newest first: when each was replaced, by which command, and how many people it had</source>
        <translation>Les versions gardées, les plus récentes en premier : quand chacune a été remplacée, par quelle commande, et combien de personnes elle avait</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Replaced by</source>
        <translation>Remplacée par</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Puts the chosen version back in place of the file, as a step that can be undone</source>
        <translation>Remet la version choisie à la place du fichier, en une étape qui peut être annulée</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <comment>date and time format</comment>
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>No list is loaded.</source>
        <translation>Aucune liste n&apos;est chargée.</translation>
    </message>
    <message>
        <source>No earlier version of %1 has been kept.</source>
        <translation>Aucune version antérieure de %1 n&apos;a été gardée.</translation>
    </message>
    <message>
        <source>Choose a version and press Restore to put it back.</source>
        <translation>Choisissez une version et appuyez sur Restaurer pour la remettre.</translation>
    </message>
    <message>
        <source>Choose a version first, then press Restore.</source>
        <translation>Choisissez d&apos;abord une version, puis appuyez sur Restaurer.</translation>
    </message>
    <message>
        <source>There is no earlier version to restore.</source>
        <translation>Il n&apos;y a pas de version antérieure à restaurer.</translation>
    </message>
</context>
<context>
    <name>EditColorsWindow</name>
    <message>
        <source>Background Color</source>
        <translation>Couleur du fond</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Couleur du fond</translation>
    </message>
    <message>
        <source>Label Color</source>
        <translation>Couleur d&apos;étiquette</translation>
    </message>
    <message>
        <source>Label colour</source>
        <translation>Couleur des étiquettes</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Edit Colors</source>
        <translation>Modifier les couleurs</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>colour group, then colour</comment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source> GENERAL HELP:</source>
        <translation> AIDE GÉNÉRALE :</translation>
    </message>
    <message>
        <source>  -A list must be created before anything else.</source>
        <translation>  -Il faut créer une liste avant toute chose.</translation>
    </message>
    <message>
        <source>  -Names are then added to the list.</source>
        <translation>  -Des noms sont ensuite ajoutés à la liste.</translation>
    </message>
    <message>
        <source>  -Alias&apos; are added to names.</source>
        <translation>  -Des alias sont ajoutés aux noms.</translation>
    </message>
    <message>
        <source>  -A list must always be loaded to modify anything.</source>
        <translation>  -Une liste doit toujours être chargée pour modifier quoi que ce soit.</translation>
    </message>
    <message>
        <source>  -It automatically saves when you add a person or alias.</source>
        <translation>  -L&apos;ajout d&apos;une personne ou d&apos;un alias enregistre automatiquement.</translation>
    </message>
    <message>
        <source>  -The search feature is case sensitive.</source>
        <translation>  -La recherche distingue majuscules et minuscules.</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listes</translation>
    </message>
    <message>
        <source> ADDING A LIST:</source>
        <translation> AJOUTER UNE LISTE :</translation>
    </message>
    <message>
        <source>  -Type the name you want in the list text box. (Do NOT include the .lst)</source>
        <translation>  -Saisissez le nom voulu dans la zone de texte de la liste. (SANS le .lst)</translation>
    </message>
    <message>
        <source>  -Click the Add List button.</source>
        <translation>  -Cliquez sur le bouton Ajouter la liste.</translation>
    </message>
    <message>
        <source> LOADING A LIST:</source>
        <translation> CHARGER UNE LISTE :</translation>
    </message>
    <message>
        <source>  -Select the list name from the box that shows all of the lists.</source>
        <translation>  -Choisissez le nom de la liste dans la zone qui affiche toutes les listes.</translation>
    </message>
    <message>
        <source>  -Click the Load List button.</source>
        <translation>  -Cliquez sur le bouton Charger la liste.</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source> ADDING A NAME:</source>
        <translation> AJOUTER UN NOM :</translation>
    </message>
    <message>
        <source>  -Make sure you already have a list loaded.</source>
        <translation>  -Vérifiez qu&apos;une liste est déjà chargée.</translation>
    </message>
    <message>
        <source>  -Type in the name you want in the name text box.</source>
        <translation>  -Saisissez le nom voulu dans la zone de texte du nom.</translation>
    </message>
    <message>
        <source>  -Click on the Add button to the right of the name box.</source>
        <translation>  -Cliquez sur le bouton Ajout à droite de la zone du nom.</translation>
    </message>
    <message>
        <source> DELETING A NAME:</source>
        <translation> SUPPRIMER UN NOM :</translation>
    </message>
    <message>
        <source>  -Select the name you wish to delete from the drop down list.</source>
        <translation>  -Choisissez le nom à supprimer dans la liste déroulante.</translation>
    </message>
    <message>
        <source>  -Click the Delete button to the right of the name box.</source>
        <translation>  -Cliquez sur le bouton Suppr. à droite de la zone du nom.</translation>
    </message>
    <message>
        <source> RENAMING A NAME:</source>
        <translation> RENOMMER UN NOM :</translation>
    </message>
    <message>
        <source>  -Make sure to have a list loaded and a name selected.</source>
        <translation>  -Vérifiez qu&apos;une liste est chargée et un nom choisi.</translation>
    </message>
    <message>
        <source>  -Click on the Rename button to the right of the name box.</source>
        <translation>  -Cliquez sur le bouton Renommer à droite de la zone du nom.</translation>
    </message>
    <message>
        <source>  -Type in the new name in the text box.</source>
        <translation>  -Saisissez le nouveau nom dans la zone de texte.</translation>
    </message>
    <message>
        <source>  -Click on the Change button.</source>
        <translation>  -Cliquez sur le bouton Modifier.</translation>
    </message>
    <message>
        <source> STORING INFORMATION WITH NAMES:</source>
        <translation> ENREGISTRER DES INFORMATIONS AVEC LES NOMS :</translation>
    </message>
    <message>
        <source>  -Type in whatever you want in the numerous information fields below Name.</source>
        <translation>  -Saisissez ce que vous voulez dans les nombreux champs d&apos;information sous Nom.</translation>
    </message>
    <message>
        <source>  -Goto the menu at the top and click on File.</source>
        <translation>  -Dans le menu en haut, cliquez sur Fichier.</translation>
    </message>
    <message>
        <source>  -Click on Save.</source>
        <translation>  -Cliquez sur Enregistrer.</translation>
    </message>
    <message>
        <source>Alias&apos;</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source> ADDING AN ALIAS:</source>
        <translation> AJOUTER UN ALIAS :</translation>
    </message>
    <message>
        <source>  -Make sure you have a list loaded and have the correct name selected.</source>
        <translation>  -Vérifiez qu&apos;une liste est chargée et que le bon nom est choisi.</translation>
    </message>
    <message>
        <source>  -Type in the alias you wish to add in the Alias box.</source>
        <translation>  -Saisissez l&apos;alias à ajouter dans la zone Alias.</translation>
    </message>
    <message>
        <source>  -Click on the Add button near the Alias label.</source>
        <translation>  -Cliquez sur le bouton Ajout près de l&apos;étiquette Alias.</translation>
    </message>
    <message>
        <source> DELETING AN ALIAS:</source>
        <translation> SUPPRIMER UN ALIAS :</translation>
    </message>
    <message>
        <source>  -Select the alias you want to delete drop the Alias dropdown arrow.</source>
        <translation>  -Choisissez l&apos;alias à supprimer avec la flèche de la liste Alias.</translation>
    </message>
    <message>
        <source>  -Click on the Del button near the Alias label.</source>
        <translation>  -Cliquez sur le bouton Suppr près de l&apos;étiquette Alias.</translation>
    </message>
    <message>
        <source> RENAMING AN ALIAS:</source>
        <translation> RENOMMER UN ALIAS :</translation>
    </message>
    <message>
        <source>  -Make sure to have a list loaded, a Name selected and an Alias selected.</source>
        <translation>  -Vérifiez qu&apos;une liste est chargée, un nom et un alias choisis.</translation>
    </message>
    <message>
        <source>  -Click on the Rename button that is to the right of the Alias label.</source>
        <translation>  -Cliquez sur le bouton Renommer à droite de l&apos;étiquette Alias.</translation>
    </message>
    <message>
        <source>  -Type in the new alias in the text box.</source>
        <translation>  -Saisissez le nouvel alias dans la zone de texte.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source> CHANGING COLORS:</source>
        <translation> CHANGER LES COULEURS :</translation>
    </message>
    <message>
        <source>  -To get to the colors window, goto the menu at the top and click on Edit.</source>
        <translation>  -Pour la fenêtre des couleurs, cliquez sur Édition dans le menu en haut.</translation>
    </message>
    <message>
        <source>  -Click on Colors.</source>
        <translation>  -Cliquez sur Couleurs.</translation>
    </message>
    <message>
        <source>  -Now select what colors you want by pressing any color button.</source>
        <translation>  -Choisissez les couleurs voulues en appuyant sur les boutons de couleur.</translation>
    </message>
    <message>
        <source>  -When your colors are selected, close the color window.</source>
        <translation>  -Une fois les couleurs choisies, fermez la fenêtre des couleurs.</translation>
    </message>
    <message>
        <source>  -On the main window, goto the menu at the top and click File.</source>
        <translation>  -Dans la fenêtre principale, cliquez sur Fichier dans le menu en haut.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source> SEARCHING FOR NAMES AND ALIAS&apos;:</source>
        <translation> RECHERCHER DES NOMS ET DES ALIAS :</translation>
    </message>
    <message>
        <source>  -To get to the search window, goto the menu at the top and click on Tools.</source>
        <translation>  -Pour la fenêtre de recherche, cliquez sur Outils dans le menu en haut.</translation>
    </message>
    <message>
        <source>  -Click on Search.</source>
        <translation>  -Cliquez sur Rechercher.</translation>
    </message>
    <message>
        <source>  -Type in what name and/or alias you want to search for.</source>
        <translation>  -Saisissez le nom et/ou l&apos;alias à rechercher.</translation>
    </message>
    <message>
        <source>  -Click on the Search button.</source>
        <translation>  -Cliquez sur le bouton Chercher.</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Aide...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Sujets d&apos;aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
</context>
<context>
    <name>ImportColumnsWindow</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>(not taken)</source>
        <translation>(non repris)</translation>
    </message>
    <message>
        <source>Import Columns</source>
        <translation>Importer les colonnes</translation>
    </message>
    <message>
        <source>The first line of %1 names no contact field. Choose what each column holds.</source>
        <translation>La première ligne de %1 ne nomme aucun champ : indiquez le contenu des colonnes.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>The first line names the columns</source>
        <translation>La première ligne nomme les colonnes</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ImportReportWindow</name>
    <message>
        <source>Import report</source>
        <translation>Rapport d&apos;importation</translation>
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
        <translation>Infos liste...</translation>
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
        <translation>Personnes</translation>
    </message>
    <message>
        <source># of Alias&apos;</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No figure</source>
        <translation>Aucun chiffre</translation>
    </message>
</context>
<context>
    <name>ListPrint</name>
    <message>
        <source>Aliases:</source>
        <translation>Alias :</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>This list has no people.</source>
        <translation>Cette liste n&apos;a aucune personne.</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <comment>date format</comment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Surnom :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Âge :</translation>
    </message>
    <message>
        <source>Phone #:</source>
        <translation>Tél. :</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Courriel :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lieu :</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>No list is named.</source>
        <translation>Aucune liste n&apos;est nommée.</translation>
    </message>
    <message>
        <source>%1 is in the format of versions before %2.</source>
        <translation>%1 est au format des versions antérieures à %2.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <source>No earlier versions are kept in this session.</source>
        <translation>Aucune version antérieure n&apos;est gardée dans cette session.</translation>
    </message>
    <message>
        <source>%1 was changed since, by hand or by another program; it was left as it is.</source>
        <translation>%1 a été modifié depuis, à la main ou par un autre programme ; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 was made again since, by hand or by another program; it was left as it is.</source>
        <translation>%1 a été recréé depuis, à la main ou par un autre programme ; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The list was not registered: its file was not made.</source>
        <translation>La liste n&apos;a pas été enregistrée : son fichier n&apos;a pas été créé.</translation>
    </message>
    <message>
        <source>same name</source>
        <extracomment>Why two people look like duplicates</extracomment>
        <translation>même nom</translation>
    </message>
    <message>
        <source>same name but for case or accents</source>
        <extracomment>Why two people look like duplicates</extracomment>
        <translation>même nom aux majuscules ou accents près</translation>
    </message>
    <message>
        <source>one letter off</source>
        <extracomment>Why two people look like duplicates</extracomment>
        <translation>une lettre de différence</translation>
    </message>
    <message>
        <source>same phone</source>
        <extracomment>Why two people look like duplicates</extracomment>
        <translation>même téléphone</translation>
    </message>
    <message>
        <source>same e-mail</source>
        <extracomment>Why two people look like duplicates</extracomment>
        <translation>même courriel</translation>
    </message>
    <message>
        <source>one&apos;s alias is the other&apos;s name</source>
        <extracomment>Why two people look like duplicates</extracomment>
        <translation>l&apos;alias de l&apos;un est le nom de l&apos;autre</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>Two different people are needed for a merge.</source>
        <translation>Une fusion demande deux personnes différentes.</translation>
    </message>
    <message>
        <source>%1 or %2 was changed since it was shown; look for duplicates again.</source>
        <translation>%1 ou %2 a été modifié depuis son affichage ; cherchez à nouveau les doublons.</translation>
    </message>
    <message>
        <source>%1 and %2 together have %3 aliases; a person holds at most %4.</source>
        <translation>%1 et %2 ont ensemble %3 alias ; une personne en a au plus %4.</translation>
    </message>
    <message>
        <source>The merged %1</source>
        <extracomment>The subject of “… holds the character …, which a list file cannot store.”; %1 is the field&apos;s label</extracomment>
        <translation>Le champ « %1 » fusionné</translation>
    </message>
    <message>
        <source>The alias %1</source>
        <extracomment>The subject of “… holds the character …, which a list file cannot store.”; %1 is the alias</extracomment>
        <translation>L&apos;alias %1</translation>
    </message>
    <message>
        <source>Cannot save %1 as text: %2 holds the character %3, which the text file cannot store.</source>
        <translation>Impossible d&apos;enregistrer %1 en texte : %2 contient le caractère %3, que le fichier texte ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>the %1 of person %2</source>
        <extracomment>The subject of “Cannot save … as text: … holds the character …”; %1 is the field&apos;s label</extracomment>
        <translation>le champ « %1 » de la personne %2</translation>
    </message>
    <message>
        <source>alias %1 of person %2</source>
        <extracomment>The subject of “Cannot save … as text: … holds the character …”</extracomment>
        <translation>l&apos;alias %1 de la personne %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>Impossible de créer le dossier %1 : %2.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 private: %2.</source>
        <translation>Impossible de rendre le dossier %1 privé : %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Impossible d&apos;écrire %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot make %1 private: %2.</source>
        <translation>Impossible de rendre %1 privé : %2.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Nothing was exported as %1: %2</source>
        <translation>Rien n&apos;a été exporté en %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n people to %1.</source>
        <translation>
            <numerusform>%n personne exportée vers %1.</numerusform>
            <numerusform>%n personnes exportées vers %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Rien n&apos;a été importé : %1</translation>
    </message>
    <message>
        <source>Choose what each column of %1 holds, then press Import.</source>
        <translation>Choisissez ce que contient chaque colonne de %1, puis appuyez sur Importer.</translation>
    </message>
    <message>
        <source>%1 (name not UTF-8)</source>
        <translation>%1 (nom non UTF-8)</translation>
    </message>
    <message>
        <source>The name of this file is not UTF-8. Load List renames it to %1.</source>
        <translation>Le nom de ce fichier n&apos;est pas en UTF-8. Charger la liste le renomme en %1.</translation>
    </message>
    <message>
        <source>Renamed %1 to %2: its name was not UTF-8.</source>
        <translation>%1 renommé en %2 : son nom n&apos;était pas en UTF-8.</translation>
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
        <translation>Non enregistré. %1</translation>
    </message>
    <message numerus="yes">
        <source>Saved the boxes into the %n slots without a name in %1 (Name is empty).</source>
        <translation>
            <numerusform>Zones enregistrées dans l&apos;emplacement sans nom de %1 (Nom est vide).</numerusform>
            <numerusform>Zones enregistrées dans les %n emplacements sans nom de %1 (Nom est vide).</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added. %1</source>
        <translation>Non ajouté. %1</translation>
    </message>
    <message numerus="yes">
        <source>Added %1 to %2; there are now %n people named %1.</source>
        <translation>
            <numerusform>%1 ajouté à %2 ; %n personne se nomme maintenant %1.</numerusform>
            <numerusform>%1 ajouté à %2 ; %n personnes se nomment maintenant %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added %1 to %2.</source>
        <translation>%1 ajouté à %2.</translation>
    </message>
    <message>
        <source>Not deleted. %1</source>
        <translation>Non supprimé. %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleared the %n slots without a name in %1 (Name is empty).</source>
        <translation>
            <numerusform>L&apos;emplacement sans nom de %1 a été vidé (Nom est vide).</numerusform>
            <numerusform>Les %n emplacements sans nom de %1 ont été vidés (Nom est vide).</numerusform>
        </translation>
    </message>
    <message>
        <source>Not renamed. %1</source>
        <translation>Non renommé. %1</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %1 to %2 in %3; there are now %n people named %2.</source>
        <translation>
            <numerusform>%1 renommé en %2 dans %3 ; %n personne se nomme maintenant %2.</numerusform>
            <numerusform>%1 renommé en %2 dans %3 ; %n personnes se nomment maintenant %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Renamed %1 to %2 in %3.</source>
        <translation>%1 renommé en %2 dans %3.</translation>
    </message>
    <message>
        <source>Not restored. %1</source>
        <translation>Non restauré. %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Phone #</source>
        <translation>Tél.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>No duplicates were looked for: %1</source>
        <translation>Aucun doublon n&apos;a été cherché : %1</translation>
    </message>
    <message>
        <source>No two people of %1 seem to be one.</source>
        <translation>Aucune paire de personnes de %1 ne semble être une seule.</translation>
    </message>
    <message>
        <source>Not merged: %1</source>
        <translation>Non fusionné : %1</translation>
    </message>
    <message>
        <source>Not merged: slot %1 or %2 of %3 holds no person any more; look for duplicates again.</source>
        <translation>Non fusionné : l&apos;emplacement %1 ou %2 de %3 ne contient plus de personne ; cherchez à nouveau les doublons.</translation>
    </message>
    <message>
        <source>Not merged.</source>
        <translation>Non fusionné.</translation>
    </message>
    <message>
        <source>Merged %1 into %2 (slot %3) in %4; slot %5 is empty now.</source>
        <translation>%1 fusionné dans %2 (emplacement %3) dans %4 ; l&apos;emplacement %5 est maintenant vide.</translation>
    </message>
    <message>
        <source>Export as %1</source>
        <translation>Exporter en %1</translation>
    </message>
    <message>
        <source>Import contacts</source>
        <translation>Importer des contacts</translation>
    </message>
    <message>
        <source>Contact files (*.vcf *.vcard *.csv);;vCard files (*.vcf *.vcard);;CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers de contacts (*.vcf *.vcard *.csv);;Fichiers vCard (*.vcf *.vcard);;Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Type a list file&apos;s name into List, or pick one from the file list, then press Load List.</source>
        <translation>Saisissez le nom d&apos;un fichier de liste dans Liste, ou choisissez-en un dans la liste des fichiers, puis appuyez sur Charger la liste.</translation>
    </message>
    <message>
        <source>No file %1; the list is %2.</source>
        <translation>Pas de fichier %1 ; la liste est %2.</translation>
    </message>
    <message>
        <source>%1 is in the old format and could not be upgraded. %2</source>
        <translation>%1 est à l&apos;ancien format et n&apos;a pas pu être mise à niveau. %2</translation>
    </message>
    <message>
        <source>Type the new list&apos;s name into List (without .lst), then press Add List.</source>
        <translation>Saisissez le nom de la nouvelle liste dans Liste (sans .lst), puis appuyez sur Ajouter la liste.</translation>
    </message>
    <message>
        <source>The list name</source>
        <translation>Le nom de la liste</translation>
    </message>
    <message>
        <source>Created %1, but could not register it, so Search will not find it: %2</source>
        <translation>%1 créée, mais pas enregistrée, donc Rechercher ne la trouvera pas : %2</translation>
    </message>
    <message>
        <source>Created %1, but %2 is full (%3 lists): the list was not registered, so Search will not find it.</source>
        <translation>%1 créée, mais %2 est plein (%3 listes) : la liste n&apos;a pas été enregistrée, donc Rechercher ne la trouvera pas.</translation>
    </message>
    <message>
        <source>Created %1. To use it, type %1 into List or pick it from the file list, then press Load List.</source>
        <translation>%1 créée. Pour l’utiliser, saisissez %1 dans Liste ou choisissez-la dans la liste des fichiers, puis appuyez sur Charger la liste.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajout</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Alias&apos;</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>List files</source>
        <translation>Fichiers de liste</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Ajouter la liste</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Charger la liste</translation>
    </message>
    <message>
        <source>Nomenkin logo</source>
        <translation>Logo de Nomenkin</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save as &amp;text</source>
        <translation>Enregistrer en &amp;texte</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>Exporter en P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Export as vCard…</source>
        <translation>Exporter en v&amp;Card…</translation>
    </message>
    <message>
        <source>Export as CS&amp;V…</source>
        <translation>Exporter en C&amp;SV…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>I&amp;mporter…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Couleurs</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates…</source>
        <translation>Trouver les &amp;doublons…</translation>
    </message>
    <message>
        <source>&amp;List Info</source>
        <translation>&amp;Infos sur la liste</translation>
    </message>
    <message>
        <source>&amp;Earlier Versions…</source>
        <translation>&amp;Versions antérieures…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notes</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>The background colour %1.</source>
        <translation>La couleur de fond %1.</translation>
    </message>
    <message>
        <source>The label colour %1.</source>
        <translation>La couleur des étiquettes %1.</translation>
    </message>
    <message>
        <source>The label text colour %1.</source>
        <translation>La couleur du texte des étiquettes %1.</translation>
    </message>
    <message>
        <source>Cannot show the colours of %1: %2</source>
        <translation>Impossible d&apos;afficher les couleurs de %1 : %2</translation>
    </message>
    <message>
        <source>Cannot show %1. %2</source>
        <translation>Impossible d&apos;afficher %1. %2</translation>
    </message>
    <message>
        <source>No person is named %1 in %2.</source>
        <translation>Aucune personne ne se nomme %1 dans %2.</translation>
    </message>
    <message>
        <source>The %1 box</source>
        <translation>La zone %1</translation>
    </message>
    <message>
        <source>Saved the %1 people named %2 in %3.</source>
        <translation>Les %1 personnes nommées %2 ont été enregistrées dans %3.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 enregistrée.</translation>
    </message>
    <message>
        <source>Saved the colours in %1; Name is empty and every person has a name, so the fields were not stored.</source>
        <translation>Couleurs enregistrées dans %1 ; Nom est vide et chaque personne a un nom, les champs n&apos;ont donc pas été enregistrés.</translation>
    </message>
    <message>
        <source>Saved the colours in %1; no person is named %2, so the fields were not stored.</source>
        <translation>Couleurs enregistrées dans %1 ; aucune personne ne se nomme %2, les champs n&apos;ont donc pas été enregistrés.</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Le nom</translation>
    </message>
    <message>
        <source>Not added: %1 is full (%2 people).</source>
        <translation>Non ajouté : %1 est pleine (%2 personnes).</translation>
    </message>
    <message>
        <source>No one was added: Name is empty (the details of a slot without a name in %1 were cleared). Type a name, then press Add.</source>
        <translation>Personne n&apos;a été ajouté : Nom est vide (les détails d&apos;un emplacement sans nom de %1 ont été effacés). Saisissez un nom, puis appuyez sur Ajout.</translation>
    </message>
    <message>
        <source>No person is named %1 in %2; nothing was deleted.</source>
        <translation>Aucune personne ne se nomme %1 dans %2 ; rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>Deleted %1 from %2.</source>
        <translation>%1 supprimé de %2.</translation>
    </message>
    <message>
        <source>Deleted the %1 people named %2 from %3.</source>
        <translation>Les %1 personnes nommées %2 ont été supprimées de %3.</translation>
    </message>
    <message>
        <source>The alias</source>
        <translation>L&apos;alias</translation>
    </message>
    <message>
        <source>%1 was written, but its colours cannot be shown: %2</source>
        <translation>%1 a été écrit, mais ses couleurs ne peuvent pas être affichées : %2</translation>
    </message>
    <message>
        <source>No person is named %1 in %2; the alias %3 was not added.</source>
        <translation>Aucune personne ne se nomme %1 dans %2 ; l&apos;alias %3 n&apos;a pas été ajouté.</translation>
    </message>
    <message>
        <source>%1 has %2 aliases already; the alias %3 was not added.</source>
        <translation>%1 a déjà %2 alias ; l&apos;alias %3 n&apos;a pas été ajouté.</translation>
    </message>
    <message>
        <source>The alias box is empty: nothing was added. Type an alias, then press Add.</source>
        <translation>La zone d&apos;alias est vide : rien n&apos;a été ajouté. Saisissez un alias, puis appuyez sur Ajout.</translation>
    </message>
    <message>
        <source>Added the alias %1 to %2 in %3.</source>
        <translation>L&apos;alias %1 a été ajouté à %2 dans %3.</translation>
    </message>
    <message>
        <source>Deleted the alias %1 from the slots without a name in %2 (Name is empty).</source>
        <translation>L&apos;alias %1 a été supprimé des emplacements sans nom de %2 (Nom est vide).</translation>
    </message>
    <message>
        <source>Deleted the alias %1 of the %2 people named %3 in %4.</source>
        <translation>L&apos;alias %1 des %2 personnes nommées %3 a été supprimé dans %4.</translation>
    </message>
    <message>
        <source>Deleted the alias %1 of %2 in %3.</source>
        <translation>L&apos;alias %1 de %2 a été supprimé dans %3.</translation>
    </message>
    <message>
        <source>The alias box is empty: nothing was deleted.</source>
        <translation>La zone d&apos;alias est vide : rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>%1 has no alias %2 in %3; nothing was deleted.</source>
        <translation>%1 n&apos;a pas d&apos;alias %2 dans %3 ; rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>The new name</source>
        <translation>Le nouveau nom</translation>
    </message>
    <message>
        <source>Name is empty and every person in %1 has a name; no one was renamed.</source>
        <translation>Nom est vide et chaque personne de %1 a un nom ; personne n&apos;a été renommé.</translation>
    </message>
    <message>
        <source>No person is named %1 in %2; no one was renamed.</source>
        <translation>Aucune personne ne se nomme %1 dans %2 ; personne n&apos;a été renommé.</translation>
    </message>
    <message>
        <source>The new alias</source>
        <translation>Le nouvel alias</translation>
    </message>
    <message>
        <source>Renamed the alias %1 of %2 to %3 in %4.</source>
        <translation>L&apos;alias %1 de %2 a été renommé en %3 dans %4.</translation>
    </message>
    <message>
        <source>No person is named %1 in %2; no alias was renamed.</source>
        <translation>Aucune personne ne se nomme %1 dans %2 ; aucun alias n&apos;a été renommé.</translation>
    </message>
    <message>
        <source>%1 has %2 aliases already; no alias was added.</source>
        <translation>%1 a déjà %2 alias ; aucun alias n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>%1 has no alias %2 in %3; no alias was renamed.</source>
        <translation>%1 n&apos;a pas d&apos;alias %2 dans %3 ; aucun alias n&apos;a été renommé.</translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%n personne</numerusform>
            <numerusform>%n personnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was printed: %1</source>
        <translation>Rien n&apos;a été imprimé : %1</translation>
    </message>
    <message>
        <source>Printed %1 of %2 on %3.</source>
        <translation>%1 de %2 imprimées sur %3.</translation>
    </message>
    <message>
        <source>Nothing was exported as PDF: %1</source>
        <translation>Rien n&apos;a été exporté en PDF : %1</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Exported %1 to %2 (%3).</source>
        <translation>%1 exportées vers %2 (%3).</translation>
    </message>
    <message>
        <source>That alias belongs to a person without a name in %1, whom Name cannot show; nothing was changed.</source>
        <translation>Cet alias appartient à une personne sans nom de %1, que Nom ne peut pas afficher ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Cannot show %1: %2 Nothing was changed.</source>
        <translation>Impossible d&apos;afficher %1 : %2 Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 no longer holds a person named %2; nothing was changed.</source>
        <translation>%1 ne contient plus de personne nommée %2 ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Now showing %1 of %2, from Search.</source>
        <translation>Affichage de %1 de %2, depuis Rechercher.</translation>
    </message>
    <message>
        <source>List Info shows no figures: %1</source>
        <translation>Infos liste n’affiche aucun chiffre : %1</translation>
    </message>
    <message>
        <source>Nothing was saved as text: %1</source>
        <translation>Rien n&apos;a été enregistré en texte : %1</translation>
    </message>
    <message>
        <source>Saved %1 as text in %2.</source>
        <translation>%1 enregistrée en texte dans %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Il n&apos;y a rien à annuler.</translation>
    </message>
    <message>
        <source>Could not undo %1: %2</source>
        <translation>Impossible d&apos;annuler %1 : %2</translation>
    </message>
    <message>
        <source>Undid %1 in %2.</source>
        <translation>%1 annulé dans %2.</translation>
    </message>
    <message>
        <source>There is nothing to redo.</source>
        <translation>Il n&apos;y a rien à rétablir.</translation>
    </message>
    <message>
        <source>Could not redo %1: %2</source>
        <translation>Impossible de rétablir %1 : %2</translation>
    </message>
    <message>
        <source>Redid %1 in %2.</source>
        <translation>%1 rétabli dans %2.</translation>
    </message>
    <message>
        <source>No earlier versions are kept in this session.</source>
        <translation>Aucune version antérieure n&apos;est gardée dans cette session.</translation>
    </message>
    <message>
        <source>Restored %1 as it was on %2.</source>
        <translation>%1 restaurée telle qu’elle était le %2.</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <comment>date and time format</comment>
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>alias</comment>
        <translation>Ajout</translation>
    </message>
    <message>
        <source>No list is named: type a list file&apos;s name into List, or pick one from the file list.</source>
        <translation>Aucune liste n&apos;est nommée : saisissez le nom d&apos;un fichier de liste dans Liste, ou choisissez-en un dans la liste des fichiers.</translation>
    </message>
    <message>
        <source>%1 is in the format of versions before %2: load it once with Load List, which upgrades it, then try again.</source>
        <translation>%1 est au format des versions antérieures à %2 : chargez-la une fois avec Charger la liste, qui la met à niveau, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 already exists: Add List does not replace a list. Pick another name, or load it with Load List.</source>
        <translation>%1 existe déjà : Ajouter la liste ne remplace pas une liste. Choisissez un autre nom, ou chargez-la avec Charger la liste.</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1 (%n people); it was upgraded to version %2.</source>
        <translation>
            <numerusform>%1 chargée (%n personne) ; elle a été mise à niveau en version %2.</numerusform>
            <numerusform>%1 chargée (%n personnes) ; elle a été mise à niveau en version %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>S&amp;ync with Address Book…</source>
        <translation>&amp;Synchroniser avec le carnet d&apos;adresses…</translation>
    </message>
    <message>
        <source>Sync &amp;Now</source>
        <translation>Synchroniser &amp;maintenant</translation>
    </message>
    <message>
        <source>A sync is already running.</source>
        <translation>Une synchronisation est déjà en cours.</translation>
    </message>
    <message>
        <source>Nothing to sync: type or load a list first.</source>
        <translation>Rien à synchroniser : saisissez ou chargez d&apos;abord une liste.</translation>
    </message>
    <message>
        <source>Syncing %1 with “%2”…</source>
        <translation>Synchronisation de %1 avec « %2 »…</translation>
    </message>
    <message>
        <source>Not synced: %1</source>
        <translation>Non synchronisé : %1</translation>
    </message>
    <message>
        <source>Not synced: %1 Nothing changed in the list or on the server.</source>
        <translation>Non synchronisé : %1 Rien n&apos;a changé dans la liste ni sur le serveur.</translation>
    </message>
    <message>
        <source>The sync stopped part way: %1 The next sync finishes it.</source>
        <translation>La synchronisation s&apos;est arrêtée en cours de route : %1 La prochaine synchronisation la terminera.</translation>
    </message>
    <message>
        <source>Sync stopped: nothing changed in the list or on the server.</source>
        <translation>Synchronisation arrêtée : rien n&apos;a changé dans la liste ni sur le serveur.</translation>
    </message>
    <message>
        <source>Sync stopped part way: the next sync finishes it.</source>
        <translation>Synchronisation arrêtée en cours de route : la prochaine la terminera.</translation>
    </message>
    <message>
        <source>Nothing was printed: the printer could not be opened.</source>
        <translation>Rien n&apos;a été imprimé : l&apos;imprimante n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <translation>Fichiers vCard (*.vcf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs of %1 may be one person each.</source>
        <translation>
            <numerusform>%n paire de %1 est peut-être une seule personne.</numerusform>
            <numerusform>%n paires de %1 sont peut-être chacune une seule personne.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MergeWindow</name>
    <message>
        <source>Merge People</source>
        <translation>Fusionner des personnes</translation>
    </message>
    <message>
        <source>Two people side by side, field by field, and the one person they become</source>
        <translation>Deux personnes côte à côte, champ par champ, et la personne unique qu’elles deviennent</translation>
    </message>
    <message>
        <source>Merged</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Heading of the first person&apos;s column</source>
        <translation>Titre de la colonne de la première personne</translation>
    </message>
    <message>
        <source>Heading of the second person&apos;s column</source>
        <translation>Titre de la colonne de la deuxième personne</translation>
    </message>
    <message>
        <source>Heading of the column of what the merged person will hold</source>
        <translation>Titre de la colonne de ce que contiendra la personne fusionnée</translation>
    </message>
    <message>
        <source>Heading of the row</source>
        <translation>Titre de la ligne</translation>
    </message>
    <message>
        <source>The first&apos;s %1</source>
        <translation>%1 de la première</translation>
    </message>
    <message>
        <source>Keeps the first person&apos;s %1</source>
        <translation>Garde %1 de la première personne</translation>
    </message>
    <message>
        <source>The second&apos;s %1</source>
        <translation>%1 de la deuxième</translation>
    </message>
    <message>
        <source>Takes the second person&apos;s %1</source>
        <translation>Prend %1 de la deuxième personne</translation>
    </message>
    <message>
        <source>The first person&apos;s %1</source>
        <translation>%1 de la première personne</translation>
    </message>
    <message>
        <source>The second person&apos;s %1</source>
        <translation>%1 de la deuxième personne</translation>
    </message>
    <message>
        <source>The %1 the merged person will hold</source>
        <translation>%1 que contiendra la personne fusionnée</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>The first person&apos;s aliases</source>
        <translation>Les alias de la première personne</translation>
    </message>
    <message>
        <source>The second person&apos;s aliases</source>
        <translation>Les alias de la deuxième personne</translation>
    </message>
    <message>
        <source>The aliases the merged person will hold, in their slots&apos; order</source>
        <translation>Les alias que contiendra la personne fusionnée, dans l’ordre de leurs emplacements</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Makes one person of the two in the first one&apos;s slot and empties the other slot</source>
        <translation>Fait une seule personne des deux dans l&apos;emplacement de la première et vide l&apos;autre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Closes this window without merging</source>
        <translation>Ferme cette fenêtre sans fusionner</translation>
    </message>
    <message>
        <source>Slot %1 (kept)</source>
        <translation>Emplacement %1 (gardé)</translation>
    </message>
    <message>
        <source>Slot %1 (emptied)</source>
        <translation>Emplacement %1 (vidé)</translation>
    </message>
    <message>
        <source>First&apos;s %1</source>
        <translation>%1 de la première</translation>
    </message>
    <message>
        <source>Second&apos;s %1</source>
        <translation>%1 de la deuxième</translation>
    </message>
    <message>
        <source>Merged %1</source>
        <translation>%1 fusionné</translation>
    </message>
    <message>
        <source>First&apos;s aliases</source>
        <translation>Alias de la première</translation>
    </message>
    <message>
        <source>Second&apos;s aliases</source>
        <translation>Alias de la deuxième</translation>
    </message>
    <message>
        <source>Merged aliases</source>
        <translation>Alias fusionnés</translation>
    </message>
    <message>
        <source>%1 (%2 aliases: more than a person holds)</source>
        <translation>%1 (%2 alias : plus qu’une personne ne peut en avoir)</translation>
    </message>
    <message>
        <source>Why these two cannot be merged now</source>
        <translation>Pourquoi ces deux personnes ne peuvent pas être fusionnées maintenant</translation>
    </message>
    <message>
        <source>Slot %1 of %2 holds no person any more, so %3 cannot be merged.</source>
        <translation>L&apos;emplacement %1 de %2 ne contient plus personne, donc %3 ne peut pas être fusionné.</translation>
    </message>
    <message>
        <source>Slot %1 of %2 holds %3 now, no longer %4, so the two cannot be merged.</source>
        <translation>L&apos;emplacement %1 de %2 contient maintenant %3 et non plus %4, donc les deux ne peuvent pas être fusionnés.</translation>
    </message>
    <message>
        <source>%1 cannot be read now, so the two cannot be merged: %2</source>
        <translation>%1 ne peut pas être lu maintenant, donc les deux ne peuvent pas être fusionnés : %2</translation>
    </message>
    <message>
        <source>%1 was loaded, so these two people of %2 cannot be merged; load %2 again to merge them.</source>
        <translation>%1 a été chargé, donc ces deux personnes de %2 ne peuvent pas être fusionnées ; chargez de nouveau %2 pour les fusionner.</translation>
    </message>
</context>
<context>
    <name>NoteNewVersionWindow</name>
    <message>
        <source>New Version...</source>
        <translation>Nouvelle version...</translation>
    </message>
    <message>
        <source>This list has been automatically upgraded to be</source>
        <translation>Cette liste a été mise à niveau automatiquement,</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>compatible with version %1</source>
        <translation>elle est compatible avec la version %1</translation>
    </message>
</context>
<context>
    <name>NotesWindow</name>
    <message>
        <source>Notes...</source>
        <translation>Notes...</translation>
    </message>
    <message>
        <source>--A new feature allows the list to be saved as a text file.</source>
        <translation>--Nouveau : la liste peut être enregistrée en fichier texte.</translation>
    </message>
    <message>
        <source>--The font color on labels is now changable.</source>
        <translation>--La couleur du texte des étiquettes peut être changée.</translation>
    </message>
    <message>
        <source>--A general help topic was added to the help screen.</source>
        <translation>--Un sujet d&apos;aide générale a été ajouté à l&apos;aide.</translation>
    </message>
    <message>
        <source>--An option to display a list&apos;s stats has been added.</source>
        <translation>--Les chiffres d&apos;une liste peuvent être affichés.</translation>
    </message>
    <message>
        <source>Email me at %1 if you find problems or if you</source>
        <translation>Contactez %1 en cas de problème ou si</translation>
    </message>
    <message>
        <source>have comments or suggestions.</source>
        <translation>vous avez des remarques ou des suggestions.</translation>
    </message>
    <message>
        <source>Version %1 -- Info</source>
        <translation>Version %1 -- Infos</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>darkest red</source>
        <translation>rouge très foncé</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>deep red</source>
        <translation>rouge profond</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>rouge clair</translation>
    </message>
    <message>
        <source>pale red</source>
        <translation>rouge pâle</translation>
    </message>
    <message>
        <source>pale orange</source>
        <translation>orange pâle</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>orange clair</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>deep orange</source>
        <translation>orange profond</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brun</translation>
    </message>
    <message>
        <source>dark brown</source>
        <translation>brun foncé</translation>
    </message>
    <message>
        <source>darkest yellow</source>
        <translation>jaune très foncé</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>deep yellow</source>
        <translation>jaune profond</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>jaune clair</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>jaune pâle</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>vert pâle</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>deep green</source>
        <translation>vert profond</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>darkest green</source>
        <translation>vert très foncé</translation>
    </message>
    <message>
        <source>darkest cyan</source>
        <translation>cyan très foncé</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>sarcelle</translation>
    </message>
    <message>
        <source>deep cyan</source>
        <translation>cyan profond</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cyan clair</translation>
    </message>
    <message>
        <source>pale cyan</source>
        <translation>cyan pâle</translation>
    </message>
    <message>
        <source>pale blue</source>
        <translation>bleu pâle</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>deep blue</source>
        <translation>bleu profond</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>darkest blue</source>
        <translation>bleu très foncé</translation>
    </message>
    <message>
        <source>darkest magenta</source>
        <translation>magenta très foncé</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>deep magenta</source>
        <translation>magenta profond</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta clair</translation>
    </message>
    <message>
        <source>pale magenta</source>
        <translation>magenta pâle</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Cannot make the PDF: nothing could be drawn.</source>
        <translation>Impossible de créer le PDF : rien n&apos;a pu être dessiné.</translation>
    </message>
    <message>
        <source>Cannot make the PDF: the font %1 cannot be embedded.</source>
        <translation>Impossible de créer le PDF : la police %1 ne peut pas être incorporée.</translation>
    </message>
</context>
<context>
    <name>RenameWindow</name>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>Change the name, %1, to what?</source>
        <translation>Changer le nom %1 en quoi ?</translation>
    </message>
    <message>
        <source>Change the alias, %1, to what?</source>
        <translation>Changer l&apos;alias %1 en quoi ?</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>SEARCH RESULTS:   List / Name / Alias</source>
        <translation>RÉSULTATS :   Liste / Nom / Alias</translation>
    </message>
    <message>
        <source>Not fully searched: %1</source>
        <translation>Recherche incomplète : %1</translation>
    </message>
    <message>
        <source>CLOSE MATCHES:</source>
        <translation>CORRESPONDANCES PROCHES :</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more close matches</source>
        <translation>
            <numerusform>… et %n autre correspondance proche</numerusform>
            <numerusform>… et %n autres correspondances proches</numerusform>
        </translation>
    </message>
    <message>
        <source>same text</source>
        <translation>même texte</translation>
    </message>
    <message>
        <source>other case</source>
        <translation>autre casse</translation>
    </message>
    <message>
        <source>accents</source>
        <translation>accents</translation>
    </message>
    <message>
        <source>start of a word</source>
        <translation>début de mot</translation>
    </message>
    <message>
        <source>part</source>
        <translation>partie</translation>
    </message>
    <message>
        <source>one letter off</source>
        <translation>une lettre de différence</translation>
    </message>
    <message>
        <source>two letters off</source>
        <translation>deux lettres de différence</translation>
    </message>
    <message>
        <source>%1 does not exist, so no list is registered yet (Add List registers each new list there).</source>
        <translation>%1 n&apos;existe pas, aucune liste n&apos;est donc encore enregistrée (Ajouter la liste y enregistre chaque nouvelle liste).</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Search for what?...</source>
        <translation>Rechercher quoi ?...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>cannot load the PDF export from %1: %2</source>
        <translation>impossible de charger l&apos;export PDF depuis %1 : %2</translation>
    </message>
    <message>
        <source>cannot load the window from %1: %2</source>
        <translation>impossible de charger la fenêtre depuis %1 : %2</translation>
    </message>
    <message>
        <source>Nomenkin needs a graphical display and found none (DISPLAY is not set): start it from a desktop session, or on a virtual display with: xvfb-run nomenkin</source>
        <translation>Nomenkin a besoin d&apos;un affichage graphique et n&apos;en a trouvé aucun (DISPLAY n&apos;est pas défini) : lancez-le depuis une session de bureau, ou sur un affichage virtuel avec : xvfb-run nomenkin</translation>
    </message>
    <message>
        <source>Cannot work in %1.</source>
        <translation>Impossible de travailler dans %1.</translation>
    </message>
    <message>
        <source>cannot load the sync from %1: %2</source>
        <translation>impossible de charger la synchronisation depuis %1 : %2</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>%1 is damaged: a text on line %2 has no closing quote.</source>
        <translation>%1 est endommagé : un texte de la ligne %2 n’a pas de guillemet fermant.</translation>
    </message>
    <message>
        <source>%1 is not a complete list: it ends in person %2.</source>
        <translation>%1 n&apos;est pas une liste complète : elle s&apos;arrête dans la personne %2.</translation>
    </message>
    <message>
        <source>%1 is not a complete list: it ends at the %2 of person %3.</source>
        <translation>%1 n&apos;est pas une liste complète : elle s&apos;arrête au champ « %2 » de la personne %3.</translation>
    </message>
    <message>
        <source>%1 is not a complete list: it ends at alias %2 of person %3.</source>
        <translation>%1 n&apos;est pas une liste complète : elle s&apos;arrête à l&apos;alias %2 de la personne %3.</translation>
    </message>
    <message>
        <source>%1 is not a complete list: it ends in the header.</source>
        <translation>%1 n&apos;est pas une liste complète : elle s&apos;arrête dans l&apos;en-tête.</translation>
    </message>
    <message>
        <source>Cannot write %1: its group could not be kept, which would change who may use it: %2. The file is unchanged.</source>
        <translation>Impossible d&apos;écrire %1 : son groupe ne pourrait pas être gardé, ce qui changerait qui peut l&apos;utiliser : %2. Le fichier est inchangé.</translation>
    </message>
    <message>
        <source>Cannot write %1: cannot set its permissions: %2. The file is unchanged.</source>
        <translation>Impossible d&apos;écrire %1 : impossible de définir ses permissions : %2. Le fichier est inchangé.</translation>
    </message>
    <message>
        <source>Cannot write %1: writing failed: %2. The file is unchanged.</source>
        <translation>Impossible d&apos;écrire %1 : l&apos;écriture a échoué : %2. Le fichier est inchangé.</translation>
    </message>
    <message>
        <source>Cannot write %1: the data could not be stored on disk: %2. The file is unchanged.</source>
        <translation>Impossible d&apos;écrire %1 : les données n&apos;ont pas pu être stockées sur le disque : %2. Le fichier est inchangé.</translation>
    </message>
    <message>
        <source>Cannot write %1: closing failed: %2. The file is unchanged.</source>
        <translation>Impossible d&apos;écrire %1 : la fermeture a échoué : %2. Le fichier est inchangé.</translation>
    </message>
    <message>
        <source>Cannot write %1: replacing the file failed: %2. The file is unchanged.</source>
        <translation>Impossible d&apos;écrire %1 : le remplacement du fichier a échoué : %2. Le fichier est inchangé.</translation>
    </message>
    <message>
        <source>No earlier version was kept: cannot write in %1: %2.</source>
        <translation>Aucune version antérieure gardée : impossible d&apos;écrire dans %1 : %2.</translation>
    </message>
    <message>
        <source>No earlier version was kept: %1 is not a folder.</source>
        <translation>Aucune version antérieure gardée : %1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>No earlier version was kept: cannot create the folder %1: %2.</source>
        <translation>Aucune version antérieure gardée : impossible de créer le dossier %1 : %2.</translation>
    </message>
    <message>
        <source>No earlier version was kept: no file is named.</source>
        <translation>Aucune version antérieure gardée : aucun fichier n&apos;est nommé.</translation>
    </message>
    <message>
        <source>No earlier version was kept: %1 is larger than the room for earlier versions (%2).</source>
        <translation>Aucune version antérieure gardée : %1 dépasse la place réservée aux versions antérieures (%2).</translation>
    </message>
    <message>
        <source>No earlier version was kept: cannot find a free name in %1.</source>
        <translation>Aucune version antérieure gardée : aucun nom libre dans %1.</translation>
    </message>
    <message>
        <source>Another Nomenkin is changing the lists in %1; try again.</source>
        <translation>Un autre Nomenkin modifie les listes dans %1 ; réessayez.</translation>
    </message>
    <message>
        <source>Cannot lock the folder of %1: %2</source>
        <translation>Impossible de verrouiller le dossier de %1 : %2</translation>
    </message>
    <message>
        <source>Cannot lock the folder %1: %2.</source>
        <translation>Impossible de verrouiller le dossier %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot lock the folder %1: it is read-only.</source>
        <translation>Impossible de verrouiller le dossier %1 : il est en lecture seule.</translation>
    </message>
    <message>
        <source>Cannot lock the folder %1.</source>
        <translation>Impossible de verrouiller le dossier %1.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2.</source>
        <translation>Impossible de lire le dossier %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %2: %3.</source>
        <translation>Impossible de renommer %1 en %2 : %3.</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %2: a file of that name exists.</source>
        <translation>Impossible de renommer %1 en %2 : un fichier de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>name</source>
        <comment>field label in messages</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>nickname</source>
        <comment>field label in messages</comment>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>height</source>
        <comment>field label in messages</comment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>age</source>
        <comment>field label in messages</comment>
        <translation>Âge</translation>
    </message>
    <message>
        <source>phone</source>
        <comment>field label in messages</comment>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>email</source>
        <comment>field label in messages</comment>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>description</source>
        <comment>field label in messages</comment>
        <translation>Description</translation>
    </message>
    <message>
        <source>location</source>
        <comment>field label in messages</comment>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>%1 is not a list file: it does not begin with a version number.</source>
        <translation>%1 n&apos;est pas un fichier de liste : il ne commence pas par un numéro de version.</translation>
    </message>
    <message>
        <source>%1 is not a list file: item %2 of its first line is not a number.</source>
        <translation>%1 n&apos;est pas un fichier de liste : l&apos;élément %2 de sa première ligne n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>%1 is too large to be a list.</source>
        <translation>%1 est trop grand pour être une liste.</translation>
    </message>
    <message>
        <source>%1 holds a double quote (&quot;), which a list file cannot store.</source>
        <translation>%1 contient un guillemet droit (&quot;), qu&apos;un fichier de liste ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>%1 holds the character %2, which a list file cannot store.</source>
        <translation>%1 contient le caractère %2, qu&apos;un fichier de liste ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>Cannot save %1: its version is not a number a list file can hold.</source>
        <translation>Impossible d&apos;enregistrer %1 : sa version n&apos;est pas un nombre qu&apos;un fichier de liste peut contenir.</translation>
    </message>
    <message>
        <source>Cannot save %1: its background colour is not a number a list file can hold.</source>
        <translation>Impossible d&apos;enregistrer %1 : sa couleur de fond n&apos;est pas un nombre qu&apos;un fichier de liste peut contenir.</translation>
    </message>
    <message>
        <source>Cannot save %1: its label colour is not a number a list file can hold.</source>
        <translation>Impossible d&apos;enregistrer %1 : la couleur de ses étiquettes n&apos;est pas un nombre qu&apos;un fichier de liste peut contenir.</translation>
    </message>
    <message>
        <source>Cannot save %1: its label text colour is not a number a list file can hold.</source>
        <translation>Impossible d&apos;enregistrer %1 : la couleur du texte de ses étiquettes n&apos;est pas un nombre qu&apos;un fichier de liste peut contenir.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>the %1 of person %2</source>
        <extracomment>The subject of “… holds the character …, which a list file cannot store.”; %1 is the field&apos;s label</extracomment>
        <translation>le champ « %1 » de la personne %2</translation>
    </message>
    <message>
        <source>alias %1 of person %2</source>
        <extracomment>The subject of “… holds the character …, which a list file cannot store.”</extracomment>
        <translation>l&apos;alias %1 de la personne %2</translation>
    </message>
    <message>
        <source>The list name in slot %1</source>
        <extracomment>The subject of “… holds the character …, which a list file cannot store.”</extracomment>
        <translation>Le nom de liste de l&apos;emplacement %1</translation>
    </message>
    <message>
        <source>Cannot look into the folder %1: %2.</source>
        <translation>Impossible de parcourir le dossier %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <translation>Impossible de supprimer %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot follow the link %1.</source>
        <translation>Impossible de suivre le lien %1.</translation>
    </message>
    <message>
        <source>Cannot follow the link %1: too many levels of links.</source>
        <translation>Impossible de suivre le lien %1 : trop de niveaux de liens.</translation>
    </message>
    <message>
        <source>No list file is named.</source>
        <translation>Aucun fichier de liste n&apos;est nommé.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Impossible d&apos;ouvrir %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossible de lire %1 : %2.</translation>
    </message>
    <message>
        <source>%1 is too large to be a list (%2 bytes).</source>
        <translation>%1 est trop grand pour être une liste (%2 octets).</translation>
    </message>
    <message>
        <source>No file is named to write.</source>
        <translation>Aucun fichier à écrire n&apos;est nommé.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Impossible d&apos;écrire %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>Impossible d&apos;écrire %1 : c&apos;est un dossier.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>Impossible d&apos;écrire %1 : ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is read-only.</source>
        <translation>Impossible d&apos;écrire %1 : le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 does not exist.</source>
        <translation>Impossible d&apos;écrire %1 : le dossier %2 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 is read-only.</source>
        <translation>Impossible d&apos;écrire %1 : le dossier %2 est en lecture seule.</translation>
    </message>
    <message>
        <source>Cannot write %1: cannot create a file in %2: %3.</source>
        <translation>Impossible d&apos;écrire %1 : impossible de créer un fichier dans %2 : %3.</translation>
    </message>
    <message>
        <source>Cannot write %1: cannot create a temporary file.</source>
        <translation>Impossible d&apos;écrire %1 : impossible de créer un fichier temporaire.</translation>
    </message>
    <message>
        <source>No file is named.</source>
        <translation>Aucun fichier n&apos;est nommé.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>There is no earlier version %1.</source>
        <translation>Il n&apos;y a pas de version antérieure %1.</translation>
    </message>
    <message>
        <source>The earlier version %1 of %2 is gone or damaged.</source>
        <translation>La version antérieure %1 de %2 a disparu ou est endommagée.</translation>
    </message>
    <message>
        <source>The earlier version %1 of %2 cannot be read.</source>
        <translation>La version antérieure %1 de %2 ne peut pas être lue.</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <source>The sync refused to send a request to %1, which is no card of the address book %2.</source>
        <translation>La synchronisation a refusé d&apos;envoyer une requête à %1, qui n&apos;est pas une fiche du carnet d&apos;adresses %2.</translation>
    </message>
    <message>
        <source>Sending %1 of %2…</source>
        <translation>Envoi de %1 sur %2…</translation>
    </message>
</context>
<context>
    <name>SyncMerge</name>
    <message>
        <source>%1: a person holds %2 aliases; these stay on the server only: %3.</source>
        <translation>%1 : une personne a au plus %2 alias ; ceux-ci restent sur le serveur seulement : %3.</translation>
    </message>
    <message>
        <source>%1 (slot %2) sent as a new card.</source>
        <translation>%1 (emplacement %2) envoyé comme nouvelle fiche.</translation>
    </message>
    <message>
        <source>%1 (slot %2) sent: the card on the server was changed.</source>
        <translation>%1 (emplacement %2) envoyé : la fiche du serveur a été modifiée.</translation>
    </message>
    <message>
        <source>%1 (slot %2) received: the list took the server&apos;s changes.</source>
        <translation>%1 (emplacement %2) reçu : la liste a repris les modifications du serveur.</translation>
    </message>
    <message>
        <source>%1 (slot %2): the %3 was changed on both sides; the list&apos;s text was kept and sent, the server&apos;s was %4.</source>
        <extracomment>%3 is the field&apos;s label</extracomment>
        <translation>%1 (emplacement %2) : le champ « %3 » a été modifié des deux côtés ; le texte de la liste a été gardé et envoyé, celui du serveur était %4.</translation>
    </message>
    <message>
        <source>The card %1 cannot be read and was left as it is: %2</source>
        <translation>La fiche %1 est illisible et a été laissée telle quelle : %2</translation>
    </message>
    <message>
        <source>%1 (slot %2)</source>
        <translation>%1 (emplacement %2)</translation>
    </message>
    <message>
        <source>%1 (slot %2) was deleted on the server and so removed here.</source>
        <translation>%1 (emplacement %2) a été supprimé sur le serveur et donc retiré ici.</translation>
    </message>
    <message>
        <source>%1 (slot %2) was deleted on the server but changed here, and was sent again as a new card.</source>
        <translation>%1 (emplacement %2) a été supprimé sur le serveur mais modifié ici, et a été renvoyé comme nouvelle fiche.</translation>
    </message>
    <message>
        <source>%1 was deleted here and so deleted on the server.</source>
        <translation>%1 a été supprimé ici et donc supprimé sur le serveur.</translation>
    </message>
    <message>
        <source>%1 (slot %2) and the card %3 are the same person and were paired.</source>
        <translation>%1 (emplacement %2) et la fiche %3 sont la même personne et ont été associés.</translation>
    </message>
    <message>
        <source>The card %1 cannot be read and was left on the server: %2</source>
        <translation>La fiche %1 est illisible et a été laissée sur le serveur : %2</translation>
    </message>
    <message>
        <source>The card %1 was left on the server: nothing of its name %2 can be stored in a list.</source>
        <translation>La fiche %1 a été laissée sur le serveur : rien de son nom %2 ne peut être stocké dans une liste.</translation>
    </message>
    <message>
        <source>%1 was deleted here but changed on the server, and came back into slot %2.</source>
        <translation>%1 a été supprimé ici mais modifié sur le serveur, et est revenu dans l&apos;emplacement %2.</translation>
    </message>
    <message>
        <source>%1 received into slot %2.</source>
        <translation>%1 reçu dans l&apos;emplacement %2.</translation>
    </message>
    <message>
        <source>A list holds %1 people and this one is full; these cards stay on the server only: %2.</source>
        <translation>Une liste contient %1 personnes et celle-ci est pleine ; ces fiches restent sur le serveur seulement : %2.</translation>
    </message>
</context>
<context>
    <name>SyncReportWindow</name>
    <message>
        <source>Sync report</source>
        <translation>Rapport de synchronisation</translation>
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
        <translation>%1 %2 est illisible : %3.</translation>
    </message>
    <message>
        <source>it holds no object</source>
        <translation>il ne contient aucun objet</translation>
    </message>
    <message>
        <source>The %1 %2 is of a form this version does not know.</source>
        <translation>%1 %2 a une forme que cette version ne connaît pas.</translation>
    </message>
    <message>
        <source>list of pairings</source>
        <translation>La liste des associations</translation>
    </message>
    <message>
        <source>The server&apos;s address must not hold a user name or password; give them in their own boxes.</source>
        <translation>L&apos;adresse du serveur ne doit contenir ni nom d&apos;utilisateur ni mot de passe ; indiquez-les dans leurs propres zones.</translation>
    </message>
    <message>
        <source>The address book %1 is already paired with the list %2.</source>
        <translation>Le carnet d&apos;adresses %1 est déjà associé à la liste %2.</translation>
    </message>
    <message>
        <source>sync state</source>
        <translation>L&apos;état de synchronisation</translation>
    </message>
    <message>
        <source>sync journal</source>
        <translation>Le journal de synchronisation</translation>
    </message>
    <message>
        <source>The sync journal %1 cannot be read: it names a request it does not know.</source>
        <translation>Le journal de synchronisation %1 est illisible : il nomme une requête inconnue.</translation>
    </message>
    <message>
        <source>Cannot remove the sync journal %1.</source>
        <translation>Impossible de supprimer le journal de synchronisation %1.</translation>
    </message>
    <message>
        <source>Cannot remove the sync state in %1.</source>
        <translation>Impossible de supprimer l&apos;état de synchronisation dans %1.</translation>
    </message>
</context>
<context>
    <name>SyncTask</name>
    <message>
        <source>The server&apos;s card before the sync is kept in %1; Import brings it back.</source>
        <translation>La fiche du serveur d&apos;avant la synchronisation est gardée dans %1 ; Importer la ramène.</translation>
    </message>
    <message>
        <source>Nothing changed on either side.</source>
        <translation>Rien n&apos;a changé d&apos;un côté ni de l&apos;autre.</translation>
    </message>
    <message>
        <source>Synced %1 with “%2” on %3: %4, %5, %6, %7.</source>
        <translation>%1 synchronisée avec « %2 » sur %3 : %4, %5, %6, %7.</translation>
    </message>
    <message>
        <source>Synced %1 with “%2” on %3: %4, %5, %6, %7, %8.</source>
        <translation>%1 synchronisée avec « %2 » sur %3 : %4, %5, %6, %7, %8.</translation>
    </message>
    <message numerus="yes">
        <source>%n people received</source>
        <translation>
            <numerusform>%n personne reçue</numerusform>
            <numerusform>%n personnes reçues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sent</source>
        <translation>
            <numerusform>%n envoyée</numerusform>
            <numerusform>%n envoyées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted here</source>
        <translation>
            <numerusform>%n supprimée ici</numerusform>
            <numerusform>%n supprimées ici</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted on the server</source>
        <translation>
            <numerusform>%n supprimée sur le serveur</numerusform>
            <numerusform>%n supprimées sur le serveur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n conflit</numerusform>
            <numerusform>%n conflits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncWindow</name>
    <message>
        <source>No list is loaded: load the list to sync first.</source>
        <translation>Aucune liste n&apos;est chargée : chargez d&apos;abord la liste à synchroniser.</translation>
    </message>
    <message>
        <source>The list %1, with an address book on a server.</source>
        <translation>La liste %1, avec un carnet d&apos;adresses sur un serveur.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>&amp;Remember password</source>
        <translation>&amp;Retenir le mot de passe</translation>
    </message>
    <message>
        <source>With http:// the password crosses the network in the clear: anyone on the way can read it.</source>
        <translation>Avec http://, le mot de passe traverse le réseau en clair : n&apos;importe qui sur le chemin peut le lire.</translation>
    </message>
    <message>
        <source>&amp;Find Address Books</source>
        <translation>&amp;Chercher les carnets d&apos;adresses</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>Carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>&amp;Trust Certificate</source>
        <translation>&amp;Approuver le certificat</translation>
    </message>
    <message>
        <source>Sync &amp;Now</source>
        <translation>Synchroniser &amp;maintenant</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>Forget Pairin&amp;g</source>
        <translation>&amp;Oublier l&apos;association</translation>
    </message>
    <message>
        <source>%1 is paired with “%2” on %3.</source>
        <translation>%1 est associée à « %2 » sur %3.</translation>
    </message>
    <message>
        <source>Last sync: %1.</source>
        <translation>Dernière synchronisation : %1.</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Pas encore synchronisée.</translation>
    </message>
    <message>
        <source>%1 was moved or renamed since it was paired with “%2”: it is no longer paired.</source>
        <translation>%1 a été déplacée ou renommée depuis son association à « %2 » : elle n&apos;est plus associée.</translation>
    </message>
    <message>
        <source>The server showed a certificate this computer does not trust. Its SHA-256 fingerprint is %1. Trust it only if it is the fingerprint of your server.</source>
        <translation>Le serveur a présenté un certificat auquel cet ordinateur ne fait pas confiance. Son empreinte SHA-256 est %1. Ne l&apos;approuvez que si c&apos;est l&apos;empreinte de votre serveur.</translation>
    </message>
    <message>
        <source>The certificate with the fingerprint %1 is trusted for this pairing only.</source>
        <translation>Le certificat d&apos;empreinte %1 est approuvé pour cette association seulement.</translation>
    </message>
    <message>
        <source>Type the server&apos;s address, beginning with https:// (or http://).</source>
        <translation>Saisissez l&apos;adresse du serveur, commençant par https:// (ou http://).</translation>
    </message>
    <message>
        <source>Looking for address books on %1…</source>
        <translation>Recherche des carnets d&apos;adresses sur %1…</translation>
    </message>
    <message>
        <source>Press Find Address Books and choose a book first.</source>
        <translation>Appuyez d&apos;abord sur Chercher les carnets d&apos;adresses et choisissez un carnet.</translation>
    </message>
    <message>
        <source>Type the password of the account.</source>
        <translation>Saisissez le mot de passe du compte.</translation>
    </message>
    <message>
        <source>The server did not accept the user name or password: type the password again, then press Sync Now.</source>
        <translation>Le serveur n&apos;a pas accepté le nom d&apos;utilisateur ou le mot de passe : saisissez à nouveau le mot de passe, puis appuyez sur Synchroniser maintenant.</translation>
    </message>
    <message>
        <source>Type the password of the account, then press Sync Now.</source>
        <translation>Saisissez le mot de passe du compte, puis appuyez sur Synchroniser maintenant.</translation>
    </message>
    <message>
        <source>%1 is not paired with an address book.</source>
        <translation>%1 n&apos;est associée à aucun carnet d&apos;adresses.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with “%2”: nothing changed in the list or on the server.</source>
        <translation>%1 n&apos;est plus associée à « %2 » : rien n&apos;a changé dans la liste ni sur le serveur.</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>Stopped. The next sync finishes what this one began.</source>
        <translation>Arrêtée. La prochaine synchronisation termine ce que celle-ci a commencé.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Last sync on %1: %2, %3, %4, %5.</source>
        <translation>Dernière synchronisation le %1 : %2, %3, %4, %5.</translation>
    </message>
    <message>
        <source>Last sync on %1: %2, %3, %4, %5, %6.</source>
        <translation>Dernière synchronisation le %1 : %2, %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Last sync on %1: stopped part way; the next sync finishes it.</source>
        <translation>Dernière synchronisation le %1 : arrêtée en cours de route ; la prochaine la terminera.</translation>
    </message>
    <message>
        <source>Last sync on %1: stopped before anything changed.</source>
        <translation>Dernière synchronisation le %1 : arrêtée avant tout changement.</translation>
    </message>
    <message>
        <source>Last sync on %1: failed part way; the next sync finishes it.</source>
        <translation>Dernière synchronisation le %1 : échouée en cours de route ; la prochaine la terminera.</translation>
    </message>
    <message>
        <source>Last sync on %1: failed; nothing changed in the list or on the server.</source>
        <translation>Dernière synchronisation le %1 : échouée ; rien n&apos;a changé dans la liste ni sur le serveur.</translation>
    </message>
    <message>
        <source>Sync with Address Book</source>
        <translation>Synchroniser avec le carnet d&apos;adresses</translation>
    </message>
    <message numerus="yes">
        <source>Found %n address books. Choose the book, then press Sync Now.</source>
        <translation>
            <numerusform>Trouvé : %n carnet d&apos;adresses. Choisissez le carnet, puis appuyez sur Synchroniser maintenant.</numerusform>
            <numerusform>Trouvé : %n carnets d&apos;adresses. Choisissez le carnet, puis appuyez sur Synchroniser maintenant.</numerusform>
        </translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm</source>
        <comment>date and time format, to the minute</comment>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message>
        <source>The password of %1 is no longer stored.</source>
        <translation>Le mot de passe de %1 n&apos;est plus enregistré.</translation>
    </message>
    <message>
        <source>No secret store answered: a stored password of %1 may still be kept.</source>
        <translation>Aucun trousseau n&apos;a répondu : un mot de passe enregistré de %1 est peut-être encore conservé.</translation>
    </message>
    <message>
        <source>No secret store answered, so the password could not be remembered: it will be asked for again in the next session.</source>
        <translation>Aucun trousseau n&apos;a répondu, le mot de passe n&apos;a donc pas pu être retenu : il sera demandé de nouveau à la prochaine session.</translation>
    </message>
</context>
</TS>
