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

QString Settings::storedText(const setting::Key &key) const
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
void Settings::storeDefault(const setting::TypedKey<F> &key)
{
    const QString text = m_store.ReadSetting(key.name());
    if (key.whenNotSet == setting::Default::Rewritten)
        m_store.WriteSetting(key.name(), key.encode(key.decode(text)));
    else if (key.whenNotSet == setting::Default::Written && text.isEmpty()) {
        m_store.WriteSetting(key.name(), key.defaultText());
    }
}

QString Settings::smtpPassword()
{
    return storedText(setting::kSmtppass);
}

void Settings::LoadSettings()
{
    using namespace setting;
    // What each key held before; a key never seen here counts as unchanged unless this load writes it.
    QHash<QString, QString> before;
    for (const Key *key : allKeys()) {
        if (key->store == Store::Table || key->store == Store::UserSettings)
            before.insert(key->name(), m_seen.value(key->name(), storedText(*key)));
    }

    for (const NumberKey *key :
         {&kNumClips, &kNumBaks, &kDblClick, &kCommentSize, &kDefSize, &kSizeClipListFont, &kSizeCatFont})
        storeDefault(*key);
    for (const NumberFlagKey *key : {&kStartMin, &kWinStart, &kCloseButton})
        storeDefault(*key);
    for (const TextKey *key : {&kCommentFont, &kDefFont, &kClipListFont, &kCatFont})
        storeDefault(*key);
    emit fontsLoaded();

    storeDefault(kSaveWhen);
    storeDefault(kURLLaunch);
    storeDefault(kURLColor);
    emit urlColorLoaded(value(kURLColor));

    storeDefault(kCacheSize);
    storeDefault(kVividPaste);
    emit vividPasteLoaded(value(kVividPaste));
    storeDefault(kCaptureOff);
    emit captureLoaded(!value(kCaptureOff));
    emit wordWrapLoaded(value(kWordWrap));
    emit pastePickerHotkeyRequested();
    emit imageScaleLoaded(int(value(kImageScale)));

    // A hotkey's combination gets its default together with the hotkey's switch, replacing whatever
    // combination was there.
    for (const auto &[active, combination] : {std::pair{&kPasteNext, &kPasteNextHK}, {&kPastePrev, &kPastePrevHK}}) {
        if (m_store.ReadSetting(active->name()).isEmpty()) {
            m_store.WriteSetting(active->name(), active->defaultText());
            m_store.WriteSetting(combination->name(), combination->defaultText());
        }
    }

    for (const Key *key : allKeys()) {
        if (key->store == Store::Table || key->store == Store::UserSettings) {
            m_seen.insert(key->name(), before.value(key->name()));
            noteText(*key, storedText(*key));
        }
    }
    emit navigationHotkeysRequested();
    emit loaded();
}

int Settings::urlLaunch() const
{
    return m_browserAvailable ? int(value(setting::kURLLaunch)) : 0;
}

void Settings::noteText(const setting::Key &key, const QString &text)
{
    const auto seen = m_seen.constFind(key.name());
    const bool changedNow = seen != m_seen.constEnd() && *seen != text;
    m_seen.insert(key.name(), text);
    if (changedNow)
        emit changed(&key);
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
    // The text before, when this object has not seen the key yet, to tell whether the write changes it.
    if (entry && (store == setting::Store::Table || store == setting::Store::UserSettings) && !m_seen.contains(key))
        m_seen.insert(key, storedText(*entry));
    switch (store) {
    case setting::Store::Secret:
        return saveSmtpPassword(value);
    case setting::Store::UserSettings: {
        const PlatformResult result = m_userSettings.setValue(key, value);
        if (result)
            noteText(*entry, value);
        return result;
    }
    case setting::Store::Autostart:
        return PlatformResult::failed(
            QCoreApplication::translate("nim::Settings", "The autostart entry is kept by the desktop shell."));
    case setting::Store::Table:
        break;
    }
    m_store.WriteSetting(key, value);
    if (entry)
        noteText(*entry, value);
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
    // The keyring is not asked what it held before: a stored password counts as a change.
    emit changed(&setting::kSmtppass);
    return PlatformResult::ok();
}

void Settings::setCaptureOn(bool on)
{
    setValue(setting::kCaptureOff, !on);
}

void Settings::setVividPaste(bool on)
{
    setValue(setting::kVividPaste, on);
}

void Settings::setWordWrap(bool on)
{
    setValue(setting::kWordWrap, on);
}

} // namespace nim
