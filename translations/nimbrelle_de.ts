<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ClipStore</name>
    <message>
        <source>The copy is damaged (%1).</source>
        <translation>Die Kopie ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>The copy does not hold every row of the database.</source>
        <translation>Die Kopie enthält nicht alle Zeilen der Datenbank.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full folder path.</source>
        <translation>„%1“ ist kein vollständiger Ordnerpfad.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists; it was left as it is.</source>
        <translation>„%1“ ist bereits vorhanden; es wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot write in the folder &quot;%1&quot;.</source>
        <translation>In den Ordner „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot move the database to &quot;%1&quot;: %2</source>
        <translation>Die Datenbank kann nicht nach „%1“ verschoben werden: %2</translation>
    </message>
    <message>
        <source>the copy could not be renamed.</source>
        <translation>die Kopie konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Cannot open the moved database: %1</source>
        <translation>Die verschobene Datenbank kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Categories</source>
        <translation>&amp;Kategorien</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Change Ca&amp;se...</source>
        <translation>&amp;Groß-/Kleinschreibung …</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Merge Clips</source>
        <translation>Clips &amp;zusammenführen</translation>
    </message>
    <message>
        <source>&amp;New (Manual Entry)</source>
        <translation>&amp;Neu (manueller Eintrag)</translation>
    </message>
    <message>
        <source>New Entry|Creates a new manual entry</source>
        <translation>Neuer Eintrag|Legt einen neuen manuellen Eintrag an</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>|Save all changes to database</source>
        <translation>|Alle Änderungen in der Datenbank speichern</translation>
    </message>
    <message>
        <source>Save &amp;As ...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>Save As|Save selected clip to file</source>
        <translation>Speichern unter|Ausgewählten Clip in einer Datei speichern</translation>
    </message>
    <message>
        <source>Page Set&amp;up ...</source>
        <translation>Seite ein&amp;richten …</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>Druck&amp;vorschau …</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>Print|Print current clip</source>
        <translation>Drucken|Aktuellen Clip drucken</translation>
    </message>
    <message>
        <source>P&amp;rint Selected Clips</source>
        <translation>Aus&amp;gewählte Clips drucken</translation>
    </message>
    <message>
        <source>To New &amp;Clip</source>
        <translation>In neuen &amp;Clip</translation>
    </message>
    <message>
        <source>To &amp;File</source>
        <translation>In &amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Backup Database</source>
        <translation>Datenbank s&amp;ichern</translation>
    </message>
    <message>
        <source>&amp;Export Category List</source>
        <translation>Kategorieliste &amp;exportieren</translation>
    </message>
    <message>
        <source>Send Clip by Emai&amp;l...</source>
        <translation>Clip per E-Mai&amp;l senden …</translation>
    </message>
    <message>
        <source>Email Clip|Send Clip by Email</source>
        <translation>Per E-Mail senden|Clip per E-Mail senden</translation>
    </message>
    <message>
        <source>&amp;Hide Nimbrelle</source>
        <translation>Nimbrelle &amp;ausblenden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy|Copy clip or selected text</source>
        <translation>Kopieren|Clip oder markierten Text kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete Clip|Delete selected clip</source>
        <translation>Clip löschen|Ausgewählten Clip löschen</translation>
    </message>
    <message>
        <source>Se&amp;lect All</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>&amp;Search Clips...</source>
        <translation>&amp;Clips durchsuchen …</translation>
    </message>
    <message>
        <source>Search|Search clips</source>
        <translation>Suchen|Clips durchsuchen</translation>
    </message>
    <message>
        <source>Find Within Clip...</source>
        <translation>Im Clip suchen …</translation>
    </message>
    <message>
        <source>Replace Within Clip...</source>
        <translation>Im Clip ersetzen …</translation>
    </message>
    <message>
        <source>Clip F&amp;ont...</source>
        <translation>Clip-Schrif&amp;tart …</translation>
    </message>
    <message>
        <source>Font|Modify properties of clip font</source>
        <translation>Schriftart|Schriftart des Clips ändern</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;HotKey Items Only</source>
        <translation>Nur Clips mit &amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;Toggle Clip/Comments</source>
        <translation>Clip/&amp;Kommentare umschalten</translation>
    </message>
    <message>
        <source>&amp;Full Pane View</source>
        <translation>Bereich in &amp;voller Größe</translation>
    </message>
    <message>
        <source>&amp;Set as Default</source>
        <translation>Als &amp;Standard festlegen</translation>
    </message>
    <message>
        <source>Category &amp;Properties</source>
        <translation>Kategorie&amp;eigenschaften</translation>
    </message>
    <message>
        <source>New &amp;Category</source>
        <translation>&amp;Neue Kategorie</translation>
    </message>
    <message>
        <source>New Category|Create a new category</source>
        <translation>Neue Kategorie|Eine neue Kategorie anlegen</translation>
    </message>
    <message>
        <source>&amp;Rename Category</source>
        <translation>Kategorie &amp;umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>Kategorie &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Item Properties</source>
        <translation>Clip-Eigen&amp;schaften</translation>
    </message>
    <message>
        <source>Clip Properties|Display/Edit Clip properties</source>
        <translation>Clip-Eigenschaften|Eigenschaften des Clips anzeigen/bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Filters / Rules</source>
        <translation>&amp;Filter / Regeln</translation>
    </message>
    <message>
        <source>Filters and Rules|Edit filters and rules</source>
        <translation>Filter und Regeln|Filter und Regeln bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation>&amp;Papierkorb leeren</translation>
    </message>
    <message>
        <source>Empty Trash|Empty Trash folder</source>
        <translation>Papierkorb leeren|Den Papierkorb leeren</translation>
    </message>
    <message>
        <source>&amp;Pack Database</source>
        <translation>Datenbank &amp;komprimieren</translation>
    </message>
    <message>
        <source>&amp;Launch URL</source>
        <translation>&amp;URL öffnen</translation>
    </message>
    <message>
        <source>Launch URL|Choose browser in options</source>
        <translation>URL öffnen|Browser in den Einstellungen wählen</translation>
    </message>
    <message>
        <source>View as &amp;HTML</source>
        <translation>Als &amp;HTML anzeigen</translation>
    </message>
    <message>
        <source>Reforma&amp;t Clip</source>
        <translation>Clip umforma&amp;tieren</translation>
    </message>
    <message>
        <source>Reformat Clip|Reformat Text Clip</source>
        <translation>Clip umformatieren|Text-Clip umformatieren</translation>
    </message>
    <message>
        <source>&amp;Upper Case</source>
        <translation>&amp;Großbuchstaben</translation>
    </message>
    <message>
        <source>&amp;Lower Case</source>
        <translation>&amp;Kleinbuchstaben</translation>
    </message>
    <message>
        <source>&amp;Mixed Case</source>
        <translation>&amp;Wortanfänge groß</translation>
    </message>
    <message>
        <source>&amp;Toggle Case</source>
        <translation>Schreibung &amp;umkehren</translation>
    </message>
    <message>
        <source>&amp;Spell Check Clip</source>
        <translation>&amp;Rechtschreibung prüfen</translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Clip</source>
        <translation>Rechtschreibung|Rechtschreibung des Clips prüfen</translation>
    </message>
    <message>
        <source>Filte&amp;r Selected Clips</source>
        <translation>Ausgewählte Clips fi&amp;ltern</translation>
    </message>
    <message>
        <source>Capture O&amp;n</source>
        <translation>Auf&amp;zeichnung aktiv</translation>
    </message>
    <message>
        <source>&amp;Rules Enabled</source>
        <translation>Regel&amp;n aktiv</translation>
    </message>
    <message>
        <source>&amp;VividPaste On</source>
        <translation>&amp;VividPaste aktiv</translation>
    </message>
    <message>
        <source>&amp;Append Clips</source>
        <translation>Clips &amp;anhängen</translation>
    </message>
    <message>
        <source>Launch &amp;URL on Select</source>
        <translation>URL beim Aus&amp;wählen öffnen</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>|Copies entire screen</source>
        <translation>|Kopiert den ganzen Bildschirm</translation>
    </message>
    <message>
        <source>Capture Screen Area</source>
        <translation>Bildschirmbereich aufnehmen</translation>
    </message>
    <message>
        <source>|Copy a part of the screen</source>
        <translation>|Einen Teil des Bildschirms kopieren</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Einstellungen …</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Help|Show Help Contents</source>
        <translation>Hilfe|Inhalt der Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Check for &amp;Update...</source>
        <translation>Nach &amp;Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>&amp;About Nimbrelle</source>
        <translation>&amp;Über Nimbrelle</translation>
    </message>
    <message>
        <source>&amp;Copy Clip</source>
        <translation>Clip &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Delete Clip</source>
        <translation>Clip &amp;löschen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Merge to Clip</source>
        <translation>&amp;Zu Clip zusammenführen</translation>
    </message>
    <message>
        <source>Merge to &amp;File</source>
        <translation>In &amp;Datei zusammenführen</translation>
    </message>
    <message>
        <source>Send Clip by &amp;Email</source>
        <translation>Per &amp;E-Mail senden</translation>
    </message>
    <message>
        <source>&amp;Reformat</source>
        <translation>U&amp;mformatieren</translation>
    </message>
    <message>
        <source>&amp;Word Wrap</source>
        <translation>&amp;Zeilenumbruch</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>Hide Nimbrelle</source>
        <translation>Nimbrelle ausblenden</translation>
    </message>
    <message>
        <source>Capture On</source>
        <translation>Aufzeichnung aktiv</translation>
    </message>
    <message>
        <source>VividPaste On</source>
        <translation>VividPaste aktiv</translation>
    </message>
    <message>
        <source>Options ...</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Set Default Category</source>
        <translation>Standardkategorie festlegen</translation>
    </message>
    <message>
        <source>Exit Nimbrelle</source>
        <translation>Nimbrelle beenden</translation>
    </message>
    <message>
        <source>Move Last Clip ...</source>
        <translation>Letzten Clip verschieben …</translation>
    </message>
    <message>
        <source>Copy Clip ...</source>
        <translation>Clip kopieren …</translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>Email Clip</source>
        <translation>Per E-Mail senden</translation>
    </message>
    <message>
        <source>Delete Clip</source>
        <translation>Clip löschen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>Clip Properties</source>
        <translation>Clip-Eigenschaften</translation>
    </message>
    <message>
        <source>Filters and Rules</source>
        <translation>Filter und Regeln</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Launch URL</source>
        <translation>URL öffnen</translation>
    </message>
    <message>
        <source>Reformat Clip</source>
        <translation>Clip umformatieren</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Show Nimbrelle</source>
        <translation>Nimbrelle anzeigen</translation>
    </message>
