#include "dialogs/HelpWindow.h"
#include "dialogs/OptionsController.h"
#include "dialogs/SettingsFields.h"
#include "dialogs/TfrmSettings.h"
#include "platform/ProgramFiles.h"
#include "richtext/TextBuffer.h"
#include "store/Maintenance.h"
#include "support/FakeMessageBoxes.h"
#include "support/StoreFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace nim;
using nim::test::StoreFixture;

namespace {

/// The options dialog over a fixture store, with its standard dialogs and the autostart folder replaced.
struct Options
{
    StoreFixture fixture;
    QTemporaryDir autostart;
    FakeMessageBoxes boxes;
    TfrmSettings dialog{fixture.settings, fixture.store(), fixture.userSettings};

    Options()
    {
        dialog.setAutostart(QStringLiteral("/opt/nimbrelle/bin/nimbrelle"), autostart.path());
        dialog.setBrowserAvailable(true);
        dialog.setSoundPlayer([](const QString &) {});
        dialog.FormShow();
    }

    template <typename T = QWidget>
    T *control(const QString &name)
    {
        T *found = dialog.findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    void clickOk() { control<QPushButton>(QStringLiteral("btnOK"))->click(); }
    void clickCancel() { control<QPushButton>(QStringLiteral("btnCancel"))->click(); }

    /// What a key's store holds now, whichever store that is.
    QString stored(const QString &key)
    {
        if (key == QLatin1String("SplashScreen4") || key == QLatin1String("DataDir"))
            return fixture.userSettings.value(key);
        if (key == QLatin1String("smtppass"))
            return fixture.secrets.secrets().value(key);
        return fixture.store().ReadSetting(key);
    }

    QStringList snapshot();
};

/// Every SETTINGS row and category rule in the file, to see that nothing changed.
QStringList snapshot(test::TempStore &temp)
{
    QStringList rows;
    Statement settings(temp.side(), u"SELECT NAME, VALUE FROM SETTINGS ORDER BY rowid");
    while (settings.step())
        rows.append(settings.text(0) + QLatin1Char('=') + settings.text(1));
    Statement categories(temp.side(), u"SELECT ROWID, PurgeOpts FROM CATEGORIES ORDER BY ROWID");
    while (categories.step())
        rows.append(categories.text(0) + QLatin1Char(':') + categories.text(1));
    return rows;
}

QStringList Options::snapshot()
{
    return ::snapshot(fixture.temp);
}

/// Does one thing to a control as a user would.
void act(Options &o, const QString &name, const QString &action, const QString &value)
{
    if (action == QLatin1String("check") || action == QLatin1String("uncheck")) {
        auto *box = o.control<QAbstractButton>(name);
        if (box->isChecked() != (action == QLatin1String("check")))
            box->click();
        QCOMPARE(box->isChecked(), action == QLatin1String("check"));
    } else if (action == QLatin1String("click")) {
        o.control<QAbstractButton>(name)->click();
    } else if (action == QLatin1String("type")) {
        QWidget *control = o.control(name);
        auto *field = qobject_cast<QLineEdit *>(control);
        if (!field)
            field = control->findChild<QLineEdit *>(); // a number field with arrows
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, value);
    } else if (action == QLatin1String("set")) {
        if (auto *lines = o.dialog.findChild<QPlainTextEdit *>(name))
            lines->setPlainText(value);
        else if (auto *combo = o.dialog.findChild<QComboBox *>(name); combo && combo->isEditable())
            combo->setEditText(value);
        else if (combo)
            combo->setCurrentIndex(combo->findText(value));
        else
            o.control<QLineEdit>(name)->setText(value);
    } else if (action == QLatin1String("keys")) {
        QTest::keySequence(o.control(name), QKeySequence::fromString(value, QKeySequence::PortableText));
    }
}

} // namespace

class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everyControlWritesItsKey_data();
    void everyControlWritesItsKey();
    void cancelWritesNothing();
    void opensOnTheFirstPageWithItsHelpTopic();
    void purgeFieldsReachCategories_data();
    void purgeFieldsReachCategories();
    void unreadableDaysRefuseAndWriteNothing();
    void hotkeysAreReleasedWhileOpen();
    void pastePickerBoxPresetsAndEmpties();
    void hotkeyFields_data();
    void hotkeyFields();
    void storedHotkeyTexts_data();
    void storedHotkeyTexts();
    void numberFieldsTakeDigitsOnly();
    void autostartEntryFollowsTheBox();
    void passwordIsKeptUnlessEdited();
    void deleteHistory_data();
    void deleteHistory();
    void relocationMovesTheStore();
    void relocationRefusals_data();
    void relocationRefusals();
};

