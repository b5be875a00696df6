#include "dialogs/TfrmClipProps.h"
#include "platform/VirtualKeys.h"
#include "platform/fake/FakeHotkeys.h"
#include "recall/HotkeyManager.h"
#include "store/ClipStore.h"
#include "support/FakeMessageBoxes.h"
#include "support/TempStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace nim;
using namespace nim::test;

/// The clip properties dialog: what it shows of a clip, what Save stores, and the hotkeys it refuses.
class TestClipProps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opening_data();
    void opening();
    void savesTextsAsTyped();
    void savesHotkey_data();
    void savesHotkey();
    void hotkeyControls();
    void refusals_data();
    void refusals();
    void ctrlTabSwitchesTabs();

private:
    qint64 addClip(const QString &type, const QString &hotkey = {}, int action = 0, const QString &url = {})
    {
        Clip clip;
        clip.categoryId = 1;
        clip.name = QStringLiteral("  Greeting  ");
        clip.size = 42;
        clip.date = QStringLiteral("12/14/2026 2:05:00 PM");
        clip.window = QStringLiteral(" Text Editor ");
        clip.type = type;
        clip.url = url;
        clip.notes = QStringLiteral("first line\nsecond line");
        clip.id = m_temp->store.clips().insertClip(clip);
        clip.hotkeyChars = hotkey;
        clip.hotkeyAction = HotkeyAction(action);
        m_temp->store.clips().updateClipProperties(clip);
        return clip.id;
    }
    template <typename T>
    static T *child(const QDialog &dialog, const char *name)
    {
        T *widget = dialog.findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no %s", name);
        return widget;
    }
    /// The hotkey part as its controls show it: "box|modifier|key|paste|sendkeys", a control that is
    /// disabled in brackets.
    static QString hotkeyState(const QDialog &dialog);

    std::unique_ptr<TempStore> m_temp;
    std::unique_ptr<FakeMessageBoxes> m_boxes;
};

void TestClipProps::init()
{
    m_temp = std::make_unique<TempStore>();
    m_boxes = std::make_unique<FakeMessageBoxes>();
}

void TestClipProps::cleanup()
{
    m_boxes.reset();
    m_temp.reset();
}

QString TestClipProps::hotkeyState(const QDialog &dialog)
{
    const auto mark = [](const QWidget *widget, const QString &text) {
        return widget->isEnabled() ? text : QLatin1Char('(') + text + QLatin1Char(')');
    };
    const auto *box = child<QCheckBox>(dialog, "chkHotKey");
    const auto *modifiers = child<QComboBox>(dialog, "cboSysKeys");
    const auto *keys = child<QComboBox>(dialog, "cboHotKey");
    const auto *paste = child<QCheckBox>(dialog, "chkPaste");
    const auto *send = child<QCheckBox>(dialog, "chkSendkeys");
    const auto tick = [](const QCheckBox *b) {
        return b->isChecked() ? QStringLiteral("x") : QStringLiteral("-");
    };
    return QStringList{tick(box), mark(modifiers, modifiers->currentText()), mark(keys, keys->currentText()),
                       mark(paste, tick(paste)), mark(send, tick(send))}
        .join(QLatin1Char('|'));
}

