#include "store/Settings.h"

#include "platform/SecretStore.h"
#include "platform/UserSettings.h"
#include "store/ClipStore.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace nim {

namespace {

/// A layout number as the window can take it: one that does not fit an int counts as not set.
std::optional<int> layoutNumber(const setting::NumberKey &key, const QString &text)
{
    const std::optional<qint64> number = key.parse(text);
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*number);
}

} // namespace

Settings::Settings(ClipStore &store, UserSettings &userSettings, SecretStore &secrets, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_userSettings(userSettings)
    , m_secrets(secrets)
{}

QString Settings::storedText(const setting::Key &key)
{
    switch (key.store) {
    case setting::Store::UserSettings:
        return m_userSettings.value(key.name());
    case setting::Store::Secret: {
        const SecretReadResult secret = m_secrets.readSecret(key.name());
        if (secret.found)
            return secret.value;
        // Older versions kept it in SETTINGS; it is still read, and moved to the secret store when next saved.
        return m_store.ReadSetting(key.name());
    }
    case setting::Store::Autostart:
        return {};
    case setting::Store::Table:
        break;
    }
    return m_store.ReadSetting(key.name());
}

template <setting::Form F>
typename setting::TypedKey<F>::Value Settings::load(const setting::TypedKey<F> &key)
{
    const QString text = m_store.ReadSetting(key.name());
    const typename setting::TypedKey<F>::Value value = key.decode(text);
    if (key.whenNotSet == setting::Default::Rewritten)
        m_store.WriteSetting(key.name(), key.encode(value));
    else if (key.whenNotSet == setting::Default::Written && text.isEmpty())
        m_store.WriteSetting(key.name(), key.defaultText());
    return value;
}

QString Settings::smtpPassword()
{
    return storedText(setting::kSmtppass);
}

void Settings::LoadSettings()
{
    using namespace setting;
    SettingsValues &v = m_values;
    v.numClips = int(load(kNumClips));
    v.numBaks = int(load(kNumBaks));
    v.dblClick = int(load(kDblClick));
    v.commentSize = int(load(kCommentSize));
    v.defSize = int(load(kDefSize));
    v.sizeClipListFont = int(load(kSizeClipListFont));
    v.sizeCatFont = int(load(kSizeCatFont));
    v.startMin = load(kStartMin);
    v.winStart = load(kWinStart);
    v.closeButton = load(kCloseButton);

    v.commentFont = load(kCommentFont);
    v.defFont = load(kDefFont);
    v.clipListFont = load(kClipListFont);
    v.catFont = load(kCatFont);

    v.wavFile = load(kWavFile);
    v.playWav = load(kPlayWav);
    v.ignoreText = load(kIgnoreText);
    v.ignoreImage = load(kIgnoreImage);
    v.textSize = load(kTextSize);
    v.imageSize = load(kImageSize);
    emit fontsLoaded();

    load(kSaveWhen);
    const int urlLaunch = int(load(kURLLaunch));
    v.urlLaunch = m_browserAvailable ? urlLaunch : 0;
    v.urlColor = load(kURLColor);
    emit urlColorLoaded(v.urlColor);

    v.email = load(kEmail);
    v.smtpServer = load(kSmtpserver);
    v.smtpUser = load(kSmtpuser);
    v.delicious = load(kDelicious);

    v.autoExpand = load(kAutoExpand);
    load(kCacheSize);

    v.vividPaste = load(kVividPaste);
    emit vividPasteLoaded(v.vividPaste);

    v.captureOff = load(kCaptureOff);
    emit captureLoaded(!v.captureOff);

    v.wordWrap = load(kWordWrap);
    emit wordWrapLoaded(v.wordWrap);

    v.altIE = load(kAltIE);
    v.backup = load(kBackup);
    v.disableUrls = load(kDisableURLs);
    v.pastePicker = load(kPastePicker);
    v.showTrash = load(kShowTrash);
    emit pastePickerHotkeyRequested();

    v.showSplash = kSplashScreen4.read(m_userSettings);

    v.imageScale = int(load(kImageScale));
    emit imageScaleLoaded(v.imageScale);

    v.ignoreHDrops = load(kIgnoreHDROPS);

    // A hotkey's combination gets its default together with the hotkey's switch, replacing whatever
    // combination was there.
    for (const auto &[active, combination] : {std::pair{&kPasteNext, &kPasteNextHK}, {&kPastePrev, &kPastePrevHK}}) {
        if (m_store.ReadSetting(active->name()).isEmpty()) {
            m_store.WriteSetting(active->name(), active->defaultText());
            m_store.WriteSetting(combination->name(), combination->defaultText());
        }
    }
    emit navigationHotkeysRequested();
    emit loaded();
}

WindowLayout Settings::layout()
{
    using namespace setting;
    const auto read = [this](const NumberKey &key) {
        return layoutNumber(key, m_store.ReadSetting(key.name()));
    };
    const auto readOrDefault = [&read](const NumberKey &key) {
        return read(key).value_or(layoutNumber(key, key.defaultText()).value_or(0));
    };
    WindowLayout layout;
    layout.top = read(kTop);
    layout.left = read(kLeft);
    layout.width = readOrDefault(kWidth);
    layout.height = readOrDefault(kHeight);
    layout.treeWidth = readOrDefault(kVSplit);
    layout.listHeight = read(kHSplit);
    for (const NumberKey *column : kColumnWidths)
        layout.columnWidths.append(readOrDefault(*column));
    return layout;
}

void Settings::saveLayout(const WindowLayout &layout)
{
    using namespace setting;
    const auto write = [this](const NumberKey &key, std::optional<int> number) {
        if (number)
            key.write(m_store, *number);
    };
    write(kTop, layout.top);
    write(kLeft, layout.left);
    write(kHeight, layout.height);
    write(kWidth, layout.width);
    write(kVSplit, layout.treeWidth);
    write(kHSplit, layout.listHeight);
    const qsizetype columns = std::min(qsizetype(kColumnWidths.size()), layout.columnWidths.size());
    for (qsizetype column = 0; column < columns; ++column)
        kColumnWidths[size_t(column)]->write(m_store, layout.columnWidths.at(column));
}

PlatformResult Settings::writeSetting(const QString &key, const QString &value)
{
    const setting::Key *entry = setting::findKey(key);
    const setting::Store store = entry ? entry->store : setting::Store::Table;
    switch (store) {
    case setting::Store::Secret:
        return saveSmtpPassword(value);
    case setting::Store::UserSettings:
        return m_userSettings.setValue(key, value);
    case setting::Store::Autostart:
        return PlatformResult::failed(
            QCoreApplication::translate("nim::Settings", "The autostart entry is kept by the desktop shell."));
    case setting::Store::Table:
        break;
    }
    m_store.WriteSetting(key, value);
    return PlatformResult::ok();
}

PlatformResult Settings::saveSmtpPassword(const QString &password)
{
    const QString key = setting::kSmtppass.name();
    const PlatformResult result =
        password.isEmpty() ? m_secrets.removeSecret(key) : m_secrets.writeSecret(key, password);
    if (!result)
        return result;
    // Only once the secret store holds it may the clear-text copy of older versions go.
    m_store.EraseSetting(key);
    return PlatformResult::ok();
}

void Settings::setCaptureOn(bool on)
{
    setting::kCaptureOff.write(m_store, !on);
    m_values.captureOff = !on;
}

void Settings::setVividPaste(bool on)
{
    setting::kVividPaste.write(m_store, on);
    m_values.vividPaste = on;
}

void Settings::setWordWrap(bool on)
{
    setting::kWordWrap.write(m_store, on);
    m_values.wordWrap = on;
}

} // namespace nim