void TestSettingsDialog::everyControlWritesItsKey_data()
{
    QTest::addColumn<QString>("before"); // a box to check first, which enables the control
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, const char *before, const char *control, const char *action,
                        const char *value, const char *key, const char *expected) {
        QTest::newRow(name) << QString::fromUtf8(before) << QString::fromUtf8(control) << QString::fromUtf8(action)
                            << QString::fromUtf8(value) << QString::fromUtf8(key) << QString::fromUtf8(expected);
    };
    // General
    row("clip count", "", "txtNumClips", "type", "25", "NumClips", "25");
    row("clip count empty", "", "txtNumClips", "type", "", "NumClips", "");
    row("clip count beyond the arrows", "", "txtNumClips", "type", "99", "NumClips", "99");
    row("picker on presets Ctrl+V", "", "chkPastePicker", "check", "", "PPickerHK", "Ctrl+V");
    row("picker switch", "", "chkPastePicker", "check", "", "PastePicker", "1");
    row("picker key takes Ctrl", "chkPastePicker", "hkPastePicker", "keys", "Q", "PPickerHK", "Ctrl+Q");
    row("picker key with Shift", "chkPastePicker", "hkPastePicker", "keys", "Shift+Ins", "PPickerHK", "Shift+Ins");
    row("trash in picker", "", "chkShowTrash", "check", "", "ShowTrash", "1");
    row("double click copies", "", "rbDblCopy", "click", "", "DblClick", "2");
    row("double click properties", "", "rbDblProperties", "click", "", "DblClick", "1");
    row("sound on", "", "chkPlayWav", "check", "", "PlayWav", "1");
    row("sound file", "chkPlayWav", "txtWavFile", "type", "/tmp/ding.wav", "WavFile", "/tmp/ding.wav");
    row("start minimised", "", "chkStartMin", "check", "", "StartMin", "1");
    row("start with the session", "", "chkWinStart", "check", "", "WinStart", "1");
    row("close button quits", "", "chkCloseButton", "uncheck", "", "CloseButton", "0");
    row("backup on", "", "chkBackup", "check", "", "Backup", "1");
    row("backup count", "", "txtNumBaks", "type", "7", "NumBaks", "7");
    row("ignore file lists", "", "chkIgnoreHDROPS", "check", "", "IgnoreHDROPS", "1");
    row("live spelling untouched", "", "chkLiveSpelling", "check", "", "livespelling", "-1");
    row("live spelling off", "", "chkLiveSpelling", "uncheck", "", "livespelling", "0");
    // Appearance
    row("comments font", "", "cboCommentFont", "set", "Some Font", "CommentFont", "Some Font");
    row("comments size", "", "txtCommentSize", "type", "12", "CommentSize", "12");
    row("plain text font", "", "cboDefFont", "set", "Mono Font", "DefFont", "Mono Font");
    row("plain text size", "", "txtDefSize", "type", "14", "DefSize", "14");
    row("clip list font", "", "cboClipListFont", "set", "List Font", "ClipListFont", "List Font");
    row("clip list size", "", "txtClipListSize", "type", "9", "SizeClipListFont", "9");
    row("category font", "", "cboCatFont", "set", "Tree Font", "CatFont", "Tree Font");
    row("category size", "", "txtCatSize", "type", "11", "SizeCatFont", "11");
    row("unchanged font stays Arial", "", "cboCatFont", "none", "", "CatFont", "Arial");
    row("links shown", "", "chkEnableURLs", "check", "", "DisableURLs", "0");
    row("links off", "", "chkEnableURLs", "uncheck", "", "DisableURLs", "1");
    row("link colour red", "", "cboURLColor", "set", "Red", "URLColor", "255");
    row("link colour unchanged blue", "", "cboURLColor", "none", "", "URLColor", "16711680");
    row("auto expand", "", "chkAutoExpand", "check", "", "AutoExpand", "True");
    row("auto expand off", "", "chkAutoExpand", "uncheck", "", "AutoExpand", "False");
    row("expand on start", "", "chkExpandOnStart", "check", "", "ExpandOnStart", "True");
    row("no splash", "", "chkSplash", "uncheck", "", "SplashScreen4", "N");
    row("splash", "", "chkSplash", "check", "", "SplashScreen4", "Y");
    row("images stretched", "", "rbStretch", "click", "", "ImageScale", "2");
    row("images scaled", "", "rbScale", "click", "", "ImageScale", "1");
    // Hotkeys
    row("show window hotkey on", "", "chkOpenNB", "check", "", "OpenNB", "1");
    row("show window keys", "chkOpenNB", "hkOpenNB", "keys", "Ctrl+Shift+F5", "OpenNBHK", "Shift+Ctrl+F5");
    row("next clip off", "", "chkPasteNext", "uncheck", "", "PasteNext", "0");
    row("next clip keys", "", "hkPasteNext", "keys", "Alt+PgDown", "PasteNextHK", "Alt+PgDn");
    row("next clip unchanged", "", "hkPasteNext", "none", "", "PasteNextHK", "Alt+Down");
    row("previous clip keys", "", "hkPastePrev", "keys", "Ctrl+Alt+Home", "PastePrevHK", "Ctrl+Alt+Home");
    // Internet
    row("built-in browser", "", "rbInternalBrowser", "click", "", "URLLaunch", "1");
    row("legacy browser", "chkAltIE", "txtAltIE", "type", "Mozilla", "AltIE", "Mozilla");
    row("legacy browser unchecked", "", "txtAltIE", "set", "Mozilla", "AltIE", "");
    row("mail address", "", "txtEmail", "type", "me@example.org", "email", "me@example.org");
    row("mail server", "", "txtSmtpServer", "type", "smtp.example.org:587", "smtpserver", "smtp.example.org:587");
    row("mail user", "", "txtSmtpUser", "type", "me", "smtpuser", "me");
    row("mail password", "", "txtSmtpPass", "type", "s3cret", "smtppass", "s3cret");
    row("bookmark user", "", "txtDelicious", "set", "someone", "delicious", "someone");
    // Advanced
    row("ignore big text", "", "chkIgnoreText", "check", "", "IgnoreText", "1");
    row("text limit", "chkIgnoreText", "txtTextSize", "type", "999", "TextSize", "999");
    row("ignore big images", "", "chkIgnoreImage", "check", "", "IgnoreImage", "1");
    row("image limit", "chkIgnoreImage", "txtImageSize", "type", "4096", "ImageSize", "4096");
    row("terminals", "", "txtTerminalClasses", "set", "xterm\n  foot \n\n", "TerminalClasses", "xterm\r\nfoot\r\n");
    row("terminals unchanged stay unstored", "", "txtTerminalClasses", "none", "", "TerminalClasses", "");
    row("clipboard manager off", "", "chkClipboardManager", "uncheck", "", "ClipboardManager", "0");
    row("mouse selection on", "", "chkCapturePrimary", "check", "", "CapturePrimary", "1");
}