void TestClipProps::opening_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("hotkey");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<int>("image");
    QTest::addColumn<QString>("state");
    QTest::newRow("text, no hotkey") << "Text" << QString() << QString() << 0 << "Type : Text" << 1
                                     << "-|()|()|(-)|(-)";
    QTest::newRow("text with address, F7") << "Text"
                                           << " http://example.org/ "
                                           << "F7" << 0 << "Type : Text" << 2 << "x|F7|()|-|-";
    QTest::newRow("rich text, SHIFT-ALT-9 typed")
        << "RTF" << QString() << "29" << 2 << "Type : RTF" << 1 << "x|SHIFT-ALT|9|-|x";
    QTest::newRow("bitmap with a hotkey offers both actions")
        << "Bitmap" << QString() << "1A" << 1 << "Type : Bitmap" << 0 << "x|CTRL-ALT|A|x|-";
    QTest::newRow("file list") << "Drop Files" << QString() << "Q" << 0
                               << "Type : Drop File (Converts to Text if edited)" << 3 << "x|CTRL-ALT|Q|-|-";
    QTest::newRow("metafile") << "Metafile"
                              << "http://example.org" << QString() << 0 << "Type : Metafile" << 4 << "-|()|()|(-)|(-)";
    QTest::newRow("unreadable hotkey shows none")
        << "Text" << QString() << "7A" << 1 << "Type : Text" << 1 << "-|()|()|(-)|(-)";
}

void TestClipProps::opening()
{
    QFETCH(QString, type);
    QFETCH(QString, url);
    QFETCH(QString, hotkey);
    QFETCH(int, action);
    QFETCH(QString, typeText);
    QFETCH(int, image);
    QFETCH(QString, state);
    TfrmClipProps dialog(m_temp->store, addClip(type, hotkey, action, url));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Properties"));
    QCOMPARE(child<QTabWidget>(dialog, "tc")->currentIndex(), 0);
    QCOMPARE(child<QLabel>(dialog, "lblType")->text(), typeText);
    QCOMPARE(child<QLabel>(dialog, "lblSize")->text(), QStringLiteral("Size : 42 (bytes)"));
    QCOMPARE(child<QLabel>(dialog, "lblDate")->text(), QStringLiteral("12/14/2026 2:05:00 PM"));
    QCOMPARE(child<QLineEdit>(dialog, "txtName")->text(), QStringLiteral("Greeting"));
    QCOMPARE(child<QLineEdit>(dialog, "txtWindow")->text(), QStringLiteral("Text Editor"));
    QCOMPARE(child<QLineEdit>(dialog, "txtURL")->text(), url.trimmed());
    QCOMPARE(child<QPlainTextEdit>(dialog, "memo")->toPlainText(), QStringLiteral("first line\nsecond line"));
    QCOMPARE(dialog.typeImage(), image);
    QVERIFY(!child<QLabel>(dialog, "imgtyp")->pixmap().isNull());
    QCOMPARE(hotkeyState(dialog), state);
}

void TestClipProps::savesTextsAsTyped()
{
    const qint64 id = addClip(QStringLiteral("Text"));
    TfrmClipProps dialog(m_temp->store, id);
    child<QLineEdit>(dialog, "txtName")->setText(QStringLiteral(" New name "));
    child<QLineEdit>(dialog, "txtWindow")->setText(QStringLiteral("Mail"));
    child<QLineEdit>(dialog, "txtURL")->setText(QStringLiteral(" https://example.org/a "));
    child<QPlainTextEdit>(dialog, "memo")->setPlainText(QStringLiteral("one\ntwo"));
    child<QPushButton>(dialog, "btnOK")->click();
    QVERIFY(dialog.saved());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const Clip clip = *m_temp->store.clips().clip(id);
    QCOMPARE(clip.name, QStringLiteral(" New name "));
    QCOMPARE(clip.window, QStringLiteral("Mail"));
    QCOMPARE(clip.url, QStringLiteral(" https://example.org/a "));
    QCOMPARE(clip.notes, QStringLiteral("one\ntwo"));
    QCOMPARE(clip.hotkeyChars, QString());
    QCOMPARE(clip.hotkeyAction, HotkeyAction::CopyOnly);
    QCOMPARE(clip.type, QStringLiteral("Text"));
    QCOMPARE(clip.date, QStringLiteral("12/14/2026 2:05:00 PM"));

    // Cancel stores nothing.
    TfrmClipProps again(m_temp->store, id);
    child<QLineEdit>(again, "txtName")->setText(QStringLiteral("Other"));
    child<QPushButton>(again, "btnCancel")->click();
    QVERIFY(!again.saved());
    QCOMPARE(m_temp->store.clips().clip(id)->name, QStringLiteral(" New name "));
}

