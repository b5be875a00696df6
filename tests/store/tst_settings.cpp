#include "TempStore.h"

#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "store/Settings.h"
#include "store/SettingsKeys.h"

#include <QSignalSpy>
#include <QTest>

using namespace nim;
using nim::test::TempStore;

namespace {

struct Fixture
{
    TempStore t;
    FakeUserSettings userSettings;
    FakeSecretStore secrets;
    Settings settings{t.store, userSettings, secrets};

    QStringList settingNames()
    {
        QStringList names;
        Statement select(t.side(), u"SELECT DISTINCT NAME FROM SETTINGS WHERE NAME <> 'DBVER' ORDER BY NAME");
        while (select.step())
            names << select.text(0);
        return names;
    }
};

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void emptyStoreGetsTheWrittenDefaults()
    {
        Fixture f;
        f.settings.LoadSettings();
        QStringList expected = {
            QStringLiteral("NumClips"),     QStringLiteral("NumBaks"),     QStringLiteral("DblClick"),
            QStringLiteral("CommentSize"),  QStringLiteral("DefSize"),     QStringLiteral("SizeClipListFont"),
            QStringLiteral("SizeCatFont"),  QStringLiteral("StartMin"),    QStringLiteral("WinStart"),
            QStringLiteral("CloseButton"),  QStringLiteral("CommentFont"), QStringLiteral("DefFont"),
            QStringLiteral("ClipListFont"), QStringLiteral("CatFont"),     QStringLiteral("SaveWhen"),
            QStringLiteral("URLLaunch"),    QStringLiteral("URLColor"),    QStringLiteral("CacheSize"),
            QStringLiteral("VividPaste"),   QStringLiteral("CaptureOff"),  QStringLiteral("PasteNext"),
            QStringLiteral("PasteNextHK"),  QStringLiteral("PastePrev"),   QStringLiteral("PastePrevHK")};
        expected.sort();
        QCOMPARE(f.settingNames(), expected);

        const QList<std::pair<const char *, const char *>> values = {
            {"NumClips", "10"},       {"NumBaks", "3"},         {"DblClick", "1"},
            {"CommentSize", "10"},    {"DefSize", "10"},        {"SizeClipListFont", "8"},
            {"SizeCatFont", "8"},     {"StartMin", "0"},        {"WinStart", "0"},
            {"CloseButton", "1"},     {"CommentFont", "Arial"}, {"URLColor", "16711680"},
            {"VividPaste", "0"},      {"CaptureOff", "0"},      {"SaveWhen", "1"},
            {"CacheSize", "100"},     {"URLLaunch", "0"},       {"PasteNextHK", "Alt+Down"},
            {"PastePrevHK", "Alt+Up"}};
        for (const auto &[key, value] : values)
            QCOMPARE(f.t.store.ReadSetting(QString::fromLatin1(key)), QString::fromLatin1(value));

        // The table agrees: every key it marks "written" got a row, no "used" or unset key did.
        for (const SettingKey &key : settingKeys()) {
            const QString name = QString::fromUtf16(key.key);
            if (key.store != SettingStore::Table || key.whenNotSet == SettingDefault::Program)
                continue;
            QCOMPARE(f.settingNames().contains(name), key.whenNotSet == SettingDefault::Written);
        }

        const SettingsValues &v = f.settings.values();
        QCOMPARE(v.textSize, 20480);
        QCOMPARE(v.imageSize, 512000);
        QVERIFY(v.wordWrap);
        QVERIFY(!v.backup);
        QVERIFY(!v.captureOff);
        QVERIFY(v.closeButton);
        QCOMPARE(v.numClips, 10);

        // A second load writes nothing new.
        f.settings.LoadSettings();
        QCOMPARE(f.t.count(QStringLiteral("SELECT count(*) FROM SETTINGS WHERE NAME <> 'DBVER'")), expected.size());
    }

    void emptyTextCountsAsNotSet()
    {
        Fixture f;
        f.t.store.WriteSetting(QStringLiteral("NumClips"), QString());
        f.t.store.WriteSetting(QStringLiteral("DefFont"), QString());
        f.t.store.WriteSetting(QStringLiteral("TextSize"), QString());
        f.settings.LoadSettings();
        QCOMPARE(f.t.store.ReadSetting(QStringLiteral("NumClips")), QStringLiteral("10"));
        QCOMPARE(f.t.store.ReadSetting(QStringLiteral("DefFont")), QStringLiteral("Arial"));
        QCOMPARE(f.t.store.ReadSetting(QStringLiteral("TextSize")), QString()); // used, not stored
        QCOMPARE(f.settings.values().textSize, 20480);
    }