</context>
<context>
    <name>RuleTexts</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Is Text</source>
        <translation>Ist Text</translation>
    </message>
    <message>
        <source>Is RTF</source>
        <translation>Ist RTF</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Ist Bild</translation>
    </message>
    <message>
        <source>Is DropFile</source>
        <translation>Ist Dateiliste</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>enthält</translation>
    </message>
    <message>
        <source>does not contain</source>
        <translation>enthält nicht</translation>
    </message>
    <message>
        <source>is equal to</source>
        <translation>ist gleich</translation>
    </message>
    <message>
        <source>does not equal</source>
        <translation>ist ungleich</translation>
    </message>
</context>
<context>
    <name>UrlLauncher</name>
    <message>
        <source>No program could be started to open %1</source>
        <translation>Es konnte kein Programm gestartet werden, um %1 zu öffnen</translation>
    </message>
</context>
<context>
    <name>WebPane</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>The page could not be loaded</source>
        <translation>Die Seite konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Chromium %1 (Qt WebEngine %2)</source>
        <translation>Chromium %1 (Qt WebEngine %2)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>there is no text on standard input</source>
        <translation>auf der Standardeingabe steht kein Text</translation>
    </message>
    <message>
        <source>no clips are stored yet</source>
        <translation>es sind noch keine Clips gespeichert</translation>
    </message>
    <message>
        <source>Nimbrelle cannot start:
%1</source>
        <translation>Nimbrelle kann nicht starten:
%1</translation>
    </message>
</context>
<context>
    <name>nim::CategoryTree</name>
    <message>
        <source>Loading category, please wait ... </source>
        <translation>Kategorie wird geladen, bitte warten … </translation>
    </message>
    <message>
        <source>You do not appear to have a default category, please create one.</source>
        <translation>Es gibt anscheinend keine Standardkategorie, bitte legen Sie eine an.</translation>
    </message>
    <message>
        <source>Root or trash category cannot be default category.</source>
        <translation>Die oberste Kategorie und der Papierkorb können nicht Standardkategorie sein.</translation>
    </message>
    <message>
        <source>Please make another category the default before deleting this one.</source>
        <translation>Bitte machen Sie eine andere Kategorie zur Standardkategorie, bevor Sie diese löschen.</translation>
    </message>
    <message>
        <source>This category is currently the default category.</source>
        <translation>Diese Kategorie ist derzeit die Standardkategorie.</translation>
    </message>
    <message>
        <source>This category holds the default category.</source>
        <translation>Diese Kategorie enthält die Standardkategorie.</translation>
    </message>
    <message>
        <source>Warning - All items within this category will be deleted.</source>
        <translation>Warnung - Alle Einträge in dieser Kategorie werden gelöscht.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Moving Category ....</source>
        <translation>Kategorie wird verschoben …</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently remove all items from the trash.</source>
        <translation>Möchten Sie wirklich alle Einträge endgültig aus dem Papierkorb entfernen?</translation>
    </message>
    <message>
        <source>Database Files Backed Up to %1</source>
        <translation>Datenbankdateien nach %1 gesichert</translation>
    </message>
</context>
<context>
    <name>nim::CategoryTreeWidget</name>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Übergeordnet</translation>
    </message>
</context>
<context>
    <name>nim::ClipCopier</name>
    <message>
        <source>The clip no longer exists.</source>
        <translation>Der Clip existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The content of the clip &quot;%1&quot; is missing from the database.</source>
        <translation>Der Inhalt des Clips „%1“ fehlt in der Datenbank.</translation>
    </message>
    <message>
        <source>The picture of the clip &quot;%1&quot; cannot be read.</source>
        <translation>Das Bild des Clips „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The clip &quot;%1&quot; has no content.</source>
        <translation>Der Clip „%1“ hat keinen Inhalt.</translation>
    </message>
</context>
<context>
    <name>nim::ClipExport</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>nim::ClipFind</name>
    <message>
        <source>End of document reached.</source>
        <translation>Das Ende des Dokuments wurde erreicht.</translation>
    </message>
    <message>
        <source>Nimbrelle</source>
        <translation>Nimbrelle</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Wird ersetzt …</translation>
    </message>
</context>
<context>
    <name>nim::ClipList</name>
    <message>
        <source>%1 - %2 items     </source>
        <translation>%1 - %2 Einträge     </translation>
    </message>
</context>
<context>
    <name>nim::ClipListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>nim::ClipMail</name>
    <message>
        <source>There is no picture to send.</source>
        <translation>Es gibt kein Bild zum Senden.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Nimbrelle Clip</source>
        <translation>Nimbrelle-Clip</translation>
    </message>
    <message>
        <source>Nimbrelle Image Clip Attached ... </source>
        <translation>Nimbrelle-Bildclip im Anhang … </translation>
    </message>
    <message>
        <source>A clipping sent directly from Nimbrelle - THE clipboard extender </source>
        <translation>Ein Ausschnitt, direkt aus Nimbrelle gesendet - DIE Erweiterung der Zwischenablage </translation>
    </message>
    <message>
        <source>and web enabled information manager. Available from </source>
        <translation>und webfähige Informationsverwaltung. Erhältlich bei </translation>
    </message>