void TestSettingsDialog::everyControlWritesItsKey()
{
    QFETCH(QString, before);
    QFETCH(QString, control);
    QFETCH(QString, action);
    QFETCH(QString, value);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    Options o;
    if (!before.isEmpty())
        act(o, before, QStringLiteral("check"), {});
    act(o, control, action, value);
    o.clickOk();
    QVERIFY2(o.boxes.boxes().isEmpty(), qPrintable(o.boxes.texts().join(QLatin1Char('\n'))));
    QCOMPARE(o.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(o.stored(key), expected);
    if (key == QLatin1String("smtppass"))
        QCOMPARE(o.fixture.store().ReadSetting(key), QString()); // never in clear text
}

void TestSettingsDialog::cancelWritesNothing()
{
    StoreFixture fixture;
    FakeMessageBoxes boxes;
    const CategoriesTable::SpecialCategories ids = fixture.store().categories().bootstrapCategories();
    fixture.store().categories().setPurgeOptions(ids.trashId, QStringLiteral("L00100"));
    QTemporaryDir autostart;
    OptionsController controller(fixture.store(), fixture.settings, fixture.userSettings, nullptr);
    const QStringList before = snapshot(fixture.temp);
    QTemporaryDir elsewhere;
    int runs = 0;
    const auto drive = [&](TfrmSettings &dialog) {
        ++runs;
        dialog.setAutostart(QStringLiteral("/usr/bin/nimbrelle"), autostart.path());
        dialog.findChild<QCheckBox *>(QStringLiteral("chkStartMin"))->setChecked(true);
        dialog.findChild<QCheckBox *>(QStringLiteral("chkWinStart"))->setChecked(true);
        dialog.findChild<QCheckBox *>(QStringLiteral("chkSplash"))->setChecked(false);
        dialog.findChild<QCheckBox *>(QStringLiteral("chkPurgeTrash"))->setChecked(false);
        dialog.findChild<QLineEdit *>(QStringLiteral("txtSmtpPass"))->setText(QStringLiteral("typed"));
        dialog.findChild<QLineEdit *>(QStringLiteral("txtSmtpPass"))->setModified(true);
        dialog.findChild<QLineEdit *>(QStringLiteral("txtDataLocation"))->setText(elsewhere.path());
        dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    };
    controller.setRunner([&](TfrmSettings &dialog) {
        drive(dialog);
        return dialog.result();
    });
    controller.Options2Click(ids.defaultId, ids.trashId);
    QCOMPARE(runs, 1);
    QCOMPARE(snapshot(fixture.temp), before);
    QVERIFY(!fixture.userSettings.wasWritten(QStringLiteral("SplashScreen4")));
    QVERIFY(!fixture.userSettings.wasWritten(QStringLiteral("DataDir")));
    QVERIFY(fixture.secrets.secrets().isEmpty());
    QVERIFY(QDir(autostart.path()).isEmpty());
    QCOMPARE(fixture.store().dataDirectory(), fixture.dataDirectory());
    QVERIFY(boxes.boxes().isEmpty());
}

void TestSettingsDialog::opensOnTheFirstPageWithItsHelpTopic()
{
    Options o;
    auto *pages = o.control<QTabWidget>(QStringLiteral("pcSettings"));
    QCOMPARE(pages->count(), 5);
    pages->setCurrentIndex(4);
    o.dialog.FormShow();
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(o.dialog.windowTitle(), QStringLiteral("Options"));
    QCOMPARE(HelpWindow::topicForWindow(&o.dialog), int(HelpTopic::Options));
    // Without the built-in browser the choice of browser is shown as stored and cannot change.
    o.fixture.store().WriteSetting(QStringLiteral("URLLaunch"), QStringLiteral("1"));
    o.dialog.setBrowserAvailable(false);
    o.dialog.FormShow();
    QVERIFY(!o.control(QStringLiteral("grpURLLaunch"))->isEnabled());
    QVERIFY(o.control<QAbstractButton>(QStringLiteral("rbInternalBrowser"))->isChecked());
    o.clickOk();
    QCOMPARE(o.stored(QStringLiteral("URLLaunch")), QStringLiteral("1"));
}

void TestSettingsDialog::purgeFieldsReachCategories_data()
{
    QTest::addColumn<QString>("defaultBefore");
    QTest::addColumn<QString>("trashBefore");
    QTest::addColumn<QString>("box");  // the box to set, or empty
    QTest::addColumn<bool>("checked"); // its state
    QTest::addColumn<QString>("days"); // the text typed into its field, or empty to leave it
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("defaultAfter");
    QTest::addColumn<QString>("trashAfter");
    QTest::newRow("latest shows as days, OK stores days") << "L00100"
                                                          << "N00000"
                                                          << "" << false << "" << true << "D00100"
                                                          << "N00000";
    QTest::newRow("latest kept by Cancel") << "L00100"
                                           << "D00007"
                                           << "" << false << "" << false << "L00100"
                                           << "D00007";
    QTest::newRow("unchecked is never") << "D00030"
                                        << "N00000"
                                        << "chkPurgeDefault" << false << "" << true << "N00000"
                                        << "N00000";
    QTest::newRow("trash after 45 days") << "N00000"
                                         << "N00000"
                                         << "chkPurgeTrash" << true << "45" << true << "N00000"
                                         << "D00045";
    QTest::newRow("six digits keep the first five") << "N00000"
                                                    << "N00000"
                                                    << "chkPurgeDefault" << true << "123456" << true << "D12345"
                                                    << "N00000";
    QTest::newRow("unreadable rule reads as never") << "Dxyz"
                                                    << ""
                                                    << "" << false << "" << true << "N00000"
                                                    << "N00000";
}

void TestSettingsDialog::purgeFieldsReachCategories()
{
    QFETCH(QString, defaultBefore);
    QFETCH(QString, trashBefore);
    QFETCH(QString, box);
    QFETCH(bool, checked);
    QFETCH(QString, days);
    QFETCH(bool, ok);
    QFETCH(QString, defaultAfter);
    QFETCH(QString, trashAfter);
    StoreFixture fixture;
    FakeMessageBoxes boxes;
    const CategoriesTable::SpecialCategories ids = fixture.store().categories().bootstrapCategories();
    fixture.store().categories().setPurgeOptions(ids.defaultId, defaultBefore);
    fixture.store().categories().setPurgeOptions(ids.trashId, trashBefore);
    QTemporaryDir autostart;
    OptionsController controller(fixture.store(), fixture.settings, fixture.userSettings, nullptr);
    const auto drive = [&](TfrmSettings &dialog) {
        dialog.setAutostart(QStringLiteral("/usr/bin/nimbrelle"), autostart.path());
        const HeldPurgeRule shown = HeldPurgeRule::fromPurgeOptions(defaultBefore);
        auto *defaultBox = dialog.findChild<QCheckBox *>(QStringLiteral("chkPurgeDefault"));
        auto *defaultDays = dialog.findChild<QLineEdit *>(QStringLiteral("txtPurgeDefault"));
        // A days or latest rule shows as a checked days box with its number.
        QCOMPARE(defaultBox->isChecked(), shown.kind != QLatin1Char('N'));
        QCOMPARE(defaultDays->isEnabled(), defaultBox->isChecked());
        if (defaultBox->isChecked())
            QCOMPARE(defaultDays->text(), QString::number(shown.number));
        if (!box.isEmpty()) {
            dialog.findChild<QCheckBox *>(box)->setChecked(checked);
            if (!days.isEmpty()) {
                auto *field = dialog.findChild<QLineEdit *>(box == QLatin1String("chkPurgeDefault")
                                                                ? QStringLiteral("txtPurgeDefault")
                                                                : QStringLiteral("txtPurgeTrash"));
                field->clear();
                QTest::keyClicks(field, days);
            }
        }
        dialog.findChild<QPushButton *>(ok ? QStringLiteral("btnOK") : QStringLiteral("btnCancel"))->click();
    };
    controller.setRunner([&](TfrmSettings &dialog) {
        drive(dialog);
        return dialog.result();
    });
    controller.Options2Click(ids.defaultId, ids.trashId);
    QVERIFY2(boxes.boxes().isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('\n'))));
    Maintenance maintenance(fixture.store());
    QCOMPARE(maintenance.ReadPurgeOptions(ids.defaultId), defaultAfter);
    QCOMPARE(maintenance.ReadPurgeOptions(ids.trashId), trashAfter);
}

