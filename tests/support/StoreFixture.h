#pragma once

#include "platform/fake/FakePlatform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "store/Settings.h"
#include "support/TempStore.h"

namespace nim::test {

/// What most tests above the store need: a store with its schema in a fresh temporary folder, its settings
/// loaded through fake per-user settings and a fake secret store, and the fake desktop.
struct StoreFixture
{
    TempStore temp;
    FakeUserSettings userSettings;
    FakeSecretStore secrets;
    Settings settings{temp.store, userSettings, secrets};
    FakePlatform platform;

    StoreFixture() { settings.LoadSettings(); }

    ClipStore &store() { return temp.store; }
    QString dataDirectory() const { return temp.dir.path(); }

    /// Writes a SETTINGS row as the options would and reloads the settings.
    void setSetting(const QString &key, const QString &value)
    {
        temp.store.WriteSetting(key, value);
        settings.LoadSettings();
    }
};

} // namespace nim::test
