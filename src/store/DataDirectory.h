#pragma once

#include <QString>

namespace nim {

class UserSettings;

/// Where the data directory comes from.
struct DataDirectoryInputs
{
    QString programFolder; ///< folder of the running executable; empty: the running application's folder
    QString commandLine;   ///< the whole command line, program path included, for the "-LOCAL" test
    QString overrideDir;   ///< --data-dir: used as it is; the per-user settings are neither read nor written
    QString appDataFolder; ///< empty: the desktop's data folder (~/.local/share)
};

/// The chosen data directory.
struct DataDirectory
{
    QString path;
    bool remembered = false; ///< path is kept in the per-user setting DataDir (false for --data-dir)
};

/// Decides the data directory: the program folder when it holds nimbrelle.db3 or the command line holds
/// "-LOCAL"; the override; DataDir from the per-user settings when that folder exists; otherwise
/// "<data folder>/Nimbrelle", created when missing and written to DataDir.
DataDirectory ChooseDataDirectory(UserSettings &userSettings, const DataDirectoryInputs &inputs);

/// The folder path without trailing slashes ("/" itself stays).
QString withoutTrailingSeparator(QString path);

} // namespace nim