void TestSettingsDialog::unreadableDaysRefuseAndWriteNothing()
{
    Options o;
    const QStringList before = o.snapshot();
    act(o, QStringLiteral("txtNumClips"), QStringLiteral("type"), QStringLiteral("33"));
    act(o, QStringLiteral("chkPurgeTrash"), QStringLiteral("check"), {});
    o.control<QLineEdit>(QStringLiteral("txtPurgeTrash"))->clear();
    o.clickOk();
    QCOMPARE(o.boxes.boxes().size(), 1);
    QCOMPARE(o.boxes.boxes().first().kind, FakeMessageBoxes::Kind::Critical);
    QVERIFY(!o.dialog.result());
    QCOMPARE(o.snapshot(), before);
    QCOMPARE(o.dialog.trashPurgeRule(), HeldPurgeRule());

    // Mended, the same dialog writes everything.
    QTest::keyClicks(o.control<QLineEdit>(QStringLiteral("txtPurgeTrash")), QStringLiteral("3"));
    o.clickOk();
    QCOMPARE(o.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(o.stored(QStringLiteral("NumClips")), QStringLiteral("33"));
    QCOMPARE(o.dialog.trashPurgeRule().purgeOptions(), QStringLiteral("D00003"));
}

void TestSettingsDialog::hotkeysAreReleasedWhileOpen()
{
    StoreFixture fixture;
    FakeMessageBoxes boxes;
    QTemporaryDir autostart;
    const CategoriesTable::SpecialCategories ids = fixture.store().categories().bootstrapCategories();
    OptionsController controller(fixture.store(), fixture.settings, fixture.userSettings, nullptr);
    QSignalSpy released(&controller, &OptionsController::aboutToEdit);
    QSignalSpy applied(&controller, &OptionsController::settingsApplied);
    QSignalSpy registered(&fixture.settings, &Settings::navigationHotkeysRequested);
    for (const bool ok : {true, false}) {
        released.clear();
        applied.clear();
        registered.clear();
        int runs = 0;
        const auto drive = [&](TfrmSettings &dialog) {
            ++runs;
            QCOMPARE(released.size(), 1);
            QCOMPARE(applied.size(), 0);
            QVERIFY(controller.isOpen());
            // The tray's item while the dialog is open brings up this one instead of another.
            controller.Options2Click(ids.defaultId, ids.trashId);
            QCOMPARE(released.size(), 1);
            dialog.setAutostart(QStringLiteral("/usr/bin/nimbrelle"), autostart.path());
            QTest::keySequence(dialog.findChild<HotkeyField *>(QStringLiteral("hkPasteNext")),
                               QKeySequence(Qt::ALT | Qt::Key_Right));
            dialog.findChild<QPushButton *>(ok ? QStringLiteral("btnOK") : QStringLiteral("btnCancel"))->click();
        };
        controller.setRunner([&](TfrmSettings &dialog) {
            drive(dialog);
            return dialog.result();
        });
        controller.Options2Click(ids.defaultId, ids.trashId);
        QCOMPARE(runs, 1);
        QVERIFY(!controller.isOpen());
        // The settings are read again (which asks for the hotkeys), then the hotkeys come back.
        QCOMPARE(registered.size(), 1);
        QCOMPARE(applied.size(), 1);
        QCOMPARE(fixture.settings.value(setting::kPasteNextHK),
                 ok ? QStringLiteral("Alt+Right") : QStringLiteral("Alt+Down"));
        if (ok)
            fixture.store().WriteSetting(QStringLiteral("PasteNextHK"), QStringLiteral("Alt+Down"));
    }
}

void TestSettingsDialog::pastePickerBoxPresetsAndEmpties()
{
    Options o;
    o.fixture.setSetting(QStringLiteral("PastePicker"), QStringLiteral("1"));
    o.fixture.setSetting(QStringLiteral("PPickerHK"), QStringLiteral("Alt+P"));
    o.fixture.setSetting(QStringLiteral("ShowTrash"), QStringLiteral("1"));
    o.dialog.FormShow();
    auto *box = o.control<QCheckBox>(QStringLiteral("chkPastePicker"));
    auto *field = o.control<HotkeyField>(QStringLiteral("hkPastePicker"));
    QVERIFY(box->isChecked());
    QCOMPARE(field->text(), QStringLiteral("Alt+P"));
    QVERIFY(o.control<QCheckBox>(QStringLiteral("chkShowTrash"))->isChecked());
    box->setChecked(false);
    QCOMPARE(field->text(), QString());
    QVERIFY(!field->isEnabled());
    // Switched on again while the stored switch is on: no preset.
    box->setChecked(true);
    QCOMPARE(field->text(), QString());
    box->setChecked(false);
    o.clickOk();
    QCOMPARE(o.stored(QStringLiteral("PastePicker")), QStringLiteral("0"));
    QCOMPARE(o.stored(QStringLiteral("PPickerHK")), QString());
}

void TestSettingsDialog::hotkeyFields_data()
{
    QTest::addColumn<bool>("requireModifier");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QString>("text");
    QTest::newRow("alt down") << false << QKeyCombination(Qt::ALT, Qt::Key_Down).toCombined() << "Alt+Down";
    QTest::newRow("modifier order") << false
                                    << QKeyCombination(Qt::ALT | Qt::CTRL | Qt::SHIFT, Qt::Key_F12).toCombined()
                                    << "Shift+Ctrl+Alt+F12";
    QTest::newRow("short names") << false << QKeyCombination(Qt::CTRL, Qt::Key_PageUp).toCombined() << "Ctrl+PgUp";
    QTest::newRow("escape") << false << QKeyCombination(Qt::SHIFT, Qt::Key_Escape).toCombined() << "Shift+Esc";
    QTest::newRow("delete") << false << QKeyCombination(Qt::CTRL, Qt::Key_Delete).toCombined() << "Ctrl+Del";
    QTest::newRow("keypad digit is the digit")
        << false << QKeyCombination(Qt::KeypadModifier, Qt::Key_7).toCombined() << "7";
    QTest::newRow("any key alone") << false << QKeyCombination(Qt::Key_F9).toCombined() << "F9";
    QTest::newRow("picker takes Ctrl") << true << QKeyCombination(Qt::Key_V).toCombined() << "Ctrl+V";
    QTest::newRow("picker keeps Alt") << true << QKeyCombination(Qt::ALT, Qt::Key_V).toCombined() << "Alt+V";
    QTest::newRow("Super is no hotkey") << false << QKeyCombination(Qt::META, Qt::Key_V).toCombined() << "was";
    QTest::newRow("modifier alone") << false << QKeyCombination(Qt::CTRL, Qt::Key_Control).toCombined() << "was";
    QTest::newRow("backspace empties") << false << QKeyCombination(Qt::Key_Backspace).toCombined() << "";
    QTest::newRow("backspace with Ctrl") << false << QKeyCombination(Qt::CTRL, Qt::Key_Backspace).toCombined()
                                         << "Ctrl+BkSp";
}

void TestSettingsDialog::hotkeyFields()
{
    QFETCH(bool, requireModifier);
    QFETCH(int, pressed);
    const QKeyCombination keys = QKeyCombination::fromCombined(pressed);
    QFETCH(QString, text);
    HotkeyField field;
    field.setRequireModifier(requireModifier);
    field.setText(QStringLiteral("was"));
    QTest::keyClick(&field, keys.key(), keys.keyboardModifiers());
    QCOMPARE(field.text(), text);
}

void TestSettingsDialog::storedHotkeyTexts_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("combined");
    QTest::newRow("default next") << "Alt+Down" << true << QKeyCombination(Qt::ALT, Qt::Key_Down).toCombined();
    QTest::newRow("any case and order") << "ctrl+SHIFT+f5" << true
                                        << QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_F5).toCombined();
    QTest::newRow("caret is Ctrl") << "^V" << true << QKeyCombination(Qt::CTRL, Qt::Key_V).toCombined();
    QTest::newRow("plus key") << "Ctrl++" << true << QKeyCombination(Qt::CTRL, Qt::Key_Plus).toCombined();
    QTest::newRow("toolkit name") << "Alt+Pause" << true << QKeyCombination(Qt::ALT, Qt::Key_Pause).toCombined();
    QTest::newRow("prefix only") << "Ctrl+" << false << QKeyCombination().toCombined();
    QTest::newRow("no such key") << "Alt+Banana" << false << QKeyCombination().toCombined();
    QTest::newRow("F0") << "F0" << false << QKeyCombination().toCombined();
    QTest::newRow("modifiers only") << "Ctrl+Alt+" << false << QKeyCombination().toCombined();
    QTest::newRow("Super") << "Meta+V" << false << QKeyCombination().toCombined();
}

