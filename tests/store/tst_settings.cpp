#include "support/TempStore.h"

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

/// Calls `fn` with the key as the typed key of its form.
template <typename Fn>
QString withForm(const setting::Key &key, Fn &&fn)
{
    using namespace setting;
    switch (key.form) {
    case Form::Flag:
        return fn(static_cast<const FlagKey &>(key));
    case Form::NumberFlag:
        return fn(static_cast<const NumberFlagKey &>(key));
    case Form::WordFlag:
        return fn(static_cast<const WordFlagKey &>(key));
    case Form::YesNo:
        return fn(static_cast<const YesNoKey &>(key));
    case Form::MinusOneFlag:
        return fn(static_cast<const MinusOneFlagKey &>(key));
    case Form::Number:
        return fn(static_cast<const NumberKey &>(key));
    case Form::Colour:
        return fn(static_cast<const ColourKey &>(key));
    case Form::Id:
        return fn(static_cast<const IdKey &>(key));
    case Form::Hotkey:
        return fn(static_cast<const HotkeyKey &>(key));
    case Form::Lines:
        return fn(static_cast<const LinesKey &>(key));
    case Form::Text:
        break;
    }
    return fn(static_cast<const TextKey &>(key));
}

const QString kNotInForm = QStringLiteral("<not in form>");

/// The text read in the key's form and stored back; kNotInForm when it is not set or not in that form.
QString parsedText(const setting::Key &key, const QString &text)
{
    return withForm(key, [&text](const auto &typed) {
        const auto value = typed.parse(text);
        return value ? typed.encode(*value) : kNotInForm;
    });
}

