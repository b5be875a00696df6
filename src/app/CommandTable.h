#pragma once

#include <QtGlobal>

#include <span>

namespace nim {

/// Every command of the main window. Menu items, popup items and toolbar buttons that do the same thing run
/// the same command and share its enabled state.
enum class Command
{
    NewManualEntry,
    Save,
    SaveAs,
    PageSetup,
    PrintPreview,
    Print,
    PrintSelectedClips,
    MergeToNewClip,
    MergeToFile,
    BackupDatabase,
    ExportCategoryList,
    SendClipByEmail,
    Hide,
    Exit,
    Undo,
    Cut,
    Copy,
    Paste,
    Delete,
    SelectAll,
    SearchClips,
    FindWithinClip,
    ReplaceWithinClip,
    ClipFont,
    Refresh,
    HotkeyItemsOnly,
    ToggleClipComments,
    FullPaneView,
    SetAsDefault,
    CategoryProperties,
    NewCategory,
    RenameCategory,
    DeleteCategory,
    ItemProperties,
    FiltersRules,
    EmptyTrash,
    PackDatabase,
    LaunchUrl,
    ViewAsHtml,
    ReformatClip,
    UpperCase,
    LowerCase,
    MixedCase,
    ToggleCase,
    SpellCheckClip,
    FilterSelectedClips,
    CaptureOn,
    RulesEnabled,
    VividPasteOn,
    AppendClips,
    LaunchUrlOnSelect,
    CaptureScreen,
    CaptureScreenArea,
    Options,
    HelpContents,
    CheckForUpdate,
    ReconnectClipboardChain,
    About,
    WordWrap,
    ShowHide,
    SetDefaultCategory,
    MoveLastClip,
    CopyClipTray,
    Count
};

/// Where an item appears.
enum class CommandPlace
{
    MainMenu,
    CategoryPopup, ///< CatPop
    ListPopup,     ///< DetPop
    ViewerPopup,   ///< ViewerPopup
    TrayMenu,      ///< pop1
    Toolbar
};

/// One menu item, popup item or toolbar button. An item with a null caption is a separator; `submenu` names
/// the submenu (main menu: the top-level menu and an optional second level separated by "/").
struct CommandItem
{
    CommandPlace place;
    const char *submenu;
    Command command;
    const char *objectName;
    const char *caption;
    const char *shortcut;
    const char *hint; ///< "title|long text"; the status bar shows the long text
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
};

/// All items in the order they appear in their menus and toolbar.
std::span<const CommandItem> commandItems();

} // namespace nim