void TestSettingsDialog::storedHotkeyTexts()
{
    QFETCH(QString, stored);
    QFETCH(bool, valid);
    QFETCH(int, combined);
    const QKeyCombination keys = QKeyCombination::fromCombined(combined);
    const std::optional<Shortcut> read = parseShortcut(stored);
    const std::optional<QKeyCombination> parsed = read ? read->toolkitKeys() : std::nullopt;
    QCOMPARE(parsed.has_value(), valid);
    HotkeyField field;
    QCOMPARE(field.setHotkeyText(stored), valid);
    if (!valid) {
        QCOMPARE(field.text(), QString()); // a text that names no key is not shown, nor written back
        return;
    }
    QCOMPARE(parsed->toCombined(), combined);
    QCOMPARE(field.text(), stored);
    // What the field writes for the same keys reads back as them.
    const std::optional<Shortcut> readAgain = parseShortcut(shortcutText(keys.keyboardModifiers(), keys.key()));
    const std::optional<QKeyCombination> again = readAgain ? readAgain->toolkitKeys() : std::nullopt;
    QVERIFY(again);
    QCOMPARE(again->toCombined(), combined);
}

void TestSettingsDialog::numberFieldsTakeDigitsOnly()
{
    Options o;
    auto *count = o.control<NumberField>(QStringLiteral("txtNumClips"));
    auto *edit = count->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("4x2-"));
    QCOMPARE(count->text(), QStringLiteral("42"));
    count->stepBy(20);
    QCOMPARE(count->text(), QStringLiteral("50")); // the arrows stop at 50
    edit->clear();
    count->stepBy(1);
    QCOMPARE(count->text(), QStringLiteral("5"));
    count->stepBy(-3);
    QCOMPARE(count->text(), QStringLiteral("5"));
    auto *backups = o.control<NumberField>(QStringLiteral("txtNumBaks"));
    backups->setText(QStringLiteral("1"));
    backups->stepBy(-1);
    QCOMPARE(backups->text(), QStringLiteral("1"));
    auto *days = o.control<QLineEdit>(QStringLiteral("txtCommentSize"));
    days->clear();
    QTest::keyClicks(days, QStringLiteral("1a2.b"));
    QCOMPARE(days->text(), QStringLiteral("12"));
}

