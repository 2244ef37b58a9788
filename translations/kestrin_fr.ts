<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AutoSaver</name>
    <message>
        <source>at %1</source>
        <translation>à %1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>on %1 %2</source>
        <translation>le %1 %2</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Kestrin did not close normally. Restore the %1 character auto-saved %2?</source>
        <translation>Kestrin ne s’est pas fermé normalement. Restaurer %1 personnage enregistré automatiquement %2 ?</translation>
    </message>
    <message>
        <source>Kestrin did not close normally. Restore the %1 characters auto-saved %2?</source>
        <translation>Kestrin ne s’est pas fermé normalement. Restaurer les %1 personnages enregistrés automatiquement %2 ?</translation>
    </message>
    <message>
        <source>Kestrin did not close normally, but the roster it auto-saved in &quot;%1&quot; could not be read. %2The files are left as they are.</source>
        <translation>Kestrin ne s’est pas fermé normalement, mais la liste enregistrée automatiquement dans « %1 » n’a pas pu être lue. %2Les fichiers sont laissés tels quels.</translation>
    </message>
    <message>
        <source>Auto-saving...</source>
        <translation>Enregistrement automatique…</translation>
    </message>
</context>
<context>
    <name>BioBox</name>
    <message>
        <source>Bio of %1</source>
        <translation>Biographie de %1</translation>
    </message>
</context>
<context>
    <name>CardModel</name>
    <message>
        <source>Psyche</source>
        <translation>Psyché</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Endurance</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>Warfare</source>
        <translation>Combat</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
</context>
<context>
    <name>CharacterSheets</name>
    <message>
        <source>Psyche</source>
        <translation>Psyché</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Endurance</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>Warfare</source>
        <translation>Combat</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Moon Stones</source>
        <translation>Pierres de lune</translation>
    </message>
    <message>
        <source>Points in reserve</source>
        <translation>Points en réserve</translation>
    </message>
    <message>
        <source>Pattern Mastery</source>
        <translation>Maîtrise de la Marelle</translation>
    </message>
    <message>
        <source>Logrus Mastery</source>
        <translation>Maîtrise du Logrus</translation>
    </message>
    <message>
        <source>Trump Artistry</source>
        <translation>Art des Atouts</translation>
    </message>
    <message>
        <source>Shape Shifting</source>
        <translation>Métamorphose</translation>
    </message>
    <message>
        <source>Power Words</source>
        <translation>Mots de pouvoir</translation>
    </message>
    <message>
        <source>Sorcery</source>
        <translation>Sorcellerie</translation>
    </message>
    <message>
        <source>Conjuration</source>
        <translation>Conjuration</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Pouvoirs</translation>
    </message>
    <message>
        <source>Bio</source>
        <translation>Biographie</translation>
    </message>
    <message>
        <source>Subplots</source>
        <translation>Intrigues secondaires</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>The chart could not be saved to %1: %2.</source>
        <translation>Le graphique n’a pas pu être enregistré dans %1 : %2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Keeps a roster of role-playing game characters and ranks them by their attributes.</source>
        <translation>Tient la liste des personnages d’un jeu de rôle et les classe selon leurs attributs.</translation>
    </message>
    <message>
        <source>Open the file, if one is given, and load the feature modules without showing a window; report what was found and quit.</source>
        <translation>Ouvre le fichier, s’il y en a un, et charge les modules de fonctions sans afficher de fenêtre ; indique ce qui a été trouvé et quitte.</translation>
    </message>
    <message>
        <source>The roster file of a save set to open.</source>
        <translation>Le fichier de liste d’une sauvegarde à ouvrir.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>Kestrin opens one save set at a time; %1 were given.</source>
        <translation>Kestrin ouvre une seule sauvegarde à la fois ; %1 ont été indiquées.</translation>
    </message>
    <message>
        <source>
Try &quot;kestrin --help&quot;.
</source>
        <translation>
Essayez « kestrin --help ».
</translation>
    </message>
</context>
<context>
    <name>CompareChart</name>
    <message>
        <source>Each axis runs from the lowest value compared to the highest</source>
        <translation>Chaque axe va de la plus petite valeur comparée à la plus grande</translation>
    </message>
</context>
<context>
    <name>CompareLauncher</name>
    <message>
        <source>The Compare window cannot be opened. %1</source>
        <translation>La fenêtre de comparaison ne peut pas être ouverte. %1</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>C&amp;haracters (up to 6):</source>
        <translation>&amp;Personnages (jusqu’à 6)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the table as tab-separated text, ready to paste into a spreadsheet</source>
        <translation>Copier le tableau en texte séparé par des tabulations, prêt à coller dans un tableur</translation>
    </message>
    <message>
        <source>&amp;Radar</source>
        <translation>&amp;Radar</translation>
    </message>
    <message>
        <source>&amp;Bars</source>
        <translation>&amp;Barres</translation>
    </message>
    <message>
        <source>&amp;Save Chart...</source>
        <translation>&amp;Enregistrer le graphique…</translation>
    </message>
    <message>
        <source>Save the chart as a PNG or SVG picture</source>
        <translation>Enregistrer le graphique comme image PNG ou SVG</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG picture (*.svg)</source>
        <translation>Image PNG (*.png);;Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>Highest %1</source>
        <translation>Valeur la plus haute&#xa0;: %1</translation>
    </message>
    <message>
        <source>Comparison.png</source>
        <translation>Comparaison.png</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Psyche</source>
        <translation>Psyché</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Endurance</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>Warfare</source>
        <translation>Combat</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Moon Stones</source>
        <translation>Pierres de lune</translation>
    </message>
    <message>
        <source>Points in reserve</source>
        <translation>Points en réserve</translation>
    </message>
    <message>
        <source>Pattern Mastery</source>
        <translation>Maîtrise de la Marelle</translation>
    </message>
    <message>
        <source>Logrus Mastery</source>
        <translation>Maîtrise du Logrus</translation>
    </message>
    <message>
        <source>Trump Artistry</source>
        <translation>Art des Atouts</translation>
    </message>
    <message>
        <source>Shape Shifting</source>
        <translation>Métamorphose</translation>
    </message>
    <message>
        <source>Power Words</source>
        <translation>Mots de pouvoir</translation>
    </message>
    <message>
        <source>Sorcery</source>
        <translation>Sorcellerie</translation>
    </message>
    <message>
        <source>Conjuration</source>
        <translation>Conjuration</translation>
    </message>