</context>
<context>
    <name>nim::ClipOutput</name>
    <message>
        <source>Rich Text Files (*.rtf)</source>
        <translation>Rich-Text-Dateien (*.rtf)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG (*.jpg)</source>
        <translation>JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>HTML File (*.htm)</source>
        <translation>HTML-Datei (*.htm)</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>nim::ClipPrinting</name>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Kommentare:</translation>
    </message>
    <message>
        <source>Nimbrelle Document</source>
        <translation>Nimbrelle-Dokument</translation>
    </message>
    <message>
        <source>Laying out pages...</source>
        <translation>Seiten werden aufgebaut …</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Print comments with each clip ?</source>
        <translation>Kommentare mit jedem Clip drucken?</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Wird gedruckt …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Printing could not start on %1.</source>
        <translation>Der Druck auf %1 konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>nim::ClipTransforms</name>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Reformatting would join this clip into a line of %L1 characters, more than the editor can show (%L2). The clip was not changed.</source>
        <translation>Das Umformatieren würde diesen Clip zu einer Zeile mit %L1 Zeichen zusammenfügen, mehr als der Editor anzeigen kann (%L2). Der Clip wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Reformatting...</source>
        <translation>Wird umformatiert …</translation>
    </message>
    <message>
        <source>Changing case...</source>
        <translation>Schreibung wird geändert …</translation>
    </message>
    <message>
        <source>Cannot open the file %1: %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>nim::ClipViewer</name>
    <message>
        <source>Clip</source>
        <translation>Clip</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Webbrowser</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed in %1.</source>
        <translation>In %1 ist kein Wörterbuch für die Rechtschreibprüfung installiert.</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>The spelling check is complete.</source>
        <translation>Die Rechtschreibprüfung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The content of the clip &quot;%1&quot; cannot be read: %2</source>
        <translation>Der Inhalt des Clips „%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>nim::CommandLine</name>
    <message>
        <source>--data-dir needs a folder</source>
        <translation>--data-dir braucht einen Ordner</translation>
    </message>
    <message>
        <source>--list needs a number of clips, not &quot;%1&quot;</source>
        <translation>--list braucht eine Anzahl von Clips, nicht „%1“</translation>
    </message>
    <message>
        <source>--copy needs the number of a clip</source>
        <translation>--copy braucht die Nummer eines Clips</translation>
    </message>
    <message>
        <source>--search needs a text to look for</source>
        <translation>--search braucht einen Suchtext</translation>
    </message>
    <message>
        <source>--in needs one of text, name, window, url, comments</source>
        <translation>--in braucht eines von text, name, window, url, comments</translation>
    </message>
    <message>
        <source>--in needs one of text, name, window, url, comments, not &quot;%1&quot;</source>
        <translation>--in braucht eines von text, name, window, url, comments, nicht „%1“</translation>
    </message>
    <message>
        <source>--export needs clip numbers, not &quot;%1&quot;</source>
        <translation>--export braucht Clipnummern, nicht „%1“</translation>
    </message>
    <message>
        <source>--export needs the numbers of the clips to export</source>
        <translation>--export braucht die Nummern der zu exportierenden Clips</translation>
    </message>
    <message>
        <source>--to needs a file name</source>
        <translation>--to braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be combined with another action</source>
        <translation>„%1“ kann nicht mit einer anderen Aktion kombiniert werden</translation>
    </message>
    <message>
        <source>--in belongs to --search</source>
        <translation>--in gehört zu --search</translation>
    </message>
    <message>
        <source>--export needs --to FILE</source>
        <translation>--export braucht --to DATEI</translation>
    </message>
    <message>
        <source>--to belongs to --export</source>
        <translation>--to gehört zu --export</translation>
    </message>
    <message>
        <source>--json belongs to --list and --search</source>
        <translation>--json gehört zu --list und --search</translation>
    </message>
    <message>
        <source>not a request for the running program</source>
        <translation>keine Anfrage für das laufende Programm</translation>
    </message>
    <message>
        <source>Usage: nimbrelle [--data-dir DIR] [--list [N] | --add [TEXT] | --copy ID | --search TEXT [--in FIELD] | --export ID... --to FILE | --show | --toggle-capture] [--json] [--help] [--version]</source>
        <translation>Aufruf: nimbrelle [--data-dir VERZ] [--list [N] | --add [TEXT] | --copy ID | --search TEXT [--in FELD] | --export ID... --to DATEI | --show | --toggle-capture] [--json] [--help] [--version]</translation>
    </message>
    <message>
        <source>Usage: nimbrelle [OPTION]...
Without an action, starts Nimbrelle (or shows the copy that is running).

Actions for scripts (answered by the running program, or on the store when it does not run):
  --list [N]             print the N newest clips (20 when N is not given)
  --add [TEXT]           store TEXT (standard input when no text is given) as a new clip in the
                         default category, through the capture rules; prints its number
  --copy ID              put clip ID on the clipboard
  --search TEXT          print the clips that hold TEXT
  --in FIELD             where --search looks: text (default), name, window, url, comments
  --export ID... --to FILE
                         write the clips to FILE: .csv, .html or .htm, else plain text
  --show                 show the main window
  --toggle-capture       switch capturing off when it is on, on when it is off
  --json                 print --list and --search as JSON

Other options:
  --data-dir DIR         use DIR as the data folder for this run
  -LOCAL                 use the program&apos;s folder as the data folder
  --version              print the version
  --help                 print this help

Exit status: 0 done, 1 not found or failed, 2 bad use.</source>
        <translation>Aufruf: nimbrelle [OPTION]...
Ohne Aktion wird Nimbrelle gestartet (oder die laufende Instanz angezeigt).

Aktionen für Skripte (beantwortet vom laufenden Programm oder, wenn es nicht läuft, direkt aus dem Speicher):
  --list [N]             die N neuesten Clips ausgeben (20, wenn N fehlt)
  --add [TEXT]           TEXT (ohne Text die Standardeingabe) als neuen Clip in der
                         Standardkategorie speichern, durch die Aufzeichnungsregeln; gibt seine Nummer aus
  --copy ID              Clip ID in die Zwischenablage legen
  --search TEXT          die Clips ausgeben, die TEXT enthalten
  --in FELD              wo --search sucht: text (Vorgabe), name, window, url, comments
  --export ID... --to DATEI
                         die Clips in DATEI schreiben: .csv, .html oder .htm, sonst reiner Text
  --show                 das Hauptfenster anzeigen
  --toggle-capture       die Aufzeichnung ausschalten, wenn sie an ist, und einschalten, wenn sie aus ist
  --json                 --list und --search als JSON ausgeben

Weitere Optionen:
  --data-dir VERZ        VERZ als Datenordner für diesen Lauf verwenden
  -LOCAL                 den Ordner des Programms als Datenordner verwenden
  --version              die Version ausgeben
  --help                 diese Hilfe ausgeben

Exit-Status: 0 erledigt, 1 nicht gefunden oder fehlgeschlagen, 2 falscher Aufruf.</translation>
    </message>
</context>
<context>
    <name>nim::Database</name>
    <message>
        <source>(the folder does not exist)</source>
        <translation>(der Ordner existiert nicht)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>nim::DbError</name>
    <message>
        <source>Database error: %1 (code %2)</source>
        <translation>Datenbankfehler: %1 (Code %2)</translation>
    </message>
    <message>
        <source>Database &quot;%1&quot;: %2 (code %3)</source>
        <translation>Datenbank „%1“: %2 (Code %3)</translation>
    </message>
    <message>
        <source>Statement: %1</source>
        <translation>Anweisung: %1</translation>
    </message>
</context>
<context>
    <name>nim::DesktopSecretStore</name>
    <message>
        <source>The keyring did not answer.</source>
        <translation>Der Schlüsselbund hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>No random numbers for a new key.</source>
        <translation>Es gibt keine Zufallszahlen für einen neuen Schlüssel.</translation>
    </message>
    <message>
        <source>Cannot write the key file &quot;%1&quot;.</source>
        <translation>Die Schlüsseldatei „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot read the key file &quot;%1&quot;.</source>
        <translation>Die Schlüsseldatei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The key file &quot;%1&quot; is not a key of this user.</source>
        <translation>Die Schlüsseldatei „%1“ ist kein Schlüssel dieses Benutzers.</translation>
    </message>
    <message>
        <source>The stored secret &quot;%1&quot; cannot be decrypted.</source>
        <translation>Das gespeicherte Geheimnis „%1“ kann nicht entschlüsselt werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid secret name.</source>
        <translation>„%1“ ist kein gültiger Name für ein Geheimnis.</translation>
    </message>
    <message>
        <source>The secret cannot be encrypted.</source>
        <translation>Das Geheimnis kann nicht verschlüsselt werden.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation>„%1“ kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>nim::DesktopUserSettings</name>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>nim::EditBar</name>
    <message>
        <source>Save Clip</source>
        <translation>Clip speichern</translation>
    </message>
    <message>
        <source>Print Clip</source>
        <translation>Clip drucken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Aufzählungszeichen</translation>
    </message>
    <message>
        <source>Font Properties</source>
        <translation>Schrifteigenschaften</translation>
    </message>
    <message>
        <source>Toggle full view</source>
        <translation>Vollansicht umschalten</translation>
    </message>
</context>
<context>
    <name>nim::ErrorGuard</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>nim::FindReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Suche&amp;n nach:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Nur &amp;ganze Wörter</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Groß-/Kleinschreibung &amp;beachten</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>nim::FontSizeBox</name>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
</context>
<context>
    <name>nim::HelpWindow</name>
    <message>
        <source>Nimbrelle Help</source>
        <translation>Nimbrelle-Hilfe</translation>
    </message>