void TestSettingsDialog::autostartEntryFollowsTheBox()
{
    Options o;
    const QString entry = QDir(o.autostart.path()).filePath(QString::fromLatin1(kAutostartFileName));
    act(o, QStringLiteral("chkWinStart"), QStringLiteral("check"), {});
    o.clickOk();
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.close();
    QCOMPARE(text, desktopEntry(QStringLiteral("/opt/nimbrelle/bin/nimbrelle")));
    QVERIFY(text.contains("\nExec=/opt/nimbrelle/bin/nimbrelle\n"));

    o.fixture.settings.LoadSettings();
    o.dialog.FormShow();
    QVERIFY(o.control<QCheckBox>(QStringLiteral("chkWinStart"))->isChecked());
    act(o, QStringLiteral("chkWinStart"), QStringLiteral("uncheck"), {});
    o.clickOk();
    QVERIFY(!QFileInfo::exists(entry));
    QCOMPARE(o.stored(QStringLiteral("WinStart")), QStringLiteral("0"));
}

void TestSettingsDialog::passwordIsKeptUnlessEdited()
{
    Options o;
    QVERIFY(o.fixture.secrets.writeSecret(QStringLiteral("smtppass"), QStringLiteral("old")));
    // A keyring that does not answer shows an empty field; OK must not take that for a new, empty password.
    o.fixture.secrets.setFailing(true);
    o.dialog.FormShow();
    QCOMPARE(o.control<QLineEdit>(QStringLiteral("txtSmtpPass"))->text(), QString());
    o.clickOk();
    QVERIFY(o.boxes.boxes().isEmpty());
    o.fixture.secrets.setFailing(false);
    QCOMPARE(o.stored(QStringLiteral("smtppass")), QStringLiteral("old"));

    // An edit that the keyring refuses is reported, and nothing lands in SETTINGS.
    o.dialog.FormShow();
    o.fixture.secrets.setFailing(true);
    act(o, QStringLiteral("txtSmtpPass"), QStringLiteral("type"), QStringLiteral("new"));
    o.clickOk();
    QCOMPARE(o.boxes.boxes().size(), 1);
    QCOMPARE(o.boxes.boxes().first().kind, FakeMessageBoxes::Kind::Warning);
    QCOMPARE(o.fixture.store().ReadSetting(QStringLiteral("smtppass")), QString());
}

