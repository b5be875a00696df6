#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace nim {

/// Where a setting is kept.
enum class SettingStore
{
    Table,        ///< a row of the SETTINGS table
    UserSettings, ///< the per-user settings file, needed before the database is opened
    Secret,       ///< the secret store; never in clear text
    Autostart     ///< the desktop's autostart entry
};

/// What happens when a setting is not set (missing or empty text).
enum class SettingDefault
{
    None,    ///< not set = off or empty
    Written, ///< LoadSettings stores the default the first time it finds the key not set
    Used,    ///< the default applies without being stored
    Program  ///< written by the program itself (markers, layout, lists)
};

/// One settings key: its store, the text form of its value, its default and what it means.
struct SettingKey
{
    const char16_t *key;
    SettingStore store;
    const char *form; ///< "flag", "word flag", "number", "colour", "hotkey", "id", "list", "text", ...
    const char16_t *defaultValue;
    SettingDefault whenNotSet;
    const char *meaning;
};

/// Every settings key of the program.
std::span<const SettingKey> settingKeys();
/// The key with that exact name; nullptr when there is none.
const SettingKey *findSettingKey(QStringView key);

} // namespace nim