</context>
<context>
    <name>nim::HotkeyManager</name>
    <message>
        <source>The hotkey %1 for %2 is already the hotkey of the clip &quot;%3&quot;.</source>
        <translation>Das Tastenkürzel %1 für %2 ist bereits das Tastenkürzel des Clips „%3“.</translation>
    </message>
    <message>
        <source>The hotkey %1 of the clip &quot;%2&quot; is already the hotkey of the clip &quot;%3&quot;.</source>
        <translation>Das Tastenkürzel %1 des Clips „%2“ ist bereits das Tastenkürzel des Clips „%3“.</translation>
    </message>
    <message>
        <source>The hotkey %1 of the clip &quot;%2&quot; is already the hotkey for %3.</source>
        <translation>Das Tastenkürzel %1 des Clips „%2“ ist bereits das Tastenkürzel für %3.</translation>
    </message>
    <message>
        <source>This is not a hotkey.</source>
        <translation>Das ist kein Tastenkürzel.</translation>
    </message>
    <message>
        <source>The hotkey %1 is already the hotkey of the clip &quot;%2&quot;.</source>
        <translation>Das Tastenkürzel %1 ist bereits das Tastenkürzel des Clips „%2“.</translation>
    </message>
    <message>
        <source>The hotkey %1 is already the hotkey for %2.</source>
        <translation>Das Tastenkürzel %1 ist bereits das Tastenkürzel für %2.</translation>
    </message>
    <message>
        <source>The hotkey %1 cannot be used: %2</source>
        <translation>Das Tastenkürzel %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>The hotkey %1 of the clip &quot;%2&quot; does not work: %3</source>
        <translation>Das Tastenkürzel %1 des Clips „%2“ funktioniert nicht: %3</translation>
    </message>
    <message>
        <source>The hotkey %1 for %2 does not work: %3</source>
        <translation>Das Tastenkürzel %1 für %2 funktioniert nicht: %3</translation>
    </message>
    <message>
        <source>the PastePicker</source>
        <translation>den PastePicker</translation>
    </message>
    <message>
        <source>the next clip</source>
        <translation>den nächsten Clip</translation>
    </message>
    <message>
        <source>the previous clip</source>
        <translation>den vorigen Clip</translation>
    </message>
    <message>
        <source>opening Nimbrelle</source>
        <translation>das Öffnen von Nimbrelle</translation>
    </message>
    <message>
        <source>the clip &quot;%1&quot;</source>
        <translation>den Clip „%1“</translation>
    </message>
</context>
<context>
    <name>nim::PasteEngine</name>
    <message>
        <source>VividPaste On</source>
        <translation>VividPaste aktiv</translation>
    </message>
    <message>
        <source>VividPaste Off</source>
        <translation>VividPaste aus</translation>
    </message>
    <message>
        <source>VividPaste : %1</source>
        <translation>VividPaste : %1</translation>
    </message>
    <message>
        <source>Nothing pasted: %1</source>
        <translation>Nichts eingefügt: %1</translation>
    </message>
</context>
<context>
    <name>nim::ProgramFiles</name>
    <message>
        <source>The program&apos;s desktop entry is missing.</source>
        <translation>Der Desktop-Eintrag des Programms fehlt.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>nim::RegexError</name>
    <message>
        <source>Invalid regular expression &quot;%1&quot;: %2 at offset %3</source>
        <translation>Ungültiger regulärer Ausdruck „%1“: %2 an Position %3</translation>
    </message>
    <message>
        <source>Regular expression &quot;%1&quot; failed: %2</source>
        <translation>Der reguläre Ausdruck „%1“ ist fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>nim::RtfReader</name>
    <message>
        <source>The data is not rich text (RTF).</source>
        <translation>Die Daten sind kein formatierter Text (RTF).</translation>
    </message>
</context>
<context>
    <name>nim::Schema</name>
    <message>
        <source>&quot;%1&quot; was written by a newer version of Nimbrelle (store version %2; this version knows version %3 and older). The file is left as it is: use it with the newer version, or start this one with another data folder.</source>
        <translation>„%1“ wurde von einer neueren Version von Nimbrelle geschrieben (Speicherversion %2; diese Version kennt Version %3 und ältere). Die Datei bleibt, wie sie ist: Verwenden Sie sie mit der neueren Version, oder starten Sie diese mit einem anderen Datenordner.</translation>
    </message>
</context>
<context>
    <name>nim::ScreenAreaPicker</name>
    <message>
        <source>Capture Screen Area</source>
        <translation>Bildschirmbereich aufnehmen</translation>
    </message>
</context>
<context>
    <name>nim::ScreenCapture</name>
    <message>
        <source>The screen could not be read.</source>
        <translation>Der Bildschirm konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>nim::ScriptCommands</name>
    <message>
        <source>this action needs the running program</source>
        <translation>diese Aktion braucht das laufende Programm</translation>
    </message>
    <message>
        <source>there is no text to add</source>
        <translation>es gibt keinen Text zum Hinzufügen</translation>
    </message>
    <message>
        <source>the text was not stored (a repeat of the last clip, too large, or dropped by a capture rule)</source>
        <translation>der Text wurde nicht gespeichert (eine Wiederholung des letzten Clips, zu groß oder von einer Aufzeichnungsregel verworfen)</translation>
    </message>
    <message>
        <source>there is no clip %1</source>
        <translation>es gibt keinen Clip %1</translation>
    </message>
    <message>
        <source>capture is on</source>
        <translation>die Aufzeichnung ist an</translation>
    </message>
    <message>
        <source>capture is off</source>
        <translation>die Aufzeichnung ist aus</translation>
    </message>
    <message>
        <source>not an action for scripts</source>
        <translation>keine Aktion für Skripte</translation>
    </message>
    <message>
        <source>the running program gave no answer</source>
        <translation>das laufende Programm hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the file name must end in .txt, .csv, .htm or .html</source>
        <translation>der Dateiname muss auf .txt, .csv, .htm oder .html enden</translation>
    </message>
</context>
<context>
    <name>nim::ScriptSession</name>
    <message>
        <source>Command line</source>
        <translation>Befehlszeile</translation>
    </message>
</context>
<context>
    <name>nim::Session</name>
    <message>
        <source>The search index of older clips could not be built; searches read those clips directly.
%1</source>
        <translation>Der Suchindex älterer Clips konnte nicht aufgebaut werden; die Suche liest diese Clips direkt.
%1</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>Clip %1 has nothing to put on the clipboard.</source>
        <translation>Clip %1 hat nichts, was in die Zwischenablage gelegt werden könnte.</translation>
    </message>
</context>
<context>
    <name>nim::Settings</name>
    <message>
        <source>The autostart entry is kept by the desktop shell.</source>
        <translation>Den Autostart-Eintrag verwaltet die Arbeitsumgebung.</translation>
    </message>
</context>
<context>
    <name>nim::SmtpSender</name>
    <message>
        <source>Sending message...</source>
        <translation>Nachricht wird gesendet …</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Verbunden.</translation>
    </message>
    <message>
        <source>The server does not offer an encrypted connection (STARTTLS); the user name and password are not sent without one.</source>
        <translation>Der Server bietet keine verschlüsselte Verbindung (STARTTLS) an; ohne sie werden Benutzername und Passwort nicht gesendet.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Der Server hat den Benutzernamen oder das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation>Das Zertifikat des Servers konnte nicht überprüft werden.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>The mail library could not start.</source>
        <translation>Die Mail-Bibliothek konnte nicht starten.</translation>
    </message>
    <message>
        <source>Connecting to %1:%2...</source>
        <translation>Verbindung mit %1:%2 wird hergestellt …</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
</context>
<context>
    <name>nim::SpellCheckDialog</name>
    <message>
        <source>Spell Check</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation>Nicht im Wörterbuch:</translation>
    </message>
    <message>
        <source>Change &amp;to:</source>
        <translation>Er&amp;setzen durch:</translation>
    </message>
    <message>
        <source>&amp;Suggestions:</source>
        <translation>&amp;Vorschläge:</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>Alle i&amp;gnorieren</translation>
    </message>
    <message>
        <source>&amp;Add to Dictionary</source>
        <translation>Zum Wörterbuch &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Change A&amp;ll</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>nim::TfrmAbout</name>
    <message>
        <source>About Nimbrelle</source>
        <translation>Über Nimbrelle</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A clipboard manager for the Linux desktop.
Every copy is kept, sorted into categories and ready to paste again.</source>
        <translation>Eine Zwischenablageverwaltung für den Linux-Desktop.