</context>
<context>
    <name>CsvCharacters</name>
    <message>
        <source>%1 is empty: it takes a whole number from -32768 to 32767.</source>
        <translation>%1 est vide&#xa0;: il faut un nombre entier de -32768 à 32767.</translation>
    </message>
    <message>
        <source>%1 is outside -32768 to 32767.</source>
        <translation>%1 est hors de l’intervalle -32768 à 32767.</translation>
    </message>
    <message>
        <source>%1 is not a number: it takes a whole number from -32768 to 32767.</source>
        <translation>%1 n’est pas un nombre&#xa0;: il faut un nombre entier de -32768 à 32767.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Psyche</source>
        <translation>Psyché</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Endurance</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>Warfare</source>
        <translation>Combat</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Moon Stones</source>
        <translation>Pierres de lune</translation>
    </message>
    <message>
        <source>Points in reserve</source>
        <translation>Points en réserve</translation>
    </message>
    <message>
        <source>Pattern Mastery</source>
        <translation>Maîtrise de la Marelle</translation>
    </message>
    <message>
        <source>Logrus Mastery</source>
        <translation>Maîtrise du Logrus</translation>
    </message>
    <message>
        <source>Trump Artistry</source>
        <translation>Art des Atouts</translation>
    </message>
    <message>
        <source>Shape Shifting</source>
        <translation>Métamorphose</translation>
    </message>
    <message>
        <source>Power Words</source>
        <translation>Mots de pouvoir</translation>
    </message>
    <message>
        <source>Sorcery</source>
        <translation>Sorcellerie</translation>
    </message>
    <message>
        <source>Conjuration</source>
        <translation>Conjuration</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Bio</source>
        <translation>Biographie</translation>
    </message>
    <message>
        <source>Left out: it repeats the header row.</source>
        <translation>Écartée&#xa0;: elle répète la ligne d’en-tête.</translation>
    </message>
    <message>
        <source>Left out: it has no name.</source>
        <translation>Écartée&#xa0;: elle n’a pas de nom.</translation>
    </message>
    <message>
        <source>Left out: &quot;%1&quot; reads as a total or average row.</source>
        <translation>Écartée&#xa0;: « %1 » ressemble à une ligne de total ou de moyenne.</translation>
    </message>
    <message>
        <source>Name is empty: a character needs one.</source>
        <translation>Le nom est vide&#xa0;: un personnage doit en avoir un.</translation>
    </message>
    <message>
        <source>Name is only blanks: a character needs one.</source>
        <translation>Le nom n’est fait que d’espaces&#xa0;: un personnage doit en avoir un.</translation>
    </message>
</context>
<context>
    <name>CsvImportCommand</name>
    <message>
        <source> and %1 more</source>
        <translation> et %1 autres</translation>
    </message>
    <message>
        <source>This character does not fit in the roster&apos;s 101 places and was not imported: %1.</source>
        <translation>Ce personnage ne tient pas dans les 101 places de la liste et n’a pas été importé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>These %1 characters do not fit in the roster&apos;s 101 places and were not imported: %2.</source>
        <translation>Ces %1 personnages ne tiennent pas dans les 101 places de la liste et n’ont pas été importés&#xa0;: %2.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv|All files|*.*</source>
        <translation>Fichiers CSV (*.csv)|*.csv|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no characters to import.</source>
        <translation>Le fichier « %1 » ne contient aucun personnage à importer.</translation>
    </message>
    <message>
        <source>%1 of the characters in &quot;%2&quot; is already in the roster: %3.

Yes updates them from the file (only the columns chosen) and adds the others; No adds all %4 as new characters; Cancel imports nothing.</source>
        <translation>%1 des personnages de « %2 » est déjà dans la liste&#xa0;: %3.

Oui le met à jour depuis le fichier (seulement les colonnes choisies) et ajoute les autres&#xa0;; Non ajoute les %4 comme nouveaux personnages&#xa0;; Annuler n’importe rien.</translation>
    </message>
    <message>
        <source>%1 of the characters in &quot;%2&quot; are already in the roster: %3.

Yes updates them from the file (only the columns chosen) and adds the others; No adds all %4 as new characters; Cancel imports nothing.</source>
        <translation>%1 des personnages de « %2 » sont déjà dans la liste&#xa0;: %3.

Oui les met à jour depuis le fichier (seulement les colonnes choisies) et ajoute les autres&#xa0;; Non ajoute les %4 comme nouveaux personnages&#xa0;; Annuler n’importe rien.</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importé</translation>
    </message>
    <message>
        <source>Import 1 character</source>
        <translation>Importer 1 personnage</translation>
    </message>
    <message>
        <source>Import %1 characters</source>
        <translation>Importer %1 personnages</translation>
    </message>
    <message>
        <source>Imported 1 character</source>
        <translation>1 personnage importé</translation>
    </message>
    <message>
        <source>Imported %1 characters</source>
        <translation>%1 personnages importés</translation>
    </message>
</context>
<context>
    <name>CsvImportWindow</name>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>He&amp;ader row:</source>
        <translation>Ligne d’&amp;en-tête&#xa0;:</translation>
    </message>
    <message>
        <source>Column for each field</source>
        <translation>Colonne de chaque champ</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Psyche:</source>
        <translation>&amp;Psyché&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Strength:</source>
        <translation>&amp;Force&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Endurance:</source>
        <translation>En&amp;durance&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Warfare:</source>
        <translation>&amp;Combat&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Luck:</source>
        <translation>C&amp;hance&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Moon Stones:</source>
        <translation>Pierres de &amp;lune&#xa0;:</translation>
    </message>
    <message>
        <source>P&amp;oints in reserve:</source>
        <translation>Points en &amp;réserve&#xa0;:</translation>
    </message>
    <message>
        <source>Pa&amp;ttern Mastery:</source>
        <translation>Maîtrise de la &amp;Marelle&#xa0;:</translation>
    </message>
    <message>
        <source>Lo&amp;grus Mastery:</source>
        <translation>Maîtrise du Lo&amp;grus&#xa0;:</translation>
    </message>
    <message>
        <source>T&amp;rump Artistry:</source>
        <translation>Art des &amp;Atouts&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;hape Shifting:</source>
        <translation>Mé&amp;tamorphose&#xa0;:</translation>
    </message>
    <message>
        <source>Power Wor&amp;ds:</source>
        <translation>Mots de pou&amp;voir&#xa0;:</translation>
    </message>
    <message>
        <source>Con&amp;juration:</source>
        <translation>Con&amp;juration&#xa0;:</translation>
    </message>
    <message>
        <source>Pict&amp;ure:</source>
        <translation>&amp;Image&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Bio:</source>
        <translation>&amp;Biographie&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>Imp&amp;orter</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>points-virgules</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabulations</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>virgules</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>%1: %2, separated by %3, read as %4.</source>
        <translation>%1&#xa0;: %2, séparées par des %3, lues en %4.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>%1 of %2 will be added.</source>
        <translation>%1 sur %2 seront ajoutées.</translation>
    </message>
    <message>
        <source>Left out: %1 with values the entry form would refuse (marked).</source>
        <translation>Écartées&#xa0;: %1 avec des valeurs que le formulaire de saisie refuserait (marquées).</translation>
    </message>
    <message>
        <source>Unchecked: %1.</source>
        <translation>Décochées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Past the roster&apos;s 101 places: %1 (greyed).</source>
        <translation>Au-delà des 101 places de la liste&#xa0;: %1 (grisées).</translation>
    </message>
    <message>
        <source>No column chosen for %1: left empty.</source>
        <translation>Aucune colonne choisie pour %1&#xa0;: laissé vide.</translation>
    </message>
    <message>
        <source>Sorcer&amp;y:</source>
        <translation>&amp;Sorcellerie&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uler</translation>
    </message>
</context>
<context>
    <name>CsvPreviewModel</name>
    <message>
        <source>Left out: another value of this row would be refused.</source>
        <translation>Écartée&#xa0;: une autre valeur de cette ligne serait refusée.</translation>
    </message>
    <message>
        <source>Left out: unchecked.</source>
        <translation>Écartée&#xa0;: décochée.</translation>
    </message>
    <message>
        <source>No room: the roster&apos;s 101 places are full.</source>
        <translation>Plus de place&#xa0;: les 101 places de la liste sont prises.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Add Beside</source>
        <translation>&amp;Ajouter à côté</translation>
    </message>
    <message>
        <source>%1
