#pragma once

#include "app/ScriptCommands.h"

#include <memory>

namespace nim {

class UserSettings;

/// The clips of a data folder opened by a command-line action when the program itself does not run: the store,
/// its settings and the capture rules, without a window or the desktop's clipboard.
class ScriptSession
{
public:
    enum class Access
    {
        Read, ///< the action only reads clips: nothing is written, not even the settings' first-use defaults
        Write ///< the action adds clips or changes settings: the store is prepared as the program does at start
    };
    /// Opens (creating when missing, for writing) the store in `dataDirectory`. Throws when it cannot be opened.
    ScriptSession(const QString &dataDirectory, UserSettings &userSettings, Access access);
    ~ScriptSession();

    ClipStore &store();
    /// Hooks for ScriptCommands that work without the running program.
    ScriptCommands::Hooks hooks();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace nim