Jede Kopie wird aufbewahrt, in Kategorien sortiert und ist bereit zum erneuten Einfügen.</translation>
    </message>
    <message>
        <source>System Info : </source>
        <translation>Systeminformationen: </translation>
    </message>
    <message>
        <source>Virtual memory usage : </source>
        <translation>Belegter virtueller Speicher: </translation>
    </message>
    <message>
        <source>Physical memory usage : </source>
        <translation>Belegter physischer Speicher: </translation>
    </message>
    <message>
        <source>Internet Explorer Version :</source>
        <translation>Internet-Explorer-Version:</translation>
    </message>
    <message>
        <source>Number of Copies Made :</source>
        <translation>Anzahl der Kopien:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>None, or &lt; 4</source>
        <translation>Keine oder &lt; 4</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Nimbrelle&lt;/b&gt; is built with the work of others. Thank you to:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Qt&lt;/b&gt; &amp;mdash; the application framework (The Qt Company and contributors)&lt;/li&gt;&lt;li&gt;&lt;b&gt;SQLite&lt;/b&gt; &amp;mdash; the clip database (public domain)&lt;/li&gt;&lt;li&gt;&lt;b&gt;PCRE2&lt;/b&gt; &amp;mdash; the regular expressions of the capture rules (Philip Hazel and contributors)&lt;/li&gt;&lt;li&gt;&lt;b&gt;Hunspell&lt;/b&gt; &amp;mdash; spell checking (L&amp;aacute;szl&amp;oacute; N&amp;eacute;meth and contributors)&lt;/li&gt;&lt;li&gt;&lt;b&gt;libemf2svg&lt;/b&gt; &amp;mdash; drawing Windows metafile pictures&lt;/li&gt;&lt;li&gt;&lt;b&gt;QtKeychain&lt;/b&gt; &amp;mdash; keeping the mail password in the desktop&apos;s secret store&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Nimbrelle&lt;/b&gt; baut auf der Arbeit anderer auf. Vielen Dank an:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Qt&lt;/b&gt; &amp;mdash; das Anwendungs-Framework (The Qt Company und Mitwirkende)&lt;/li&gt;&lt;li&gt;&lt;b&gt;SQLite&lt;/b&gt; &amp;mdash; die Clip-Datenbank (gemeinfrei)&lt;/li&gt;&lt;li&gt;&lt;b&gt;PCRE2&lt;/b&gt; &amp;mdash; die regulären Ausdrücke der Aufzeichnungsregeln (Philip Hazel und Mitwirkende)&lt;/li&gt;&lt;li&gt;&lt;b&gt;Hunspell&lt;/b&gt; &amp;mdash; die Rechtschreibprüfung (L&amp;aacute;szl&amp;oacute; N&amp;eacute;meth und Mitwirkende)&lt;/li&gt;&lt;li&gt;&lt;b&gt;libemf2svg&lt;/b&gt; &amp;mdash; das Zeichnen von Windows-Metafile-Bildern&lt;/li&gt;&lt;li&gt;&lt;b&gt;QtKeychain&lt;/b&gt; &amp;mdash; die Aufbewahrung des Mail-Passworts im Schlüsselspeicher der Arbeitsumgebung&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>nim::TfrmCTRLV</name>
    <message>
        <source>Item Preview</source>
        <translation>Eintragsvorschau</translation>
    </message>
    <message>
        <source>The picture cannot be shown.</source>
        <translation>Das Bild kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Paste &amp;Item</source>
        <translation>Eintrag &amp;einfügen</translation>
    </message>
    <message>
        <source>Item &amp;Preview</source>
        <translation>Eintrags&amp;vorschau</translation>
    </message>
    <message>
        <source>The clip cannot be read: %1</source>
        <translation>Der Clip kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The clips cannot be listed: %1</source>
        <translation>Die Clips können nicht aufgelistet werden: %1</translation>
    </message>
</context>
<context>
    <name>nim::TfrmCatProps</name>
    <message>
        <source>Category Properties</source>
        <translation>Kategorieeigenschaften</translation>
    </message>
    <message>
        <source>Purge Rules : </source>
        <translation>Bereinigungsregeln: </translation>
    </message>
    <message>
        <source>Never purge.</source>
        <translation>Nie bereinigen.</translation>
    </message>
    <message>
        <source>Delete items older than</source>
        <translation>Einträge löschen, die älter sind als</translation>
    </message>
    <message>
        <source>Keep the latest </source>
        <translation>Nur die neuesten </translation>
    </message>
    <message>
        <source>days.</source>
        <translation>Tage.</translation>
    </message>
    <message>
        <source>clips.</source>
        <translation>Clips behalten.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>nim::TfrmCategoryName</name>
    <message>
        <source>Category Edit</source>
        <translation>Kategorie bearbeiten</translation>
    </message>
    <message>
        <source>Category Name:</source>
        <translation>Kategoriename:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Category name cannot be longer than 38 characters.</source>
        <translation>Der Kategoriename darf höchstens 38 Zeichen lang sein.</translation>
    </message>
</context>
<context>
    <name>nim::TfrmClipProps</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Window :</source>
        <translation>Fenster:</translation>
    </message>
    <message>
        <source>URL :</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Hot Key : </source>
        <translation>Tastenkürzel: </translation>
    </message>
    <message>
        <source>Assign this Hot Key :</source>
        <translation>Dieses Tastenkürzel zuweisen:</translation>
    </message>
    <message>
        <source>Paste straight into active application.</source>
        <translation>Direkt in die aktive Anwendung einfügen.</translation>
    </message>
    <message>
        <source>Send text into active application using keyboard events.</source>
        <translation>Text als Tastatureingaben an die aktive Anwendung senden.</translation>
    </message>
    <message>
        <source>Type : Drop File (Converts to Text if edited)</source>
        <translation>Typ: Dateiliste (wird beim Bearbeiten zu Text)</translation>
    </message>
    <message>
        <source>Type : </source>
        <translation>Typ: </translation>
    </message>
    <message>
        <source>Size : %1 (bytes)</source>
        <translation>Größe: %1 (Bytes)</translation>
    </message>
    <message>
        <source>Please choose the key of the HotKey.</source>
        <translation>Bitte wählen Sie die Taste des Tastenkürzels.</translation>
    </message>
    <message>
        <source>The HotKey you have chosen is already in use, Please re-select.</source>
        <translation>Das gewählte Tastenkürzel wird bereits verwendet, bitte wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>Please re-select.</source>
        <translation>Bitte wählen Sie ein anderes.</translation>
    </message>
</context>
<context>
    <name>nim::TfrmFind</name>
    <message>
        <source>Text </source>
        <translation>Text </translation>
    </message>
    <message>
        <source>Name </source>
        <translation>Name </translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>URL     </source>
        <translation>URL     </translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Current Category</source>
        <translation>Aktuelle Kategorie</translation>
    </message>
    <message>
        <source>All Categories</source>
        <translation>Alle Kategorien</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search For : </source>
        <translation>Suchen nach: </translation>
    </message>
    <message>
        <source>Search : </source>
        <translation>Suchen in: </translation>
    </message>
    <message>
        <source>Categories : </source>
        <translation>Kategorien: </translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Searching Item %1        </source>
        <translation>Durchsuche Eintrag %1        </translation>
    </message>
    <message>
        <source>Search Results - %1 items        </source>
        <translation>Suchergebnisse - %1 Einträge        </translation>
    </message>
    <message>
        <source>No details match your criteria.</source>
        <translation>Keine Einträge entsprechen Ihren Kriterien.</translation>
    </message>
    <message>
        <source>The search failed: %1</source>
        <translation>Die Suche ist fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>nim::TfrmGetComments</name>
    <message>
        <source>Nimbrelle Comments</source>
        <translation>Nimbrelle-Kommentare</translation>
    </message>
    <message>
        <source>This clip matches a rule with an action to prompt for comments</source>
        <translation>Dieser Clip erfüllt eine Regel, die nach Kommentaren fragt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>nim::TfrmMain</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Print comments with each clip ?</source>
        <translation>Kommentare mit jedem Clip drucken?</translation>
    </message>
    <message>
        <source>Capturing into %1</source>
        <translation>Aufzeichnung in %1</translation>
    </message>
    <message>
        <source>Indexing clips: %1 %</source>
        <translation>Clips werden indiziert: %1 %</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Press F1 for Help</source>
        <translation>Hilfe mit F1</translation>
    </message>
    <message>
        <source>Merged Clip</source>
        <translation>Zusammengeführter Clip</translation>
    </message>
    <message>
        <source>The clipboard is not available</source>
        <translation>Die Zwischenablage ist nicht verfügbar</translation>
    </message>
    <message>
        <source>VividPaste On</source>
        <translation>VividPaste aktiv</translation>
    </message>
    <message>
        <source>This is a Wayland session: Nimbrelle runs through XWayland. It sees what programs copy and pastes into them, but the window and caret of Wayland programs are hidden from it.</source>
        <translation>Dies ist eine Wayland-Sitzung: Nimbrelle läuft über XWayland. Es sieht, was Programme kopieren, und fügt in sie ein, aber Fenster und Schreibmarke von Wayland-Programmen bleiben ihm verborgen.</translation>
    </message>
    <message>
        <source>Enter your user name at the bookmarking service (the setting &quot;%1&quot;) before posting a bookmark.
