#pragma once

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

} // namespace nim