void TestSettingsDialog::deleteHistory_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("webPaneTold");
    QTest::newRow("mail") << "btnDeleteEmailHistory"
                          << "_emails"
                          << "Email history deleted." << false;
    QTest::newRow("web") << "btnDeleteWebHistory"
                         << "_history"
                         << "Web history deleted." << true;
}

void TestSettingsDialog::deleteHistory()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFETCH(bool, webPaneTold);
    Options o;
    QSignalSpy webHistory(&o.dialog, &TfrmSettings::webHistoryDeleted);
    const QString history = QDir(o.fixture.dataDirectory()).filePath(file);
    const QString other = QDir(o.fixture.dataDirectory()).filePath(QStringLiteral("index.html"));
    for (const QString &path : {history, other}) {
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write("someone@example.org\r\n");
    }
    // A second time, with the file gone, says the same.
    for (int round = 0; round < 2; ++round) {
        o.control<QPushButton>(button)->click();
        QVERIFY(!QFileInfo::exists(history));
        QCOMPARE(o.boxes.texts(), QStringList{message});
        QCOMPARE(o.boxes.boxes().first().kind, FakeMessageBoxes::Kind::Information);
        o.boxes.clear();
    }
    QVERIFY(QFileInfo::exists(other));
    QCOMPARE(webHistory.size(), webPaneTold ? 2 : 0);
}

