<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AutoSaver</name>
    <message>
        <source>at %1</source>
        <translation>um %1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>on %1 %2</source>
        <translation>am %1 %2</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Kestrin did not close normally. Restore the %1 character auto-saved %2?</source>
        <translation>Kestrin wurde nicht normal beendet. Den %1 Charakter wiederherstellen, der %2 automatisch gespeichert wurde?</translation>
    </message>
    <message>
        <source>Kestrin did not close normally. Restore the %1 characters auto-saved %2?</source>
        <translation>Kestrin wurde nicht normal beendet. Die %1 Charaktere wiederherstellen, die %2 automatisch gespeichert wurden?</translation>
    </message>
    <message>
        <source>Kestrin did not close normally, but the roster it auto-saved in &quot;%1&quot; could not be read. %2The files are left as they are.</source>
        <translation>Kestrin wurde nicht normal beendet, aber die Charakterliste, die es in „%1“ automatisch gespeichert hat, konnte nicht gelesen werden. %2Die Dateien bleiben unverändert.</translation>
    </message>
    <message>
        <source>Auto-saving...</source>
        <translation>Automatisches Speichern …</translation>
    </message>
</context>
<context>
    <name>BioBox</name>
    <message>
        <source>Bio of %1</source>
        <translation>Biografie von %1</translation>
    </message>
</context>
<context>
    <name>CardModel</name>
    <message>
        <source>Psyche</source>
        <translation>Psyche</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Endurance</source>
        <translation>Ausdauer</translation>
    </message>
    <message>
        <source>Warfare</source>
        <translation>Kampf</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
</context>
<context>
    <name>CharacterSheets</name>
    <message>
        <source>Psyche</source>
        <translation>Psyche</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Endurance</source>
        <translation>Ausdauer</translation>
    </message>
    <message>
        <source>Warfare</source>
        <translation>Kampf</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Moon Stones</source>
        <translation>Mondsteine</translation>
    </message>
    <message>
        <source>Points in reserve</source>
        <translation>Reservepunkte</translation>
    </message>
    <message>
        <source>Pattern Mastery</source>
        <translation>Muster-Meisterschaft</translation>
    </message>
    <message>
        <source>Logrus Mastery</source>
        <translation>Logrus-Meisterschaft</translation>
    </message>
    <message>
        <source>Trump Artistry</source>
        <translation>Trumpf-Kunst</translation>
    </message>
    <message>
        <source>Shape Shifting</source>
        <translation>Gestaltwandel</translation>
    </message>
    <message>
        <source>Power Words</source>
        <translation>Machtworte</translation>
    </message>
    <message>
        <source>Sorcery</source>
        <translation>Zauberei</translation>
    </message>
    <message>
        <source>Conjuration</source>
        <translation>Beschwörung</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Kräfte</translation>
    </message>
    <message>
        <source>Bio</source>
        <translation>Biografie</translation>
    </message>
    <message>
        <source>Subplots</source>
        <translation>Nebenhandlungen</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>The chart could not be saved to %1: %2.</source>
        <translation>Das Diagramm konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Keeps a roster of role-playing game characters and ranks them by their attributes.</source>
        <translation>Führt eine Liste von Rollenspielcharakteren und ordnet sie nach ihren Attributen.</translation>
    </message>
    <message>
        <source>Open the file, if one is given, and load the feature modules without showing a window; report what was found and quit.</source>
        <translation>Öffnet die Datei, falls eine angegeben ist, und lädt die Funktionsmodule, ohne ein Fenster zu zeigen; meldet, was gefunden wurde, und beendet sich.</translation>
    </message>
    <message>
        <source>The roster file of a save set to open.</source>
        <translation>Die Listendatei eines Speicherstands, der geöffnet werden soll.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>Kestrin opens one save set at a time; %1 were given.</source>
        <translation>Kestrin öffnet immer nur einen Speicherstand; angegeben wurden %1.</translation>
    </message>
    <message>
        <source>
Try &quot;kestrin --help&quot;.
</source>
        <translation>
Siehe „kestrin --help“.
</translation>
    </message>
</context>
<context>
    <name>CompareChart</name>
    <message>
        <source>Each axis runs from the lowest value compared to the highest</source>
        <translation>Jede Achse reicht vom kleinsten verglichenen Wert bis zum größten</translation>
    </message>