Select Tools/Options and then Internet.</source>
        <translation>Geben Sie Ihren Benutzernamen beim Lesezeichendienst (die Einstellung „%1“) ein, bevor Sie ein Lesezeichen veröffentlichen.
Wählen Sie Extras/Einstellungen und dann Internet.</translation>
    </message>
    <message>
        <source>No bookmarking service is set up. Store the http or https address that its user names follow as the setting &quot;%1&quot;.</source>
        <translation>Es ist kein Lesezeichendienst eingerichtet. Speichern Sie die http- oder https-Adresse, auf die seine Benutzernamen folgen, als Einstellung „%1“.</translation>
    </message>
    <message>
        <source>Only web and mail addresses can be opened:
%1</source>
        <translation>Nur Web- und Mail-Adressen können geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>The clips moved to %1, but these files could not be copied there and stay in %2:
%3</source>
        <translation>Die Clips wurden nach %1 verschoben, aber diese Dateien konnten nicht dorthin kopiert werden und bleiben in %2:
%3</translation>
    </message>
</context>
<context>
    <name>nim::TfrmMoveClip</name>
    <message>
        <source>Move Last Clip to ...</source>
        <translation>Letzten Clip verschieben nach …</translation>
    </message>
    <message>
        <source>Set Default Category</source>
        <translation>Standardkategorie festlegen</translation>
    </message>
</context>
<context>
    <name>nim::TfrmNewRule</name>
    <message>
        <source>Edit Rule</source>
        <translation>Regel bearbeiten</translation>
    </message>
    <message>
        <source>Category Edit</source>
        <translation>Kategorie bearbeiten</translation>
    </message>
    <message>
        <source>Category Name:</source>
        <translation>Kategoriename:</translation>
    </message>
    <message>
        <source>Category name cannot be longer than 38 characters.</source>
        <translation>Der Kategoriename darf höchstens 38 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Rule Name : </source>
        <translation>Regelname: </translation>
    </message>
    <message>
        <source>Rule : </source>
        <translation>Regel: </translation>
    </message>
    <message>
        <source>Actions : </source>
        <translation>Aktionen: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>And</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Oder</translation>
    </message>
    <message>
        <source>Ignore clip altogether.</source>
        <translation>Clip ganz ignorieren.</translation>
    </message>
    <message>
        <source>Transfer to category ...</source>
        <translation>In Kategorie verschieben …</translation>
    </message>
    <message>
        <source>&amp;New Category</source>
        <translation>&amp;Neue Kategorie</translation>
    </message>
    <message>
        <source>Prompt for comments.</source>
        <translation>Nach Kommentaren fragen.</translation>
    </message>
    <message>
        <source>Replace all occurences of</source>
        <translation>Alle Vorkommen ersetzen von</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Expand...</source>
        <translation>Erweitert …</translation>
    </message>
    <message>
        <source>with</source>
        <translation>durch</translation>
    </message>
    <message>
        <source>Paste into this window:</source>
        <translation>In dieses Fenster einfügen:</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 weitere</translation>
    </message>
    <message>
        <source>Enter a name for the rule.</source>
        <translation>Geben Sie einen Namen für die Regel ein.</translation>
    </message>
    <message>
        <source>A rule name cannot hold line breaks.</source>
        <translation>Ein Regelname darf keine Zeilenumbrüche enthalten.</translation>
    </message>
    <message>
        <source>There is already a rule named &quot;%1&quot;.</source>
        <translation>Es gibt bereits eine Regel namens „%1“.</translation>
    </message>
    <message>
        <source>Choose the category the clips are transferred to.</source>
        <translation>Wählen Sie die Kategorie, in die die Clips verschoben werden.</translation>
    </message>
    <message>
        <source>Enter the text to search for.</source>
        <translation>Geben Sie den Suchtext ein.</translation>
    </message>
    <message>
        <source>Enter the title of the window to paste into.</source>
        <translation>Geben Sie den Titel des Fensters ein, in das eingefügt werden soll.</translation>
    </message>
</context>
<context>
    <name>nim::TfrmRules</name>
    <message>
        <source>Rules / Filters</source>
        <translation>Regeln / Filter</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Order : </source>
        <translation>Reihenfolge: </translation>
    </message>
    <message>
        <source>Move the rule up: it is tried earlier</source>
        <translation>Regel nach oben: sie wird früher geprüft</translation>
    </message>
    <message>
        <source>Move the rule down: it is tried later</source>
        <translation>Regel nach unten: sie wird später geprüft</translation>
    </message>
    <message>
        <source>Delete the rule &quot;%1&quot;?</source>
        <translation>Die Regel „%1“ löschen?</translation>
    </message>
</context>
<context>
    <name>nim::TfrmSMTP</name>
    <message>
        <source>Send Clip to Email Recipient</source>
        <translation>Clip an E-Mail-Empfänger senden</translation>
    </message>
    <message>
        <source>Send to this email address :</source>
        <translation>An diese E-Mail-Adresse senden:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Type plain addresses such as name@example.com, separated by commas.</source>
        <translation>Geben Sie einfache Adressen wie name@example.com ein, durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>Your own email address in Options is not a plain address such as name@example.com.</source>
        <translation>Ihre eigene E-Mail-Adresse in den Einstellungen ist keine einfache Adresse wie name@example.com.</translation>
    </message>
    <message>
        <source>The SMTP server in Options must be a host name, optionally followed by :port.</source>
        <translation>Der SMTP-Server in den Einstellungen muss ein Hostname sein, wahlweise gefolgt von :Port.</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>Unable to Connect</source>
        <translation>Verbindung nicht möglich</translation>
    </message>
    <message>
        <source>You need to set your email address and SMTP server in Settings </source>
        <translation>Sie müssen Ihre E-Mail-Adresse und den SMTP-Server in den Einstellungen festlegen, </translation>
    </message>
    <message>
        <source>before you can send email.  Select Tools/Options and then Internet.</source>
        <translation>bevor Sie E-Mails senden können.  Wählen Sie Extras/Einstellungen und dann Internet.</translation>
    </message>
