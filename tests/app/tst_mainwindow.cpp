#include "app/CommandLine.h"
#include "app/TfrmMain.h"
#include "capture/CapturePipeline.h"
#include "capture/RuleTable.h"
#include "platform/fake/FakePlatform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "store/ClipStore.h"
#include "store/SettingsKeys.h"
#include "support/FakeMessageBoxes.h"
#include "views/CategoryTree.h"
#include "views/ClipList.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>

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
    void everyEnabledItemHasAHandler();
    void failingCommandIsShownAndWindowGoesOn();
    void captureOnIsRememberedAndShared();
    void filterSelectedClipsMovesByRule();
    void clipboardSettingsAreApplied();

private:
    std::unique_ptr<TfrmMain> start();
    ClipboardContent text(const QString &value)
    {
        ClipboardContent content;
        content.plainText = value;
        return content;
    }

    /// Every item of the main menu (submenus included), the popups, the tray menu and the toolbar.
    QList<QAction *> allItems() const;

    QTemporaryDir m_dir;
    FakeMessageBoxes m_boxes;
    FakePlatform m_platform;
    FakeUserSettings m_userSettings;
    FakeSecretStore m_secrets;
    std::unique_ptr<TfrmMain> m_window;
};

std::unique_ptr<TfrmMain> TestMainWindow::start()
{
    auto window = std::make_unique<TfrmMain>(std::make_unique<Session>(m_platform, m_userSettings, m_secrets));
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
    QTest::newRow("capture screen") << "mnuCaptureScreen"
                                    << "Capture Screen"
                                    << "Shift+F12" << true;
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
    QTest::newRow("rules") << "mnuRules"
                           << "&Filters / Rules"
                           << "" << true;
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
    TfrmMain fresh(std::make_unique<Session>(m_platform, m_userSettings, m_secrets));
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

QList<QAction *> TestMainWindow::allItems() const
{
    QList<QAction *> items;
    std::function<void(const QList<QAction *> &)> add = [&](const QList<QAction *> &actions) {
        for (QAction *action : actions) {
            if (action->isSeparator())
                continue;
            if (QMenu *submenu = action->menu())
                add(submenu->actions());
            else
                items.append(action);
        }
    };
    add(m_window->menuBar()->actions());
    for (const char *popup : {"CatPop", "DetPop", "ViewerPopup", "pop1"}) {
        auto *menu = m_window->findChild<QMenu *>(QString::fromLatin1(popup));
        if (!menu)
            qFatal("no popup %s", popup);
        add(menu->actions());
    }
    add(m_window->findChild<QToolBar *>(QStringLiteral("ToolBar1"))->actions());
    return items;
}

void TestMainWindow::everyEnabledItemHasAHandler()
{
    const auto check = [this](const char *state) {
        const QList<QAction *> items = allItems();
        QVERIFY(items.size() > 100);
        for (QAction *item : items) {
            const QString where = QStringLiteral("%1: %2").arg(QLatin1String(state), item->objectName());
            const Command command = m_window->commandOf(item);
            QVERIFY2(command != Command::Count, qPrintable(where));
            if (item->isEnabled())
                QVERIFY2(m_window->hasHandler(command), qPrintable(where));
        }
    };
    check("at start");

    // The views enable their commands as the selection changes; those without a handler stay off.
    m_platform.fakeClipboard().simulateCopy(text(QStringLiteral("https://example.org/page")));
    m_window->clipList().mnuSelectAllClick();
    check("clips selected");
    QVERIFY(m_window->findChild<QAction *>(QStringLiteral("mnuDelete"))->isEnabled());
    QVERIFY(m_window->findChild<QAction *>(QStringLiteral("mnuCopy"))->isEnabled());
    QVERIFY(m_window->findChild<QAction *>(QStringLiteral("mnuSaveAs"))->isEnabled());
    QVERIFY(m_window->findChild<QAction *>(QStringLiteral("mnuReformat"))->isEnabled());

    m_window->clipList().selectClip(m_window->store().clips().clipsInCategory(2).first().id);
    check("one clip shown");
    m_window->categoryTree().UpdateCategoryCommands();
    check("categories updated");
    auto *tray = m_window->findChild<QMenu *>(QStringLiteral("pop1"));
    emit tray->aboutToShow();
    check("tray menu shown");
}

void TestMainWindow::failingCommandIsShownAndWindowGoesOn()
{
    // With the store closed behind its back, Pack Database fails with a database error.
    m_window->store().close();
    m_window->findChild<QAction *>(QStringLiteral("mnuPackDatabase"))->trigger();
    QCOMPARE(m_boxes.boxes().size(), 1);
    const FakeMessageBoxes::Box &box = m_boxes.boxes().first();
    QCOMPARE(box.kind, FakeMessageBoxes::Kind::Critical);
    QCOMPARE(box.title, QStringLiteral("Nimbrelle"));
    QVERIFY2(box.text.contains(QLatin1String("not open")), qPrintable(box.text));
    QCOMPARE(box.parent, m_window.get());

    // The command ended there; the window still runs the next one.
    auto *fullPane = m_window->findChild<QAction *>(QStringLiteral("mnuFullPane"));
    fullPane->trigger();
    QVERIFY(fullPane->isChecked());
    QCOMPARE(m_boxes.boxes().size(), 1);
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

void TestMainWindow::clipboardSettingsAreApplied()
{
    // By default the clipboard is kept and the mouse selection is not captured.
    FakeClipboard &clipboard = m_platform.fakeClipboard();
    QVERIFY(clipboard.managerEnabled());
    QVERIFY(!clipboard.selectionWatched());

    // As the options dialog writes them; the window applies them when the settings are read again.
    setting::kClipboardManager.write(m_window->store(), false);
    setting::kCapturePrimary.write(m_window->store(), true);
    m_window->applyClipboardSettings();
    QVERIFY(!clipboard.managerEnabled());
    QVERIFY(clipboard.selectionWatched());

    m_window->FormCloseQuery();
    QVERIFY(!clipboard.selectionWatched());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
