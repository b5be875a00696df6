<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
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
    <name>main</name>
    <message>
        <source>Nimbrelle cannot start:
%1</source>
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
        <source>Usage: nimbrelle [--data-dir DIR] [--list [N]] [--version] [-LOCAL]</source>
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
    <name>nim::X11Clipboard</name>
    <message>
        <source>There is nothing to put on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard could not be taken over.</source>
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
