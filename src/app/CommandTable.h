#pragma once

#include "views/Commands.h"

#include <QStringList>
#include <QtGlobal>

#include <span>

namespace nim {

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
/// the submenu (main menu: the top-level menu and an optional second level separated by "/"). Captions, hints
/// and menu titles are in English; commandText() and menuTitles() give them in the user's language.
struct CommandItem
{
    CommandPlace place;
    const char *submenu;
    Command command;
    const char *objectName;
    const char *caption;
    const char *shortcut;
    const char *hint;           ///< "title|long text"; the status bar shows the long text
    const char *icon = nullptr; ///< freedesktop icon name ("edit-copy"); the bundled set stands in without a theme
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
};

/// All items in the order they appear in their menus and toolbar.
std::span<const CommandItem> commandItems();

/// The translation context of the table's captions, hints and menu titles.
inline constexpr char kCommandContext[] = "Commands";
/// A caption, hint or single menu title of the table in the user's language; empty for null.
QString commandText(const char *text);
/// The titles of a submenu path, each in the user's language ("&Tools/Change Ca&se..." gives two).
QStringList menuTitles(const char *path);

} // namespace nim
