#include "app/CommandLine.h"
#include "app/TfrmMain.h"
#include "platform/fake/FakePlatform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "recall/PasteEngine.h"
#include "recall/TrayClipTools.h"
#include "store/ClipStore.h"
#include "support/FakeMessageBoxes.h"
#include "views/CategoryTree.h"
#include "views/ClipList.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace nim;

/// The main window's copy commands and the tray's clip tools on the fake desktop.
class TestRecallCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copyAndCutGiveTheClipBack();
    void vividPasteCommandsAgree();
    void recentClipsMenu();
    void setDefaultCategory_data();
    void setDefaultCategory();
    void moveLastClip();

private:
    void copy(const QString &text)
    {
        ClipboardContent content;
        content.plainText = text;
        m_platform.fakeClipboard().simulateCopy(content);
    }
    QList<QAction *> recentItems()
    {
        QList<QAction *> items;
        for (QAction *action : m_window->trayClipTools()->recentClipsMenu()->findChildren<QAction *>()) {
            if (action->data().isValid())
                items.append(action);
        }
        return items;
    }
    QTreeWidgetItem *node(TfrmMoveClip &chooser, const QString &caption)
    {
        const QList<QTreeWidgetItem *> found =
            chooser.tree()->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        return found.value(0);
    }

    QTemporaryDir m_dir;
    FakeMessageBoxes m_boxes;
    FakePlatform m_platform;
    FakeUserSettings m_userSettings;
    FakeSecretStore m_secrets;
    std::unique_ptr<TfrmMain> m_window;
};

void TestRecallCommands::init()
{
    m_platform.fakeDesktop().setForeground(QStringLiteral("Text Editor"));
    m_window = std::make_unique<TfrmMain>(std::make_unique<Session>(m_platform, m_userSettings, m_secrets));
    CommandLine line;
    line.dataDir = m_dir.path();
    m_window->FormCreate(line);
}

void TestRecallCommands::cleanup()
{
    m_window->FormCloseQuery();
    m_window.reset();
    QFile::remove(m_dir.filePath(QStringLiteral("nimbrelle.db3")));
}

void TestRecallCommands::copyAndCutGiveTheClipBack()
{
    copy(QStringLiteral("the clip"));
    ClipStore &store = m_window->store();
    const qint64 shown = m_window->categoryTree().ShownCategoryId();
    const qint64 count = store.clips().clipCount(shown);
    m_window->clipList().selectFirstRow();
    for (QAction *item : m_window->actions(Command::Copy))
        QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));

    m_window->runCommand(Command::Copy);
    QCOMPARE(m_platform.fakeClipboard().writes().size(), 1);
    QCOMPARE(m_platform.fakeClipboard().writes().last().plainText, QStringLiteral("the clip"));
    QCOMPARE(store.clips().clipCount(shown), count); // not captured again

    m_window->runCommand(Command::Cut);
    QCOMPARE(m_platform.fakeClipboard().writes().size(), 2);
    QCOMPARE(store.clips().clipCount(shown), count - 1);
    QCOMPARE(store.clips().clipCount(m_window->categoryTree().TrashCategoryId()), 1);

    // A clip that cannot be put on the clipboard is not deleted.
    m_window->clipList().selectFirstRow();
    m_platform.fakeClipboard().setWriteFailure(QStringLiteral("refused"));
    m_window->runCommand(Command::Cut);
    QCOMPARE(store.clips().clipCount(shown), count - 1);
    QCOMPARE(m_boxes.boxes().size(), 1);
    m_platform.fakeClipboard().setWriteFailure(QString());
}

void TestRecallCommands::vividPasteCommandsAgree()
{
    const QList<QAction *> items = m_window->actions(Command::VividPasteOn);
    QCOMPARE(items.size(), 2);
    items.last()->trigger(); // the tray item
    for (QAction *item : items)
        QVERIFY(item->isChecked());
    QVERIFY(m_window->pasteEngine()->vividPaste());
    QCOMPARE(m_window->store().ReadSetting(QStringLiteral("VividPaste")), QStringLiteral("1"));
    const QList<QLabel *> panels = m_window->statusBar()->findChildren<QLabel *>();
    const auto panelShows = [&panels](const QString &text) {
        return std::any_of(panels.begin(), panels.end(), [&text](QLabel *panel) { return panel->text() == text; });
    };
    QVERIFY(panelShows(QStringLiteral("VividPaste On")));
    items.first()->trigger();
    for (QAction *item : items)
        QVERIFY(!item->isChecked());
    QVERIFY(panelShows(QStringLiteral("VividPaste Off")));
    QCOMPARE(m_window->store().ReadSetting(QStringLiteral("VividPaste")), QStringLiteral("0"));
}

