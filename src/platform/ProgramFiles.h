#pragma once

#include "platform/PlatformResult.h"

#include <QByteArray>
#include <QString>

namespace nim {

/// The name of the program's entry in the session's autostart folder ($XDG_CONFIG_HOME/autostart).
inline constexpr char kAutostartFileName[] = "Nimbrelle.desktop";

/// A folder of the program's own data ("help", "translations"): next to the program where it exists there (a
/// build folder), otherwise where `cmake --install` puts it (<datadir>/nimbrelle/<name>).
QString programDataFolder(const QString &name);

/// Where `cmake --install` puts the program's desktop entry (<datadir>/applications/<id>.desktop), found from
/// the program's own folder; the file is there only in an installed copy.
QString installedDesktopEntryPath();

/// The program's desktop entry with Exec naming `executable` by its full path: what starting with the session
/// writes as kAutostartFileName. The entry is the installed one, carried inside the program.
QByteArray desktopEntry(const QString &executable);

/// The session's autostart folder: $XDG_CONFIG_HOME/autostart (~/.config/autostart).
QString autostartFolder();
/// Writes the entry that starts `executable` with the session (desktopEntry) as kAutostartFileName in `folder`,
/// created when missing; the file is replaced as a whole, never left half written.
PlatformResult SetRunAtStartup(const QString &executable, const QString &folder = autostartFolder());
/// Removes kAutostartFileName from `folder`; an entry that is not there is no failure.
PlatformResult ClearRunAtStartup(const QString &folder = autostartFolder());

} // namespace nim