void TestClipProps::savesHotkey_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("box");
    QTest::addColumn<int>("modifier");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<bool>("send");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("action");
    QTest::newRow("F7 copies") << QString() << true << 12 << -1 << false << false << "F7" << 0;
    QTest::newRow("SHIFT-ALT-9 pastes") << QString() << true << 1 << 35 << true << false << "29" << 1;
    QTest::newRow("CTRL-Q types") << QString() << true << 4 << 16 << false << true << "5Q" << 2;
    QTest::newRow("both boxes: the last one ticked wins") << QString() << true << 0 << 0 << true << true << "1A" << 2;
    QTest::newRow("box cleared removes the hotkey") << "1A" << false << -1 << -1 << false << false << QString() << 0;
    QTest::newRow("own hotkey unchanged") << "37" << true << 2 << 33 << true << false << "37" << 1;
}

void TestClipProps::savesHotkey()
{
    QFETCH(QString, before);
    QFETCH(bool, box);
    QFETCH(int, modifier);
    QFETCH(int, key);
    QFETCH(bool, paste);
    QFETCH(bool, send);
    QFETCH(QString, stored);
    QFETCH(int, action);
    const qint64 id = addClip(QStringLiteral("Text"), before, 1);
    TfrmClipProps dialog(m_temp->store, id);
    auto *check = child<QCheckBox>(dialog, "chkHotKey");
    if (check->isChecked() != box)
        check->click();
    if (box) {
        child<QComboBox>(dialog, "cboSysKeys")->setCurrentIndex(modifier);
        if (key >= 0)
            child<QComboBox>(dialog, "cboHotKey")->setCurrentIndex(key);
        child<QCheckBox>(dialog, "chkPaste")->setChecked(paste);
        child<QCheckBox>(dialog, "chkSendkeys")->setChecked(send);
    }
    child<QPushButton>(dialog, "btnOK")->click();
    QVERIFY(m_boxes->boxes().isEmpty());
    QVERIFY(dialog.saved());
    const Clip clip = *m_temp->store.clips().clip(id);
    QCOMPARE(clip.hotkeyChars, stored);
    QCOMPARE(clip.hotkeyAction, HotkeyAction(action));
}

void TestClipProps::hotkeyControls()
{
    // Switching the hotkey on offers typing as keys for text only.
    TfrmClipProps picture(m_temp->store, addClip(QStringLiteral("Bitmap")));
    child<QCheckBox>(picture, "chkHotKey")->click();
    QCOMPARE(hotkeyState(picture), QStringLiteral("x|CTRL-ALT|A|-|(-)"));
    TfrmClipProps text(m_temp->store, addClip(QStringLiteral("RTF")));
    auto *box = child<QCheckBox>(text, "chkHotKey");
    box->click();
    QCOMPARE(hotkeyState(text), QStringLiteral("x|CTRL-ALT|A|-|-"));

    // The two actions exclude each other.
    child<QCheckBox>(text, "chkPaste")->click();
    child<QCheckBox>(text, "chkSendkeys")->click();
    QCOMPARE(hotkeyState(text), QStringLiteral("x|CTRL-ALT|A|-|x"));
    child<QCheckBox>(text, "chkPaste")->click();
    QCOMPARE(hotkeyState(text), QStringLiteral("x|CTRL-ALT|A|x|-"));

    // A function key takes no key; a modifier takes one again.
    auto *modifiers = child<QComboBox>(text, "cboSysKeys");
    modifiers->setCurrentIndex(modifiers->findText(QStringLiteral("F3")));
    QCOMPARE(hotkeyState(text), QStringLiteral("x|F3|()|x|-"));
    modifiers->setCurrentIndex(modifiers->findText(QStringLiteral("ALT")));
    QCOMPARE(hotkeyState(text), QStringLiteral("x|ALT||x|-"));

    // Off clears and disables everything.
    box->click();
    QCOMPARE(hotkeyState(text), QStringLiteral("-|()|()|(-)|(-)"));
}

