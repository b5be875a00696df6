#include "app/CommandTable.h"

#include <QCoreApplication>

namespace nim {

namespace {

using C = Command;
using P = CommandPlace;

// Menu paths: a top-level title and an optional second level after "/". Each title is translated on its own.
constexpr const char *kFile = QT_TRANSLATE_NOOP("Commands", "&File");
constexpr const char *kEdit = QT_TRANSLATE_NOOP("Commands", "&Edit");
constexpr const char *kFind = "&Edit/&Find";
constexpr const char *kView = QT_TRANSLATE_NOOP("Commands", "&View");
constexpr const char *kCategories = QT_TRANSLATE_NOOP("Commands", "&Categories");
constexpr const char *kTools = QT_TRANSLATE_NOOP("Commands", "&Tools");
constexpr const char *kCase = "&Tools/Change Ca&se...";
constexpr const char *kMerge = "&File/&Merge Clips";
constexpr const char *kHelp = QT_TRANSLATE_NOOP("Commands", "&Help");
constexpr const char *kViewerCase = QT_TRANSLATE_NOOP("Commands", "Change Ca&se...");
// The second-level titles, which the paths above hold, for the translator.
[[maybe_unused]] constexpr const char *kSecondLevelTitles[] = {QT_TRANSLATE_NOOP("Commands", "&Find"),
                                                               QT_TRANSLATE_NOOP("Commands", "&Merge Clips")};

// clang-format off
const CommandItem kItems[] = {
    // place, submenu, command, object name, caption, shortcut, hint, icon, checkable, checked, enabled
    {P::MainMenu, kFile, C::NewManualEntry, "mnuNew", QT_TRANSLATE_NOOP("Commands", "&New (Manual Entry)"), "Ctrl+N", QT_TRANSLATE_NOOP("Commands", "New Entry|Creates a new manual entry"), "document-new"},
    {P::MainMenu, kFile, C::Save, "mnuSave", QT_TRANSLATE_NOOP("Commands", "&Save"), nullptr, QT_TRANSLATE_NOOP("Commands", "|Save all changes to database"), "document-save"},
    {P::MainMenu, kFile, C::SaveAs, "mnuSaveAs", QT_TRANSLATE_NOOP("Commands", "Save &As ..."), nullptr, QT_TRANSLATE_NOOP("Commands", "Save As|Save selected clip to file"), "document-save-as", false, false, false},
    {P::MainMenu, kFile, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kFile, C::PageSetup, "mnuPageSetup", QT_TRANSLATE_NOOP("Commands", "Page Set&up ..."), nullptr, nullptr},
    {P::MainMenu, kFile, C::PrintPreview, "mnuPrintPreview", QT_TRANSLATE_NOOP("Commands", "Print Pre&view ..."), nullptr, nullptr, "document-print-preview"},
    {P::MainMenu, kFile, C::Print, "mnuPrint", QT_TRANSLATE_NOOP("Commands", "&Print ..."), "Ctrl+P", QT_TRANSLATE_NOOP("Commands", "Print|Print current clip"), "document-print", false, false, false},
    {P::MainMenu, kFile, C::PrintSelectedClips, "mnuPrintSelected", QT_TRANSLATE_NOOP("Commands", "P&rint Selected Clips"), nullptr, nullptr, nullptr, false, false, false},
    {P::MainMenu, kFile, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kMerge, C::MergeToNewClip, "mnuMergeToClip", QT_TRANSLATE_NOOP("Commands", "To New &Clip"), nullptr, nullptr, nullptr, false, false, false},
    {P::MainMenu, kMerge, C::MergeToFile, "mnuMergeToFile", QT_TRANSLATE_NOOP("Commands", "To &File"), nullptr, nullptr, nullptr, false, false, false},
    {P::MainMenu, kFile, C::BackupDatabase, "mnuBackupDatabase", QT_TRANSLATE_NOOP("Commands", "&Backup Database"), nullptr, nullptr},
    {P::MainMenu, kFile, C::ExportCategoryList, "mnuExportList", QT_TRANSLATE_NOOP("Commands", "&Export Category List"), nullptr, nullptr},
    {P::MainMenu, kFile, C::SendClipByEmail, "mnuSMTP", QT_TRANSLATE_NOOP("Commands", "Send Clip by Emai&l..."), nullptr, QT_TRANSLATE_NOOP("Commands", "Email Clip|Send Clip by Email"), "mail-send", false, false, false},
    {P::MainMenu, kFile, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kFile, C::Hide, "mnuHide", QT_TRANSLATE_NOOP("Commands", "&Hide Nimbrelle"), nullptr, nullptr},
    {P::MainMenu, kFile, C::Exit, "mnuExit", QT_TRANSLATE_NOOP("Commands", "E&xit"), nullptr, nullptr, "application-exit"},

    {P::MainMenu, kEdit, C::Undo, "mnuUndo", QT_TRANSLATE_NOOP("Commands", "&Undo"), "Ctrl+Z", nullptr, "edit-undo"},
    {P::MainMenu, kEdit, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kEdit, C::Cut, "mnuCut", QT_TRANSLATE_NOOP("Commands", "Cu&t"), nullptr, nullptr, "edit-cut", false, false, false},
    {P::MainMenu, kEdit, C::Copy, "mnuCopy", QT_TRANSLATE_NOOP("Commands", "&Copy"), "Ctrl+C", QT_TRANSLATE_NOOP("Commands", "Copy|Copy clip or selected text"), "edit-copy", false, false, false},
    {P::MainMenu, kEdit, C::Paste, "mnuPaste", QT_TRANSLATE_NOOP("Commands", "&Paste"), "Ctrl+V", nullptr, "edit-paste"},
    {P::MainMenu, kEdit, C::Delete, "mnuDelete", QT_TRANSLATE_NOOP("Commands", "&Delete"), "Shift+Del", QT_TRANSLATE_NOOP("Commands", "Delete Clip|Delete selected clip"), "edit-delete", false, false, false},
    {P::MainMenu, kEdit, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kEdit, C::SelectAll, "mnuSelectAll", QT_TRANSLATE_NOOP("Commands", "Se&lect All"), "Ctrl+A", nullptr, "edit-select-all"},
    {P::MainMenu, kFind, C::SearchClips, "mnuSearchClips", QT_TRANSLATE_NOOP("Commands", "&Search Clips..."), "Ctrl+Alt+F", QT_TRANSLATE_NOOP("Commands", "Search|Search clips"), "edit-find"},
    {P::MainMenu, kFind, C::FindWithinClip, "mnuFindWithin", QT_TRANSLATE_NOOP("Commands", "Find Within Clip..."), "Ctrl+F", nullptr, "edit-find", false, false, false},
    {P::MainMenu, kFind, C::ReplaceWithinClip, "mnuReplaceWithin", QT_TRANSLATE_NOOP("Commands", "Replace Within Clip..."), "Ctrl+R", nullptr, "edit-find-replace", false, false, false},
    {P::MainMenu, kEdit, C::ClipFont, "mnuClipFont", QT_TRANSLATE_NOOP("Commands", "Clip F&ont..."), nullptr, QT_TRANSLATE_NOOP("Commands", "Font|Modify properties of clip font"), "preferences-desktop-font"},

    {P::MainMenu, kView, C::Refresh, "mnuRefresh", QT_TRANSLATE_NOOP("Commands", "&Refresh"), "F5", nullptr, "view-refresh"},
    {P::MainMenu, kView, C::HotkeyItemsOnly, "mnuHotkeyOnly", QT_TRANSLATE_NOOP("Commands", "&HotKey Items Only"), nullptr, nullptr, nullptr, true},
    {P::MainMenu, kView, C::ToggleClipComments, "mnuToggleClip", QT_TRANSLATE_NOOP("Commands", "&Toggle Clip/Comments"), "Ctrl+T", nullptr},
    {P::MainMenu, kView, C::FullPaneView, "mnuFullPane", QT_TRANSLATE_NOOP("Commands", "&Full Pane View"), "F11", nullptr, nullptr, true},

    {P::MainMenu, kCategories, C::SetAsDefault, "mnuSetDefault", QT_TRANSLATE_NOOP("Commands", "&Set as Default"), nullptr, nullptr, nullptr, true},
    {P::MainMenu, kCategories, C::CategoryProperties, "mnuCatProps", QT_TRANSLATE_NOOP("Commands", "Category &Properties"), nullptr, nullptr, "document-properties"},
    {P::MainMenu, kCategories, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kCategories, C::NewCategory, "mnuNewCat", QT_TRANSLATE_NOOP("Commands", "New &Category"), "Ctrl+Ins", QT_TRANSLATE_NOOP("Commands", "New Category|Create a new category"), "folder-new"},
    {P::MainMenu, kCategories, C::RenameCategory, "mnuRenameCat", QT_TRANSLATE_NOOP("Commands", "&Rename Category"), nullptr, nullptr},
    {P::MainMenu, kCategories, C::DeleteCategory, "mnuDeleteCat", QT_TRANSLATE_NOOP("Commands", "&Delete Category"), "Ctrl+Del", nullptr, "edit-delete"},

    {P::MainMenu, kTools, C::ItemProperties, "mnuItemProps", QT_TRANSLATE_NOOP("Commands", "&Item Properties"), nullptr, QT_TRANSLATE_NOOP("Commands", "Clip Properties|Display/Edit Clip properties"), "document-properties", false, false, false},
    {P::MainMenu, kTools, C::FiltersRules, "mnuRules", QT_TRANSLATE_NOOP("Commands", "&Filters / Rules"), nullptr, QT_TRANSLATE_NOOP("Commands", "Filters and Rules|Edit filters and rules"), "view-filter"},
    {P::MainMenu, kTools, C::EmptyTrash, "mnuEmptyTrash", QT_TRANSLATE_NOOP("Commands", "&Empty Trash"), nullptr, QT_TRANSLATE_NOOP("Commands", "Empty Trash|Empty Trash folder"), "user-trash-full", false, false, false},
    {P::MainMenu, kTools, C::PackDatabase, "mnuPackDatabase", QT_TRANSLATE_NOOP("Commands", "&Pack Database"), nullptr, nullptr},
    {P::MainMenu, kTools, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kTools, C::LaunchUrl, "mnuLaunchURL", QT_TRANSLATE_NOOP("Commands", "&Launch URL"), "Ctrl+L", QT_TRANSLATE_NOOP("Commands", "Launch URL|Choose browser in options"), "internet-web-browser", false, false, false},
    {P::MainMenu, kTools, C::ViewAsHtml, "mnuViewAsHTML", QT_TRANSLATE_NOOP("Commands", "View as &HTML"), nullptr, nullptr, nullptr, false, false, false},
    {P::MainMenu, kTools, C::ReformatClip, "mnuReformat", QT_TRANSLATE_NOOP("Commands", "Reforma&t Clip"), nullptr, QT_TRANSLATE_NOOP("Commands", "Reformat Clip|Reformat Text Clip"), "format-justify-fill", false, false, false},
    {P::MainMenu, kCase, C::UpperCase, "mnuUpperCase", QT_TRANSLATE_NOOP("Commands", "&Upper Case"), nullptr, nullptr, nullptr, false, false, false},
    {P::MainMenu, kCase, C::LowerCase, "mnuLowerCase", QT_TRANSLATE_NOOP("Commands", "&Lower Case"), nullptr, nullptr, nullptr, false, false, false},
    {P::MainMenu, kCase, C::MixedCase, "mnuMixedCase", QT_TRANSLATE_NOOP("Commands", "&Mixed Case"), nullptr, nullptr, nullptr, false, false, false},
    {P::MainMenu, kCase, C::ToggleCase, "mnuToggleCase", QT_TRANSLATE_NOOP("Commands", "&Toggle Case"), nullptr, nullptr, nullptr, false, false, false},
    {P::MainMenu, kTools, C::SpellCheckClip, "mnuSpellCheck", QT_TRANSLATE_NOOP("Commands", "&Spell Check Clip"), nullptr, QT_TRANSLATE_NOOP("Commands", "Spell Check|Spell Check Clip"), "tools-check-spelling", false, false, false},
    {P::MainMenu, kTools, C::FilterSelectedClips, "mnuFilterSelected", QT_TRANSLATE_NOOP("Commands", "Filte&r Selected Clips"), nullptr, nullptr, nullptr, false, false, false},
    {P::MainMenu, kTools, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kTools, C::CaptureOn, "mnuCapOn", QT_TRANSLATE_NOOP("Commands", "Capture O&n"), nullptr, nullptr, nullptr, true, true},
    {P::MainMenu, kTools, C::RulesEnabled, "mnuRulesEnabled", QT_TRANSLATE_NOOP("Commands", "&Rules Enabled"), nullptr, nullptr, nullptr, true, true},
    {P::MainMenu, kTools, C::VividPasteOn, "mnuVividPaste", QT_TRANSLATE_NOOP("Commands", "&VividPaste On"), nullptr, nullptr, nullptr, true},
    {P::MainMenu, kTools, C::AppendClips, "mnuAppend", QT_TRANSLATE_NOOP("Commands", "&Append Clips"), nullptr, nullptr, nullptr, true},
    {P::MainMenu, kTools, C::LaunchUrlOnSelect, "mnuLaunchOnSelect", QT_TRANSLATE_NOOP("Commands", "Launch &URL on Select"), nullptr, nullptr, nullptr, true},
    {P::MainMenu, kTools, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kTools, C::CaptureScreen, "mnuCaptureScreen", QT_TRANSLATE_NOOP("Commands", "Capture Screen"), "Shift+F12", QT_TRANSLATE_NOOP("Commands", "|Copies entire screen")},
    {P::MainMenu, kTools, C::CaptureScreenArea, "mnuCaptureArea", QT_TRANSLATE_NOOP("Commands", "Capture Screen Area"), "Ctrl+Shift+F12", QT_TRANSLATE_NOOP("Commands", "|Copy a part of the screen")},
    {P::MainMenu, kTools, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::MainMenu, kTools, C::Options, "mnuOptions", QT_TRANSLATE_NOOP("Commands", "&Options ..."), nullptr, nullptr, "preferences-system"},

    {P::MainMenu, kHelp, C::HelpContents, "HelpContents1", QT_TRANSLATE_NOOP("Commands", "&Contents"), nullptr, QT_TRANSLATE_NOOP("Commands", "Help|Show Help Contents"), "help-contents"},
    {P::MainMenu, kHelp, C::CheckForUpdate, "CheckforUpdate1", QT_TRANSLATE_NOOP("Commands", "Check for &Update..."), nullptr, nullptr},
    {P::MainMenu, kHelp, C::About, "About1", QT_TRANSLATE_NOOP("Commands", "&About Nimbrelle"), nullptr, nullptr, "help-about"},

    {P::CategoryPopup, nullptr, C::SetAsDefault, "popSetDefault", QT_TRANSLATE_NOOP("Commands", "&Set as Default"), nullptr, nullptr, nullptr, true},
    {P::CategoryPopup, nullptr, C::CategoryProperties, "popCatProps", QT_TRANSLATE_NOOP("Commands", "Category &Properties"), nullptr, nullptr, "document-properties"},
    {P::CategoryPopup, nullptr, C::NewCategory, "popNewCat", QT_TRANSLATE_NOOP("Commands", "New &Category"), "Ctrl+Ins", nullptr, "folder-new"},
    {P::CategoryPopup, nullptr, C::RenameCategory, "popRenameCat", QT_TRANSLATE_NOOP("Commands", "&Rename Category"), nullptr, nullptr},
    {P::CategoryPopup, nullptr, C::DeleteCategory, "popDeleteCat", QT_TRANSLATE_NOOP("Commands", "&Delete Category"), "Ctrl+Del", nullptr, "edit-delete"},

    {P::ListPopup, nullptr, C::Copy, "popCopy", QT_TRANSLATE_NOOP("Commands", "&Copy Clip"), "Ctrl+C", nullptr, "edit-copy"},
    {P::ListPopup, nullptr, C::Delete, "popDelete", QT_TRANSLATE_NOOP("Commands", "&Delete Clip"), "Shift+Del", nullptr, "edit-delete"},
    {P::ListPopup, nullptr, C::ItemProperties, "popItemProps", QT_TRANSLATE_NOOP("Commands", "&Item Properties"), nullptr, nullptr, "document-properties"},
    {P::ListPopup, nullptr, C::PrintSelectedClips, "popPrint", QT_TRANSLATE_NOOP("Commands", "Print"), nullptr, nullptr, "document-print"},
    {P::ListPopup, nullptr, C::SaveAs, "popSaveAs", QT_TRANSLATE_NOOP("Commands", "Save As"), nullptr, nullptr, "document-save-as"},
    {P::ListPopup, nullptr, C::MergeToNewClip, "popMergeToClip", QT_TRANSLATE_NOOP("Commands", "&Merge to Clip"), nullptr, nullptr},
    {P::ListPopup, nullptr, C::MergeToFile, "popMergeToFile", QT_TRANSLATE_NOOP("Commands", "Merge to &File"), nullptr, nullptr},
    {P::ListPopup, nullptr, C::SendClipByEmail, "SendClipbyEmail1", QT_TRANSLATE_NOOP("Commands", "Send Clip by &Email"), nullptr, nullptr, "mail-send"},
    {P::ListPopup, nullptr, C::SelectAll, "popSelectAll", QT_TRANSLATE_NOOP("Commands", "Se&lect All"), nullptr, nullptr, "edit-select-all"},

    {P::ViewerPopup, nullptr, C::Copy, "vpopCopy", QT_TRANSLATE_NOOP("Commands", "&Copy"), "Ctrl+C", nullptr, "edit-copy"},
    {P::ViewerPopup, nullptr, C::Paste, "vpopPaste", QT_TRANSLATE_NOOP("Commands", "&Paste"), "Ctrl+V", nullptr, "edit-paste"},
    {P::ViewerPopup, nullptr, C::Undo, "vpopUndo", QT_TRANSLATE_NOOP("Commands", "&Undo"), "Ctrl+Z", nullptr, "edit-undo"},
    {P::ViewerPopup, nullptr, C::ReformatClip, "vpopReformat", QT_TRANSLATE_NOOP("Commands", "&Reformat"), nullptr, nullptr, "format-justify-fill"},
    {P::ViewerPopup, kViewerCase, C::UpperCase, "vpopUpperCase", QT_TRANSLATE_NOOP("Commands", "&Upper Case"), nullptr, nullptr},
    {P::ViewerPopup, kViewerCase, C::LowerCase, "vpopLowerCase", QT_TRANSLATE_NOOP("Commands", "&Lower Case"), nullptr, nullptr},
    {P::ViewerPopup, kViewerCase, C::MixedCase, "vpopMixedCase", QT_TRANSLATE_NOOP("Commands", "&Mixed Case"), nullptr, nullptr},
    {P::ViewerPopup, kViewerCase, C::ToggleCase, "vpopToggleCase", QT_TRANSLATE_NOOP("Commands", "&Toggle Case"), nullptr, nullptr},
    {P::ViewerPopup, nullptr, C::WordWrap, "vpopWordWrap", QT_TRANSLATE_NOOP("Commands", "&Word Wrap"), nullptr, nullptr, nullptr, true, true},
    {P::ViewerPopup, nullptr, C::SaveAs, "vpopSaveAs", QT_TRANSLATE_NOOP("Commands", "Save &As..."), nullptr, nullptr, "document-save-as"},
    {P::ViewerPopup, nullptr, C::ViewAsHtml, "vpopViewAsHTML", QT_TRANSLATE_NOOP("Commands", "View as &HTML"), nullptr, nullptr, nullptr, false, false, false},

    {P::TrayMenu, nullptr, C::ShowHide, "ShowNimbrelle1", QT_TRANSLATE_NOOP("Commands", "Hide Nimbrelle"), nullptr, nullptr},
    {P::TrayMenu, nullptr, C::CaptureOn, "popCapOn", QT_TRANSLATE_NOOP("Commands", "Capture On"), nullptr, nullptr, nullptr, true, true},
    {P::TrayMenu, nullptr, C::VividPasteOn, "popVividPaste", QT_TRANSLATE_NOOP("Commands", "VividPaste On"), nullptr, nullptr, nullptr, true},
    {P::TrayMenu, nullptr, C::Options, "popOptions", QT_TRANSLATE_NOOP("Commands", "Options ..."), nullptr, nullptr, "preferences-system"},
    {P::TrayMenu, nullptr, C::SetDefaultCategory, "popSetDefaultCat", QT_TRANSLATE_NOOP("Commands", "Set Default Category"), nullptr, nullptr},
    {P::TrayMenu, nullptr, C::CaptureScreen, "popCaptureScreen", QT_TRANSLATE_NOOP("Commands", "Capture Screen"), nullptr, nullptr},
    {P::TrayMenu, nullptr, C::CaptureScreenArea, "popCaptureArea", QT_TRANSLATE_NOOP("Commands", "Capture Screen Area"), nullptr, nullptr},
    {P::TrayMenu, nullptr, C::Exit, "ExitNimbrelle1", QT_TRANSLATE_NOOP("Commands", "Exit Nimbrelle"), nullptr, nullptr, "application-exit"},
    {P::TrayMenu, nullptr, C::MoveLastClip, "popMoveLastClip", QT_TRANSLATE_NOOP("Commands", "Move Last Clip ..."), nullptr, nullptr},
    {P::TrayMenu, nullptr, C::CopyClipTray, "popCopyClip", QT_TRANSLATE_NOOP("Commands", "Copy Clip ..."), nullptr, nullptr},

    {P::Toolbar, nullptr, C::NewManualEntry, "tbNew", QT_TRANSLATE_NOOP("Commands", "New Entry"), nullptr, QT_TRANSLATE_NOOP("Commands", "New Entry|Creates a new manual entry"), "document-new"},
    {P::Toolbar, nullptr, C::SaveAs, "tbSaveAs", QT_TRANSLATE_NOOP("Commands", "Save As"), nullptr, QT_TRANSLATE_NOOP("Commands", "Save As|Save selected clip to file"), "document-save-as"},
    {P::Toolbar, nullptr, C::Print, "tbPrint", QT_TRANSLATE_NOOP("Commands", "Print"), nullptr, QT_TRANSLATE_NOOP("Commands", "Print|Print current clip"), "document-print"},
    {P::Toolbar, nullptr, C::SendClipByEmail, "tbSMTP", QT_TRANSLATE_NOOP("Commands", "Email Clip"), nullptr, QT_TRANSLATE_NOOP("Commands", "Email Clip|Send Clip by Email"), "mail-send"},
    {P::Toolbar, nullptr, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::Toolbar, nullptr, C::Delete, "tbDelete", QT_TRANSLATE_NOOP("Commands", "Delete Clip"), nullptr, QT_TRANSLATE_NOOP("Commands", "Delete Clip|Delete selected clip"), "edit-delete", false, false, false},
    {P::Toolbar, nullptr, C::Copy, "tbCopy", QT_TRANSLATE_NOOP("Commands", "Copy"), nullptr, QT_TRANSLATE_NOOP("Commands", "Copy|Copy clip or selected text"), "edit-copy"},
    {P::Toolbar, nullptr, C::SearchClips, "tbSearch", QT_TRANSLATE_NOOP("Commands", "Search"), nullptr, QT_TRANSLATE_NOOP("Commands", "Search|Search clips"), "edit-find"},
    {P::Toolbar, nullptr, C::ClipFont, "tbFont", QT_TRANSLATE_NOOP("Commands", "Font"), nullptr, QT_TRANSLATE_NOOP("Commands", "Font|Modify properties of clip font"), "preferences-desktop-font"},
    {P::Toolbar, nullptr, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::Toolbar, nullptr, C::NewCategory, "tbNewCat", QT_TRANSLATE_NOOP("Commands", "New Category"), nullptr, QT_TRANSLATE_NOOP("Commands", "New Category|Create a new category"), "folder-new"},
    {P::Toolbar, nullptr, C::ItemProperties, "tbItemProps", QT_TRANSLATE_NOOP("Commands", "Clip Properties"), nullptr, QT_TRANSLATE_NOOP("Commands", "Clip Properties|Display/Edit Clip properties"), "document-properties", false, false, false},
    {P::Toolbar, nullptr, C::FiltersRules, "tbRules", QT_TRANSLATE_NOOP("Commands", "Filters and Rules"), nullptr, QT_TRANSLATE_NOOP("Commands", "Filters and Rules|Edit filters and rules"), "view-filter"},
    {P::Toolbar, nullptr, C::EmptyTrash, "tbEmptyTrash", QT_TRANSLATE_NOOP("Commands", "Empty Trash"), nullptr, QT_TRANSLATE_NOOP("Commands", "Empty Trash|Empty Trash folder"), "user-trash-full", false, false, false},
    {P::Toolbar, nullptr, C::LaunchUrl, "tbLaunchURL", QT_TRANSLATE_NOOP("Commands", "Launch URL"), nullptr, QT_TRANSLATE_NOOP("Commands", "Launch URL|Choose browser in options"), "internet-web-browser"},
    {P::Toolbar, nullptr, C::ReformatClip, "tbReformat", QT_TRANSLATE_NOOP("Commands", "Reformat Clip"), nullptr, QT_TRANSLATE_NOOP("Commands", "Reformat Clip|Reformat Text Clip"), "format-justify-fill"},
    {P::Toolbar, nullptr, C::SpellCheckClip, "tbSpellCheck", QT_TRANSLATE_NOOP("Commands", "Spell Check"), nullptr, QT_TRANSLATE_NOOP("Commands", "Spell Check|Spell Check Clip"), "tools-check-spelling"},
    {P::Toolbar, nullptr, C::Count, nullptr, nullptr, nullptr, nullptr},
    {P::Toolbar, nullptr, C::HelpContents, "tbHelp", QT_TRANSLATE_NOOP("Commands", "Help"), nullptr, QT_TRANSLATE_NOOP("Commands", "Help|Show Help Contents"), "help-contents"},
};
// clang-format on

} // namespace

std::span<const CommandItem> commandItems()
{
    return kItems;
}

QString commandText(const char *text)
{
    return text ? QCoreApplication::translate(kCommandContext, text) : QString();
}

QStringList menuTitles(const char *path)
{
    QStringList titles;
    if (!path)
        return titles;
    const QList<QByteArray> parts = QByteArray(path).split('/');
    for (const QByteArray &part : parts)
        titles.append(commandText(part.constData()));
    return titles;
}

} // namespace nim
