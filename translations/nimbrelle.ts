<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>ClipStore</name>
    <message>
        <source>The copy is damaged (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy does not hold every row of the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full folder path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists; it was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write in the folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move the database to &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy could not be renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the moved database: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Ca&amp;se...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Merge Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New (Manual Entry)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Entry|Creates a new manual entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Save all changes to database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As|Save selected clip to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Set&amp;up ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print|Print current clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Selected Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To New &amp;Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To &amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backup Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Category List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Clip by Emai&amp;l...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Clip|Send Clip by Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide Nimbrelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy|Copy clip or selected text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Clip|Delete selected clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;lect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search Clips...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search|Search clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Within Clip...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Within Clip...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip F&amp;ont...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font|Modify properties of clip font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;HotKey Items Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toggle Clip/Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full Pane View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set as Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category &amp;Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Category|Create a new category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Item Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip Properties|Display/Edit Clip properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filters / Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters and Rules|Edit filters and rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Trash|Empty Trash folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pack Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Launch URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch URL|Choose browser in options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View as &amp;HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reforma&amp;t Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reformat Clip|Reformat Text Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Upper Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lower Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mixed Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toggle Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spell Check Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell Check|Spell Check Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filte&amp;r Selected Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture O&amp;n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rules Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;VividPaste On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Append Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch &amp;URL on Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Screen Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help|Show Help Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for &amp;Update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Nimbrelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Merge to Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge to &amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Clip by &amp;Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Word Wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Nimbrelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VividPaste On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Default Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Nimbrelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Last Clip ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Clip ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters and Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reformat Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Nimbrelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Copies entire screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Copy a part of the screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleTexts</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is RTF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is DropFile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not contain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is equal to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not equal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UrlLauncher</name>
    <message>
        <source>No program could be started to open %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebPane</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromium %1 (Qt WebEngine %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Nimbrelle cannot start:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no text on standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no clips are stored yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::CategoryTree</name>
    <message>
        <source>Loading category, please wait ... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not appear to have a default category, please create one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root or trash category cannot be default category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make another category the default before deleting this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This category is currently the default category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This category holds the default category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning - All items within this category will be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving Category ....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to permanently remove all items from the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Files Backed Up to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::CategoryTreeWidget</name>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::ClipCopier</name>
    <message>
        <source>The clip no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The content of the clip &quot;%1&quot; is missing from the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture of the clip &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clip &quot;%1&quot; has no content.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::ClipExport</name>
    <message>
        <source>Cannot create file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::ClipFind</name>
    <message>
        <source>End of document reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nimbrelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::ClipList</name>
    <message>
        <source>%1 - %2 items     </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::ClipListModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::ClipMail</name>
    <message>
        <source>There is no picture to send.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nimbrelle Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nimbrelle Image Clip Attached ... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A clipping sent directly from Nimbrelle - THE clipboard extender </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and web enabled information manager. Available from </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::ClipOutput</name>
    <message>
        <source>Rich Text Files (*.rtf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML File (*.htm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::ClipPrinting</name>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nimbrelle Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laying out pages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print comments with each clip ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing could not start on %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::ClipTransforms</name>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reformatting would join this clip into a line of %L1 characters, more than the editor can show (%L2). The clip was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reformatting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing case...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::ClipViewer</name>
    <message>
        <source>Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spelling dictionary is installed in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spelling check is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The content of the clip &quot;%1&quot; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::CommandLine</name>
    <message>
        <source>--data-dir needs a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--list needs a number of clips, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--copy needs the number of a clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--search needs a text to look for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--in needs one of text, name, window, url, comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--in needs one of text, name, window, url, comments, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export needs clip numbers, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export needs the numbers of the clips to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be combined with another action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--in belongs to --search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export needs --to FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to belongs to --export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json belongs to --list and --search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a request for the running program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: nimbrelle [--data-dir DIR] [--list [N] | --add [TEXT] | --copy ID | --search TEXT [--in FIELD] | --export ID... --to FILE | --show | --toggle-capture] [--json] [--help] [--version]</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::Database</name>
    <message>
        <source>(the folder does not exist)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::DbError</name>
    <message>
        <source>Database error: %1 (code %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database &quot;%1&quot;: %2 (code %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::DesktopSecretStore</name>
    <message>
        <source>The keyring did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No random numbers for a new key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the key file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the key file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key file &quot;%1&quot; is not a key of this user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored secret &quot;%1&quot; cannot be decrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid secret name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The secret cannot be encrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::DesktopUserSettings</name>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::EditBar</name>
    <message>
        <source>Save Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle full view</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::ErrorGuard</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::FindReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::FontSizeBox</name>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::HelpWindow</name>
    <message>
        <source>Nimbrelle Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::HotkeyManager</name>
    <message>
        <source>The hotkey %1 for %2 is already the hotkey of the clip &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hotkey %1 of the clip &quot;%2&quot; is already the hotkey of the clip &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hotkey %1 of the clip &quot;%2&quot; is already the hotkey for %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a hotkey.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hotkey %1 is already the hotkey of the clip &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hotkey %1 is already the hotkey for %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hotkey %1 cannot be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hotkey %1 of the clip &quot;%2&quot; does not work: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hotkey %1 for %2 does not work: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PastePicker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the next clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the previous clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening Nimbrelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clip &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::PasteEngine</name>
    <message>
        <source>VividPaste On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VividPaste Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VividPaste : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::ProgramFiles</name>
    <message>
        <source>The program&apos;s desktop entry is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::RegexError</name>
    <message>
        <source>Invalid regular expression &quot;%1&quot;: %2 at offset %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular expression &quot;%1&quot; failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::RtfReader</name>
    <message>
        <source>The data is not rich text (RTF).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::Schema</name>
    <message>
        <source>&quot;%1&quot; was written by a newer version of Nimbrelle (store version %2; this version knows version %3 and older). The file is left as it is: use it with the newer version, or start this one with another data folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::ScreenAreaPicker</name>
    <message>
        <source>Capture Screen Area</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::ScreenCapture</name>
    <message>
        <source>The screen could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::ScriptCommands</name>
    <message>
        <source>this action needs the running program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no text to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text was not stored (a repeat of the last clip, too large, or dropped by a capture rule)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no clip %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file name must end in .txt, .csv, .htm or .html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capture is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capture is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an action for scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running program gave no answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::ScriptSession</name>
    <message>
        <source>Command line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::Session</name>
    <message>
        <source>The search index of older clips could not be built; searches read those clips directly.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip %1 has nothing to put on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::Settings</name>
    <message>
        <source>The autostart entry is kept by the desktop shell.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::SmtpSender</name>
    <message>
        <source>Sending message...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not offer an encrypted connection (STARTTLS); the user name and password are not sent without one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail library could not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to %1:%2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::SpellCheckDialog</name>
    <message>
        <source>Spell Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change &amp;to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suggestions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add to Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::TfrmAbout</name>
    <message>
        <source>About Nimbrelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A clipboard manager for the Linux desktop.
Every copy is kept, sorted into categories and ready to paste again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Info : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual memory usage : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical memory usage : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Explorer Version :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Copies Made :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None, or &lt; 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Nimbrelle&lt;/b&gt; is built with the work of others. Thank you to:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Qt&lt;/b&gt; &amp;mdash; the application framework (The Qt Company and contributors)&lt;/li&gt;&lt;li&gt;&lt;b&gt;SQLite&lt;/b&gt; &amp;mdash; the clip database (public domain)&lt;/li&gt;&lt;li&gt;&lt;b&gt;PCRE2&lt;/b&gt; &amp;mdash; the regular expressions of the capture rules (Philip Hazel and contributors)&lt;/li&gt;&lt;li&gt;&lt;b&gt;Hunspell&lt;/b&gt; &amp;mdash; spell checking (L&amp;aacute;szl&amp;oacute; N&amp;eacute;meth and contributors)&lt;/li&gt;&lt;li&gt;&lt;b&gt;libemf2svg&lt;/b&gt; &amp;mdash; drawing Windows metafile pictures&lt;/li&gt;&lt;li&gt;&lt;b&gt;QtKeychain&lt;/b&gt; &amp;mdash; keeping the mail password in the desktop&apos;s secret store&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::TfrmCTRLV</name>
    <message>
        <source>Item Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste &amp;Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item &amp;Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clip cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clips cannot be listed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::TfrmCatProps</name>
    <message>
        <source>Category Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purge Rules : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never purge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete items older than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the latest </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::TfrmCategoryName</name>
    <message>
        <source>Category Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category name cannot be longer than 38 characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::TfrmClipProps</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Key : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign this Hot Key :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste straight into active application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send text into active application using keyboard events.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type : Drop File (Converts to Text if edited)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size : %1 (bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the key of the HotKey.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The HotKey you have chosen is already in use, Please re-select.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please re-select.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::TfrmFind</name>
    <message>
        <source>Text </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search For : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching Item %1        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Results - %1 items        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No details match your criteria.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::TfrmGetComments</name>
    <message>
        <source>Nimbrelle Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This clip matches a rule with an action to prompt for comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::TfrmMain</name>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press F1 for Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capturing into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VividPaste On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only web and mail addresses can be opened:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print comments with each clip ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indexing clips: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a Wayland session: Nimbrelle runs through XWayland. It sees what programs copy and pastes into them, but the window and caret of Wayland programs are hidden from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your user name at the bookmarking service (the setting &quot;%1&quot;) before posting a bookmark.
Select Tools/Options and then Internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No bookmarking service is set up. Store the http or https address that its user names follow as the setting &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clips moved to %1, but these files could not be copied there and stay in %2:
%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::TfrmMoveClip</name>
    <message>
        <source>Move Last Clip to ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Default Category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::TfrmNewRule</name>
    <message>
        <source>Edit Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category name cannot be longer than 38 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule Name : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore clip altogether.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer to category ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt for comments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all occurences of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste into this window:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for the rule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rule name cannot hold line breaks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a rule named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the category the clips are transferred to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the text to search for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the title of the window to paste into.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::TfrmRules</name>
    <message>
        <source>Rules / Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the rule up: it is tried earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the rule down: it is tried later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the rule &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::TfrmSMTP</name>
    <message>
        <source>Send Clip to Email Recipient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to this email address :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type plain addresses such as name@example.com, separated by commas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own email address in Options is not a plain address such as name@example.com.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SMTP server in Options must be a host name, optionally followed by :port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to set your email address and SMTP server in Settings </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before you can send email.  Select Tools/Options and then Internet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::TfrmSettings</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wav Files (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray Clip Menu &amp;&amp; Paste Picker : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display PastePicker Box  with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Items in Trash Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clips in tray menu and PastePicker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Click Action : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Effect : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play this wav file when capturing clips :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Minimized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run at Windows Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Button : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimizes Window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Backup : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create copy on exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop Files : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore Drop Files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Live Spell Checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling follows the desktop&apos;s language; there is nothing else to set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain Text Clip :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip List:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Display : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable URLs in Clip List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active URL Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category Tree : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Expand Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand on Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash Screen : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Splash Screen - Displays Startup Progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The larger the database the longer startup will take.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Clips : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Nimbrelle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Clip:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Clip:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launching URLs : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch Internet Links in External Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch Internet Links in Internal Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legacy Browser : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to get URL from Following Browser:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name as it appears in the title bar ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Settings : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Address : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP Server : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Web History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Email History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web history deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email history deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarking : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size Limits : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore text clips larger than :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore images larger than :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Purge : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete clips in default category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete clips from Trash folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which are older than : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Location : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the clipboard when the program that copied it ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also capture the mouse selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One window class a line; clips are pasted into these windows with Shift+Insert instead of Ctrl+V.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminals (paste with Shift+Insert), one window class a line:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number of days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program could not be set to start with the session: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail password could not be stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::TfrmSplash</name>
    <message>
        <source>Starting Nimbrelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading splash image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::TfrmSrchRepAdv</name>
    <message>
        <source>Enter the text to search for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and replacement texts cannot hold line breaks; write \n in the replacement for a line break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced String Replacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with:</source>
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
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add search strings to the list on the left with corresponding replacement strings to the list on the right.  Search strings can contain regular expressions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::TrayClipTools</name>
    <message>
        <source>The recent clips cannot be listed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::UpdateCheck</name>
    <message>
        <source>The update server address &quot;%1&quot; is not an http or https web address, so Nimbrelle cannot check for a newer version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No update server is configured, so Nimbrelle cannot check for a newer version.

To set one, store its web address (http or https) as the setting &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::WebPane</name>
    <message>
        <source>Launch Clip URL|Launch Clip URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back|Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward|Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop|Stop Loading page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh|Refresh page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle full view|Toggle full view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web pane could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt WebEngine %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::WelcomeClip</name>
    <message>
        <source>Welcome to Nimbrelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Nimbrelle 4.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every item you copy to the clipboard, text or picture, is recorded as a clip. Nimbrelle keeps them all, so nothing you copied is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web addresses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nimbrelle remembers the address of the page a clip was copied from. Addresses in the clip list and in the text of a clip can be clicked to open them in your web browser, or in the built-in web browser when it is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pane on the left holds your categories. New clips go into the default category, shown in bold with an open folder. Use &quot;New Category&quot; in the Categories menu to add a category and &quot;Set as Default&quot; to choose where new clips go; the same commands are in the pane&apos;s popup menu (right mouse button). Drag clips from the list onto a category to file them there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clip list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list shows the clips of the selected category with their name, size, date, source window, type and address. Click a column header to sort by that column. Copy a clip to put it back on the clipboard. Item Properties sets a clip&apos;s hotkey, comments, title and address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The viewer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected clip is shown below the list. Pictures are read only; text clips can be edited with the editor toolbar, and the Save button stores your changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three tabs sit under the viewer: Clip shows the clip, Comments holds your notes on it, and Web Browser shows the page it came from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture rules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules in Tools &gt; Filters / Rules can file clips into categories, skip them or change their text as they are captured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge several clips into one, print clips, save them to files, send them by e-mail, export the list of a category and paste clips with hotkeys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file (F1) tells you more, and Tools &gt; Options lets you set Nimbrelle up the way you like it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::X11Clipboard</name>
    <message>
        <source>There is nothing to put on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard could not be taken over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop has no mouse selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mouse selection could not be taken over.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::X11Desktop</name>
    <message>
        <source>The window does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window manager did not bring the window to the front.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nim::X11Hotkeys</name>
    <message>
        <source>The key combination is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key combination could not be registered (X error %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key combination is already registered.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
