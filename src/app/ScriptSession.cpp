#include "app/ScriptSession.h"
#include "capture/CapturePipeline.h"
#include "capture/RuleEngine.h"
#include "platform/SecretStore.h"
#include "platform/fake/FakeDesktop.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/CategoriesTable.h"
#include "store/ClipStore.h"
#include "store/Settings.h"
#include "store/SettingsKeys.h"

#include <QCoreApplication>

namespace nim {

namespace {

// Scripts never need the mail password; a store that holds nothing keeps the keyring out of the way.
class NoSecrets : public SecretStore
{
public:
    SecretReadResult readSecret(const QString &) override { return {}; }
    PlatformResult writeSecret(const QString &, const QString &) override { return PlatformResult::ok(); }
    PlatformResult removeSecret(const QString &) override { return PlatformResult::ok(); }
};

} // namespace

struct ScriptSession::Private
{
    explicit Private(UserSettings &userSettings)
        : settings(store, userSettings, secrets)
        , rules(store)
        , desktop(false)
    {}

    ClipStore store{&TextBuffer::plainTextOf};
    NoSecrets secrets;
    Settings settings;
    RuleEngine rules;
    TextBuffer editCache;
    PictureBuffer imageCache;
    FakeDesktop desktop;
    std::unique_ptr<CapturePipeline> pipeline;
};

ScriptSession::ScriptSession(const QString &dataDirectory, UserSettings &userSettings, Access access)
    : d(std::make_unique<Private>(userSettings))
{
    d->store.open(dataDirectory);
    if (access == Access::Read)
        return;
    d->store.schema().PrepareSchema();
    d->settings.LoadSettings();
    const CategoriesTable::SpecialCategories special = d->store.categories().bootstrapCategories();
    d->pipeline = std::make_unique<CapturePipeline>(d->store, d->settings, d->editCache, d->imageCache, d->desktop,
                                                    d->rules, CapturePipeline::Hooks{});
    d->pipeline->setDefaultCategoryId(special.defaultId);
}

ScriptSession::~ScriptSession() = default;

ClipStore &ScriptSession::store()
{
    return d->store;
}

ScriptCommands::Hooks ScriptSession::hooks()
{
    ScriptCommands::Hooks hooks;
    if (!d->pipeline)
        return hooks;
    hooks.addText = [this](const QString &text) {
        return d->pipeline->captureText(text, QCoreApplication::translate("nim::ScriptSession", "Command line"));
    };
    hooks.toggleCapture = [this] {
        const bool on = d->settings.value(setting::kCaptureOff);
        d->settings.setCaptureOn(on);
        return on;
    };
    return hooks;
}

} // namespace nim
