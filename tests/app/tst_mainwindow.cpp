#include "app/CommandLine.h"
#include "app/TfrmMain.h"
#include "capture/CapturePipeline.h"
#include "capture/RuleTable.h"
#include "platform/fake/FakePlatform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "store/ClipStore.h"
#include "views/ClipList.h"

#include <QAction>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace nim;

/// The main window on the fake desktop with a store in a temporary folder.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstStartCreatesCategories();
    void commandItems_data();
    void commandItems();
    void objectNamesAreUnique();
    void captureOnIsRememberedAndShared();
    void filterSelectedClipsMovesByRule();

private:
    std::unique_ptr<TfrmMain> start();
    ClipboardContent text(const QString &value)
    {
        ClipboardContent content;
        content.plainText = value;
        return content;
    }

    QTemporaryDir m_dir;
    FakePlatform m_platform;
    FakeUserSettings m_userSettings;
    FakeSecretStore m_secrets;
    std::unique_ptr<TfrmMain> m_window;
};

std::unique_ptr<TfrmMain> TestMainWindow::start()
{
    auto window = std::make_unique<TfrmMain>(m_platform, m_userSettings, m_secrets);
    CommandLine line;
    line.dataDir = m_dir.path();
    window->FormCreate(line);
    return window;
}

void TestMainWindow::init()
{
    m_platform.fakeDesktop().setForeground(QStringLiteral("Text Editor"));
    m_window = start();
}

void TestMainWindow::cleanup()
{
    if (m_window)
        m_window->FormCloseQuery();
    m_window.reset();
    QFile::remove(m_dir.filePath(QStringLiteral("nimbrelle.db3")));
}

void TestMainWindow::firstStartCreatesCategories()
{
    ClipStore &store = m_window->store();
    QCOMPARE(store.ReadSetting(QStringLiteral("TrashCat40")), QStringLiteral("1"));
    QCOMPARE(store.ReadSetting(QStringLiteral("DefCat40")), QStringLiteral("2"));
    QCOMPARE(store.categories().category(1)->name, QStringLiteral("Trash"));
    QCOMPARE(store.categories().category(2)->name, QStringLiteral("Nimbrelle"));
    QCOMPARE(store.categories().category(2)->purgeOpts, QStringLiteral("N00000"));

    m_platform.fakeClipboard().simulateCopy(text(QStringLiteral("first clip")));
    const QList<Clip> clips = store.clips().clipsInCategory(2);
    QCOMPARE(clips.size(), 2); // the copy and the welcome clip
    QCOMPARE(clips.first().window, QStringLiteral("Text Editor"));
}

void TestMainWindow::commandItems_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("new") << "mnuNew"
                         << "&New (Manual Entry)"
                         << "Ctrl+N" << true;
    QTest::newRow("print") << "mnuPrint"
                           << "&Print ..."
                           << "Ctrl+P" << false;
    QTest::newRow("delete") << "mnuDelete"
                            << "&Delete"
                            << "Shift+Del" << false;
    QTest::newRow("search") << "mnuSearchClips"
                            << "&Search Clips..."
                            << "Ctrl+Alt+F" << true;
    QTest::newRow("full pane") << "mnuFullPane"
                               << "&Full Pane View"
                               << "F11" << true;
    QTest::newRow("new category") << "mnuNewCat"
                                  << "New &Category"
                                  << "Ctrl+Ins" << true;
    QTest::newRow("capture area") << "mnuCaptureArea"
                                  << "Capture Screen Area"
                                  << "Ctrl+Shift+F12" << true;
    QTest::newRow("list copy") << "popCopy"
                               << "&Copy Clip"
                               << "Ctrl+C" << true;
    QTest::newRow("tray exit") << "ExitNimbrelle1"
                               << "Exit Nimbrelle"
                               << "" << true;
    QTest::newRow("toolbar delete") << "tbDelete"
                                    << "Delete Clip"
                                    << "" << false;
}