/// The value the text reads as, its default standing in, stored back in its form.
QString decodedText(const setting::Key &key, const QString &text)
{
    return withForm(key, [&text](const auto &typed) { return typed.encode(typed.decode(text)); });
}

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

        // The table agrees: every key it marks "written" got a row holding its default, no "used" or unset key
        // did.
        for (const setting::Key *key : setting::allKeys()) {
            if (key->store != setting::Store::Table || key->whenNotSet == setting::Default::Program)
                continue;
            const bool written =
                key->whenNotSet == setting::Default::Written || key->whenNotSet == setting::Default::Rewritten;
            QCOMPARE(f.settingNames().contains(key->name()), written);
            if (written)
                QCOMPARE(f.t.store.ReadSetting(key->name()), key->defaultText());
        }

        Settings &v = f.settings;
        QCOMPARE(v.value(setting::kTextSize), 20480);
        QCOMPARE(v.value(setting::kImageSize), 512000);
        QVERIFY(v.value(setting::kWordWrap));
        QVERIFY(!v.value(setting::kBackup));
        QVERIFY(!v.value(setting::kCaptureOff));
        QVERIFY(v.value(setting::kCloseButton));
        QCOMPARE(v.value(setting::kNumClips), 10);

        // A second load writes nothing new.
        f.settings.LoadSettings();
        QCOMPARE(f.t.count(QStringLiteral("SELECT count(*) FROM SETTINGS WHERE NAME <> 'DBVER'")), expected.size());
    }

    // The key table as the stored data knows it: these names, stores and default texts are what older and
    // newer versions of the program read, so they are written out here rather than taken from the table.
    void keyTable_data()
    {
        using namespace setting;
        QTest::addColumn<int>("store");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<int>("whenNotSet");
        qsizetype rows = 0;
        const auto row = [&rows](const char *name, Store store, Form form, const char *defaultText,
                                 Default whenNotSet) {
            QTest::newRow(name) << int(store) << int(form) << QString::fromLatin1(defaultText) << int(whenNotSet);
            ++rows;
        };
        const Store T = Store::Table;
        const Default W = Default::Written, R = Default::Rewritten, U = Default::Used, N = Default::None,
                      P = Default::Program;
        row("StartMin", T, Form::NumberFlag, "0", W);
        row("CloseButton", T, Form::NumberFlag, "1", W);
        row("WinStart", T, Form::NumberFlag, "0", W);
        row("Top", T, Form::Number, "", P);
        row("Left", T, Form::Number, "", P);
        row("Height", T, Form::Number, "480", U);
        row("Width", T, Form::Number, "640", U);
        row("HSplit", T, Form::Number, "", P);
        row("VSplit", T, Form::Number, "105", U);
        row("Col0", T, Form::Number, "200", U);
        row("Col1", T, Form::Number, "50", U);
        row("Col2", T, Form::Number, "75", U);
        row("Col3", T, Form::Number, "100", U);
        row("Col4", T, Form::Number, "50", U);
        row("Col5", T, Form::Number, "200", U);
        row("Col6", T, Form::Number, "50", U);
        row("SplashScreen4", Store::UserSettings, Form::YesNo, "Y", U);
        row("DataDir", Store::UserSettings, Form::Text, "", P);
        row("Nimbrelle", Store::Autostart, Form::Text, "", N);
        row("CaptureOff", T, Form::Flag, "0", R);
        row("IgnoreText", T, Form::Flag, "", N);
        row("TextSize", T, Form::Number, "20480", U);
        row("IgnoreImage", T, Form::Flag, "", N);
        row("ImageSize", T, Form::Number, "512000", U);
        row("IgnoreHDROPS", T, Form::Flag, "", N);
        row("PlayWav", T, Form::Flag, "", N);
        row("WavFile", T, Form::Text, "", N);
        row("DefFont", T, Form::Text, "Arial", W);
        row("DefSize", T, Form::Number, "10", W);
        row("AltIE", T, Form::Text, "", N);
        row("RuleSeq", T, Form::Text, "", N);
        row("VividPaste", T, Form::Flag, "0", R);
        row("NumClips", T, Form::Number, "10", W);
        row("PastePicker", T, Form::Flag, "", N);
        row("PPickerHK", T, Form::Hotkey, "", N);
        row("ShowTrash", T, Form::Flag, "", N);
        row("PasteNext", T, Form::Flag, "1", W);
        row("PasteNextHK", T, Form::Hotkey, "Alt+Down", W);
        row("PastePrev", T, Form::Flag, "1", W);
        row("PastePrevHK", T, Form::Hotkey, "Alt+Up", W);
        row("OpenNB", T, Form::Flag, "", N);
        row("OpenNBHK", T, Form::Hotkey, "", N);
        row("DblClick", T, Form::Number, "1", W);
        row("ClipListFont", T, Form::Text, "Arial", W);
        row("SizeClipListFont", T, Form::Number, "8", W);
        row("CatFont", T, Form::Text, "Arial", W);
        row("SizeCatFont", T, Form::Number, "8", W);
        row("CommentFont", T, Form::Text, "Arial", W);
        row("CommentSize", T, Form::Number, "10", W);
        row("URLColor", T, Form::Colour, "16711680", W);
        row("DisableURLs", T, Form::Flag, "", N);
        row("AutoExpand", T, Form::WordFlag, "", N);
        row("ExpandOnStart", T, Form::WordFlag, "", N);
        row("ImageScale", T, Form::Number, "0", U);
        row("WordWrap", T, Form::Flag, "1", U);
        row("livespelling", T, Form::MinusOneFlag, "-1", U);
        row("URLLaunch", T, Form::Number, "0", W);
        row("email", T, Form::Text, "", N);
        row("smtpserver", T, Form::Text, "", N);
        row("smtpuser", T, Form::Text, "", N);
        row("smtppass", Store::Secret, Form::Text, "", N);
        row("delicious", T, Form::Text, "", N);
        row("UpdateURL", T, Form::Text, "", N);
        row("Backup", T, Form::Flag, "", N);
        row("NumBaks", T, Form::Number, "3", W);
        row("BakFiles", T, Form::Lines, "", P);
        row("DBVER", T, Form::Text, "2", P);
        row("DefCat40", T, Form::Id, "", P);
        row("TrashCat40", T, Form::Id, "", P);
        row("SaveWhen", T, Form::Number, "1", W);
        row("CacheSize", T, Form::Number, "100", W);
        // Keys of this program's own, beyond the original table.
        row("TerminalClasses", T, Form::Lines,
            "xterm\r\nURxvt\r\nAlacritty\r\nkitty\r\nst-256color\r\nst\r\nGnome-terminal\r\ngnome-terminal-server\r\n"
            "konsole\r\nXfce4-terminal\r\nTilix\r\nTerminator\r\n",
            U);
        row("ClipboardManager", T, Form::Flag, "1", U);
        row("CapturePrimary", T, Form::Flag, "", N);
        row("XWaylandNotice", T, Form::Flag, "", P);
        row("BookmarkURL", T, Form::Text, "", N);
        // Every key of the table is listed here.
        QCOMPARE(rows, qsizetype(setting::allKeys().size()));
    }

    void keyTable()
    {
        QFETCH(int, store);
        QFETCH(int, form);
        QFETCH(QString, defaultText);
        QFETCH(int, whenNotSet);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        const setting::Key *key = setting::findKey(name);
        QVERIFY(key);
        QCOMPARE(key->name(), name);
        QCOMPARE(int(key->store), store);
        QCOMPARE(int(key->form), form);
        QCOMPARE(key->defaultText(), defaultText);
        QCOMPARE(int(key->whenNotSet), whenNotSet);
        QVERIFY(qstrlen(key->meaning) > 0);

        // A default is already in its key's stored form, and is what a key that is not set reads as.
        if (!defaultText.isEmpty()) {
            QCOMPARE(parsedText(*key, defaultText), defaultText);
            QCOMPARE(decodedText(*key, QString()), defaultText);
        }
    }

    // What stored texts read as in each form, and the text each value is stored back as.
    void forms_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("parsed");  // the value stored back in its form, or kNotInForm
        QTest::addColumn<QString>("decoded"); // the same for the value used, the default standing in
        const auto row = [](const char *tag, const char *key, const QString &stored, const QString &parsed,
                            const QString &decoded) {
            QTest::newRow(tag) << QString::fromLatin1(key) << stored << parsed << decoded;
        };
        const QString none = kNotInForm;
        row("flag 1", "CaptureOff", QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
        row("flag yes", "CaptureOff", QStringLiteral("yes"), QStringLiteral("0"), QStringLiteral("0"));
        row("flag 01", "CaptureOff", QStringLiteral("01"), QStringLiteral("0"), QStringLiteral("0"));
        row("flag not set", "CaptureOff", QString(), none, QStringLiteral("0"));
        row("flag not set, default on", "WordWrap", QString(), none, QStringLiteral("1"));
        row("flag no, default on", "WordWrap", QStringLiteral("no"), QStringLiteral("0"), QStringLiteral("0"));
        row("number flag 1", "StartMin", QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
        row("number flag 01", "StartMin", QStringLiteral(" 01 "), QStringLiteral("1"), QStringLiteral("1"));
        row("number flag 2", "CloseButton", QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"));
        row("number flag junk", "CloseButton", QStringLiteral("on"), none, QStringLiteral("1"));
        row("word flag True", "AutoExpand", QStringLiteral("True"), QStringLiteral("True"), QStringLiteral("True"));
        row("word flag true", "AutoExpand", QStringLiteral("true"), QStringLiteral("False"), QStringLiteral("False"));
        row("word flag not set", "ExpandOnStart", QString(), none, QStringLiteral("False"));
        row("Y/N N", "SplashScreen4", QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"));
        row("Y/N n", "SplashScreen4", QStringLiteral("n"), QStringLiteral("Y"), QStringLiteral("Y"));
        row("Y/N not set", "SplashScreen4", QString(), none, QStringLiteral("Y"));
        row("-1/0 0", "livespelling", QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
        row("-1/0 other", "livespelling", QStringLiteral("1"), QStringLiteral("-1"), QStringLiteral("-1"));
        row("-1/0 not set", "livespelling", QString(), none, QStringLiteral("-1"));
        row("number", "NumClips", QStringLiteral(" 25 "), QStringLiteral("25"), QStringLiteral("25"));
        row("number junk", "NumClips", QStringLiteral("12abc"), none, QStringLiteral("10"));
        row("number without default", "Top", QString(), none, QStringLiteral("0"));
        row("number negative", "Left", QStringLiteral("-40"), QStringLiteral("-40"), QStringLiteral("-40"));
        row("number in bounds", "ImageScale", QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2"));
        row("number above bounds", "ImageScale", QStringLiteral("7"), none, QStringLiteral("0"));
        row("number below bounds", "ImageScale", QStringLiteral("-1"), none, QStringLiteral("0"));
        row("colour", "URLColor", QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("255"));
        row("colour junk", "URLColor", QStringLiteral("#0000ff"), none, QStringLiteral("16711680"));
        row("id", "DefCat40", QStringLiteral(" 7"), QStringLiteral("7"), QStringLiteral("7"));
        row("id junk", "TrashCat40", QStringLiteral("seven"), none, QStringLiteral("0"));
        row("hotkey", "PPickerHK", QStringLiteral("Ctrl+Shift+V"), QStringLiteral("Ctrl+Shift+V"),
            QStringLiteral("Ctrl+Shift+V"));
        row("hotkey not set", "PasteNextHK", QString(), none, QStringLiteral("Alt+Down"));
        row("lines", "BakFiles", QStringLiteral("/Backups/1\r\n/Backups/2\r\n"),
            QStringLiteral("/Backups/1\r\n/Backups/2\r\n"), QStringLiteral("/Backups/1\r\n/Backups/2\r\n"));
        row("lines, last one unended", "BakFiles", QStringLiteral("/Backups/1\r\n/Backups/2"),
            QStringLiteral("/Backups/1\r\n/Backups/2\r\n"), QStringLiteral("/Backups/1\r\n/Backups/2\r\n"));
        row("lines keep a lone LF", "BakFiles", QStringLiteral("a\nb\r\n"), QStringLiteral("a\nb\r\n"),
            QStringLiteral("a\nb\r\n"));
        row("text kept as it is", "RuleSeq", QStringLiteral("b\nghost\r\na"), QStringLiteral("b\nghost\r\na"),
            QStringLiteral("b\nghost\r\na"));
        row("text not set", "DefFont", QString(), none, QStringLiteral("Arial"));
    }

    void forms()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, parsed);
        QFETCH(QString, decoded);
        const setting::Key *entry = setting::findKey(key);
        QVERIFY(entry);
        QCOMPARE(parsedText(*entry, stored), parsed);
        QCOMPARE(decodedText(*entry, stored), decoded);
    }

    void layoutRoundTrip()
    {
        Fixture f;
        WindowLayout layout = f.settings.layout();
        QVERIFY(!layout.top && !layout.left && !layout.listHeight);
        QCOMPARE(layout.width, 640);
        QCOMPARE(layout.height, 480);
        QCOMPARE(layout.treeWidth, 105);
        QCOMPARE(layout.columnWidths, QList<int>({200, 50, 75, 100, 50, 200, 50}));

        layout = {-8, 30, 900, 700, 220, 0, {1, 2, 3, 4, 5, 6, 7}};
        f.settings.saveLayout(layout);
        QCOMPARE(f.t.store.ReadSetting(QStringLiteral("Top")), QStringLiteral("-8"));
        QCOMPARE(f.t.store.ReadSetting(QStringLiteral("HSplit")), QStringLiteral("0"));
        QCOMPARE(f.t.store.ReadSetting(QStringLiteral("Col6")), QStringLiteral("7"));
        const WindowLayout read = f.settings.layout();
        QVERIFY(read.top == layout.top && read.left == layout.left);
        QCOMPARE(read.width, 900);
        QCOMPARE(read.height, 700);
        QCOMPARE(read.treeWidth, 220);
        QVERIFY(read.listHeight == std::optional<int>(0));
        QCOMPARE(read.columnWidths, layout.columnWidths);

        // A number the window cannot take counts as not set.
        f.t.store.WriteSetting(QStringLiteral("Width"), QStringLiteral("99999999999"));
        f.t.store.WriteSetting(QStringLiteral("Top"), QStringLiteral("top"));
        QCOMPARE(f.settings.layout().width, 640);
        QVERIFY(!f.settings.layout().top);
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
        QCOMPARE(f.settings.value(setting::kTextSize), 20480);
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
        using namespace setting;
        Settings &v = f.settings;
        const auto flag = [](bool on) {
            return on ? QStringLiteral("true") : QStringLiteral("false");
        };
        const QHash<QString, QString> memory = {
            {QStringLiteral("captureOff"), flag(v.value(kCaptureOff))},
            {QStringLiteral("vividPaste"), flag(v.value(kVividPaste))},
            {QStringLiteral("wordWrap"), flag(v.value(kWordWrap))},
            {QStringLiteral("autoExpand"), flag(v.value(kAutoExpand))},
            {QStringLiteral("ignoreHDrops"), flag(v.value(kIgnoreHDROPS))},
            {QStringLiteral("startMin"), flag(v.value(kStartMin))},
            {QStringLiteral("urlLaunch"), QString::number(v.urlLaunch())},
            {QStringLiteral("imageScale"), QString::number(v.value(kImageScale))},
            {QStringLiteral("textSize"), QString::number(v.value(kTextSize))},
            {QStringLiteral("numClips"), QString::number(v.value(kNumClips))},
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
        QVERIFY(f.settings.value(setting::kSplashScreen4)); // only "N" turns the splash off
    }

    void browserAvailableKeepsUrlLaunch()
    {
        Fixture f;
        f.t.store.WriteSetting(QStringLiteral("URLLaunch"), QStringLiteral("1"));
        f.settings.setBrowserAvailable(true);
        f.settings.LoadSettings();
        QCOMPARE(f.settings.urlLaunch(), 1);
    }

    void toggles()
    {
        Fixture f;
        f.settings.LoadSettings();
        f.settings.setCaptureOn(false);
        QCOMPARE(f.t.store.ReadSetting(QStringLiteral("CaptureOff")), QStringLiteral("1"));
        QVERIFY(f.settings.value(setting::kCaptureOff));
        f.settings.setVividPaste(true);
        QCOMPARE(f.t.store.ReadSetting(QStringLiteral("VividPaste")), QStringLiteral("1"));
        f.settings.setWordWrap(false);
        QCOMPARE(f.t.store.ReadSetting(QStringLiteral("WordWrap")), QStringLiteral("0"));
        f.settings.LoadSettings();
        QVERIFY(f.settings.value(setting::kCaptureOff));
        QVERIFY(f.settings.value(setting::kVividPaste));
        QVERIFY(!f.settings.value(setting::kWordWrap));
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

        // Typed writes take the same roads, in the key's stored form.
        QVERIFY(f.settings.setValue(setting::kSplashScreen4, true));
        QCOMPARE(f.userSettings.value(QStringLiteral("SplashScreen4")), QStringLiteral("Y"));
        QVERIFY(f.settings.setValue(setting::kAutoExpand, true));
        QCOMPARE(f.t.store.ReadSetting(QStringLiteral("AutoExpand")), QStringLiteral("True"));
        QVERIFY(f.settings.value(setting::kAutoExpand));
    }

    void changedAnnouncesEachChangeOnce()
    {
        Fixture f;
        QSignalSpy spy(&f.settings, &Settings::changed);
        const auto names = [&spy] {
            QStringList list;
            for (const QList<QVariant> &arguments : spy)
                list.append(arguments.at(0).value<const setting::Key *>()->name());
            spy.clear();
            list.sort();
            return list;
        };
        // The first load announces the keys it stored a default in, and no other.
        f.t.store.WriteSetting(QStringLiteral("TextSize"), QStringLiteral("100"));
        f.settings.LoadSettings();
        const QStringList loaded = names();
        QVERIFY(loaded.contains(QStringLiteral("NumClips")));
        QVERIFY(loaded.contains(QStringLiteral("PasteNextHK")));
        QVERIFY(!loaded.contains(QStringLiteral("TextSize")));

        // A write through the settings is announced when it changes the stored text.
        QVERIFY(f.settings.setValue(setting::kNumClips, 25));
        QVERIFY(f.settings.setValue(setting::kNumClips, 25));
        QVERIFY(f.settings.setValue(setting::kSplashScreen4, false));
        QCOMPARE(names(), QStringList({QStringLiteral("NumClips"), QStringLiteral("SplashScreen4")}));
        f.settings.setWordWrap(true); // the default, but not stored before
        QCOMPARE(names(), QStringList({QStringLiteral("WordWrap")}));

        // A change made behind its back is found by the next load, once.
        f.t.store.WriteSetting(QStringLiteral("TextSize"), QStringLiteral("200"));
        f.settings.LoadSettings();
        QCOMPARE(names(), QStringList({QStringLiteral("TextSize")}));
        f.settings.LoadSettings();
        QCOMPARE(names(), QStringList());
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