</context>
<context>
    <name>nim::TfrmSettings</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Wav Files (*.wav)</source>
        <translation>WAV-Dateien (*.wav)</translation>
    </message>
    <message>
        <source>Data Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tray Clip Menu &amp;&amp; Paste Picker : </source>
        <translation>Clip-Menü im Systemabschnitt &amp;&amp; PastePicker: </translation>
    </message>
    <message>
        <source>Display PastePicker Box  with:</source>
        <translation>PastePicker-Fenster anzeigen mit:</translation>
    </message>
    <message>
        <source>Display Items in Trash Category</source>
        <translation>Einträge des Papierkorbs anzeigen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Bis zu</translation>
    </message>
    <message>
        <source>clips in tray menu and PastePicker.</source>
        <translation>Clips im Menü des Systemabschnitts und im PastePicker zeigen.</translation>
    </message>
    <message>
        <source>Double Click Action : </source>
        <translation>Aktion bei Doppelklick: </translation>
    </message>
    <message>
        <source>View Properties</source>
        <translation>Eigenschaften anzeigen</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Sound Effect : </source>
        <translation>Klang: </translation>
    </message>
    <message>
        <source>Play this wav file when capturing clips :</source>
        <translation>Diese WAV-Datei beim Aufzeichnen von Clips abspielen:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Startup : </source>
        <translation>Start: </translation>
    </message>
    <message>
        <source>Start Minimized.</source>
        <translation>Minimiert starten.</translation>
    </message>
    <message>
        <source>Run at Windows Start</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Close Button : </source>
        <translation>Schließen-Knopf: </translation>
    </message>
    <message>
        <source>Minimizes Window.</source>
        <translation>Minimiert das Fenster.</translation>
    </message>
    <message>
        <source>Database Backup : </source>
        <translation>Datenbanksicherung: </translation>
    </message>
    <message>
        <source>Create copy on exit.</source>
        <translation>Beim Beenden eine Kopie anlegen.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Höchstens</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen behalten</translation>
    </message>
    <message>
        <source>Drop Files : </source>
        <translation>Dateilisten: </translation>
    </message>
    <message>
        <source>Ignore Drop Files.</source>
        <translation>Dateilisten ignorieren.</translation>
    </message>
    <message>
        <source>Spelling : </source>
        <translation>Rechtschreibung: </translation>
    </message>
    <message>
        <source>Enable Live Spell Checking</source>
        <translation>Rechtschreibprüfung während der Eingabe</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Spelling follows the desktop&apos;s language; there is nothing else to set.</source>
        <translation>Die Rechtschreibung folgt der Sprache der Arbeitsumgebung; sonst ist nichts einzustellen.</translation>
    </message>
    <message>
        <source>Fonts : </source>
        <translation>Schriftarten: </translation>
    </message>
    <message>
        <source>Comments : </source>
        <translation>Kommentare: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Größe: </translation>
    </message>
    <message>
        <source>Plain Text Clip :</source>
        <translation>Clip mit reinem Text:</translation>
    </message>
    <message>
        <source>Clip List:</source>
        <translation>Clipliste:</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Kategorien:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>URL Display : </source>
        <translation>URL-Anzeige: </translation>
    </message>
    <message>
        <source>Enable URLs in Clip List</source>
        <translation>URLs in der Clipliste hervorheben</translation>
    </message>
    <message>
        <source>Active URL Color:</source>
        <translation>Farbe aktiver URLs:</translation>
    </message>
    <message>
        <source>Category Tree : </source>
        <translation>Kategoriebaum: </translation>
    </message>
    <message>
        <source>Auto Expand Selection</source>
        <translation>Auswahl automatisch aufklappen</translation>
    </message>
    <message>
        <source>Expand on Startup</source>
        <translation>Beim Start aufklappen</translation>
    </message>
    <message>
        <source>Splash Screen : </source>
        <translation>Startbild: </translation>
    </message>
    <message>
        <source>Enable Splash Screen - Displays Startup Progress.</source>
        <translation>Startbild anzeigen - zeigt den Fortschritt beim Start.</translation>
    </message>
    <message>
        <source>The larger the database the longer startup will take.</source>
        <translation>Je größer die Datenbank, desto länger dauert der Start.</translation>
    </message>
    <message>
        <source>Image Clips : </source>
        <translation>Bild-Clips: </translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Open Nimbrelle:</source>
        <translation>Nimbrelle öffnen:</translation>
    </message>
    <message>
        <source>Next Clip:</source>
        <translation>Nächster Clip:</translation>
    </message>
    <message>
        <source>Previous Clip:</source>
        <translation>Voriger Clip:</translation>
    </message>
    <message>
        <source>Launching URLs : </source>
        <translation>URLs öffnen: </translation>
    </message>
    <message>
        <source>Launch Internet Links in External Browser</source>
        <translation>Internet-Links im externen Browser öffnen</translation>
    </message>
    <message>
        <source>Launch Internet Links in Internal Browser</source>
        <translation>Internet-Links im internen Browser öffnen</translation>
    </message>
    <message>
        <source>Legacy Browser : </source>
        <translation>Anderer Browser: </translation>
    </message>
    <message>
        <source>Attempt to get URL from Following Browser:</source>
        <translation>URL aus folgendem Browser zu lesen versuchen:</translation>
    </message>
    <message>
        <source>Enter the name as it appears in the title bar ...</source>
        <translation>Geben Sie den Namen so ein, wie er in der Titelleiste steht …</translation>
    </message>
    <message>
        <source>Email Settings : </source>
        <translation>E-Mail-Einstellungen: </translation>
    </message>
    <message>
        <source>Email Address : </source>
        <translation>E-Mail-Adresse: </translation>
    </message>
    <message>
        <source>SMTP Server : </source>
        <translation>SMTP-Server: </translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>History : </source>
        <translation>Verlauf: </translation>
    </message>
    <message>
        <source>Delete Web History</source>
        <translation>Webverlauf löschen</translation>
    </message>
    <message>
        <source>Delete Email History</source>
        <translation>E-Mail-Verlauf löschen</translation>
    </message>
    <message>
        <source>Web history deleted.</source>
        <translation>Webverlauf gelöscht.</translation>
    </message>
    <message>
        <source>Email history deleted.</source>
        <translation>E-Mail-Verlauf gelöscht.</translation>
    </message>
    <message>
        <source>Bookmarking : </source>
        <translation>Lesezeichen: </translation>
    </message>
    <message>
        <source>Size Limits : </source>
        <translation>Größenbeschränkungen: </translation>
    </message>
    <message>
        <source>Ignore text clips larger than :</source>
        <translation>Text-Clips ignorieren, die größer sind als:</translation>
    </message>
    <message>
        <source>Ignore images larger than :</source>
        <translation>Bilder ignorieren, die größer sind als:</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Auto Purge : </source>
        <translation>Automatisch bereinigen: </translation>
    </message>
    <message>
        <source>Delete clips in default category</source>
        <translation>Clips in der Standardkategorie löschen</translation>
    </message>
    <message>
        <source>Delete clips from Trash folder</source>
        <translation>Clips aus dem Papierkorb löschen</translation>
    </message>
    <message>
        <source>which are older than : </source>
        <translation>die älter sind als: </translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Data Location : </source>
        <translation>Speicherort: </translation>
    </message>
    <message>
        <source>Desktop : </source>
        <translation>Arbeitsumgebung: </translation>
    </message>
    <message>
        <source>Keep the clipboard when the program that copied it ends</source>
        <translation>Zwischenablage behalten, wenn das Programm endet, aus dem kopiert wurde</translation>
    </message>
    <message>
        <source>Also capture the mouse selection</source>
        <translation>Auch die Mausauswahl aufzeichnen</translation>
    </message>
    <message>
        <source>One window class a line; clips are pasted into these windows with Shift+Insert instead of Ctrl+V.</source>
        <translation>Eine Fensterklasse pro Zeile; in diese Fenster werden Clips mit Shift+Einfg statt Strg+V eingefügt.</translation>
    </message>
    <message>
        <source>Terminals (paste with Shift+Insert), one window class a line:</source>
        <translation>Terminals (Einfügen mit Shift+Einfg), eine Fensterklasse pro Zeile:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Cannot delete &quot;%1&quot;.</source>
        <translation>„%1“ kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number of days.</source>
        <translation>„%1“ ist keine gültige Anzahl von Tagen.</translation>
    </message>
    <message>
        <source>The program could not be set to start with the session: %1</source>
        <translation>Das Programm konnte nicht für den Start mit der Sitzung eingerichtet werden: %1</translation>
    </message>
    <message>
        <source>The mail password could not be stored: %1</source>
        <translation>Das Mail-Passwort konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>nim::TfrmSplash</name>
    <message>
        <source>Starting Nimbrelle</source>
        <translation>Nimbrelle wird gestartet</translation>
    </message>
    <message>
        <source>Error loading splash image</source>
        <translation>Fehler beim Laden des Startbildes</translation>
    </message>
</context>
<context>
    <name>nim::TfrmSrchRepAdv</name>
    <message>
        <source>Enter the text to search for.</source>
        <translation>Geben Sie den Suchtext ein.</translation>
    </message>
    <message>
        <source>Search and replacement texts cannot hold line breaks; write \n in the replacement for a line break.</source>
        <translation>Such- und Ersetzungstexte dürfen keine Zeilenumbrüche enthalten; schreiben Sie \n in den Ersetzungstext für einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>Advanced String Replacement</source>
        <translation>Erweiterte Textersetzung</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Add search strings to the list on the left with corresponding replacement strings to the list on the right.  Search strings can contain regular expressions.</source>
        <translation>Fügen Sie Suchtexte zur linken Liste und die zugehörigen Ersetzungstexte zur rechten Liste hinzu.  Suchtexte können reguläre Ausdrücke enthalten.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>nim::TrayClipTools</name>
    <message>
        <source>The recent clips cannot be listed: %1</source>
        <translation>Die letzten Clips können nicht aufgelistet werden: %1</translation>
    </message>
</context>
<context>
    <name>nim::UpdateCheck</name>
    <message>
        <source>No update server is configured, so Nimbrelle cannot check for a newer version.

To set one, store its web address (http or https) as the setting &quot;%1&quot;.</source>
        <translation>Es ist kein Aktualisierungsserver eingerichtet, daher kann Nimbrelle nicht nach einer neueren Version suchen.