    void normalisations_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("storedAfter"); // "<same>" = unchanged
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("inMemory");
        QTest::newRow("CaptureOff yes") << "CaptureOff"
                                        << "yes"
                                        << "0"
                                        << "captureOff"
                                        << "false";
        QTest::newRow("CaptureOff 1") << "CaptureOff"
                                      << "1"
                                      << "1"
                                      << "captureOff"
                                      << "true";
        QTest::newRow("VividPaste junk") << "VividPaste"
                                         << "on"
                                         << "0"
                                         << "vividPaste"
                                         << "false";
        QTest::newRow("WordWrap 0") << "WordWrap"
                                    << "0"
                                    << "<same>"
                                    << "wordWrap"
                                    << "false";
        QTest::newRow("WordWrap no") << "WordWrap"
                                     << "no"
                                     << "<same>"
                                     << "wordWrap"
                                     << "false";
        QTest::newRow("WordWrap 1") << "WordWrap"
                                    << "1"
                                    << "<same>"
                                    << "wordWrap"
                                    << "true";
        QTest::newRow("AutoExpand True") << "AutoExpand"
                                         << "True"
                                         << "<same>"
                                         << "autoExpand"
                                         << "true";
        QTest::newRow("AutoExpand true") << "AutoExpand"
                                         << "true"
                                         << "<same>"
                                         << "autoExpand"
                                         << "false";
        QTest::newRow("URLLaunch 1 without browser") << "URLLaunch"
                                                     << "1"
                                                     << "<same>"
                                                     << "urlLaunch"
                                                     << "0";
        QTest::newRow("ImageScale 2") << "ImageScale"
                                      << "2"
                                      << "<same>"
                                      << "imageScale"
                                      << "2";
        QTest::newRow("ImageScale 7") << "ImageScale"
                                      << "7"
                                      << "<same>"
                                      << "imageScale"
                                      << "0";
        QTest::newRow("IgnoreHDROPS 1") << "IgnoreHDROPS"
                                        << "1"
                                        << "<same>"
                                        << "ignoreHDrops"
                                        << "true";
        QTest::newRow("TextSize number") << "TextSize"
                                         << "100"
                                         << "<same>"
                                         << "textSize"
                                         << "100";
        QTest::newRow("NumClips not a number") << "NumClips"
                                               << "12abc"
                                               << "<same>"
                                               << "numClips"
                                               << "10";
        QTest::newRow("StartMin 1") << "StartMin"
                                    << "1"
                                    << "<same>"
                                    << "startMin"
                                    << "true";
    }

    void normalisations()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, storedAfter);
        QFETCH(QString, field);
        QFETCH(QString, inMemory);
        Fixture f;
        f.t.store.WriteSetting(key, stored);
        f.settings.LoadSettings();
        QCOMPARE(f.t.store.ReadSetting(key), storedAfter == QLatin1String("<same>") ? stored : storedAfter);
        const SettingsValues &v = f.settings.values();
        const QHash<QString, QString> memory = {
            {QStringLiteral("captureOff"), v.captureOff ? QStringLiteral("true") : QStringLiteral("false")},
            {QStringLiteral("vividPaste"), v.vividPaste ? QStringLiteral("true") : QStringLiteral("false")},
            {QStringLiteral("wordWrap"), v.wordWrap ? QStringLiteral("true") : QStringLiteral("false")},
            {QStringLiteral("autoExpand"), v.autoExpand ? QStringLiteral("true") : QStringLiteral("false")},
            {QStringLiteral("ignoreHDrops"), v.ignoreHDrops ? QStringLiteral("true") : QStringLiteral("false")},
            {QStringLiteral("startMin"), v.startMin ? QStringLiteral("true") : QStringLiteral("false")},
            {QStringLiteral("urlLaunch"), QString::number(v.urlLaunch)},
            {QStringLiteral("imageScale"), QString::number(v.imageScale)},
            {QStringLiteral("textSize"), QString::number(v.textSize)},
            {QStringLiteral("numClips"), QString::number(v.numClips)},
        };
        QCOMPARE(memory.value(field), inMemory);
    }

    void hooksRunInOrder()
    {
        Fixture f;
        f.userSettings.preset(QStringLiteral("SplashScreen4"), QStringLiteral("n"));
        f.t.store.WriteSetting(QStringLiteral("CaptureOff"), QStringLiteral("1"));
        QStringList calls;
        connect(&f.settings, &Settings::fontsLoaded, this, [&calls] { calls << QStringLiteral("fonts"); });
        connect(&f.settings, &Settings::vividPasteLoaded, this,
                [&calls](bool on) { calls << QStringLiteral("vivid %1").arg(on); });
        connect(&f.settings, &Settings::captureLoaded, this,
                [&calls](bool on) { calls << QStringLiteral("capture %1").arg(on); });
        connect(&f.settings, &Settings::pastePickerHotkeyRequested, this,
                [&calls] { calls << QStringLiteral("picker"); });
        connect(&f.settings, &Settings::navigationHotkeysRequested, this, [&calls, &f] {
            // The hotkey defaults are in the table by the time the hotkeys are registered.
            calls << QStringLiteral("hotkeys ") + f.t.store.ReadSetting(QStringLiteral("PasteNextHK"));
        });
        connect(&f.settings, &Settings::loaded, this, [&calls] { calls << QStringLiteral("loaded"); });
        f.settings.LoadSettings();
        QCOMPARE(calls,
                 QStringList({QStringLiteral("fonts"), QStringLiteral("vivid 0"), QStringLiteral("capture 0"),
                              QStringLiteral("picker"), QStringLiteral("hotkeys Alt+Down"), QStringLiteral("loaded")}));
        QCOMPARE(f.settings.values().splashScreen4, QStringLiteral("n")); // only "N" turns the splash off
    }

    void browserAvailableKeepsUrlLaunch()
    {
        Fixture f;
        f.t.store.WriteSetting(QStringLiteral("URLLaunch"), QStringLiteral("1"));
        f.settings.setBrowserAvailable(true);
        f.settings.LoadSettings();
        QCOMPARE(f.settings.values().urlLaunch, 1);
    }

    void toggles()
    {
        Fixture f;
        f.settings.LoadSettings();
        f.settings.setCaptureOn(false);
        QCOMPARE(f.t.store.ReadSetting(QStringLiteral("CaptureOff")), QStringLiteral("1"));
        QVERIFY(f.settings.values().captureOff);
        f.settings.setVividPaste(true);
        QCOMPARE(f.t.store.ReadSetting(QStringLiteral("VividPaste")), QStringLiteral("1"));
        f.settings.setWordWrap(false);
        QCOMPARE(f.t.store.ReadSetting(QStringLiteral("WordWrap")), QStringLiteral("0"));
        f.settings.LoadSettings();
        QVERIFY(f.settings.values().captureOff);
        QVERIFY(f.settings.values().vividPaste);
        QVERIFY(!f.settings.values().wordWrap);
    }

    void writeSettingGoesToTheKeysStore()
    {
        Fixture f;
        QVERIFY(f.settings.writeSetting(QStringLiteral("SplashScreen4"), QStringLiteral("N")));
        QCOMPARE(f.userSettings.value(QStringLiteral("SplashScreen4")), QStringLiteral("N"));
        QCOMPARE(f.t.store.ReadSetting(QStringLiteral("SplashScreen4")), QString());
        QVERIFY(f.settings.writeSetting(QStringLiteral("smtppass"), QStringLiteral("s3cret")));
        QCOMPARE(f.secrets.secrets().value(QStringLiteral("smtppass")), QStringLiteral("s3cret"));
        QCOMPARE(f.t.count(QStringLiteral("SELECT count(*) FROM SETTINGS WHERE NAME='smtppass'")), 0);
        QVERIFY(f.settings.writeSetting(QStringLiteral("email"), QStringLiteral("me@example.org")));
        QCOMPARE(f.t.store.ReadSetting(QStringLiteral("email")), QStringLiteral("me@example.org"));
    }

    void smtpPasswordNeverInClearText()
    {
        Fixture f;
        const QString password = QStringLiteral("Pa55-clear-text-marker");
        const QByteArray utf16(reinterpret_cast<const char *>(password.utf16()), password.size() * 2);
        const auto fileHolds = [&f](const QByteArray &needle) {
            bool found = false;
            for (const QString &suffix : {QString(), QStringLiteral("-wal")}) {
                QFile file(f.t.dir.filePath(QStringLiteral("nimbrelle.db3")) + suffix);
                if (file.open(QIODevice::ReadOnly))
                    found = found || file.readAll().contains(needle);
            }
            return found;
        };
        // An older version left it in clear text: still read...
        f.t.store.WriteSetting(QStringLiteral("smtppass"), password);
        QVERIFY(fileHolds(utf16));
        f.settings.LoadSettings();
        QCOMPARE(f.settings.smtpPassword(), password);

        // ...and protected when next saved; a failing secret store writes nothing anywhere.
        f.secrets.setFailing(true);
        QVERIFY(!f.settings.saveSmtpPassword(QStringLiteral("new-password-marker")));
        QCOMPARE(f.t.store.ReadSetting(QStringLiteral("smtppass")), password);
        f.secrets.setFailing(false);
        QVERIFY(f.settings.saveSmtpPassword(password));
        QCOMPARE(f.secrets.secrets().value(QStringLiteral("smtppass")), password);
        QCOMPARE(f.t.count(QStringLiteral("SELECT count(*) FROM SETTINGS WHERE NAME='smtppass'")), 0);
        f.settings.LoadSettings();
        QCOMPARE(f.settings.smtpPassword(), password);

        // No trace in the file or its log, in either encoding the text could have.
        QVERIFY(!fileHolds(utf16));
        QVERIFY(!fileHolds(password.toUtf8()));
        f.t.store.close();
        QVERIFY(!fileHolds(utf16));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