</context>
<context>
    <name>CompareLauncher</name>
    <message>
        <source>The Compare window cannot be opened. %1</source>
        <translation>Das Vergleichsfenster kann nicht geöffnet werden. %1</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>C&amp;haracters (up to 6):</source>
        <translation>&amp;Charaktere (bis zu 6):</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the table as tab-separated text, ready to paste into a spreadsheet</source>
        <translation>Die Tabelle als tabulatorgetrennten Text kopieren, bereit zum Einfügen in eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>&amp;Radar</source>
        <translation>&amp;Radar</translation>
    </message>
    <message>
        <source>&amp;Bars</source>
        <translation>&amp;Balken</translation>
    </message>
    <message>
        <source>&amp;Save Chart...</source>
        <translation>Diagramm &amp;speichern …</translation>
    </message>
    <message>
        <source>Save the chart as a PNG or SVG picture</source>
        <translation>Das Diagramm als PNG- oder SVG-Bild speichern</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG picture (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Highest %1</source>
        <translation>Höchster Wert: %1</translation>
    </message>
    <message>
        <source>Comparison.png</source>
        <translation>Vergleich.png</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Psyche</source>
        <translation>Psyche</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Endurance</source>
        <translation>Ausdauer</translation>
    </message>
    <message>
        <source>Warfare</source>
        <translation>Kampf</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Moon Stones</source>
        <translation>Mondsteine</translation>
    </message>
    <message>
        <source>Points in reserve</source>
        <translation>Reservepunkte</translation>
    </message>
    <message>
        <source>Pattern Mastery</source>
        <translation>Muster-Meisterschaft</translation>
    </message>
    <message>
        <source>Logrus Mastery</source>
        <translation>Logrus-Meisterschaft</translation>
    </message>
    <message>
        <source>Trump Artistry</source>
        <translation>Trumpf-Kunst</translation>
    </message>
    <message>
        <source>Shape Shifting</source>
        <translation>Gestaltwandel</translation>
    </message>
    <message>
        <source>Power Words</source>
        <translation>Machtworte</translation>
    </message>
    <message>
        <source>Sorcery</source>
        <translation>Zauberei</translation>
    </message>
    <message>
        <source>Conjuration</source>
        <translation>Beschwörung</translation>
    </message>
</context>
<context>
    <name>CsvCharacters</name>
    <message>
        <source>%1 is empty: it takes a whole number from -32768 to 32767.</source>
        <translation>%1 ist leer: erwartet wird eine ganze Zahl von -32768 bis 32767.</translation>
    </message>
    <message>
        <source>%1 is outside -32768 to 32767.</source>
        <translation>%1 liegt außerhalb von -32768 bis 32767.</translation>
    </message>
    <message>
        <source>%1 is not a number: it takes a whole number from -32768 to 32767.</source>
        <translation>%1 ist keine Zahl: erwartet wird eine ganze Zahl von -32768 bis 32767.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Psyche</source>
        <translation>Psyche</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Endurance</source>
        <translation>Ausdauer</translation>
    </message>
    <message>
        <source>Warfare</source>
        <translation>Kampf</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Moon Stones</source>
        <translation>Mondsteine</translation>
    </message>
    <message>
        <source>Points in reserve</source>
        <translation>Reservepunkte</translation>
    </message>
    <message>
        <source>Pattern Mastery</source>
        <translation>Muster-Meisterschaft</translation>
    </message>
    <message>
        <source>Logrus Mastery</source>
        <translation>Logrus-Meisterschaft</translation>
    </message>
    <message>
        <source>Trump Artistry</source>
        <translation>Trumpf-Kunst</translation>
    </message>
    <message>
        <source>Shape Shifting</source>
        <translation>Gestaltwandel</translation>
    </message>
    <message>
        <source>Power Words</source>
        <translation>Machtworte</translation>
    </message>
    <message>
        <source>Sorcery</source>
        <translation>Zauberei</translation>
    </message>
    <message>
        <source>Conjuration</source>
        <translation>Beschwörung</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Bio</source>
        <translation>Biografie</translation>
    </message>
    <message>
        <source>Left out: it repeats the header row.</source>
        <translation>Ausgelassen: Sie wiederholt die Kopfzeile.</translation>
    </message>
    <message>
        <source>Left out: it has no name.</source>
        <translation>Ausgelassen: Sie hat keinen Namen.</translation>
    </message>
    <message>
        <source>Left out: &quot;%1&quot; reads as a total or average row.</source>
        <translation>Ausgelassen: „%1“ sieht nach einer Summen- oder Durchschnittszeile aus.</translation>
    </message>
    <message>
        <source>Name is empty: a character needs one.</source>
        <translation>Der Name ist leer: Ein Charakter braucht einen.</translation>
    </message>
    <message>
        <source>Name is only blanks: a character needs one.</source>
        <translation>Der Name besteht nur aus Leerzeichen: Ein Charakter braucht einen.</translation>
    </message>
</context>
<context>
    <name>CsvImportCommand</name>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>This character does not fit in the roster&apos;s 101 places and was not imported: %1.</source>
        <translation>Dieser Charakter passt nicht mehr in die 101 Plätze der Liste und wurde nicht importiert: %1.</translation>
    </message>
    <message>
        <source>These %1 characters do not fit in the roster&apos;s 101 places and were not imported: %2.</source>
        <translation>Diese %1 Charaktere passen nicht mehr in die 101 Plätze der Liste und wurden nicht importiert: %2.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv|All files|*.*</source>
        <translation>CSV-Dateien (*.csv)|*.csv|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no characters to import.</source>
        <translation>Die Datei „%1“ enthält keine Charaktere zum Importieren.</translation>
    </message>
    <message>
        <source>%1 of the characters in &quot;%2&quot; is already in the roster: %3.

Yes updates them from the file (only the columns chosen) and adds the others; No adds all %4 as new characters; Cancel imports nothing.</source>
        <translation>%1 der Charaktere in „%2“ ist bereits in der Liste: %3.

Ja aktualisiert ihn aus der Datei (nur die gewählten Spalten) und fügt die anderen hinzu; Nein fügt alle %4 als neue Charaktere hinzu; Abbrechen importiert nichts.</translation>
    </message>
    <message>
        <source>%1 of the characters in &quot;%2&quot; are already in the roster: %3.

Yes updates them from the file (only the columns chosen) and adds the others; No adds all %4 as new characters; Cancel imports nothing.</source>
        <translation>%1 der Charaktere in „%2“ sind bereits in der Liste: %3.

Ja aktualisiert sie aus der Datei (nur die gewählten Spalten) und fügt die anderen hinzu; Nein fügt alle %4 als neue Charaktere hinzu; Abbrechen importiert nichts.</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importiert</translation>
    </message>
    <message>
        <source>Import 1 character</source>
        <translation>1 Charakter importieren</translation>
    </message>
    <message>
        <source>Import %1 characters</source>
        <translation>%1 Charaktere importieren</translation>
    </message>
    <message>
        <source>Imported 1 character</source>
        <translation>1 Charakter importiert</translation>
    </message>
    <message>
        <source>Imported %1 characters</source>
        <translation>%1 Charaktere importiert</translation>
    </message>
</context>
<context>
    <name>CsvImportWindow</name>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>He&amp;ader row:</source>
        <translation>Kopf&amp;zeile:</translation>
    </message>
    <message>
        <source>Column for each field</source>
        <translation>Spalte für jedes Feld</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Psyche:</source>
        <translation>&amp;Psyche:</translation>
    </message>
    <message>
        <source>&amp;Strength:</source>
        <translation>&amp;Stärke:</translation>
    </message>
    <message>
        <source>&amp;Endurance:</source>
        <translation>&amp;Ausdauer:</translation>
    </message>
    <message>
        <source>&amp;Warfare:</source>
        <translation>&amp;Kampf:</translation>
    </message>
    <message>
        <source>&amp;Luck:</source>
        <translation>&amp;Glück:</translation>
    </message>
    <message>
        <source>&amp;Moon Stones:</source>
        <translation>&amp;Mondsteine:</translation>
    </message>
    <message>
        <source>P&amp;oints in reserve:</source>
        <translation>&amp;Reservepunkte:</translation>
    </message>
    <message>
        <source>Pa&amp;ttern Mastery:</source>
        <translation>M&amp;uster-Meisterschaft:</translation>
    </message>
    <message>
        <source>Lo&amp;grus Mastery:</source>
        <translation>&amp;Logrus-Meisterschaft:</translation>
    </message>
    <message>
        <source>T&amp;rump Artistry:</source>
        <translation>&amp;Trumpf-Kunst:</translation>
    </message>
    <message>
        <source>S&amp;hape Shifting:</source>
        <translation>Gestalt&amp;wandel:</translation>
    </message>
    <message>
        <source>Power Wor&amp;ds:</source>
        <translation>Mac&amp;htworte:</translation>
    </message>
    <message>
        <source>Con&amp;juration:</source>
        <translation>&amp;Beschwörung:</translation>
    </message>
    <message>
        <source>Pict&amp;ure:</source>
        <translation>Bil&amp;d:</translation>
    </message>
    <message>
        <source>&amp;Bio:</source>
        <translation>Bi&amp;ografie:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>Semikolons</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>Kommas</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>%1: %2, separated by %3, read as %4.</source>
        <translation>%1: %2, getrennt durch %3, gelesen als %4.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>%1 of %2 will be added.</source>
        <translation>%1 von %2 werden hinzugefügt.</translation>
    </message>
    <message>
        <source>Left out: %1 with values the entry form would refuse (marked).</source>
        <translation>Ausgelassen: %1 mit Werten, die das Eingabeformular ablehnen würde (markiert).</translation>
    </message>
    <message>
        <source>Unchecked: %1.</source>
        <translation>Abgewählt: %1.</translation>
    </message>
    <message>
        <source>Past the roster&apos;s 101 places: %1 (greyed).</source>
        <translation>Über die 101 Plätze der Liste hinaus: %1 (ausgegraut).</translation>
    </message>
    <message>
        <source>No column chosen for %1: left empty.</source>
        <translation>Keine Spalte gewählt für %1: bleibt leer.</translation>
    </message>
    <message>
        <source>Sorcer&amp;y:</source>
        <translation>Zaub&amp;erei:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
<context>
    <name>CsvPreviewModel</name>
    <message>
        <source>Left out: another value of this row would be refused.</source>
        <translation>Ausgelassen: Ein anderer Wert dieser Zeile würde abgelehnt.</translation>
    </message>
    <message>
        <source>Left out: unchecked.</source>
        <translation>Ausgelassen: abgewählt.</translation>
    </message>
    <message>
        <source>No room: the roster&apos;s 101 places are full.</source>
        <translation>Kein Platz: Die 101 Plätze der Liste sind belegt.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Add Beside</source>
        <translation>&amp;Daneben hinzufügen</translation>
    </message>
    <message>
        <source>%1
File not found.</source>
        <translation>%1
Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
<context>
    <name>DocumentTitle</name>
    <message>
        <source>Untitled[*] - %1</source>
        <translation>Unbenannt[*] – %1</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Edi&amp;t</source>
        <translation>Bearbei&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
</context>
<context>
    <name>EntryForm</name>
    <message>
        <source>Please enter a Name</source>
        <translation>Bitte geben Sie einen Namen ein</translation>
    </message>
    <message>
        <source>Please enter a number for psyche</source>
        <translation>Bitte geben Sie eine Zahl für Psyche ein</translation>
    </message>
    <message>
        <source>Please enter a number for Strength</source>
        <translation>Bitte geben Sie eine Zahl für Stärke ein</translation>
    </message>
    <message>
        <source>Please enter a number for Endurance</source>
        <translation>Bitte geben Sie eine Zahl für Ausdauer ein</translation>
    </message>
    <message>
        <source>Please enter a number for Warfare</source>
        <translation>Bitte geben Sie eine Zahl für Kampf ein</translation>
    </message>
    <message>
        <source>Please enter a number for Luck</source>
        <translation>Bitte geben Sie eine Zahl für Glück ein</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Moon Stones</source>
        <translation>Mondsteine</translation>
    </message>
    <message>
        <source>Points in reserve</source>
        <translation>Reservepunkte</translation>
    </message>
    <message>
        <source>Please enter a whole number from -32768 to 32767 for %1</source>
        <translation>Bitte geben Sie für %1 eine ganze Zahl von -32768 bis 32767 ein</translation>
    </message>
</context>
<context>
    <name>EntryHints</name>
    <message>
        <source>Not a rank word: did you mean %1?</source>
        <translation>Kein Rangwort: Meinten Sie %1?</translation>
    </message>
    <message>
        <source>Not a number or a rank word: kept as text, sorted as %1</source>
        <translation>Weder Zahl noch Rangwort: bleibt Text, wird wie %1 sortiert</translation>
    </message>
    <message>
        <source>Will be stored as 0</source>
        <translation>Wird als 0 gespeichert</translation>
    </message>
    <message>
        <source>Not a whole number from -32768 to 32767</source>
        <translation>Keine ganze Zahl von -32768 bis 32767</translation>
    </message>
    <message>
        <source>Will be stored as %1</source>
        <translation>Wird als %1 gespeichert</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Text files (*.txt)|*.txt</source>
        <translation>Textdateien (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv</source>
        <translation>CSV-Dateien (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Waiting for another running copy of Kestrin to finish with %1...</source>
        <translation>Warten, bis eine andere laufende Kestrin-Instanz mit %1 fertig ist …</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 wird geöffnet …</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen …</translation>
    </message>
    <message>
        <source>appended</source>
        <translation>angehängt</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>%1 wird gespeichert …</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>%1 wird exportiert …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Sa&amp;ve to File...</source>
        <translation>In Datei s&amp;peichern …</translation>
    </message>
    <message>
        <source>Sa&amp;ve to %1</source>
        <translation>In %1 s&amp;peichern</translation>
    </message>
    <message>
        <source>Do you want to save?</source>
        <translation>Möchten Sie speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>FileDrops</name>
    <message>
        <source>Please selected an Amberite to associate with the picture.</source>
        <translation>Bitte wählen Sie einen Charakter, dem das Bild zugeordnet werden soll.</translation>
    </message>
    <message>
        <source>Could not load image</source>
        <translation>Das Bild konnte nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>A number in the file is outside the range -32768 to 32767. </source>
        <translation>Eine Zahl in der Datei liegt außerhalb des Bereichs -32768 bis 32767. </translation>
    </message>
    <message>
        <source>The file is too large to be a Kestrin save file. </source>
        <translation>Die Datei ist zu groß für eine Kestrin-Speicherdatei. </translation>
    </message>
    <message>
        <source>The file holds text where a number belongs. </source>
        <translation>Die Datei enthält Text, wo eine Zahl stehen muss. </translation>
    </message>
    <message>
        <source>The file name is empty or not valid. </source>
        <translation>Der Dateiname ist leer oder ungültig. </translation>
    </message>
    <message>
        <source>The file was not found. </source>
        <translation>Die Datei wurde nicht gefunden. </translation>
    </message>
    <message>
        <source>The file could not be read. </source>
        <translation>Die Datei konnte nicht gelesen werden. </translation>
    </message>
    <message>
        <source>The file could not be written whole; the disk may be full. </source>
        <translation>Die Datei konnte nicht vollständig geschrieben werden; vielleicht ist der Datenträger voll. </translation>
    </message>
    <message>
        <source>The file ended before all its records were read. </source>
        <translation>Die Datei endete, bevor alle ihre Einträge gelesen waren. </translation>
    </message>
    <message>
        <source>The file gives a negative number of characters. </source>
        <translation>Die Datei gibt eine negative Anzahl von Charakteren an. </translation>
    </message>
    <message>
        <source>Access to the file or its folder was denied. </source>
        <translation>Der Zugriff auf die Datei oder ihren Ordner wurde verweigert. </translation>
    </message>
    <message>
        <source>The path names a folder, or the file could not be put in place. </source>
        <translation>Der Pfad benennt einen Ordner, oder die Datei konnte nicht an ihren Platz gebracht werden. </translation>
    </message>
    <message>
        <source>The folder was not found. </source>
        <translation>Der Ordner wurde nicht gefunden. </translation>
    </message>
    <message>
        <source>A character has a number of subplots outside 0 to 20. </source>
        <translation>Ein Charakter hat eine Anzahl von Nebenhandlungen außerhalb von 0 bis 20. </translation>
    </message>
    <message>
        <source>A text in the file has no closing double quote. </source>
        <translation>Einem Text in der Datei fehlt das schließende Anführungszeichen. </translation>
    </message>
    <message>
        <source>Another running copy of Kestrin kept the save set &quot;%1&quot; busy for more than a few seconds; nothing was read or written. Try again in a moment. </source>
        <translation>Eine andere laufende Kestrin-Instanz hat den Speicherstand „%1“ länger als ein paar Sekunden belegt; nichts wurde gelesen oder geschrieben. Versuchen Sie es gleich noch einmal. </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, a pipe or a device, not a file. </source>
        <translation>„%1“ ist ein Ordner, eine Pipe oder ein Gerät, keine Datei. </translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was cut short, and the folder does not let its files be put in place or read. </source>
        <translation>Ein Speichern von „%1“ wurde abgebrochen, und der Ordner erlaubt nicht, seine Dateien an ihren Platz zu bringen oder zu lesen. </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a name too long for its folder; nothing was written. Choose a shorter name for the save set. </source>
        <translation>„%1“ ist ein zu langer Name für seinen Ordner; nichts wurde geschrieben. Wählen Sie einen kürzeren Namen für den Speicherstand. </translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to another user, and its folder lets only a file&apos;s owner replace it; nothing was written. </source>
        <translation>„%1“ gehört einem anderen Benutzer, und sein Ordner lässt nur den Eigentümer einer Datei sie ersetzen; nichts wurde geschrieben. </translation>
    </message>
    <message>
        <source>A save cut short left &quot;%1&quot;, which this user may neither finish nor remove; nothing was read or written. Opening the set as the user who saved it, or as the owner of its folder, clears it. </source>
        <translation>Ein abgebrochenes Speichern hat „%1“ hinterlassen, das dieser Benutzer weder abschließen noch entfernen darf; nichts wurde gelesen oder geschrieben. Öffnen Sie den Speicherstand als der Benutzer, der ihn gespeichert hat, oder als Eigentümer seines Ordners, um das zu bereinigen. </translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Shows the characters whose name or texts hold every word, ignoring case and accents, and whose columns meet every condition: PSY, STR, END, WAR, LUCK, Moon Stones, Points or a power such as Pattern Mastery, then &gt;, &gt;=, &lt;, &lt;=, = or !=, then a number or Amber, Chaos, Human. Subplot=&quot;The Exile&quot; shows those with that subplot.</source>
        <translation>Zeigt die Charaktere, deren Name oder Texte jedes Wort enthalten (ohne Rücksicht auf Groß-/Kleinschreibung und Akzente) und deren Spalten jede Bedingung erfüllen: PSY, STR, END, WAR, LUCK, Moon Stones, Points oder eine Kraft wie Pattern Mastery, dann &gt;, &gt;=, &lt;, &lt;=, = oder !=, dann eine Zahl oder Amber, Chaos, Human. Subplot=&quot;The Exile&quot; zeigt die mit dieser Nebenhandlung. Die Spaltennamen werden englisch geschrieben.</translation>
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
        <translation>Charaktereingabe</translation>
    </message>
    <message>
        <source>Filter: a name or a word, or STR&gt;20, WAR=Amber</source>
        <translation>Filter: ein Name oder Wort, oder STR&gt;20, WAR=Amber</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Add &amp;new Character</source>
        <translation>&amp;Neuer Charakter</translation>
    </message>
    <message>
        <source>Click this to add another character to the list</source>
        <translation>Hier klicken, um der Liste einen weiteren Charakter hinzuzufügen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enter a name (required)</source>
        <translation>Einen Namen eingeben (Pflichtfeld)</translation>
    </message>
    <message>
        <source>Psyche</source>
        <translation>Psyche</translation>
    </message>
    <message>
        <source>Enter Psyche (required)</source>
        <translation>Psyche eingeben (Pflichtfeld)</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Enter Strength (Required)</source>
        <translation>Stärke eingeben (Pflichtfeld)</translation>
    </message>
    <message>
        <source>Endurance</source>
        <translation>Ausdauer</translation>
    </message>
    <message>
        <source>Enter Endurance (Required)</source>
        <translation>Ausdauer eingeben (Pflichtfeld)</translation>
    </message>
    <message>
        <source>Warfare</source>
        <translation>Kampf</translation>
    </message>
    <message>
        <source>Enter Warefare (Required)</source>
        <translation>Kampf eingeben (Pflichtfeld)</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Enter an integer for luck (required)</source>
        <translation>Eine ganze Zahl für Glück eingeben (Pflichtfeld)</translation>
    </message>
    <message>
        <source>MoonStones</source>
        <translation>Mondsteine</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Points in reserve</source>
        <translation>Reservepunkte</translation>
    </message>
    <message>
        <source>Powers:</source>
        <translation>Kräfte:</translation>
    </message>
    <message>
        <source>Pattern Mastery:</source>
        <translation>Muster-Meisterschaft:</translation>
    </message>
    <message>
        <source>Logrus Mastery:</source>
        <translation>Logrus-Meisterschaft:</translation>
    </message>
    <message>
        <source>Trump Artistry:</source>
        <translation>Trumpf-Kunst:</translation>
    </message>
    <message>
        <source>Shape Shiflting:</source>
        <translation>Gestaltwandel:</translation>
    </message>
    <message>
        <source>Power Words:</source>
        <translation>Machtworte:</translation>
    </message>
    <message>
        <source>Sorcery:</source>
        <translation>Zauberei:</translation>
    </message>
    <message>
        <source>Conjuration:</source>
        <translation>Beschwörung:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Adds the information to the list as a new entry</source>
        <translation>Fügt die Angaben als neuen Eintrag zur Liste hinzu</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Clear all entry fields</source>
        <translation>Alle Eingabefelder leeren</translation>
    </message>
    <message>
        <source>Cance&amp;l Change</source>
        <translation>Änderung ver&amp;werfen</translation>
    </message>
    <message>
        <source>Change the current record to the new information</source>
        <translation>Den aktuellen Eintrag mit den neuen Angaben ändern</translation>
    </message>
    <message>
        <source>Character Data (Not editable)</source>
        <translation>Charakterdaten (nicht bearbeitbar)</translation>
    </message>
    <message>
        <source>Warefare</source>
        <translation>Kampf</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>Bearbe&amp;iten</translation>
    </message>
    <message>
        <source>Edit the current selection</source>
        <translation>Die aktuelle Auswahl bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Verbergen</translation>
    </message>
    <message>
        <source>Compare characters side by side</source>
        <translation>Charaktere nebeneinander vergleichen</translation>
    </message>
    <message>
        <source>&amp;Compare...</source>
        <translation>Ver&amp;gleichen …</translation>
    </message>
    <message>
        <source>&amp;Show Stat Rankings</source>
        <translation>&amp;Ranglisten zeigen</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Charaktere</translation>
    </message>
    <message>
        <source>Character cards</source>
        <translation>Charakterkarten</translation>
    </message>
    <message>
        <source>Summary of the characters shown</source>
        <translation>Zusammenfassung der gezeigten Charaktere</translation>
    </message>
    <message>
        <source>&amp;Delete From List</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Delete current selection from the list</source>
        <translation>Die aktuelle Auswahl aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Bio:</source>
        <translation>Biografie:</translation>
    </message>
    <message>
        <source>Trump card/Picture</source>
        <translation>Trumpfkarte/Bild</translation>
    </message>
    <message>
        <source>Subplots</source>
        <translation>Nebenhandlungen</translation>
    </message>
    <message>
        <source>Subplots for Amberite</source>
        <translation>Nebenhandlungen des Charakters</translation>
    </message>
    <message>
        <source>Sub-plot name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Sub-plot text</source>
        <translation>Text der Nebenhandlung</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <translation>Anf&amp;ügen &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Lö&amp;schen</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Edit</source>
        <translation>&lt;&lt; Änd&amp;ern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Subplot Description</source>
        <translation>Beschreibung der Nebenhandlung</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>CSV &amp;importieren …</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Add &amp;Music</source>
        <translation>&amp;Musik hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Picture</source>
        <translation>&amp;Bild hinzufügen</translation>
    </message>
    <message>
        <source>C&amp;ards</source>
        <translation>&amp;Karten</translation>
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
        <translation>Ve&amp;rlauf …</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Plot Map...</source>
        <translation>&amp;Handlungskarte …</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Music files (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)|*.mp3;*.ogg;*.oga;*.opus;*.flac;*.wav;*.m4a|MP3 Files (*.MP3)|*.mp3</source>
        <translation>Musikdateien (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)|*.mp3;*.ogg;*.oga;*.opus;*.flac;*.wav;*.m4a|MP3-Dateien (*.MP3)|*.mp3</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen …</translation>
    </message>
    <message>
        <source>Com&amp;pare...</source>
        <translation>&amp;Vergleichen …</translation>
    </message>
    <message>
        <source>&amp;Copy Roster</source>
        <translation>Liste &amp;kopieren</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Array limit reached.  To add more, Increase the array size in options</source>
        <translation>Obergrenze erreicht. Um weitere hinzuzufügen, erhöhen Sie die Größe in den Optionen.</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>Could not load image</source>
        <translation>Das Bild konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Bild von %1</translation>
    </message>
    <message>
        <source>Please chose a character to add bio too</source>
        <translation>Bitte wählen Sie einen Charakter, dem die Biografie hinzugefügt werden soll</translation>
    </message>
    <message>
        <source>Please selected an Amberite to associate with the picture.</source>
        <translation>Bitte wählen Sie einen Charakter, dem das Bild zugeordnet werden soll.</translation>
    </message>
    <message>
        <source>Please select an Amberite to associate with the music.</source>
        <translation>Bitte wählen Sie einen Charakter, dem die Musik zugeordnet werden soll.</translation>
    </message>
    <message>
        <source>Music of %1</source>
        <translation>Musik von %1</translation>
    </message>
    <message>
        <source>Appen&amp;d to Current File</source>
        <translation>An aktuelle Datei an&amp;hängen</translation>
    </message>
    <message>
        <source>Expor&amp;t as CSV...</source>
        <translation>Als CSV e&amp;xportieren …</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Über</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Add Picture</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Could not load image</source>
        <translation>Das Bild konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Open &amp;file...</source>
        <translation>Datei ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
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
        <translation>Ranglisten nach Attribut</translation>
    </message>
    <message>
        <source>Update Rankings</source>
        <translation>Ranglisten aktualisieren</translation>
    </message>
    <message>
        <source>Psyche Rankings:</source>
        <translation>Rangliste Psyche:</translation>
    </message>
    <message>
        <source>Strength Rankings:</source>
        <translation>Rangliste Stärke:</translation>
    </message>
    <message>
        <source>Endurance Rankings:</source>
        <translation>Rangliste Ausdauer:</translation>
    </message>
    <message>
        <source>Warfare Rankings:</source>
        <translation>Rangliste Kampf:</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>No Amberites to rank</source>
        <translation>Keine Charaktere für eine Rangliste</translation>
    </message>
    <message>
        <source>&amp;Update Rankings</source>
        <translation>Ranglisten &amp;aktualisieren</translation>
    </message>
</context>
<context>
    <name>GraphLayout</name>
    <message>
        <source>Graphviz&apos;s layout library could not be found.</source>
        <translation>Die Layout-Bibliothek von Graphviz wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Graphviz&apos;s layout plugin could not be loaded: %1.</source>
        <translation>Das Layout-Plugin von Graphviz konnte nicht geladen werden: %1.</translation>
    </message>
    <message>
        <source>Graphviz&apos;s layout plugins offer no layouts.</source>
        <translation>Die Layout-Plugins von Graphviz bieten keine Layouts an.</translation>
    </message>
    <message>
        <source>Graphviz could not lay out the map.</source>
        <translation>Graphviz konnte die Karte nicht anordnen.</translation>
    </message>
</context>
<context>
    <name>HeldTexts</name>
    <message>
        <source>Kept as it is: %1 characters, too long to edit here. Press Delete to type a new value instead.</source>
        <translation>Bleibt, wie er ist: %1 Zeichen, zu lang, um ihn hier zu bearbeiten. Drücken Sie Entf, um stattdessen einen neuen Wert einzugeben.</translation>
    </message>
</context>
<context>
    <name>HistoryCommands</name>
    <message>
        <source>Recording %1 in its history...</source>
        <translation>%1 wird in seinem Verlauf festgehalten …</translation>
    </message>
    <message>
        <source>Saved to %1; its history could not be written: %2.</source>
        <translation>In %1 gespeichert; sein Verlauf konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The History window cannot be opened. %1</source>
        <translation>Das Verlaufsfenster kann nicht geöffnet werden. %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1 wiederherstellen</translation>
    </message>
</context>
<context>
    <name>HistoryTimeline</name>
    <message>
        <source>Moon Stones</source>
        <translation>Mondsteine</translation>
    </message>
    <message>
        <source>Points in reserve</source>
        <translation>Reservepunkte</translation>
    </message>
    <message>
        <source>Pattern Mastery</source>
        <translation>Muster-Meisterschaft</translation>
    </message>
    <message>
        <source>Logrus Mastery</source>
        <translation>Logrus-Meisterschaft</translation>
    </message>
    <message>
        <source>Trump Artistry</source>
        <translation>Trumpf-Kunst</translation>
    </message>
    <message>
        <source>Shape Shifting</source>
        <translation>Gestaltwandel</translation>
    </message>
    <message>
        <source>Power Words</source>
        <translation>Machtworte</translation>
    </message>
    <message>
        <source>Sorcery</source>
        <translation>Zauberei</translation>
    </message>
    <message>
        <source>Conjuration</source>
        <translation>Beschwörung</translation>
    </message>
    <message>
        <source>Psyche</source>
        <translation>Psyche</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Endurance</source>
        <translation>Ausdauer</translation>
    </message>
    <message>
        <source>Warfare</source>
        <translation>Kampf</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&amp;Saves, newest first:</source>
        <translation>&amp;Speicherungen, neueste zuerst:</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Speicherungen</translation>
    </message>
    <message>
        <source>&amp;Open This Save</source>
        <translation>Diese Speicherung ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Forget Older Saves...</source>
        <translation>Ältere &amp;vergessen …</translation>
    </message>
    <message>
        <source>&amp;Characters of this save:</source>
        <translation>&amp;Charaktere dieser Speicherung:</translation>
    </message>
    <message>
        <source>Characters of the save</source>
        <translation>Charaktere der Speicherung</translation>
    </message>
    <message>
        <source>&amp;Restore Character</source>
        <translation>Charakter wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Wert:</translation>
    </message>
    <message>
        <source>Value charted</source>
        <translation>Dargestellter Wert</translation>
    </message>
    <message>
        <source>Chart of the checked characters</source>
        <translation>Diagramm der angehakten Charaktere</translation>
    </message>
    <message>
        <source>This roster has not been saved yet: each File &gt; Save adds to its history.</source>
        <translation>Diese Liste wurde noch nicht gespeichert: Jedes Datei &gt; Speichern ergänzt ihren Verlauf.</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Verlauf von %1</translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation>Der Verlauf wird gelesen …</translation>
    </message>
    <message>
        <source>The history cannot be shown: %1.</source>
        <translation>Der Verlauf kann nicht gezeigt werden: %1.</translation>
    </message>
    <message>
        <source>%1 is read-only: it is shown as it is, and saves are not added to it.</source>
        <translation>%1 ist schreibgeschützt: Die Datei wird gezeigt, wie sie ist, und Speicherungen werden ihr nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>No saves yet: each File &gt; Save adds to the history.</source>
        <translation>Noch keine Speicherungen: Jedes Datei &gt; Speichern ergänzt den Verlauf.</translation>
    </message>
    <message>
        <source>%1  %2 character</source>
        <translation>%1  %2 Charakter</translation>
    </message>
    <message>
        <source>%1  %2 characters</source>
        <translation>%1  %2 Charaktere</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>dd.MM.yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>History file: %1</source>
        <translation>Verlaufsdatei: %1</translation>
    </message>
    <message>
        <source>The character cannot be restored: %1.</source>
        <translation>Der Charakter kann nicht wiederhergestellt werden: %1.</translation>
    </message>
    <message>
        <source>Replace %1 with the one saved on %2?</source>
        <translation>%1 durch den am %2 gespeicherten ersetzen?</translation>
    </message>
    <message>
        <source>Restore Character</source>
        <translation>Charakter wiederherstellen</translation>
    </message>
    <message>
        <source>The roster holds %1 characters, as many as it can: %2 cannot be added.</source>
        <translation>Die Liste enthält %1 Charaktere, so viele sie fassen kann: %2 kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The save cannot be opened: %1.</source>
        <translation>Die Speicherung kann nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>Forget the 1 save older than the one of %1? It cannot be brought back.</source>
        <translation>Die 1 Speicherung vergessen, die älter ist als die vom %1? Sie lässt sich nicht zurückholen.</translation>
    </message>
    <message>
        <source>Forget the %1 saves older than the one of %2? They cannot be brought back.</source>
        <translation>Die %1 Speicherungen vergessen, die älter sind als die vom %2? Sie lassen sich nicht zurückholen.</translation>
    </message>
    <message>
        <source>Forget Older Saves</source>
        <translation>Ältere Speicherungen vergessen</translation>
    </message>
    <message>
        <source>Forgetting older saves...</source>
        <translation>Ältere Speicherungen werden vergessen …</translation>
    </message>
    <message>
        <source>The older saves could not be forgotten: %1.</source>
        <translation>Die älteren Speicherungen konnten nicht vergessen werden: %1.</translation>
    </message>
</context>
<context>
    <name>InstallCheck</name>
    <message>
        <source>Loaded the %1 module from %2.</source>
        <translation>Das Modul „%1“ wurde aus %2 geladen.</translation>
    </message>
    <message>
        <source>Opened %1: %2 character.</source>
        <translation>%1 geöffnet: %2 Charakter.</translation>
    </message>
    <message>
        <source>Opened %1: %2 characters.</source>
        <translation>%1 geöffnet: %2 Charaktere.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Plot Map</source>
        <translation>Handlungskarte</translation>
    </message>
</context>
<context>
    <name>MapPicture</name>
    <message>
        <source>The map could not be saved to %1: %2.</source>
        <translation>Die Karte konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Music cannot be played. %1</source>
        <translation>Musik kann nicht abgespielt werden. %1</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>The module %1 could not be loaded: %2.</source>
        <translation>Das Modul %1 konnte nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>The module %1 was not found in %2.</source>
        <translation>Das Modul %1 wurde in %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>The module %1 is not the one this program needs.</source>
        <translation>Das Modul %1 ist nicht das, welches dieses Programm braucht.</translation>
    </message>
</context>
<context>
    <name>MultiLineTextBox</name>
    <message>
        <source>[%1 more characters, kept as they are but not shown]</source>
        <translation>[%1 weitere Zeichen, unverändert behalten, aber nicht gezeigt]</translation>
    </message>
</context>
<context>
    <name>PagePicture</name>
    <message>
        <source>the file was not found</source>
        <translation>die Datei wurde nicht gefunden</translation>
    </message>
    <message>
        <source>it is a folder, a pipe or a device, not a file</source>
        <translation>es ist ein Ordner, eine Pipe oder ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>access to the file was denied</source>
        <translation>der Zugriff auf die Datei wurde verweigert</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is not a picture Kestrin can read</source>
        <translation>es ist kein Bild, das Kestrin lesen kann</translation>
    </message>
    <message>
        <source>it could not be encoded for the page</source>
        <translation>es konnte nicht für die Seite kodiert werden</translation>
    </message>
</context>
<context>
    <name>PartyPage</name>
    <message>
        <source>Pattern Mastery</source>
        <translation>Muster-Meisterschaft</translation>
    </message>
    <message>
        <source>Logrus Mastery</source>
        <translation>Logrus-Meisterschaft</translation>
    </message>
    <message>
        <source>Trump Artistry</source>
        <translation>Trumpf-Kunst</translation>
    </message>
    <message>
        <source>Shape Shifting</source>
        <translation>Gestaltwandel</translation>
    </message>
    <message>
        <source>Power Words</source>
        <translation>Machtworte</translation>
    </message>
    <message>
        <source>Sorcery</source>
        <translation>Zauberei</translation>
    </message>
    <message>
        <source>Conjuration</source>
        <translation>Beschwörung</translation>
    </message>
    <message>
        <source>Psyche</source>
        <translation>Psyche</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Endurance</source>
        <translation>Ausdauer</translation>
    </message>
    <message>
        <source>Warfare</source>
        <translation>Kampf</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Moon Stones</source>
        <translation>Mondsteine</translation>
    </message>
    <message>
        <source>Points in reserve</source>
        <translation>Reservepunkte</translation>
    </message>
    <message>
        <source>The party at a glance</source>
        <translation>Die Gruppe auf einen Blick</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is left out: %2.</source>
        <translation>Das Bild „%1“ fehlt: %2.</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Kräfte</translation>
    </message>
    <message>
        <source>Bio</source>
        <translation>Biografie</translation>
    </message>
    <message>
        <source>Subplots</source>
        <translation>Nebenhandlungen</translation>
    </message>
    <message>
        <source>1 character.</source>
        <translation>1 Charakter.</translation>
    </message>
    <message>
        <source>%1 characters.</source>
        <translation>%1 Charaktere.</translation>
    </message>
    <message>
        <source>%1 of the roster&apos;s %2 characters is shown here; the filter hides the other %3.</source>
        <translation>%1 der %2 Charaktere der Liste wird hier gezeigt; der Filter verbirgt die übrigen %3.</translation>
    </message>
    <message>
        <source>%1 of the roster&apos;s %2 characters are shown here; the filter hides the other %3.</source>
        <translation>%1 der %2 Charaktere der Liste werden hier gezeigt; der Filter verbirgt die übrigen %3.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language of the page, as HTML names it</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>The party</source>
        <translation>Die Gruppe</translation>
    </message>
    <message>
        <source>The party: </source>
        <translation>Die Gruppe: </translation>
    </message>
    <message>
        <source>From the save set %1.</source>
        <translation>Aus dem Speicherstand %1.</translation>
    </message>
    <message>
        <source>The party page could not be written to &quot;%1&quot;. %2</source>
        <translation>Die Gruppenseite konnte nicht nach „%1“ geschrieben werden. %2</translation>
    </message>
</context>
<context>
    <name>PartyPageCommand</name>
    <message>
        <source>Export Part&amp;y Page...</source>
        <translation>&amp;Gruppenseite exportieren …</translation>
    </message>
    <message>
        <source>There are no characters to export.</source>
        <translation>Es gibt keine Charaktere zum Exportieren.</translation>
    </message>
    <message>
        <source>The filter hides every character: there are none to export.</source>
        <translation>Der Filter verbirgt alle Charaktere: Es gibt keine zum Exportieren.</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>%1 wird exportiert …</translation>
    </message>
    <message>
        <source>Web pages (*.html)|*.html;*.htm</source>
        <translation>Webseiten (*.html)|*.html;*.htm</translation>
    </message>
</context>
<context>
    <name>PlotMapLauncher</name>
    <message>
        <source>The plot map is not installed.</source>
        <translation>Die Handlungskarte ist nicht installiert.</translation>
    </message>
    <message>
        <source>The plot map cannot be opened.</source>
        <translation>Die Handlungskarte kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>PlotMapWindow</name>
    <message>
        <source>Plot Map</source>
        <translation>Handlungskarte</translation>
    </message>
    <message>
        <source>Plot map</source>
        <translation>Handlungskarte</translation>
    </message>
    <message>
        <source>The characters shown and the plots they are in</source>
        <translation>Die gezeigten Charaktere und die Handlungen, in denen sie vorkommen</translation>
    </message>
    <message>
        <source>Show plots of &amp;one character</source>
        <translation>Handlungen &amp;eines einzigen Charakters zeigen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the map as a picture</source>
        <translation>Die Karte als Bild kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Map...</source>
        <translation>Karte &amp;speichern …</translation>
    </message>
    <message>
        <source>Save the map as a PNG or SVG picture</source>
        <translation>Die Karte als PNG- oder SVG-Bild speichern</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG picture (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>%1 characters, %2 plots (%3 of one character)</source>
        <translation>%1 Charaktere, %2 Handlungen (%3 mit nur einem Charakter)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Plot map.png</source>
        <translation>Handlungskarte.png</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>&amp;Export as PDF...</source>
        <translation>Als PDF &amp;exportieren …</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>There are no characters to print.</source>
        <translation>Es gibt keine Charaktere zum Drucken.</translation>
    </message>
    <message>
        <source>There are no characters to export.</source>
        <translation>Es gibt keine Charaktere zum Exportieren.</translation>
    </message>
    <message>
        <source>Print only the sheet of %1?

Yes: only %1&apos;s sheet.
No: the sheets of all %2 characters of the roster.</source>
        <translation>Nur das Blatt von %1 drucken?

Ja: nur das Blatt von %1.
Nein: die Blätter aller %2 Charaktere der Liste.</translation>
    </message>
    <message>
        <source>Export only the sheet of %1?

Yes: only %1&apos;s sheet.
No: the sheets of all %2 characters of the roster.</source>
        <translation>Nur das Blatt von %1 exportieren?

Ja: nur das Blatt von %1.
Nein: die Blätter aller %2 Charaktere der Liste.</translation>
    </message>
    <message>
        <source>Character sheets cannot be made. %1</source>
        <translation>Charakterblätter können nicht erstellt werden. %1</translation>
    </message>
    <message>
        <source>Character sheets</source>
        <translation>Charakterblätter</translation>
    </message>
</context>
<context>
    <name>PrintPlugin</name>
    <message>
        <source>Character sheets</source>
        <translation>Charakterblätter</translation>
    </message>
    <message>
        <source>Print Character Sheets</source>
        <translation>Charakterblätter drucken</translation>
    </message>
    <message>
        <source>Printing the character sheets...</source>
        <translation>Die Charakterblätter werden gedruckt …</translation>
    </message>
    <message>
        <source>The character sheets could not be sent to the printer %1.</source>
        <translation>Die Charakterblätter konnten nicht an den Drucker %1 gesendet werden.</translation>
    </message>
    <message>
        <source>Writing the character sheets...</source>
        <translation>Die Charakterblätter werden geschrieben …</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>RecentFilesMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>The save set %1 no longer exists. It is taken off the list of recent files.</source>
        <translation>Der Speicherstand %1 existiert nicht mehr. Er wird aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
</context>
<context>
    <name>RenameCommand</name>
    <message>
        <source>Re&amp;name Character...</source>
        <translation>Charakter &amp;umbenennen …</translation>
    </message>
    <message>
        <source>Please select a character to rename.</source>
        <translation>Bitte wählen Sie einen Charakter zum Umbenennen.</translation>
    </message>
    <message>
        <source>Please enter a Name</source>
        <translation>Bitte geben Sie einen Namen ein</translation>
    </message>
    <message>
        <source>There is already a character named %1.</source>
        <translation>Es gibt bereits einen Charakter namens %1.</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 umbenennen</translation>
    </message>
</context>
<context>
    <name>RenameWindow</name>
    <message>
        <source>Rename Character</source>
        <translation>Charakter umbenennen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>The character&apos;s new name</source>
        <translation>Der neue Name des Charakters</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>The roster holds at most %1 characters. </source>
        <translation>Die Liste fasst höchstens %1 Charaktere. </translation>
    </message>
</context>
<context>
    <name>RosterCopy</name>
    <message>
        <source>&amp;Copy Roster</source>
        <translation>Liste &amp;kopieren</translation>
    </message>
</context>
<context>
    <name>RosterCsv</name>
    <message>
        <source>The roster could not be exported to &quot;%1&quot;. %2</source>
        <translation>Die Liste konnte nicht nach „%1“ exportiert werden. %2</translation>
    </message>
</context>
<context>
    <name>RosterCsvReader</name>
    <message>
        <source>It is larger than 64 MiB or has more than a million cells, too large for a roster.</source>
        <translation>Sie ist größer als 64 MiB oder hat mehr als eine Million Zellen, zu groß für eine Liste.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be imported. %2</source>
        <translation>Die Datei „%1“ konnte nicht importiert werden. %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be imported. It has %2 columns; Kestrin reads files of up to %3 columns.</source>
        <translation>Die Datei „%1“ konnte nicht importiert werden. Sie hat %2 Spalten; Kestrin liest Dateien mit bis zu %3 Spalten.</translation>
    </message>
</context>
<context>
    <name>RosterFilter</name>
    <message>
        <source>PSY, STR, END, WAR, LUCK, Moon Stones, Points, a power (Pattern, Logrus, Trump, Shape Shifting, Power Words, Sorcery, Conjuration) or Subplot</source>
        <translation>PSY, STR, END, WAR, LUCK, Moon Stones, Points, eine Kraft (Pattern, Logrus, Trump, Shape Shifting, Power Words, Sorcery, Conjuration) oder Subplot</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a column before %2: %3.</source>
        <translation>„%1“ braucht eine Spalte vor %2: %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 is not a column; use %3.</source>
        <translation>„%1“: %2 ist keine Spalte; verwenden Sie %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 is not a comparison; use &gt;, &gt;=, &lt;, &lt;=, = or !=.</source>
        <translation>„%1“: %2 ist kein Vergleich; verwenden Sie &gt;, &gt;=, &lt;, &lt;=, = oder !=.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a subplot is found with = or !=.</source>
        <translation>„%1“: Eine Nebenhandlung wird mit = oder != gesucht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a subplot name after %2, in quotes when it has blanks: Subplot=&quot;The Exile&quot;.</source>
        <translation>„%1“ braucht nach %2 den Namen einer Nebenhandlung, in Anführungszeichen, wenn er Leerzeichen enthält: Subplot=&quot;The Exile&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a number or a rank word after %2.</source>
        <translation>„%1“ braucht nach %2 eine Zahl oder ein Rangwort.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 is neither a number nor a rank word (Amber, Chaos, Human).</source>
        <translation>„%1“: %2 ist weder eine Zahl noch ein Rangwort (Amber, Chaos, Human).</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Nach %1 sortieren</translation>
    </message>
</context>
<context>
    <name>RosterListFilter</name>
    <message>
        <source>%1 of %2 characters shown</source>
        <translation>%1 von %2 Charakteren gezeigt</translation>
    </message>
</context>
<context>
    <name>RosterSummary</name>
    <message>
        <source>low/mean/high: </source>
        <translation>min./Mittel/max.: </translation>
    </message>
    <message>
        <source>No characters shown</source>
        <translation>Keine Charaktere gezeigt</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation>1 Charakter</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 Charaktere</translation>
    </message>
    <message>
        <source>no numbers</source>
        <translation>keine Zahlen</translation>
    </message>
    <message>
        <source>1 text</source>
        <translation>1 Text</translation>
    </message>
    <message>
        <source>%1 texts</source>
        <translation>%1 Texte</translation>
    </message>
    <message>
        <source>%1 empty</source>
        <translation>%1 leer</translation>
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
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed</source>
        <translation>Der SQLite-Treiber von Qt ist nicht installiert</translation>
    </message>
    <message>
        <source>could not be opened</source>
        <translation>konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>it is in use elsewhere in Kestrin</source>
        <translation>sie wird anderswo in Kestrin verwendet</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>SQLite refused its safe settings</source>
        <translation>SQLite hat die sicheren Einstellungen abgelehnt</translation>
    </message>
    <message>
        <source>is damaged and was left as it is</source>
        <translation>ist beschädigt und wurde unverändert gelassen</translation>
    </message>
    <message>
        <source>could not be written</source>
        <translation>konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Kestrin and was left as it is</source>
        <translation>%1 wurde von einer neueren Kestrin-Version geschrieben und unverändert gelassen</translation>
    </message>
    <message>
        <source>it has no table %1</source>
        <translation>ihr fehlt die Tabelle %1</translation>
    </message>
    <message>
        <source>a changed %1 %2</source>
        <translation>geändertes %1 %2</translation>
    </message>
    <message>
        <source>a %1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 holds %2 that Kestrin did not write and was left as it is</source>
        <translation>%1 enthält %2, das Kestrin nicht geschrieben hat, und wurde unverändert gelassen</translation>
    </message>
    <message>
        <source>a character cannot be read</source>
        <translation>ein Charakter kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>a save&apos;s list of characters cannot be read</source>
        <translation>die Charakterliste einer Speicherung kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>a save lists a character it does not hold</source>
        <translation>eine Speicherung nennt einen Charakter, den sie nicht enthält</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>ist beschädigt</translation>
    </message>
    <message>
        <source>a character is missing</source>
        <translation>ein Charakter fehlt</translation>
    </message>
    <message>
        <source>the save is missing</source>
        <translation>die Speicherung fehlt</translation>
    </message>
    <message>
        <source>could not give the space back</source>
        <translation>konnte den Platz nicht freigeben</translation>
    </message>
</context>
<context>
    <name>SaveSetFormat</name>
    <message>
        <source>File is not a correctly formated Kestrin save file</source>
        <translation>Die Datei ist keine korrekt aufgebaute Kestrin-Speicherdatei</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>File was not opened</source>
        <translation>Die Datei wurde nicht geöffnet</translation>
    </message>
    <message>
        <source>Could not open selected file.  Error #</source>
        <translation>Die gewählte Datei konnte nicht geöffnet werden.  Fehler #</translation>
    </message>
</context>
<context>
    <name>SaveSetReader</name>
    <message>
        <source>Could not read all of the %1 file &quot;%2&quot;. %3%4 not read from it are left empty.</source>
        <translation>Die %1 „%2“ konnte nicht vollständig gelesen werden. %3%4, die nicht daraus gelesen wurden, bleiben leer.</translation>
    </message>
    <message>
        <source>details</source>
        <translation>Detaildatei</translation>
    </message>
    <message>
        <source>Moon stones, points in reserve and subplots</source>
        <translation>Mondsteine, Reservepunkte und Nebenhandlungen</translation>
    </message>
    <message>
        <source>powers</source>
        <translation>Kräftedatei</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Kräfte</translation>
    </message>
</context>
<context>
    <name>SaveSetWriter</name>
    <message>
        <source>would be %1 bytes, past the %2 bytes (%3 MiB) that Kestrin reads back</source>
        <translation>wäre %1 Bytes groß, mehr als die %2 Bytes (%3 MiB), die Kestrin wieder einliest</translation>
    </message>
    <message>
        <source>roster file</source>
        <translation>Listendatei</translation>
    </message>
    <message>
        <source>details file</source>
        <translation>Detaildatei</translation>
    </message>
    <message>
        <source>powers file</source>
        <translation>Kräftedatei</translation>
    </message>
    <message>
        <source>The roster was not saved: &quot;%1&quot; %2. Shorten some bios or subplots, or save part of the roster as another set.</source>
        <translation>Die Liste wurde nicht gespeichert: „%1“ %2. Kürzen Sie einige Biografien oder Nebenhandlungen, oder speichern Sie einen Teil der Liste als anderen Speicherstand.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not %2: with its characters the roster&apos;s save would be too large to open again. Its %3 %4.</source>
        <translation>„%1“ wurde nicht %2: Mit seinen Charakteren wäre der Speicherstand der Liste zu groß, um ihn wieder zu öffnen. Die %3 %4.</translation>
    </message>
</context>
<context>
    <name>SheetsPdf</name>
    <message>
        <source>The character sheets could not be written to %1: %2.</source>
        <translation>Die Charakterblätter konnten nicht nach %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Character sheets</source>
        <translation>Charakterblätter</translation>
    </message>
    <message>
        <source>the PDF writer could not start</source>
        <translation>der PDF-Schreiber konnte nicht starten</translation>
    </message>
</context>
<context>
    <name>SheetsProgress</name>
    <message>
        <source>Character Sheets</source>
        <translation>Charakterblätter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Saved to %1</source>
        <translation>In %1 gespeichert</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 von %2 Charakteren</translation>
    </message>
    <message>
        <source>Auto-saved at %1</source>
        <translation>Automatisch gespeichert um %1</translation>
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
        <translation>&lt;&lt; Ändern</translation>
    </message>
    <message>
        <source>Change &gt;&gt;</source>
        <translation>Ändern &gt;&gt;</translation>
    </message>
    <message>
        <source>Too many subplots</source>
        <translation>Zu viele Nebenhandlungen</translation>
    </message>
    <message>
        <source>Add Subplot %1</source>
        <translation>Nebenhandlung %1 hinzufügen</translation>
    </message>
    <message>
        <source>Change Subplot %1</source>
        <translation>Nebenhandlung %1 ändern</translation>
    </message>
    <message>
        <source>Delete Subplot %1</source>
        <translation>Nebenhandlung %1 löschen</translation>
    </message>
</context>
<context>
    <name>SummaryLabel</name>
    <message>
        <source>
The lowest, mean and highest value of the characters shown; rank words count at their points, texts that are no number and empty values are left out and counted apart.</source>
        <translation>
Der kleinste, mittlere und größte Wert der gezeigten Charaktere; Rangwörter zählen mit ihren Punkten, Texte, die keine Zahl sind, und leere Werte werden ausgelassen und gesondert gezählt.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>This application version is the first release of the Kestrin software.  The application is still not fully bug free, use with cation.</source>
        <translation>Diese Version ist die erste Veröffentlichung von Kestrin.  Das Programm ist noch nicht ganz fehlerfrei; bitte mit Vorsicht verwenden.</translation>
    </message>
    <message>
        <source>Please e-mail any error to %1, saying what you were doing and which error messages were shown.</source>
        <translation>Bitte melden Sie Fehler per E-Mail an %1 und beschreiben Sie, was Sie gerade getan haben und welche Fehlermeldungen angezeigt wurden.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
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
