#include "store/Settings.h"

#include "platform/SecretStore.h"
#include "platform/UserSettings.h"
#include "store/ClipStore.h"
#include "store/SettingsKeys.h"

namespace nim {

namespace {

const QString kOn = QStringLiteral("1");
const QString kOff = QStringLiteral("0");
const QString kArial = QStringLiteral("Arial");
const QString kSmtpPass = QStringLiteral("smtppass");

} // namespace

Settings::Settings(ClipStore &store, UserSettings &userSettings, SecretStore &secrets, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_userSettings(userSettings)
    , m_secrets(secrets)
{}

QString Settings::read(const QString &key)
{
    return m_store.ReadSetting(key);
}

QString Settings::readOrStore(const QString &key, const QString &fallback)
{
    const QString value = read(key);
    if (!value.isEmpty())
        return value;
    m_store.WriteSetting(key, fallback);
    return fallback;
}

qint64 Settings::readNumber(const QString &key, qint64 fallback, bool store)
{
    const QString value = read(key);
    if (value.isEmpty()) {
        if (store)
            m_store.WriteSetting(key, QString::number(fallback));
        return fallback;
    }
    bool ok = false;
    const qint64 number = value.trimmed().toLongLong(&ok);
    // Pasted text can reach the number fields; such a value is kept as it is and the default used, rather than
    // stopping the start-up.
    return ok ? number : fallback;
}

QString Settings::smtpPassword()
{
    const SecretReadResult secret = m_secrets.readSecret(kSmtpPass);
    if (secret.found)
        return secret.value;
    // Older versions kept it in SETTINGS; it is still read, and moved to the secret store when next saved.
    return read(kSmtpPass);
}

void Settings::LoadSettings()
{
    SettingsValues &v = m_values;
    v.numClips = int(readNumber(QStringLiteral("NumClips"), 10, true));
    v.numBaks = int(readNumber(QStringLiteral("NumBaks"), 3, true));
    v.dblClick = int(readNumber(QStringLiteral("DblClick"), 1, true));
    v.commentSize = int(readNumber(QStringLiteral("CommentSize"), 10, true));
    v.defSize = int(readNumber(QStringLiteral("DefSize"), 10, true));
    v.sizeClipListFont = int(readNumber(QStringLiteral("SizeClipListFont"), 8, true));
    v.sizeCatFont = int(readNumber(QStringLiteral("SizeCatFont"), 8, true));
    v.startMin = readNumber(QStringLiteral("StartMin"), 0, true) == 1;
    v.winStart = readNumber(QStringLiteral("WinStart"), 0, true) == 1;
    v.closeButton = readNumber(QStringLiteral("CloseButton"), 1, true) == 1;

    v.commentFont = readOrStore(QStringLiteral("CommentFont"), kArial);
    v.defFont = readOrStore(QStringLiteral("DefFont"), kArial);
    v.clipListFont = readOrStore(QStringLiteral("ClipListFont"), kArial);
    v.catFont = readOrStore(QStringLiteral("CatFont"), kArial);

    v.wavFile = read(QStringLiteral("WavFile"));
    v.playWav = read(QStringLiteral("PlayWav")) == kOn;
    v.ignoreText = read(QStringLiteral("IgnoreText")) == kOn;
    v.ignoreImage = read(QStringLiteral("IgnoreImage")) == kOn;
    v.textSize = readNumber(QStringLiteral("TextSize"), 20480, false);
    v.imageSize = readNumber(QStringLiteral("ImageSize"), 512000, false);
    emit fontsLoaded();

    readOrStore(QStringLiteral("SaveWhen"), kOn);
    const int urlLaunch = int(readNumber(QStringLiteral("URLLaunch"), 0, true));
    v.urlLaunch = m_browserAvailable ? urlLaunch : 0;
    v.urlColor = quint32(readNumber(QStringLiteral("URLColor"), 16711680, true));
    emit urlColorLoaded(v.urlColor);

    v.email = read(QStringLiteral("email"));
    v.smtpServer = read(QStringLiteral("smtpserver"));
    v.smtpUser = read(QStringLiteral("smtpuser"));
    v.delicious = read(QStringLiteral("delicious"));

    v.autoExpand = read(QStringLiteral("AutoExpand")) == QLatin1String("True");
    readOrStore(QStringLiteral("CacheSize"), QStringLiteral("100"));

    v.vividPaste = read(QStringLiteral("VividPaste")) == kOn;
    m_store.WriteSetting(QStringLiteral("VividPaste"), v.vividPaste ? kOn : kOff);
    emit vividPasteLoaded(v.vividPaste);

    v.captureOff = read(QStringLiteral("CaptureOff")) == kOn;
    m_store.WriteSetting(QStringLiteral("CaptureOff"), v.captureOff ? kOn : kOff);
    emit captureLoaded(!v.captureOff);

    const QString wordWrap = read(QStringLiteral("WordWrap"));
    v.wordWrap = wordWrap.isEmpty() || wordWrap == kOn;
    emit wordWrapLoaded(v.wordWrap);

    v.altIE = read(QStringLiteral("AltIE"));
    v.backup = read(QStringLiteral("Backup")) == kOn;
    v.disableUrls = read(QStringLiteral("DisableURLs")) == kOn;
    v.pastePicker = read(QStringLiteral("PastePicker")) == kOn;
    v.showTrash = read(QStringLiteral("ShowTrash")) == kOn;
    emit pastePickerHotkeyRequested();

    v.splashScreen4 = m_userSettings.value(QStringLiteral("SplashScreen4"));

    const QString imageScale = read(QStringLiteral("ImageScale"));
    v.imageScale = imageScale == QLatin1String("2") ? 2 : imageScale == kOn ? 1 : 0;
    emit imageScaleLoaded(v.imageScale);

    v.ignoreHDrops = read(QStringLiteral("IgnoreHDROPS")) == kOn;

    if (read(QStringLiteral("PasteNext")).isEmpty()) {
        m_store.WriteSetting(QStringLiteral("PasteNext"), kOn);
        m_store.WriteSetting(QStringLiteral("PasteNextHK"), QStringLiteral("Alt+Down"));
    }
    if (read(QStringLiteral("PastePrev")).isEmpty()) {
        m_store.WriteSetting(QStringLiteral("PastePrev"), kOn);
        m_store.WriteSetting(QStringLiteral("PastePrevHK"), QStringLiteral("Alt+Up"));
    }
    emit navigationHotkeysRequested();
    emit loaded();
}

PlatformResult Settings::writeSetting(const QString &key, const QString &value)
{
    const SettingKey *entry = findSettingKey(key);
    const SettingStore store = entry ? entry->store : SettingStore::Table;
    switch (store) {
    case SettingStore::Secret:
        return saveSmtpPassword(value);
    case SettingStore::UserSettings:
        return m_userSettings.setValue(key, value);
    case SettingStore::Autostart:
        return PlatformResult::failed(QStringLiteral("The autostart entry is kept by the desktop shell."));
    case SettingStore::Table:
        break;
    }
    m_store.WriteSetting(key, value);
    return PlatformResult::ok();
}

PlatformResult Settings::saveSmtpPassword(const QString &password)
{
    const PlatformResult result =
        password.isEmpty() ? m_secrets.removeSecret(kSmtpPass) : m_secrets.writeSecret(kSmtpPass, password);
    if (!result)
        return result;
    // Only once the secret store holds it may the clear-text copy of older versions go.
    m_store.EraseSetting(kSmtpPass);
    return PlatformResult::ok();
}

void Settings::setCaptureOn(bool on)
{
    m_store.WriteSetting(QStringLiteral("CaptureOff"), on ? kOff : kOn);
    m_values.captureOff = !on;
}

void Settings::setVividPaste(bool on)
{
    m_store.WriteSetting(QStringLiteral("VividPaste"), on ? kOn : kOff);
    m_values.vividPaste = on;
}

void Settings::setWordWrap(bool on)
{
    m_store.WriteSetting(QStringLiteral("WordWrap"), on ? kOn : kOff);
    m_values.wordWrap = on;
}

} // namespace nim
