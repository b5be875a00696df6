#pragma once

#include <QIcon>

namespace nim {

/// The icon named `name` in the desktop's icon theme (freedesktop names: "edit-copy", "document-new", ...),
/// or the program's own drawing of the same name when the theme has none. Null for a null name, and for a name
/// that neither the theme nor the bundled set knows.
QIcon themeIcon(const char *name);

/// The program's own icon, for its windows and the tray; bundled, so it shows before installation too.
QIcon applicationIcon();

} // namespace nim