Um einen einzurichten, speichern Sie seine Webadresse (http oder https) als Einstellung „%1“.</translation>
    </message>
    <message>
        <source>The update server address &quot;%1&quot; is not an http or https web address, so Nimbrelle cannot check for a newer version.</source>
        <translation>Die Adresse des Aktualisierungsservers „%1“ ist keine http- oder https-Webadresse, daher kann Nimbrelle nicht nach einer neueren Version suchen.</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
</context>
<context>
    <name>nim::WebPane</name>
    <message>
        <source>Launch Clip URL|Launch Clip URL</source>
        <translation>Clip-URL öffnen|Clip-URL öffnen</translation>
    </message>
    <message>
        <source>Back|Previous Page</source>
        <translation>Zurück|Vorige Seite</translation>
    </message>
    <message>
        <source>Forward|Next Page</source>
        <translation>Vor|Nächste Seite</translation>
    </message>
    <message>
        <source>Stop|Stop Loading page</source>
        <translation>Stopp|Laden der Seite abbrechen</translation>
    </message>
    <message>
        <source>Refresh|Refresh page</source>
        <translation>Aktualisieren|Seite aktualisieren</translation>
    </message>
    <message>
        <source>Toggle full view|Toggle full view</source>
        <translation>Vollansicht umschalten|Vollansicht umschalten</translation>
    </message>
    <message>
        <source>The web pane could not be started.</source>
        <translation>Der Webbereich konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Qt WebEngine %1</source>
        <translation>Qt WebEngine %1</translation>
    </message>
</context>
<context>
    <name>nim::WelcomeClip</name>
    <message>
        <source>Welcome to Nimbrelle</source>
        <translation>Willkommen bei Nimbrelle</translation>
    </message>
    <message>
        <source>Welcome to Nimbrelle 4.0</source>
        <translation>Willkommen bei Nimbrelle 4.0</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Überblick</translation>
    </message>
    <message>
        <source>Clips.</source>
        <translation>Clips.</translation>
    </message>
    <message>
        <source>Every item you copy to the clipboard, text or picture, is recorded as a clip. Nimbrelle keeps them all, so nothing you copied is lost.</source>
        <translation>Alles, was Sie in die Zwischenablage kopieren, ob Text oder Bild, wird als Clip aufgezeichnet. Nimbrelle bewahrt alle Clips auf, sodass nichts verloren geht, was Sie kopiert haben.</translation>
    </message>
    <message>
        <source>Web addresses.</source>
        <translation>Webadressen.</translation>
    </message>
    <message>
        <source>Nimbrelle remembers the address of the page a clip was copied from. Addresses in the clip list and in the text of a clip can be clicked to open them in your web browser, or in the built-in web browser when it is available.</source>
        <translation>Nimbrelle merkt sich die Adresse der Seite, von der ein Clip kopiert wurde. Adressen in der Clipliste und im Text eines Clips lassen sich anklicken und öffnen sich dann in Ihrem Webbrowser oder, wenn vorhanden, im eingebauten Webbrowser.</translation>
    </message>
    <message>
        <source>Categories.</source>
        <translation>Kategorien.</translation>
    </message>
    <message>
        <source>The pane on the left holds your categories. New clips go into the default category, shown in bold with an open folder. Use &quot;New Category&quot; in the Categories menu to add a category and &quot;Set as Default&quot; to choose where new clips go; the same commands are in the pane&apos;s popup menu (right mouse button). Drag clips from the list onto a category to file them there.</source>
        <translation>Der Bereich links enthält Ihre Kategorien. Neue Clips kommen in die Standardkategorie, die fett und mit geöffnetem Ordner angezeigt wird. Mit „Neue Kategorie“ im Menü Kategorien legen Sie eine Kategorie an, und mit „Als Standard festlegen“ wählen Sie, wohin neue Clips kommen; dieselben Befehle stehen im Kontextmenü des Bereichs (rechte Maustaste). Ziehen Sie Clips aus der Liste auf eine Kategorie, um sie dort abzulegen.</translation>
    </message>
    <message>
        <source>The clip list.</source>
        <translation>Die Clipliste.</translation>
    </message>
    <message>
        <source>The list shows the clips of the selected category with their name, size, date, source window, type and address. Click a column header to sort by that column. Copy a clip to put it back on the clipboard. Item Properties sets a clip&apos;s hotkey, comments, title and address.</source>
        <translation>Die Liste zeigt die Clips der ausgewählten Kategorie mit Name, Größe, Datum, Quellfenster, Typ und Adresse. Klicken Sie auf einen Spaltenkopf, um nach dieser Spalte zu sortieren. Kopieren Sie einen Clip, um ihn wieder in die Zwischenablage zu legen. In den Clip-Eigenschaften legen Sie Tastenkürzel, Kommentare, Titel und Adresse eines Clips fest.</translation>
    </message>
    <message>
        <source>The viewer.</source>
        <translation>Die Anzeige.</translation>
    </message>
    <message>
        <source>The selected clip is shown below the list. Pictures are read only; text clips can be edited with the editor toolbar, and the Save button stores your changes.</source>
        <translation>Der ausgewählte Clip wird unter der Liste angezeigt. Bilder lassen sich nur ansehen; Textclips können Sie mit der Bearbeitungsleiste bearbeiten, und die Schaltfläche Speichern speichert Ihre Änderungen.</translation>
    </message>
    <message>
        <source>Tabs.</source>
        <translation>Reiter.</translation>
    </message>
    <message>
        <source>Three tabs sit under the viewer: Clip shows the clip, Comments holds your notes on it, and Web Browser shows the page it came from.</source>
        <translation>Unter der Anzeige liegen drei Reiter: Clip zeigt den Clip, Kommentare enthält Ihre Notizen dazu, und Webbrowser zeigt die Seite, von der er stammt.</translation>
    </message>
    <message>
        <source>Capture rules.</source>
        <translation>Aufzeichnungsregeln.</translation>
    </message>
    <message>
        <source>Rules in Tools &gt; Filters / Rules can file clips into categories, skip them or change their text as they are captured.</source>
        <translation>Regeln unter Extras &gt; Filter / Regeln können Clips beim Aufzeichnen in Kategorien ablegen, überspringen oder ihren Text ändern.</translation>
    </message>
    <message>
        <source>And more.</source>
        <translation>Und mehr.</translation>
    </message>
    <message>
        <source>Merge several clips into one, print clips, save them to files, send them by e-mail, export the list of a category and paste clips with hotkeys.</source>
        <translation>Führen Sie mehrere Clips zu einem zusammen, drucken Sie Clips, speichern Sie sie in Dateien, senden Sie sie per E-Mail, exportieren Sie die Liste einer Kategorie und fügen Sie Clips mit Tastenkürzeln ein.</translation>
    </message>
    <message>
        <source>The help file (F1) tells you more, and Tools &gt; Options lets you set Nimbrelle up the way you like it.</source>
        <translation>Die Hilfe (F1) erklärt mehr, und unter Extras &gt; Einstellungen richten Sie Nimbrelle so ein, wie Sie es mögen.</translation>
    </message>
</context>
<context>
    <name>nim::X11Clipboard</name>
    <message>
        <source>There is nothing to put on the clipboard.</source>
        <translation>Es gibt nichts, was in die Zwischenablage gelegt werden könnte.</translation>
    </message>
    <message>
        <source>The clipboard could not be taken over.</source>
        <translation>Die Zwischenablage konnte nicht übernommen werden.</translation>
    </message>
    <message>
        <source>The desktop has no mouse selection.</source>
        <translation>Die Arbeitsumgebung hat keine Mausauswahl.</translation>
    </message>
    <message>
        <source>The mouse selection could not be taken over.</source>
        <translation>Die Mausauswahl konnte nicht übernommen werden.</translation>
    </message>
</context>
<context>
    <name>nim::X11Desktop</name>
    <message>
        <source>The window does not exist.</source>
        <translation>Das Fenster existiert nicht.</translation>
    </message>
    <message>
        <source>The window manager did not bring the window to the front.</source>
        <translation>Die Fensterverwaltung hat das Fenster nicht in den Vordergrund geholt.</translation>
    </message>
</context>
<context>
    <name>nim::X11Hotkeys</name>
    <message>
        <source>The key combination is in use by another program.</source>
        <translation>Die Tastenkombination wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>The key combination could not be registered (X error %1).</source>
        <translation>Die Tastenkombination konnte nicht registriert werden (X-Fehler %1).</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Diese Tastatur hat keine solche Taste.</translation>
    </message>
    <message>
        <source>The key combination is already registered.</source>
        <translation>Die Tastenkombination ist bereits registriert.</translation>
    </message>
</context>
</TS>