void TestClipProps::refusals_data()
{
    QTest::addColumn<QString>("modifier");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");
    QTest::newRow("another clip's hotkey") << "CTRL-ALT"
                                           << "A"
                                           << "The HotKey you have chosen is already in use, Please re-select.";
    QTest::newRow("modifier without a key") << "CTRL-ALT" << QString() << "Please choose the key of the HotKey.";
    QTest::newRow("the same keys as another clip's") << "CTRL-SHIFT"
                                                     << "B"
                                                     << "The hotkey CTRL-SHIFT-B is already the hotkey of the clip";
    QTest::newRow("held by another program") << "CTRL"
                                             << "T"
                                             << "The hotkey CTRL-T cannot be used: the combination is used by "
                                                "another program";
    QTest::newRow("a global hotkey") << "ALT"
                                     << "N"
                                     << "The hotkey ALT-N is already the hotkey for opening Nimbrelle.";
}

void TestClipProps::refusals()
{
    QFETCH(QString, modifier);
    QFETCH(QString, key);
    QFETCH(QString, message);
    FakeHotkeys keys;
    keys.setTaken(mod::Control, 'T');
    m_temp->store.WriteSetting(QStringLiteral("OpenNB"), QStringLiteral("1"));
    m_temp->store.WriteSetting(QStringLiteral("OpenNBHK"), QStringLiteral("Alt+N"));
    addClip(QStringLiteral("Text"), QStringLiteral("1A"), 1);
    addClip(QStringLiteral("Text"), QStringLiteral("3b"), 1); // written by hand: "3B" in other letters
    const qint64 id = addClip(QStringLiteral("Text"), QStringLiteral("F2"), 1);
    HotkeyManager manager(m_temp->store, keys);
    manager.registerAll();

    TfrmClipProps dialog(m_temp->store, id);
    dialog.setHotkeyCheck(
        [&manager](qint64 clipId, const QString &text) { return manager.clipHotkeyProblem(clipId, text); });
    child<QLineEdit>(dialog, "txtName")->setText(QStringLiteral("Edited"));
    auto *modifiers = child<QComboBox>(dialog, "cboSysKeys");
    modifiers->setCurrentIndex(modifiers->findText(modifier));
    auto *keyList = child<QComboBox>(dialog, "cboHotKey");
    keyList->setCurrentIndex(keyList->findText(key));
    child<QPushButton>(dialog, "btnOK")->click();

    QCOMPARE(m_boxes->boxes().size(), 1);
    const QString shown = m_boxes->boxes().first().text;
    QVERIFY2(shown.startsWith(message), qPrintable(shown));
    QVERIFY(!dialog.saved());
    QCOMPARE(dialog.result(), int(QDialog::Rejected)); // still open
    // Nothing was stored; Cancel afterwards leaves the row as it was.
    child<QPushButton>(dialog, "btnCancel")->click();
    const Clip clip = *m_temp->store.clips().clip(id);
    QCOMPARE(clip.name, QStringLiteral("  Greeting  "));
    QCOMPARE(clip.hotkeyChars, QStringLiteral("F2"));
}

void TestClipProps::ctrlTabSwitchesTabs()
{
    TfrmClipProps dialog(m_temp->store, addClip(QStringLiteral("Text")));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *tabs = child<QTabWidget>(dialog, "tc");
    auto *name = child<QLineEdit>(dialog, "txtName");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    auto *memo = child<QPlainTextEdit>(dialog, "memo");
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(memo->toPlainText(), QStringLiteral("first line\nsecond line"));
}

QTEST_MAIN(TestClipProps)
#include "tst_clipprops.moc"