File not found.</source>
        <translation>%1
Fichier introuvable.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uler</translation>
    </message>
</context>
<context>
    <name>DocumentTitle</name>
    <message>
        <source>Untitled[*] - %1</source>
        <translation>Sans titre[*] – %1</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Edi&amp;t</source>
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
</context>
<context>
    <name>EntryForm</name>
    <message>
        <source>Please enter a Name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
    <message>
        <source>Please enter a number for psyche</source>
        <translation>Veuillez saisir un nombre pour la psyché</translation>
    </message>
    <message>
        <source>Please enter a number for Strength</source>
        <translation>Veuillez saisir un nombre pour la force</translation>
    </message>
    <message>
        <source>Please enter a number for Endurance</source>
        <translation>Veuillez saisir un nombre pour l’endurance</translation>
    </message>
    <message>
        <source>Please enter a number for Warfare</source>
        <translation>Veuillez saisir un nombre pour le combat</translation>
    </message>
    <message>
        <source>Please enter a number for Luck</source>
        <translation>Veuillez saisir un nombre pour la chance</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Moon Stones</source>
        <translation>Pierres de lune</translation>
    </message>
    <message>
        <source>Points in reserve</source>
        <translation>Points en réserve</translation>
    </message>
    <message>
        <source>Please enter a whole number from -32768 to 32767 for %1</source>
        <translation>Veuillez saisir un nombre entier de -32768 à 32767 pour %1</translation>
    </message>
