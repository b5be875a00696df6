#include "app/CommandTable.h"

namespace nim {

namespace {

using C = Command;
using P = CommandPlace;

constexpr const char *kFile = "&File";
constexpr const char *kEdit = "&Edit";
constexpr const char *kFind = "&Edit/&Find";
constexpr const char *kView = "&View";
constexpr const char *kCategories = "&Categories";
constexpr const char *kTools = "&Tools";
constexpr const char *kCase = "&Tools/Change Ca&se...";
constexpr const char *kMerge = "&File/&Merge Clips";
constexpr const char *kHelp = "&Help";
constexpr const char *kViewerCase = "Change Ca&se...";

// clang-format off
const CommandItem kItems[] = {
    // place, submenu, command, object name, caption, shortcut, hint, checkable, checked, enabled
    {P::MainMenu, kFile, C::NewManualEntry, "mnuNew", "&New (Manual Entry)", "Ctrl+N", "New Entry|Creates a new manual entry"},
    {P::MainMenu, kFile, C::Save, "mnuSave", "&Save", nullptr, "|Save all changes to database"},
    {P::MainMenu, kFile, C::SaveAs, "mnuSaveAs", "Save &As ...", nullptr, "Save As|Save selected clip to file", false, false, false},
    {P::MainMenu, kFile, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kFile, C::PageSetup, "mnuPageSetup", "Page Set&up ...", nullptr, nullptr},
    {P::MainMenu, kFile, C::PrintPreview, "mnuPrintPreview", "Print Pre&view ...", nullptr, nullptr},
    {P::MainMenu, kFile, C::Print, "mnuPrint", "&Print ...", "Ctrl+P", "Print|Print current clip", false, false, false},
    {P::MainMenu, kFile, C::PrintSelectedClips, "mnuPrintSelected", "P&rint Selected Clips", nullptr, nullptr, false, false, false},
    {P::MainMenu, kFile, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kMerge, C::MergeToNewClip, "mnuMergeToClip", "To New &Clip", nullptr, nullptr, false, false, false},
    {P::MainMenu, kMerge, C::MergeToFile, "mnuMergeToFile", "To &File", nullptr, nullptr, false, false, false},
    {P::MainMenu, kFile, C::BackupDatabase, "mnuBackupDatabase", "&Backup Database", nullptr, nullptr},
    {P::MainMenu, kFile, C::ExportCategoryList, "mnuExportList", "&Export Category List", nullptr, nullptr},
    {P::MainMenu, kFile, C::SendClipByEmail, "mnuSMTP", "Send Clip by Emai&l...", nullptr, "Email Clip|Send Clip by Email", false, false, false},
    {P::MainMenu, kFile, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kFile, C::Hide, "mnuHide", "&Hide Nimbrelle", nullptr, nullptr},
    {P::MainMenu, kFile, C::Exit, "mnuExit", "E&xit", nullptr, nullptr},

    {P::MainMenu, kEdit, C::Undo, "mnuUndo", "&Undo", "Ctrl+Z", nullptr},
    {P::MainMenu, kEdit, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kEdit, C::Cut, "mnuCut", "Cu&t", nullptr, nullptr, false, false, false},
    {P::MainMenu, kEdit, C::Copy, "mnuCopy", "&Copy", "Ctrl+C", "Copy|Copy clip or selected text", false, false, false},
    {P::MainMenu, kEdit, C::Paste, "mnuPaste", "&Paste", "Ctrl+V", nullptr},
    {P::MainMenu, kEdit, C::Delete, "mnuDelete", "&Delete", "Shift+Del", "Delete Clip|Delete selected clip", false, false, false},
    {P::MainMenu, kEdit, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kEdit, C::SelectAll, "mnuSelectAll", "Se&lect All", "Ctrl+A", nullptr},
    {P::MainMenu, kFind, C::SearchClips, "mnuSearchClips", "&Search Clips...", "Ctrl+Alt+F", "Search|Search clips"},
    {P::MainMenu, kFind, C::FindWithinClip, "mnuFindWithin", "Find Within Clip...", "Ctrl+F", nullptr, false, false, false},
    {P::MainMenu, kFind, C::ReplaceWithinClip, "mnuReplaceWithin", "Replace Within Clip...", "Ctrl+R", nullptr, false, false, false},
    {P::MainMenu, kEdit, C::ClipFont, "mnuClipFont", "Clip F&ont...", nullptr, "Font|Modify properties of clip font"},

    {P::MainMenu, kView, C::Refresh, "mnuRefresh", "&Refresh", "F5", nullptr},
    {P::MainMenu, kView, C::HotkeyItemsOnly, "mnuHotkeyOnly", "&HotKey Items Only", nullptr, nullptr, true},
    {P::MainMenu, kView, C::ToggleClipComments, "mnuToggleClip", "&Toggle Clip/Comments", "Ctrl+T", nullptr},
    {P::MainMenu, kView, C::FullPaneView, "mnuFullPane", "&Full Pane View", "F11", nullptr, true},

    {P::MainMenu, kCategories, C::SetAsDefault, "mnuSetDefault", "&Set as Default", nullptr, nullptr, true},
    {P::MainMenu, kCategories, C::CategoryProperties, "mnuCatProps", "Category &Properties", nullptr, nullptr},
    {P::MainMenu, kCategories, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kCategories, C::NewCategory, "mnuNewCat", "New &Category", "Ctrl+Ins", "New Category|Create a new category"},
    {P::MainMenu, kCategories, C::RenameCategory, "mnuRenameCat", "&Rename Category", nullptr, nullptr},
    {P::MainMenu, kCategories, C::DeleteCategory, "mnuDeleteCat", "&Delete Category", "Ctrl+Del", nullptr},

    {P::MainMenu, kTools, C::ItemProperties, "mnuItemProps", "&Item Properties", nullptr, "Clip Properties|Display/Edit Clip properties", false, false, false},
    {P::MainMenu, kTools, C::FiltersRules, "mnuRules", "&Filters / Rules", nullptr, "Filters and Rules|Edit filters and rules"},
    {P::MainMenu, kTools, C::EmptyTrash, "mnuEmptyTrash", "&Empty Trash", nullptr, "Empty Trash|Empty Trash folder", false, false, false},
    {P::MainMenu, kTools, C::PackDatabase, "mnuPackDatabase", "&Pack Database", nullptr, nullptr},
    {P::MainMenu, kTools, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kTools, C::LaunchUrl, "mnuLaunchURL", "&Launch URL", "Ctrl+L", "Launch URL|Choose browser in options", false, false, false},
    {P::MainMenu, kTools, C::ViewAsHtml, "mnuViewAsHTML", "View as &HTML", nullptr, nullptr, false, false, false},
    {P::MainMenu, kTools, C::ReformatClip, "mnuReformat", "Reforma&t Clip", nullptr, "Reformat Clip|Reformat Text Clip", false, false, false},
    {P::MainMenu, kCase, C::UpperCase, "mnuUpperCase", "&Upper Case", nullptr, nullptr, false, false, false},
    {P::MainMenu, kCase, C::LowerCase, "mnuLowerCase", "&Lower Case", nullptr, nullptr, false, false, false},
    {P::MainMenu, kCase, C::MixedCase, "mnuMixedCase", "&Mixed Case", nullptr, nullptr, false, false, false},
    {P::MainMenu, kCase, C::ToggleCase, "mnuToggleCase", "&Toggle Case", nullptr, nullptr, false, false, false},
    {P::MainMenu, kTools, C::SpellCheckClip, "mnuSpellCheck", "&Spell Check Clip", nullptr, "Spell Check|Spell Check Clip", false, false, false},
    {P::MainMenu, kTools, C::FilterSelectedClips, "mnuFilterSelected", "Filte&r Selected Clips", nullptr, nullptr, false, false, false},
    {P::MainMenu, kTools, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kTools, C::CaptureOn, "mnuCapOn", "Capture O&n", nullptr, nullptr, true, true},
    {P::MainMenu, kTools, C::RulesEnabled, "mnuRulesEnabled", "&Rules Enabled", nullptr, nullptr, true, true},
    {P::MainMenu, kTools, C::VividPasteOn, "mnuVividPaste", "&VividPaste On", nullptr, nullptr, true},
    {P::MainMenu, kTools, C::AppendClips, "mnuAppend", "&Append Clips", nullptr, nullptr, true},
    {P::MainMenu, kTools, C::LaunchUrlOnSelect, "mnuLaunchOnSelect", "Launch &URL on Select", nullptr, nullptr, true},
    {P::MainMenu, kTools, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kTools, C::CaptureScreen, "mnuCaptureScreen", "Capture Screen", "Shift+F12", nullptr},
    {P::MainMenu, kTools, C::CaptureScreenArea, "mnuCaptureArea", "Capture Screen Area", "Ctrl+Shift+F12", nullptr},
    {P::MainMenu, kTools, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kTools, C::Options, "mnuOptions", "&Options ...", nullptr, nullptr},

    {P::MainMenu, kHelp, C::HelpContents, "HelpContents1", "&Contents", nullptr, "Help|Show Help Contents"},
    {P::MainMenu, kHelp, C::CheckForUpdate, "CheckforUpdate1", "Check for &Update...", nullptr, nullptr},
    {P::MainMenu, kHelp, C::About, "About1", "&About Nimbrelle", nullptr, nullptr},

    {P::CategoryPopup, nullptr, C::SetAsDefault, "popSetDefault", "&Set as Default", nullptr, nullptr, true},
    {P::CategoryPopup, nullptr, C::CategoryProperties, "popCatProps", "Category &Properties", nullptr, nullptr},
    {P::CategoryPopup, nullptr, C::NewCategory, "popNewCat", "New &Category", "Ctrl+Ins", nullptr},
    {P::CategoryPopup, nullptr, C::RenameCategory, "popRenameCat", "&Rename Category", nullptr, nullptr},
    {P::CategoryPopup, nullptr, C::DeleteCategory, "popDeleteCat", "&Delete Category", "Ctrl+Del", nullptr},

    {P::ListPopup, nullptr, C::Copy, "popCopy", "&Copy Clip", "Ctrl+C", nullptr},
    {P::ListPopup, nullptr, C::Delete, "popDelete", "&Delete Clip", "Shift+Del", nullptr},
    {P::ListPopup, nullptr, C::ItemProperties, "popItemProps", "&Item Properties", nullptr, nullptr},
    {P::ListPopup, nullptr, C::PrintSelectedClips, "popPrint", "Print", nullptr, nullptr},
    {P::ListPopup, nullptr, C::SaveAs, "popSaveAs", "Save As", nullptr, nullptr},
    {P::ListPopup, nullptr, C::MergeToNewClip, "popMergeToClip", "&Merge to Clip", nullptr, nullptr},
    {P::ListPopup, nullptr, C::MergeToFile, "popMergeToFile", "Merge to &File", nullptr, nullptr},
    {P::ListPopup, nullptr, C::SendClipByEmail, "SendClipbyEmail1", "Send Clip by &Email", nullptr, nullptr},
    {P::ListPopup, nullptr, C::SelectAll, "popSelectAll", "Se&lect All", nullptr, nullptr},

    {P::ViewerPopup, nullptr, C::Copy, "vpopCopy", "&Copy", "Ctrl+C", nullptr},
    {P::ViewerPopup, nullptr, C::Paste, "vpopPaste", "&Paste", "Ctrl+V", nullptr},
    {P::ViewerPopup, nullptr, C::Undo, "vpopUndo", "&Undo", "Ctrl+Z", nullptr},
    {P::ViewerPopup, nullptr, C::ReformatClip, "vpopReformat", "&Reformat", nullptr, nullptr},
    {P::ViewerPopup, kViewerCase, C::UpperCase, "vpopUpperCase", "&Upper Case", nullptr, nullptr},
    {P::ViewerPopup, kViewerCase, C::LowerCase, "vpopLowerCase", "&Lower Case", nullptr, nullptr},
    {P::ViewerPopup, kViewerCase, C::MixedCase, "vpopMixedCase", "&Mixed Case", nullptr, nullptr},
    {P::ViewerPopup, kViewerCase, C::ToggleCase, "vpopToggleCase", "&Toggle Case", nullptr, nullptr},
    {P::ViewerPopup, nullptr, C::WordWrap, "vpopWordWrap", "&Word Wrap", nullptr, nullptr, true, true},
    {P::ViewerPopup, nullptr, C::SaveAs, "vpopSaveAs", "Save &As...", nullptr, nullptr},
    {P::ViewerPopup, nullptr, C::ViewAsHtml, "vpopViewAsHTML", "View as &HTML", nullptr, nullptr, false, false, false},

    {P::TrayMenu, nullptr, C::ShowHide, "ShowNimbrelle1", "Hide Nimbrelle", nullptr, nullptr},
    {P::TrayMenu, nullptr, C::CaptureOn, "popCapOn", "Capture On", nullptr, nullptr, true, true},
    {P::TrayMenu, nullptr, C::VividPasteOn, "popVividPaste", "VividPaste On", nullptr, nullptr, true},
    {P::TrayMenu, nullptr, C::Options, "popOptions", "Options ...", nullptr, nullptr},
    {P::TrayMenu, nullptr, C::SetDefaultCategory, "popSetDefaultCat", "Set Default Category", nullptr, nullptr},
    {P::TrayMenu, nullptr, C::CaptureScreen, "popCaptureScreen", "Capture Screen", nullptr, nullptr},
    {P::TrayMenu, nullptr, C::CaptureScreenArea, "popCaptureArea", "Capture Screen Area", nullptr, nullptr},
    {P::TrayMenu, nullptr, C::Exit, "ExitNimbrelle1", "Exit Nimbrelle", nullptr, nullptr},
    {P::TrayMenu, nullptr, C::MoveLastClip, "popMoveLastClip", "Move Last Clip ...", nullptr, nullptr},
    {P::TrayMenu, nullptr, C::CopyClipTray, "popCopyClip", "Copy Clip ...", nullptr, nullptr},

    {P::Toolbar, nullptr, C::NewManualEntry, "tbNew", "New Entry", nullptr, "New Entry|Creates a new manual entry"},
    {P::Toolbar, nullptr, C::SaveAs, "tbSaveAs", "Save As", nullptr, "Save As|Save selected clip to file"},
    {P::Toolbar, nullptr, C::Print, "tbPrint", "Print", nullptr, "Print|Print current clip"},
    {P::Toolbar, nullptr, C::SendClipByEmail, "tbSMTP", "Email Clip", nullptr, "Email Clip|Send Clip by Email"},
    {P::Toolbar, nullptr, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::Toolbar, nullptr, C::Delete, "tbDelete", "Delete Clip", nullptr, "Delete Clip|Delete selected clip", false, false, false},
    {P::Toolbar, nullptr, C::Copy, "tbCopy", "Copy", nullptr, "Copy|Copy clip or selected text"},
    {P::Toolbar, nullptr, C::SearchClips, "tbSearch", "Search", nullptr, "Search|Search clips"},
    {P::Toolbar, nullptr, C::ClipFont, "tbFont", "Font", nullptr, "Font|Modify properties of clip font"},
    {P::Toolbar, nullptr, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::Toolbar, nullptr, C::NewCategory, "tbNewCat", "New Category", nullptr, "New Category|Create a new category"},
    {P::Toolbar, nullptr, C::ItemProperties, "tbItemProps", "Clip Properties", nullptr, "Clip Properties|Display/Edit Clip properties", false, false, false},
    {P::Toolbar, nullptr, C::FiltersRules, "tbRules", "Filters and Rules", nullptr, "Filters and Rules|Edit filters and rules"},
    {P::Toolbar, nullptr, C::EmptyTrash, "tbEmptyTrash", "Empty Trash", nullptr, "Empty Trash|Empty Trash folder", false, false, false},
    {P::Toolbar, nullptr, C::LaunchUrl, "tbLaunchURL", "Launch URL", nullptr, "Launch URL|Choose browser in options"},
    {P::Toolbar, nullptr, C::ReformatClip, "tbReformat", "Reformat Clip", nullptr, "Reformat Clip|Reformat Text Clip"},
    {P::Toolbar, nullptr, C::SpellCheckClip, "tbSpellCheck", "Spell Check", nullptr, "Spell Check|Spell Check Clip"},
    {P::Toolbar, nullptr, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::Toolbar, nullptr, C::HelpContents, "tbHelp", "Help", nullptr, "Help|Show Help Contents"},
};
// clang-format on

} // namespace

std::span<const CommandItem> commandItems()
{
    return kItems;
}

} // namespace nim