void TestMainWindow::commandItems()
{
    QFETCH(QString, objectName);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, enabled);
    // The states a new window starts with, before a clip is selected.
    TfrmMain fresh(m_platform, m_userSettings, m_secrets);
    auto *action = fresh.findChild<QAction *>(objectName);
    QVERIFY2(action, qPrintable(objectName));
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut().toString(), shortcut);
    QCOMPARE(action->isEnabled(), enabled);
}

void TestMainWindow::objectNamesAreUnique()
{
    QSet<QString> names;
    const QList<QAction *> all = m_window->findChildren<QAction *>();
    for (QAction *action : all) {
        if (action->objectName().isEmpty())
            continue;
        QVERIFY2(!names.contains(action->objectName()), qPrintable(action->objectName()));
        names.insert(action->objectName());
    }
    QVERIFY(names.size() > 100);
}

void TestMainWindow::captureOnIsRememberedAndShared()
{
    auto *menuItem = m_window->findChild<QAction *>(QStringLiteral("mnuCapOn"));
    auto *trayItem = m_window->findChild<QAction *>(QStringLiteral("popCapOn"));
    QVERIFY(menuItem->isChecked() && trayItem->isChecked());

    trayItem->trigger();
    QVERIFY(!menuItem->isChecked());
    QVERIFY(!trayItem->isChecked());
    QCOMPARE(m_window->store().ReadSetting(QStringLiteral("CaptureOff")), QStringLiteral("1"));
    m_platform.fakeClipboard().simulateCopy(text(QStringLiteral("while off")));
    QCOMPARE(m_window->store().clips().clipCount(2), qint64(1)); // the welcome clip

    // Off survives a restart.
    m_window->FormCloseQuery();
    m_window = start();
    QVERIFY(!m_window->findChild<QAction *>(QStringLiteral("mnuCapOn"))->isChecked());
    m_platform.fakeClipboard().simulateCopy(text(QStringLiteral("still off")));
    QCOMPARE(m_window->store().clips().clipCount(2), qint64(1));

    m_window->findChild<QAction *>(QStringLiteral("mnuCapOn"))->trigger();
    m_platform.fakeClipboard().simulateCopy(text(QStringLiteral("on again")));
    QCOMPARE(m_window->store().clips().clipCount(2), qint64(2));
    QCOMPARE(m_window->store().ReadSetting(QStringLiteral("CaptureOff")), QStringLiteral("0"));
}

void TestMainWindow::filterSelectedClipsMovesByRule()
{
    ClipStore &store = m_window->store();
    const qint64 work = store.categories().insertCategory(0, QStringLiteral("Work"));
    m_platform.fakeClipboard().simulateCopy(text(QStringLiteral("invoice 42")));
    m_platform.fakeClipboard().simulateCopy(text(QStringLiteral("holiday photo")));
    const qint64 invoice = store.clips().clipsInCategory(2).at(1).id;
    QCOMPARE(store.clips().clip(invoice)->name, QStringLiteral("invoice 42"));

    // Rules made after the clips came in: "Name contains INVOICE" files into Work.
    Rule rule;
    rule.name = QStringLiteral("Invoices");
    rule.field1 = QStringLiteral("3");
    rule.val1 = QStringLiteral("INVOICE");
    rule.folderName = QString::number(work);
    RuleTable(store).saveRule(rule, QString());

    auto *filter = m_window->findChild<QAction *>(QStringLiteral("mnuFilterSelected"));
    auto *rulesOn = m_window->findChild<QAction *>(QStringLiteral("mnuRulesEnabled"));
    m_window->clipList().mnuSelectAllClick();
    QVERIFY(filter->isEnabled());

    // Rules switched off move nothing.
    rulesOn->trigger();
    QVERIFY(!rulesOn->isChecked());
    filter->trigger();
    QCOMPARE(store.clips().clipCount(work), qint64(0));

    rulesOn->trigger();
    m_window->clipList().mnuSelectAllClick();
    filter->trigger();
    QCOMPARE(store.clips().clipCount(work), qint64(1));
    QCOMPARE(store.clips().clip(invoice)->categoryId, work);
    QVERIFY(!m_window->clipList().selectedClipIds().contains(invoice));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