void TestSettingsDialog::relocationMovesTheStore()
{
    Options o;
    Clip clip;
    clip.name = QStringLiteral("kept");
    const qint64 id = o.fixture.store().clips().insertClipWithContent(clip, QByteArray("payload"));
    const QString oldFolder = o.fixture.dataDirectory();
    QTemporaryDir place;
    const QString newFolder = place.filePath(QStringLiteral("clips"));
    QSignalSpy moved(&o.dialog, &TfrmSettings::dataDirectoryChanged);
    o.dialog.setFolderChooser([&](QWidget *, const QString &current) {
        [&] {
            QCOMPARE(current, oldFolder);
        }();
        return QString(newFolder + QLatin1Char('/'));
    });
    o.control<QPushButton>(QStringLiteral("btnBrowseDataLocation"))->click();
    QCOMPARE(o.control<QLineEdit>(QStringLiteral("txtDataLocation"))->text(), newFolder);
    act(o, QStringLiteral("txtNumClips"), QStringLiteral("type"), QStringLiteral("12"));
    o.clickOk();
    QVERIFY2(o.boxes.boxes().isEmpty(), qPrintable(o.boxes.texts().join(QLatin1Char('\n'))));
    QCOMPARE(o.fixture.store().dataDirectory(), newFolder);
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved.first().first().toString(), newFolder);
    QCOMPARE(o.fixture.userSettings.value(QStringLiteral("DataDir")), newFolder);
    QVERIFY(!QFileInfo::exists(QDir(oldFolder).filePath(QStringLiteral("nimbrelle.db3"))));
    QVERIFY(QFileInfo::exists(QDir(newFolder).filePath(QStringLiteral("nimbrelle.db3"))));
    // The settings were written before the move: the moved file holds them, and the clip with its content.
    QCOMPARE(o.fixture.store().ReadSetting(QStringLiteral("NumClips")), QStringLiteral("12"));
    QCOMPARE(o.fixture.store().clips().ReadBlob(id), QByteArray("payload"));
}

void TestSettingsDialog::relocationRefusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder holding a database") << "store";
    QTest::newRow("folder that cannot be written") << "unwritable";
}

void TestSettingsDialog::relocationRefusals()
{
    QFETCH(QString, kind);
    Options o;
    const QString oldFolder = o.fixture.dataDirectory();
    QTemporaryDir place;
    QString folder = place.path();
    QByteArray otherStore;
    if (kind == QLatin1String("store")) {
        ClipStore other{&TextBuffer::plainTextOf};
        other.open(folder);
        other.schema().PrepareSchema();
        other.close();
        otherStore = test::fileDigest(QDir(folder).filePath(QStringLiteral("nimbrelle.db3")));
    } else if (geteuid() == 0) {
        folder = QStringLiteral("/sys"); // permissions do not bind root; sysfs takes no files from anyone
    } else {
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QStringList before = o.snapshot();
    act(o, QStringLiteral("txtNumClips"), QStringLiteral("type"), QStringLiteral("12"));
    o.control<QLineEdit>(QStringLiteral("txtDataLocation"))->setText(folder);
    o.clickOk();
    QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(o.boxes.boxes().size(), 1);
    QCOMPARE(o.boxes.boxes().first().kind, FakeMessageBoxes::Kind::Critical);
    QVERIFY(!o.dialog.result());
    QCOMPARE(o.snapshot(), before);
    QCOMPARE(o.fixture.store().dataDirectory(), oldFolder);
    QVERIFY(o.fixture.store().isOpen());
    QVERIFY(!o.fixture.userSettings.wasWritten(QStringLiteral("DataDir")));
    if (!otherStore.isEmpty())
        QCOMPARE(test::fileDigest(QDir(folder).filePath(QStringLiteral("nimbrelle.db3"))), otherStore);
}

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