void TestRecallCommands::recentClipsMenu()
{
    const QString longName = QString(90, QLatin1Char('n'));
    copy(QStringLiteral("in trash"));
    copy(longName);
    copy(QStringLiteral("a & b"));
    ClipStore &store = m_window->store();
    const qint64 trash = m_window->categoryTree().TrashCategoryId();
    const QList<Clip> newest = store.clips().newestClips(10);
    QCOMPARE(newest.size(), 4); // the welcome clip too
    store.clips().MoveClipToCategory(trash, newest.at(2).id);

    m_window->trayClipTools()->fillRecentClipsMenu();
    const QList<QAction *> items = recentItems();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items.at(0)->text(), QStringLiteral("a && b"));
    QCOMPARE(items.at(1)->text(), longName.left(70));
    QCOMPARE(items.at(2)->text(), QStringLiteral("in trash"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(items.at(i)->data().toLongLong(), newest.at(i).id);

    items.at(2)->trigger();
    QCOMPARE(m_platform.fakeClipboard().writes().last().plainText, QStringLiteral("in trash"));
    QCOMPARE(store.clips().newestClips(10).size(), 4);
}

void TestRecallCommands::setDefaultCategory_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("changes");
    QTest::newRow("another category") << "Work" << true;
    QTest::newRow("trash") << "Trash" << false;
    QTest::newRow("top node") << "TOP" << false;
}

void TestRecallCommands::setDefaultCategory()
{
    QFETCH(QString, caption);
    QFETCH(bool, changes);
    ClipStore &store = m_window->store();
    m_window->categoryTree().addCategory(store.categories().insertCategory(0, QStringLiteral("Work")), 0,
                                         QStringLiteral("Work"));
    const QString before = store.ReadSetting(QStringLiteral("DefCat40"));
    QString title;
    m_window->trayClipTools()->setChooserRunner([&](TfrmMoveClip &chooser) {
        title = chooser.windowTitle();
        QTreeWidgetItem *chosen =
            caption == QLatin1String("TOP") ? chooser.tree()->topLevelItem(0) : node(chooser, caption);
        QVERIFY(chosen);
        chooser.etCategoriesDblClick(chosen);
    });
    m_window->runCommand(Command::SetDefaultCategory);
    QCOMPARE(title, QStringLiteral("Set Default Category"));
    const QString after = store.ReadSetting(QStringLiteral("DefCat40"));
    QCOMPARE(after != before, changes);
    if (changes) {
        QCOMPARE(m_window->categoryTree().DefaultCategoryId(), after.toLongLong());
        copy(QStringLiteral("goes to work"));
        QCOMPARE(store.clips().clipCount(after.toLongLong()), 1);
    }
}

void TestRecallCommands::moveLastClip()
{
    ClipStore &store = m_window->store();
    const qint64 work = store.categories().insertCategory(0, QStringLiteral("Work"));
    m_window->categoryTree().addCategory(work, 0, QStringLiteral("Work"));
    copy(QStringLiteral("to move"));
    QString title;
    m_window->trayClipTools()->setChooserRunner([&](TfrmMoveClip &chooser) {
        title = chooser.windowTitle();
        chooser.etCategoriesDblClick(node(chooser, QStringLiteral("Work")));
    });

    m_window->clipList().ClearListSelection();
    m_window->runCommand(Command::MoveLastClip);
    QCOMPARE(title, QStringLiteral("Move Last Clip to ..."));
    QCOMPARE(store.clips().clipCount(work), 0); // nothing selected, nothing moved

    m_window->clipList().selectFirstRow();
    const qint64 shown = m_window->categoryTree().ShownCategoryId();
    const qint64 rows = m_window->clipList().rowCount();
    m_window->runCommand(Command::MoveLastClip);
    QCOMPARE(store.clips().clipCount(work), 1);
    QCOMPARE(store.clips().clipsInCategory(work).first().name, QStringLiteral("to move"));
    QCOMPARE(store.clips().clipCount(shown), rows - 1);
    QCOMPARE(m_window->clipList().rowCount(), rows - 1);
}

QTEST_MAIN(TestRecallCommands)
#include "tst_recallcommands.moc"