</context>
<context>
    <name>EntryHints</name>
    <message>
        <source>Not a rank word: did you mean %1?</source>
        <translation>Pas un mot de rang&#xa0;: vouliez-vous dire %1&#xa0;?</translation>
    </message>
    <message>
        <source>Not a number or a rank word: kept as text, sorted as %1</source>
        <translation>Ni un nombre ni un mot de rang&#xa0;: gardé comme texte, trié comme %1</translation>
    </message>
    <message>
        <source>Will be stored as 0</source>
        <translation>Sera enregistré comme 0</translation>
    </message>
    <message>
        <source>Not a whole number from -32768 to 32767</source>
        <translation>Pas un nombre entier de -32768 à 32767</translation>
    </message>
    <message>
        <source>Will be stored as %1</source>
        <translation>Sera enregistré comme %1</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Text files (*.txt)|*.txt</source>
        <translation>Fichiers texte (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv</source>
        <translation>Fichiers CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Waiting for another running copy of Kestrin to finish with %1...</source>
        <translation>Attente qu’une autre instance de Kestrin en ait fini avec %1…</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Ouverture de %1…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>appended</source>
        <translation>ajouté</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Ajout</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Enregistrement de %1…</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>Exportation de %1…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Sa&amp;ve to File...</source>
        <translation>Enregistrer &amp;dans un fichier…</translation>
    </message>
    <message>
        <source>Sa&amp;ve to %1</source>
        <translation>Enregistrer &amp;dans %1</translation>
    </message>
    <message>
        <source>Do you want to save?</source>
        <translation>Voulez-vous enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>FileDrops</name>
    <message>
        <source>Please selected an Amberite to associate with the picture.</source>
        <translation>Veuillez choisir un personnage auquel associer l’image.</translation>
    </message>
    <message>
        <source>Could not load image</source>
        <translation>Impossible de charger l’image</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>A number in the file is outside the range -32768 to 32767. </source>
        <translation>Un nombre du fichier est hors de l’intervalle -32768 à 32767. </translation>
    </message>
    <message>
        <source>The file is too large to be a Kestrin save file. </source>
        <translation>Le fichier est trop gros pour être un fichier de sauvegarde Kestrin. </translation>
    </message>
    <message>
        <source>The file holds text where a number belongs. </source>
        <translation>Le fichier contient du texte là où il faut un nombre. </translation>
    </message>
    <message>
        <source>The file name is empty or not valid. </source>
        <translation>Le nom de fichier est vide ou invalide. </translation>
    </message>
    <message>
        <source>The file was not found. </source>
        <translation>Le fichier est introuvable. </translation>
    </message>
    <message>
        <source>The file could not be read. </source>
        <translation>Le fichier n’a pas pu être lu. </translation>
    </message>
    <message>
        <source>The file could not be written whole; the disk may be full. </source>
        <translation>Le fichier n’a pas pu être écrit en entier&#xa0;; le disque est peut-être plein. </translation>
    </message>
    <message>
        <source>The file ended before all its records were read. </source>
        <translation>Le fichier s’est terminé avant que tous ses enregistrements soient lus. </translation>
    </message>
    <message>
        <source>The file gives a negative number of characters. </source>
        <translation>Le fichier indique un nombre négatif de personnages. </translation>
    </message>
    <message>
        <source>Access to the file or its folder was denied. </source>
        <translation>L’accès au fichier ou à son dossier a été refusé. </translation>
    </message>
    <message>
        <source>The path names a folder, or the file could not be put in place. </source>
        <translation>Le chemin désigne un dossier, ou le fichier n’a pas pu être mis en place. </translation>
    </message>
    <message>
        <source>The folder was not found. </source>
        <translation>Le dossier est introuvable. </translation>
    </message>
    <message>
        <source>A character has a number of subplots outside 0 to 20. </source>
        <translation>Un personnage a un nombre d’intrigues secondaires hors de 0 à 20. </translation>
    </message>
    <message>
        <source>A text in the file has no closing double quote. </source>
        <translation>Un texte du fichier n’a pas de guillemet fermant. </translation>
    </message>
    <message>
        <source>Another running copy of Kestrin kept the save set &quot;%1&quot; busy for more than a few seconds; nothing was read or written. Try again in a moment. </source>
        <translation>Une autre instance de Kestrin a occupé la sauvegarde « %1 » plus de quelques secondes&#xa0;; rien n’a été lu ni écrit. Réessayez dans un instant. </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, a pipe or a device, not a file. </source>
        <translation>« %1 » est un dossier, un tube ou un périphérique, pas un fichier. </translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was cut short, and the folder does not let its files be put in place or read. </source>
        <translation>Un enregistrement de « %1 » a été interrompu, et le dossier ne permet ni de mettre ses fichiers en place ni de les lire. </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a name too long for its folder; nothing was written. Choose a shorter name for the save set. </source>
        <translation>« %1 » est un nom trop long pour son dossier&#xa0;; rien n’a été écrit. Choisissez un nom plus court pour la sauvegarde. </translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to another user, and its folder lets only a file&apos;s owner replace it; nothing was written. </source>
        <translation>« %1 » appartient à un autre utilisateur, et son dossier ne laisse que le propriétaire d’un fichier le remplacer&#xa0;; rien n’a été écrit. </translation>
    </message>
    <message>
        <source>A save cut short left &quot;%1&quot;, which this user may neither finish nor remove; nothing was read or written. Opening the set as the user who saved it, or as the owner of its folder, clears it. </source>
        <translation>Un enregistrement interrompu a laissé « %1 », que cet utilisateur ne peut ni terminer ni supprimer&#xa0;; rien n’a été lu ni écrit. Ouvrir la sauvegarde en tant que l’utilisateur qui l’a enregistrée, ou en tant que propriétaire de son dossier, règle le problème. </translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Shows the characters whose name or texts hold every word, ignoring case and accents, and whose columns meet every condition: PSY, STR, END, WAR, LUCK, Moon Stones, Points or a power such as Pattern Mastery, then &gt;, &gt;=, &lt;, &lt;=, = or !=, then a number or Amber, Chaos, Human. Subplot=&quot;The Exile&quot; shows those with that subplot.</source>
        <translation>Affiche les personnages dont le nom ou les textes contiennent chaque mot, sans tenir compte de la casse ni des accents, et dont les colonnes remplissent chaque condition&#xa0;: PSY, STR, END, WAR, LUCK, Moon Stones, Points ou un pouvoir comme Pattern Mastery, puis &gt;, &gt;=, &lt;, &lt;=, = ou !=, puis un nombre ou Amber, Chaos, Human. Subplot=&quot;The Exile&quot; affiche ceux qui ont cette intrigue. Les noms de colonnes s’écrivent en anglais.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Kestrin</source>
        <translation>Kestrin</translation>
    </message>
    <message>
        <source>Character Entry</source>
        <translation>Saisie du personnage</translation>
    </message>
    <message>
        <source>Filter: a name or a word, or STR&gt;20, WAR=Amber</source>
        <translation>Filtre&#xa0;: un nom ou un mot, ou STR&gt;20, WAR=Amber</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Add &amp;new Character</source>
        <translation>&amp;Nouveau personnage</translation>
    </message>
    <message>
        <source>Click this to add another character to the list</source>
        <translation>Cliquez ici pour ajouter un autre personnage à la liste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Enter a name (required)</source>
        <translation>Saisissez un nom (obligatoire)</translation>
    </message>
    <message>
        <source>Psyche</source>
        <translation>Psyché</translation>
    </message>
    <message>
        <source>Enter Psyche (required)</source>
        <translation>Saisissez la psyché (obligatoire)</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Enter Strength (Required)</source>
        <translation>Saisissez la force (obligatoire)</translation>
    </message>
    <message>
        <source>Endurance</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>Enter Endurance (Required)</source>
        <translation>Saisissez l’endurance (obligatoire)</translation>
    </message>
    <message>
        <source>Warfare</source>
        <translation>Combat</translation>
    </message>
    <message>
        <source>Enter Warefare (Required)</source>
        <translation>Saisissez le combat (obligatoire)</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Enter an integer for luck (required)</source>
        <translation>Saisissez un entier pour la chance (obligatoire)</translation>
    </message>
    <message>
        <source>MoonStones</source>
        <translation>Pierres de lune</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Points in reserve</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>Powers:</source>
        <translation>Pouvoirs&#xa0;:</translation>
    </message>
    <message>
        <source>Pattern Mastery:</source>
        <translation>Maîtrise de la Marelle&#xa0;:</translation>
    </message>
    <message>
        <source>Logrus Mastery:</source>
        <translation>Maîtrise du Logrus&#xa0;:</translation>
    </message>
    <message>
        <source>Trump Artistry:</source>
        <translation>Art des Atouts&#xa0;:</translation>
    </message>
    <message>
        <source>Shape Shiflting:</source>
        <translation>Métamorphose&#xa0;:</translation>
    </message>
    <message>
        <source>Power Words:</source>
        <translation>Mots de pouvoir&#xa0;:</translation>
    </message>
    <message>
        <source>Sorcery:</source>
        <translation>Sorcellerie&#xa0;:</translation>
    </message>
    <message>
        <source>Conjuration:</source>
        <translation>Conjuration&#xa0;:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Adds the information to the list as a new entry</source>
        <translation>Ajoute les informations à la liste comme nouvelle entrée</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Clear all entry fields</source>
        <translation>Vider tous les champs de saisie</translation>
    </message>
    <message>
        <source>Cance&amp;l Change</source>
        <translation>Annu&amp;ler la modification</translation>
    </message>
    <message>
        <source>Change the current record to the new information</source>
        <translation>Remplacer l’entrée actuelle par les nouvelles informations</translation>
    </message>
    <message>
        <source>Character Data (Not editable)</source>
        <translation>Données du personnage (non modifiables)</translation>
    </message>
    <message>
        <source>Warefare</source>
        <translation>Combat</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>Modifi&amp;er</translation>
    </message>
    <message>
        <source>Edit the current selection</source>
        <translation>Modifier la sélection actuelle</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>Ma&amp;squer</translation>
    </message>
    <message>
        <source>Compare characters side by side</source>
        <translation>Comparer des personnages côte à côte</translation>
    </message>
    <message>
        <source>&amp;Compare...</source>
        <translation>C&amp;omparer…</translation>
    </message>
    <message>
        <source>&amp;Show Stat Rankings</source>
        <translation>&amp;Classements</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personnages</translation>
    </message>
    <message>
        <source>Character cards</source>
        <translation>Cartes des personnages</translation>
    </message>
    <message>
        <source>Summary of the characters shown</source>
        <translation>Résumé des personnages affichés</translation>
    </message>
    <message>
        <source>&amp;Delete From List</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Delete current selection from the list</source>
        <translation>Retirer la sélection actuelle de la liste</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Bio:</source>
        <translation>Biographie&#xa0;:</translation>
    </message>
    <message>
        <source>Trump card/Picture</source>
        <translation>Carte d’Atout/Image</translation>
    </message>
    <message>
        <source>Subplots</source>
        <translation>Intrigues secondaires</translation>
    </message>
    <message>
        <source>Subplots for Amberite</source>
        <translation>Intrigues secondaires du personnage</translation>
    </message>
    <message>
        <source>Sub-plot name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Sub-plot text</source>
        <translation>Texte de l’intrigue</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <translation>A&amp;jouter &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Su&amp;pprimer</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Edit</source>
        <translation>&lt;&lt; Édi&amp;ter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <source>Subplot Description</source>
        <translation>Description de l’intrigue</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importer un CSV…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Add &amp;Music</source>
        <translation>Ajouter de la &amp;musique</translation>
    </message>
    <message>
        <source>Add &amp;Picture</source>
        <translation>Ajouter une &amp;image</translation>
    </message>
    <message>
        <source>C&amp;ards</source>
        <translation>&amp;Cartes</translation>
    </message>
    <message>
        <source>Ctrl+Shift+K</source>
        <translation>Ctrl+Shift+K</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique…</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Plot Map...</source>
        <translation>Carte des &amp;intrigues…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Music files (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)|*.mp3;*.ogg;*.oga;*.opus;*.flac;*.wav;*.m4a|MP3 Files (*.MP3)|*.mp3</source>
        <translation>Fichiers audio (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)|*.mp3;*.ogg;*.oga;*.opus;*.flac;*.wav;*.m4a|Fichiers MP3 (*.MP3)|*.mp3</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renommer…</translation>
    </message>
    <message>
        <source>Com&amp;pare...</source>
        <translation>C&amp;omparer…</translation>
    </message>
    <message>
        <source>&amp;Copy Roster</source>
        <translation>&amp;Copier la liste</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Array limit reached.  To add more, Increase the array size in options</source>
        <translation>Limite atteinte. Pour en ajouter d’autres, augmentez la taille dans les options.</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Could not load image</source>
        <translation>Impossible de charger l’image</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Image de %1</translation>
    </message>
    <message>
        <source>Please chose a character to add bio too</source>
        <translation>Veuillez choisir un personnage auquel ajouter la biographie</translation>
    </message>
    <message>
        <source>Please selected an Amberite to associate with the picture.</source>
        <translation>Veuillez choisir un personnage auquel associer l’image.</translation>
    </message>
    <message>
        <source>Please select an Amberite to associate with the music.</source>
        <translation>Veuillez choisir un personnage auquel associer la musique.</translation>
    </message>
    <message>
        <source>Music of %1</source>
        <translation>Musique de %1</translation>
    </message>
    <message>
        <source>Appen&amp;d to Current File</source>
        <translation>Ajouter au fichier &amp;courant</translation>
    </message>
    <message>
        <source>Expor&amp;t as CSV...</source>
        <translation>Exporter en CS&amp;V…</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;À propos</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Add Picture</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Could not load image</source>
        <translation>Impossible de charger l’image</translation>
    </message>
    <message>
        <source>Open &amp;file...</source>
        <translation>Ouvrir un &amp;fichier…</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uler</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Form3</source>
        <translation>Form3</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Amberite Rankings by Stat</source>
        <translation>Classements par attribut</translation>
    </message>
    <message>
        <source>Update Rankings</source>
        <translation>Mettre à jour les classements</translation>
    </message>
    <message>
        <source>Psyche Rankings:</source>
        <translation>Classement en psyché&#xa0;:</translation>
    </message>
    <message>
        <source>Strength Rankings:</source>
        <translation>Classement en force&#xa0;:</translation>
    </message>
    <message>
        <source>Endurance Rankings:</source>
        <translation>Classement en endurance&#xa0;:</translation>
    </message>
    <message>
        <source>Warfare Rankings:</source>
        <translation>Classement en combat&#xa0;:</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>No Amberites to rank</source>
        <translation>Aucun personnage à classer</translation>
    </message>
    <message>
        <source>&amp;Update Rankings</source>
        <translation>&amp;Mettre à jour les classements</translation>
    </message>
</context>
<context>
    <name>GraphLayout</name>
    <message>
        <source>Graphviz&apos;s layout library could not be found.</source>
        <translation>La bibliothèque de disposition de Graphviz est introuvable.</translation>
    </message>
    <message>
        <source>Graphviz&apos;s layout plugin could not be loaded: %1.</source>
        <translation>Le module de disposition de Graphviz n’a pas pu être chargé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Graphviz&apos;s layout plugins offer no layouts.</source>
        <translation>Les modules de disposition de Graphviz n’offrent aucune disposition.</translation>
    </message>
    <message>
        <source>Graphviz could not lay out the map.</source>
        <translation>Graphviz n’a pas pu disposer la carte.</translation>
    </message>
</context>
<context>
    <name>HeldTexts</name>
    <message>
        <source>Kept as it is: %1 characters, too long to edit here. Press Delete to type a new value instead.</source>
        <translation>Gardé tel quel&#xa0;: %1 caractères, trop long pour être modifié ici. Appuyez sur Suppr pour saisir une nouvelle valeur à la place.</translation>
    </message>
</context>
<context>
    <name>HistoryCommands</name>
    <message>
        <source>Recording %1 in its history...</source>
        <translation>Ajout de %1 à son historique…</translation>
    </message>
    <message>
        <source>Saved to %1; its history could not be written: %2.</source>
        <translation>Enregistré dans %1&#xa0;; son historique n’a pas pu être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The History window cannot be opened. %1</source>
        <translation>La fenêtre d’historique ne peut pas être ouverte. %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Restaurer %1</translation>
    </message>
</context>
<context>
    <name>HistoryTimeline</name>
    <message>
        <source>Moon Stones</source>
        <translation>Pierres de lune</translation>
    </message>
    <message>
        <source>Points in reserve</source>
        <translation>Points en réserve</translation>
    </message>
    <message>
        <source>Pattern Mastery</source>
        <translation>Maîtrise de la Marelle</translation>
    </message>
    <message>
        <source>Logrus Mastery</source>
        <translation>Maîtrise du Logrus</translation>
    </message>
    <message>
        <source>Trump Artistry</source>
        <translation>Art des Atouts</translation>
    </message>
    <message>
        <source>Shape Shifting</source>
        <translation>Métamorphose</translation>
    </message>
    <message>
        <source>Power Words</source>
        <translation>Mots de pouvoir</translation>
    </message>
    <message>
        <source>Sorcery</source>
        <translation>Sorcellerie</translation>
    </message>
    <message>
        <source>Conjuration</source>
        <translation>Conjuration</translation>
    </message>
    <message>
        <source>Psyche</source>
        <translation>Psyché</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Endurance</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>Warfare</source>
        <translation>Combat</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modifié</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>&amp;Saves, newest first:</source>
        <translation>&amp;Sauvegardes, la plus récente d’abord&#xa0;:</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>&amp;Open This Save</source>
        <translation>&amp;Ouvrir cette sauvegarde</translation>
    </message>
    <message>
        <source>&amp;Forget Older Saves...</source>
        <translation>Ou&amp;blier les plus anciennes…</translation>
    </message>
    <message>
        <source>&amp;Characters of this save:</source>
        <translation>&amp;Personnages de cette sauvegarde&#xa0;:</translation>
    </message>
    <message>
        <source>Characters of the save</source>
        <translation>Personnages de la sauvegarde</translation>
    </message>
    <message>
        <source>&amp;Restore Character</source>
        <translation>&amp;Restaurer le personnage</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>Value charted</source>
        <translation>Valeur représentée</translation>
    </message>
    <message>
        <source>Chart of the checked characters</source>
        <translation>Graphique des personnages cochés</translation>
    </message>
    <message>
        <source>This roster has not been saved yet: each File &gt; Save adds to its history.</source>
        <translation>Cette liste n’a pas encore été enregistrée&#xa0;: chaque Fichier &gt; Enregistrer complète son historique.</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Historique de %1</translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation>Lecture de l’historique…</translation>
    </message>
    <message>
        <source>The history cannot be shown: %1.</source>
        <translation>L’historique ne peut pas être affiché&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 is read-only: it is shown as it is, and saves are not added to it.</source>
        <translation>%1 est en lecture seule&#xa0;: il est affiché tel quel, et les enregistrements n’y sont pas ajoutés.</translation>
    </message>
    <message>
        <source>No saves yet: each File &gt; Save adds to the history.</source>
        <translation>Aucune sauvegarde pour l’instant&#xa0;: chaque Fichier &gt; Enregistrer complète l’historique.</translation>
    </message>
    <message>
        <source>%1  %2 character</source>
        <translation>%1  %2 personnage</translation>
    </message>
    <message>
        <source>%1  %2 characters</source>
        <translation>%1  %2 personnages</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>History file: %1</source>
        <translation>Fichier d’historique&#xa0;: %1</translation>
    </message>
    <message>
        <source>The character cannot be restored: %1.</source>
        <translation>Le personnage ne peut pas être restauré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Replace %1 with the one saved on %2?</source>
        <translation>Remplacer %1 par celui enregistré le %2&#xa0;?</translation>
    </message>
    <message>
        <source>Restore Character</source>
        <translation>Restaurer le personnage</translation>
    </message>
    <message>
        <source>The roster holds %1 characters, as many as it can: %2 cannot be added.</source>
        <translation>La liste contient %1 personnages, le maximum possible&#xa0;: %2 ne peut pas être ajouté.</translation>
    </message>
    <message>
        <source>The save cannot be opened: %1.</source>
        <translation>La sauvegarde ne peut pas être ouverte&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Forget the 1 save older than the one of %1? It cannot be brought back.</source>
        <translation>Oublier la sauvegarde plus ancienne que celle du %1&#xa0;? Elle ne pourra pas être récupérée.</translation>
    </message>
    <message>
        <source>Forget the %1 saves older than the one of %2? They cannot be brought back.</source>
        <translation>Oublier les %1 sauvegardes plus anciennes que celle du %2&#xa0;? Elles ne pourront pas être récupérées.</translation>
    </message>
    <message>
        <source>Forget Older Saves</source>
        <translation>Oublier les sauvegardes plus anciennes</translation>
    </message>
    <message>
        <source>Forgetting older saves...</source>
        <translation>Suppression des sauvegardes plus anciennes…</translation>
    </message>
    <message>
        <source>The older saves could not be forgotten: %1.</source>
        <translation>Les sauvegardes plus anciennes n’ont pas pu être oubliées&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>InstallCheck</name>
    <message>
        <source>Loaded the %1 module from %2.</source>
        <translation>Module « %1 » chargé depuis %2.</translation>
    </message>
    <message>
        <source>Opened %1: %2 character.</source>
        <translation>%1 ouvert&#xa0;: %2 personnage.</translation>
    </message>
    <message>
        <source>Opened %1: %2 characters.</source>
        <translation>%1 ouvert&#xa0;: %2 personnages.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>print</source>
        <translation>impression</translation>
    </message>
    <message>
        <source>music</source>
        <translation>musique</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Plot Map</source>
        <translation>Carte des intrigues</translation>
    </message>
</context>
<context>
    <name>MapPicture</name>
    <message>
        <source>The map could not be saved to %1: %2.</source>
        <translation>La carte n’a pas pu être enregistrée dans %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Music cannot be played. %1</source>
        <translation>La musique ne peut pas être lue. %1</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>The module %1 could not be loaded: %2.</source>
        <translation>Le module %1 n’a pas pu être chargé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The module %1 was not found in %2.</source>
        <translation>Le module %1 est introuvable dans %2.</translation>
    </message>
    <message>
        <source>The module %1 is not the one this program needs.</source>
        <translation>Le module %1 n’est pas celui dont ce programme a besoin.</translation>
    </message>
</context>
<context>
    <name>MultiLineTextBox</name>
    <message>
        <source>[%1 more characters, kept as they are but not shown]</source>
        <translation>[%1 caractères de plus, gardés tels quels mais non affichés]</translation>
    </message>
</context>
<context>
    <name>PagePicture</name>
    <message>
        <source>the file was not found</source>
        <translation>le fichier est introuvable</translation>
    </message>
    <message>
        <source>it is a folder, a pipe or a device, not a file</source>
        <translation>c’est un dossier, un tube ou un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop gros</translation>
    </message>
    <message>
        <source>access to the file was denied</source>
        <translation>l’accès au fichier a été refusé</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>le fichier n’a pas pu être lu</translation>
    </message>
    <message>
        <source>it is not a picture Kestrin can read</source>
        <translation>ce n’est pas une image que Kestrin sait lire</translation>
    </message>
    <message>
        <source>it could not be encoded for the page</source>
        <translation>elle n’a pas pu être encodée pour la page</translation>
    </message>
</context>
<context>
    <name>PartyPage</name>
    <message>
        <source>Pattern Mastery</source>
        <translation>Maîtrise de la Marelle</translation>
    </message>
    <message>
        <source>Logrus Mastery</source>
        <translation>Maîtrise du Logrus</translation>
    </message>
    <message>
        <source>Trump Artistry</source>
        <translation>Art des Atouts</translation>
    </message>
    <message>
        <source>Shape Shifting</source>
        <translation>Métamorphose</translation>
    </message>
    <message>
        <source>Power Words</source>
        <translation>Mots de pouvoir</translation>
    </message>
    <message>
        <source>Sorcery</source>
        <translation>Sorcellerie</translation>
    </message>
    <message>
        <source>Conjuration</source>
        <translation>Conjuration</translation>
    </message>
    <message>
        <source>Psyche</source>
        <translation>Psyché</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Endurance</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>Warfare</source>
        <translation>Combat</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Moon Stones</source>
        <translation>Pierres de lune</translation>
    </message>
    <message>
        <source>Points in reserve</source>
        <translation>Points en réserve</translation>
    </message>
    <message>
        <source>The party at a glance</source>
        <translation>Le groupe en un coup d’œil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is left out: %2.</source>
        <translation>L’image « %1 » est omise&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Pouvoirs</translation>
    </message>
    <message>
        <source>Bio</source>
        <translation>Biographie</translation>
    </message>
    <message>
        <source>Subplots</source>
        <translation>Intrigues secondaires</translation>
    </message>
    <message>
        <source>1 character.</source>
        <translation>1 personnage.</translation>
    </message>
    <message>
        <source>%1 characters.</source>
        <translation>%1 personnages.</translation>
    </message>
    <message>
        <source>%1 of the roster&apos;s %2 characters is shown here; the filter hides the other %3.</source>
        <translation>%1 des %2 personnages de la liste est affiché ici&#xa0;; le filtre cache les %3 autres.</translation>
    </message>
    <message>
        <source>%1 of the roster&apos;s %2 characters are shown here; the filter hides the other %3.</source>
        <translation>%1 des %2 personnages de la liste sont affichés ici&#xa0;; le filtre cache les %3 autres.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language of the page, as HTML names it</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>The party</source>
        <translation>Le groupe</translation>
    </message>
    <message>
        <source>The party: </source>
        <translation>Le groupe&#xa0;: </translation>
    </message>
    <message>
        <source>From the save set %1.</source>
        <translation>De la sauvegarde %1.</translation>
    </message>
    <message>
        <source>The party page could not be written to &quot;%1&quot;. %2</source>
        <translation>La page du groupe n’a pas pu être écrite dans « %1 ». %2</translation>
    </message>
</context>
<context>
    <name>PartyPageCommand</name>
    <message>
        <source>Export Part&amp;y Page...</source>
        <translation>Exporter la page du &amp;groupe…</translation>
    </message>
    <message>
        <source>There are no characters to export.</source>
        <translation>Il n’y a aucun personnage à exporter.</translation>
    </message>
    <message>
        <source>The filter hides every character: there are none to export.</source>
        <translation>Le filtre cache tous les personnages&#xa0;: il n’y en a aucun à exporter.</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>Exportation de %1…</translation>
    </message>
    <message>
        <source>Web pages (*.html)|*.html;*.htm</source>
        <translation>Pages web (*.html)|*.html;*.htm</translation>
    </message>
</context>
<context>
    <name>PlotMapLauncher</name>
    <message>
        <source>The plot map is not installed.</source>
        <translation>La carte des intrigues n’est pas installée.</translation>
    </message>
    <message>
        <source>The plot map cannot be opened.</source>
        <translation>La carte des intrigues ne peut pas être ouverte.</translation>
    </message>
</context>
<context>
    <name>PlotMapWindow</name>
    <message>
        <source>Plot Map</source>
        <translation>Carte des intrigues</translation>
    </message>
    <message>
        <source>Plot map</source>
        <translation>Carte des intrigues</translation>
    </message>
    <message>
        <source>The characters shown and the plots they are in</source>
        <translation>Les personnages affichés et les intrigues où ils figurent</translation>
    </message>
    <message>
        <source>Show plots of &amp;one character</source>
        <translation>Afficher les intrigues d’&amp;un seul personnage</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the map as a picture</source>
        <translation>Copier la carte comme image</translation>
    </message>
    <message>
        <source>&amp;Save Map...</source>
        <translation>&amp;Enregistrer la carte…</translation>
    </message>
    <message>
        <source>Save the map as a PNG or SVG picture</source>
        <translation>Enregistrer la carte comme image PNG ou SVG</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG picture (*.svg)</source>
        <translation>Image PNG (*.png);;Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>%1 characters, %2 plots (%3 of one character)</source>
        <translation>%1 personnages, %2 intrigues (%3 d’un seul personnage)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>Plot map.png</source>
        <translation>Carte des intrigues.png</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer…</translation>
    </message>
    <message>
        <source>&amp;Export as PDF...</source>
        <translation>E&amp;xporter en PDF…</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>There are no characters to print.</source>
        <translation>Il n’y a aucun personnage à imprimer.</translation>
    </message>
    <message>
        <source>There are no characters to export.</source>
        <translation>Il n’y a aucun personnage à exporter.</translation>
    </message>
    <message>
        <source>Print only the sheet of %1?

Yes: only %1&apos;s sheet.
No: the sheets of all %2 characters of the roster.</source>
        <translation>Imprimer seulement la fiche de %1&#xa0;?

Oui&#xa0;: seulement la fiche de %1.
Non&#xa0;: les fiches des %2 personnages de la liste.</translation>
    </message>
    <message>
        <source>Export only the sheet of %1?

Yes: only %1&apos;s sheet.
No: the sheets of all %2 characters of the roster.</source>
        <translation>Exporter seulement la fiche de %1&#xa0;?

Oui&#xa0;: seulement la fiche de %1.
Non&#xa0;: les fiches des %2 personnages de la liste.</translation>
    </message>
    <message>
        <source>Character sheets cannot be made. %1</source>
        <translation>Les fiches de personnage ne peuvent pas être créées. %1</translation>
    </message>
    <message>
        <source>Character sheets</source>
        <translation>Fiches de personnage</translation>
    </message>
</context>
<context>
    <name>PrintPlugin</name>
    <message>
        <source>Character sheets</source>
        <translation>Fiches de personnage</translation>
    </message>
    <message>
        <source>Print Character Sheets</source>
        <translation>Imprimer les fiches de personnage</translation>
    </message>
    <message>
        <source>Printing the character sheets...</source>
        <translation>Impression des fiches de personnage…</translation>
    </message>
    <message>
        <source>The character sheets could not be sent to the printer %1.</source>
        <translation>Les fiches de personnage n’ont pas pu être envoyées à l’imprimante %1.</translation>
    </message>
    <message>
        <source>Writing the character sheets...</source>
        <translation>Écriture des fiches de personnage…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>RecentFilesMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>The save set %1 no longer exists. It is taken off the list of recent files.</source>
        <translation>La sauvegarde %1 n’existe plus. Elle est retirée de la liste des fichiers récents.</translation>
    </message>
</context>
<context>
    <name>RenameCommand</name>
    <message>
        <source>Re&amp;name Character...</source>
        <translation>Re&amp;nommer le personnage…</translation>
    </message>
    <message>
        <source>Please select a character to rename.</source>
        <translation>Veuillez choisir un personnage à renommer.</translation>
    </message>
    <message>
        <source>Please enter a Name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
    <message>
        <source>There is already a character named %1.</source>
        <translation>Il existe déjà un personnage nommé %1.</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Renommer %1</translation>
    </message>
</context>
<context>
    <name>RenameWindow</name>
    <message>
        <source>Rename Character</source>
        <translation>Renommer le personnage</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>The character&apos;s new name</source>
        <translation>Le nouveau nom du personnage</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uler</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>The roster holds at most %1 characters. </source>
        <translation>La liste contient au plus %1 personnages. </translation>
    </message>
</context>
<context>
    <name>RosterCopy</name>
    <message>
        <source>&amp;Copy Roster</source>
        <translation>&amp;Copier la liste</translation>
    </message>
</context>
<context>
    <name>RosterCsv</name>
    <message>
        <source>The roster could not be exported to &quot;%1&quot;. %2</source>
        <translation>La liste n’a pas pu être exportée vers « %1 ». %2</translation>
    </message>
</context>
<context>
    <name>RosterCsvReader</name>
    <message>
        <source>It is larger than 64 MiB or has more than a million cells, too large for a roster.</source>
        <translation>Il dépasse 64 Mio ou compte plus d’un million de cellules, trop pour une liste.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be imported. %2</source>
        <translation>Le fichier « %1 » n’a pas pu être importé. %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be imported. It has %2 columns; Kestrin reads files of up to %3 columns.</source>
        <translation>Le fichier « %1 » n’a pas pu être importé. Il a %2 colonnes&#xa0;; Kestrin lit des fichiers d’au plus %3 colonnes.</translation>
    </message>
</context>
<context>
    <name>RosterFilter</name>
    <message>
        <source>PSY, STR, END, WAR, LUCK, Moon Stones, Points, a power (Pattern, Logrus, Trump, Shape Shifting, Power Words, Sorcery, Conjuration) or Subplot</source>
        <translation>PSY, STR, END, WAR, LUCK, Moon Stones, Points, un pouvoir (Pattern, Logrus, Trump, Shape Shifting, Power Words, Sorcery, Conjuration) ou Subplot</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a column before %2: %3.</source>
        <translation>« %1 » demande une colonne avant %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 is not a column; use %3.</source>
        <translation>« %1 »&#xa0;: %2 n’est pas une colonne&#xa0;; utilisez %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 is not a comparison; use &gt;, &gt;=, &lt;, &lt;=, = or !=.</source>
        <translation>« %1 »&#xa0;: %2 n’est pas une comparaison&#xa0;; utilisez &gt;, &gt;=, &lt;, &lt;=, = ou !=.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a subplot is found with = or !=.</source>
        <translation>« %1 »&#xa0;: une intrigue se cherche avec = ou !=.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a subplot name after %2, in quotes when it has blanks: Subplot=&quot;The Exile&quot;.</source>
        <translation>« %1 » demande un nom d’intrigue après %2, entre guillemets s’il contient des espaces&#xa0;: Subplot=&quot;The Exile&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a number or a rank word after %2.</source>
        <translation>« %1 » demande un nombre ou un mot de rang après %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 is neither a number nor a rank word (Amber, Chaos, Human).</source>
        <translation>« %1 »&#xa0;: %2 n’est ni un nombre ni un mot de rang (Amber, Chaos, Human).</translation>
    </message>
</context>
<context>
    <name>RosterList</name>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Trier par %1</translation>
    </message>
</context>
<context>
    <name>RosterListFilter</name>
    <message>
        <source>%1 of %2 characters shown</source>
        <translation>%1 personnages affichés sur %2</translation>
    </message>
</context>
<context>
    <name>RosterSummary</name>
    <message>
        <source>low/mean/high: </source>
        <translation>min/moy/max&#xa0;: </translation>
    </message>
    <message>
        <source>No characters shown</source>
        <translation>Aucun personnage affiché</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation>1 personnage</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 personnages</translation>
    </message>
    <message>
        <source>no numbers</source>
        <translation>aucun nombre</translation>
    </message>
    <message>
        <source>1 text</source>
        <translation>1 texte</translation>
    </message>
    <message>
        <source>%1 texts</source>
        <translation>%1 textes</translation>
    </message>
    <message>
        <source>%1 empty</source>
        <translation>%1 vides</translation>
    </message>
</context>
<context>
    <name>SaveHistory</name>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 n’est pas un fichier</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed</source>
        <translation>Le pilote SQLite de Qt n’est pas installé</translation>
    </message>
    <message>
        <source>could not be opened</source>
        <translation>n’a pas pu être ouvert</translation>
    </message>
    <message>
        <source>it is in use elsewhere in Kestrin</source>
        <translation>il est utilisé ailleurs dans Kestrin</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n’existe pas</translation>
    </message>
    <message>
        <source>SQLite refused its safe settings</source>
        <translation>SQLite a refusé ses réglages de sûreté</translation>
    </message>
    <message>
        <source>is damaged and was left as it is</source>
        <translation>est endommagé et a été laissé tel quel</translation>
    </message>
    <message>
        <source>could not be written</source>
        <translation>n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>n’a pas pu être lu</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Kestrin and was left as it is</source>
        <translation>%1 a été écrit par une version plus récente de Kestrin et a été laissé tel quel</translation>
    </message>
    <message>
        <source>it has no table %1</source>
        <translation>la table %1 y manque</translation>
    </message>
    <message>
        <source>a changed %1 %2</source>
        <translation>un %1 %2 modifié</translation>
    </message>
    <message>
        <source>a %1 %2</source>
        <translation>un %1 %2</translation>
    </message>
    <message>
        <source>%1 holds %2 that Kestrin did not write and was left as it is</source>
        <translation>%1 contient %2 que Kestrin n’a pas écrit et a été laissé tel quel</translation>
    </message>
    <message>
        <source>a character cannot be read</source>
        <translation>un personnage ne peut pas être lu</translation>
    </message>
    <message>
        <source>a save&apos;s list of characters cannot be read</source>
        <translation>la liste des personnages d’une sauvegarde ne peut pas être lue</translation>
    </message>
    <message>
        <source>a save lists a character it does not hold</source>
        <translation>une sauvegarde nomme un personnage qu’elle ne contient pas</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 est en lecture seule</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>est endommagé</translation>
    </message>
    <message>
        <source>a character is missing</source>
        <translation>un personnage manque</translation>
    </message>
    <message>
        <source>the save is missing</source>
        <translation>la sauvegarde manque</translation>
    </message>
    <message>
        <source>could not give the space back</source>
        <translation>n’a pas pu rendre l’espace libéré</translation>
    </message>
</context>
<context>
    <name>SaveSetFormat</name>
    <message>
        <source>File is not a correctly formated Kestrin save file</source>
        <translation>Le fichier n’est pas un fichier de sauvegarde Kestrin correctement formé</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erreur&#xa0;: </translation>
    </message>
    <message>
        <source>File was not opened</source>
        <translation>Le fichier n’a pas été ouvert</translation>
    </message>
    <message>
        <source>Could not open selected file.  Error #</source>
        <translation>Impossible d’ouvrir le fichier choisi.  Erreur n° </translation>
    </message>
</context>
<context>
    <name>SaveSetReader</name>
    <message>
        <source>Could not read all of the %1 file &quot;%2&quot;. %3%4 not read from it are left empty.</source>
        <translation>Le fichier des %1 « %2 » n’a pas pu être lu en entier. %3%4 non lus restent vides.</translation>
    </message>
    <message>
        <source>details</source>
        <translation>détails</translation>
    </message>
    <message>
        <source>Moon stones, points in reserve and subplots</source>
        <translation>Les pierres de lune, points en réserve et intrigues secondaires</translation>
    </message>
    <message>
        <source>powers</source>
        <translation>pouvoirs</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Pouvoirs</translation>
    </message>
</context>
<context>
    <name>SaveSetWriter</name>
    <message>
        <source>would be %1 bytes, past the %2 bytes (%3 MiB) that Kestrin reads back</source>
        <translation>ferait %1 octets, au-delà des %2 octets (%3 Mio) que Kestrin sait relire</translation>
    </message>
    <message>
        <source>roster file</source>
        <translation>fichier de liste</translation>
    </message>
    <message>
        <source>details file</source>
        <translation>fichier de détails</translation>
    </message>
    <message>
        <source>powers file</source>
        <translation>fichier des pouvoirs</translation>
    </message>
    <message>
        <source>The roster was not saved: &quot;%1&quot; %2. Shorten some bios or subplots, or save part of the roster as another set.</source>
        <translation>La liste n’a pas été enregistrée&#xa0;: « %1 » %2. Raccourcissez des biographies ou des intrigues, ou enregistrez une partie de la liste dans une autre sauvegarde.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not %2: with its characters the roster&apos;s save would be too large to open again. Its %3 %4.</source>
        <translation>« %1 » n’a pas été %2&#xa0;: avec ses personnages, la sauvegarde de la liste serait trop grosse pour être rouverte. Son %3 %4.</translation>
    </message>
</context>
<context>
    <name>SheetsPdf</name>
    <message>
        <source>The character sheets could not be written to %1: %2.</source>
        <translation>Les fiches de personnage n’ont pas pu être écrites dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Character sheets</source>
        <translation>Fiches de personnage</translation>
    </message>
    <message>
        <source>the PDF writer could not start</source>
        <translation>le générateur PDF n’a pas pu démarrer</translation>
    </message>
</context>
<context>
    <name>SheetsProgress</name>
    <message>
        <source>Character Sheets</source>
        <translation>Fiches de personnage</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uler</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 personnages sur %2</translation>
    </message>
    <message>
        <source>Auto-saved at %1</source>
        <translation>Enregistré automatiquement à %1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
</context>
<context>
    <name>SubplotsTab</name>
    <message>
        <source>&lt;&lt; Edit</source>
        <translation>&lt;&lt; Éditer</translation>
    </message>
    <message>
        <source>Change &gt;&gt;</source>
        <translation>Modifier &gt;&gt;</translation>
    </message>
    <message>
        <source>Too many subplots</source>
        <translation>Trop d’intrigues secondaires</translation>
    </message>
    <message>
        <source>Add Subplot %1</source>
        <translation>Ajouter l’intrigue %1</translation>
    </message>
    <message>
        <source>Change Subplot %1</source>
        <translation>Modifier l’intrigue %1</translation>
    </message>
    <message>
        <source>Delete Subplot %1</source>
        <translation>Supprimer l’intrigue %1</translation>
    </message>
</context>
<context>
    <name>SummaryLabel</name>
    <message>
        <source>
The lowest, mean and highest value of the characters shown; rank words count at their points, texts that are no number and empty values are left out and counted apart.</source>
        <translation>
La plus petite valeur, la moyenne et la plus grande des personnages affichés&#xa0;; les mots de rang comptent pour leurs points, les textes qui ne sont pas des nombres et les valeurs vides sont écartés et comptés à part.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>This application version is the first release of the Kestrin software.  The application is still not fully bug free, use with cation.</source>
        <translation>Cette version est la première publication de Kestrin.  Le programme n’est pas encore exempt de bogues, à utiliser avec prudence.</translation>
    </message>
    <message>
        <source>Please e-mail any error to %1, saying what you were doing and which error messages were shown.</source>
        <translation>Veuillez signaler toute erreur par courriel à %1, en indiquant ce que vous faisiez et quels messages d’erreur se sont affichés.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
