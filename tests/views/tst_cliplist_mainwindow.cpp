#include "app/CommandLine.h"
#include "app/TfrmMain.h"
#include "platform/fake/FakePlatform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "store/ClipStore.h"
#include "views/CategoryTree.h"
#include "views/ClipList.h"
#include "views/ClipListModel.h"

#include <QAction>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace nim;

/// The clip list inside the real main window, driven through its menu items and toolbar buttons.
class TestClipListInMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void deleteIntoTrashAndFromTrash();
    void commandsFollowTheSelection_data();
    void commandsFollowTheSelection();
    void hotkeyItemsOnlyMenu();
    void sortingByHeaderClicks();
    void copiedTextAppearsAtTheTop();
    void newManualEntryCommand();

private:
    qint64 addClip(qint64 category, const QString &name, const QString &type = QStringLiteral("Text"));
    void show(qint64 category) { m_window->clipList().LoadClipList(category, QString()); }
    QAction *action(const char *name) const
    {
        auto *found = m_window->findChild<QAction *>(QString::fromLatin1(name));
        Q_ASSERT(found);
        return found;
    }
    QTreeView *list() const { return m_window->findChild<QTreeView *>(QStringLiteral("lstDetails")); }
    QStringList names() const;
    QString statusText() const;

    QTemporaryDir m_dir;
    FakePlatform m_platform;
    FakeUserSettings m_userSettings;
    FakeSecretStore m_secrets;
    std::unique_ptr<TfrmMain> m_window;
    qint64 m_work = 0;
    qint64 m_trash = 0;
};

void TestClipListInMainWindow::init()
{
    m_platform.fakeDesktop().setForeground(QStringLiteral("Text Editor"));
    m_window = std::make_unique<TfrmMain>(std::make_unique<Session>(m_platform, m_userSettings, m_secrets));
    CommandLine line;
    line.dataDir = m_dir.path();
    m_window->FormCreate(line);
    m_window->show();
    m_trash = m_window->categoryTree().TrashCategoryId();
    m_work = m_window->store().categories().insertCategory(0, QStringLiteral("Work"));
}

void TestClipListInMainWindow::cleanup()
{
    m_window->FormCloseQuery();
    m_window.reset();
    QFile::remove(m_dir.filePath(QStringLiteral("nimbrelle.db3")));
}

qint64 TestClipListInMainWindow::addClip(qint64 category, const QString &name, const QString &type)
{
    Clip clip;
    clip.categoryId = category;
    clip.name = name;
    clip.type = type;
    clip.date = ClipDateFormat().format(QDateTime::currentDateTime());
    return m_window->store().clips().insertClipWithContent(clip, name.toUtf8());
}

QStringList TestClipListInMainWindow::names() const
{
    QStringList result;
    const QAbstractItemModel *model = list()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        result.append(model->index(row, 0).data().toString());
    return result;
}

QString TestClipListInMainWindow::statusText() const
{
    // The right-hand panel of the status bar.
    const QList<QLabel *> panels = m_window->statusBar()->findChildren<QLabel *>();
    for (QLabel *panel : panels) {
        if (panel->text().endsWith(QLatin1String(" items     ")))
            return panel->text();
    }
    return {};
}

void TestClipListInMainWindow::deleteIntoTrashAndFromTrash()
{
    const qint64 first = addClip(m_work, QStringLiteral("first"));
    const qint64 second = addClip(m_work, QStringLiteral("second"));
    addClip(m_work, QStringLiteral("third"));
    show(m_work);
    QCOMPARE(statusText(), QStringLiteral("Work - 3 items     "));
    QVERIFY(!action("mnuEmptyTrash")->isEnabled());

    m_window->clipList().selectClip(second);
    action("mnuDelete")->trigger();
    QCOMPARE(names(), (QStringList{"third", "first"}));
    QCOMPARE(m_window->store().clips().clip(second)->categoryId, m_trash);
    QCOMPARE(statusText(), QStringLiteral("Work - 2 items     "));
    QVERIFY(action("mnuEmptyTrash")->isEnabled());
    QVERIFY(action("tbEmptyTrash")->isEnabled());
    QCOMPARE(m_window->clipList().selectedClipIds(), QList<qint64>{first});

    // In Trash the clips go for good, at once; an empty Trash has nothing left to empty.
    m_window->clipList().LoadClipList(m_trash, QStringLiteral("Trash"));
    action("popSelectAll")->trigger();
    action("tbDelete")->trigger();
    QVERIFY(!m_window->store().clips().clip(second));
    QCOMPARE(names(), QStringList());
    QCOMPARE(statusText(), QStringLiteral("Trash - 0 items     "));
    QVERIFY(!action("mnuEmptyTrash")->isEnabled());
    QVERIFY(!action("tbDelete")->isEnabled());
}

void TestClipListInMainWindow::commandsFollowTheSelection_data()
{
    QTest::addColumn<QString>("type"); // empty: nothing selected
    QTest::addColumn<bool>("clipCommands");
    QTest::addColumn<bool>("textCommands");
    QTest::newRow("no selection") << QString() << false << false;
    QTest::newRow("text clip") << "Text" << true << true;
    QTest::newRow("image clip") << "Bitmap" << true << false;
}

void TestClipListInMainWindow::commandsFollowTheSelection()
{
    QFETCH(QString, type);
    QFETCH(bool, clipCommands);
    QFETCH(bool, textCommands);
    const qint64 text = addClip(m_work, QStringLiteral("words"));
    const qint64 image = addClip(m_work, QStringLiteral("picture"), QStringLiteral("Bitmap"));
    // What the list decides for each command (it sends changes only; a command never sent stays off).
    QSignalSpy decisions(&m_window->clipList(), &ClipList::commandEnabledChanged);
    show(m_work);
    // Start from the opposite state, so every item has to change.
    m_window->clipList().selectClip(type == QLatin1String("Text") ? image : text);
    if (type.isEmpty())
        m_window->clipList().ClearListSelection();
    else
        m_window->clipList().selectClip(type == QLatin1String("Text") ? text : image);

    QHash<int, bool> decided;
    for (const QList<QVariant> &arguments : std::as_const(decisions))
        decided.insert(int(arguments.at(0).value<Command>()), arguments.at(1).toBool());
    // The window shows the list's decision, except that a command without a handler stays disabled.
    const auto check = [&](const char *name, bool expected) {
        const Command command = m_window->commandOf(action(name));
        QVERIFY2(decided.value(int(command), false) == expected, name);
        QVERIFY2(action(name)->isEnabled() == (expected && m_window->hasHandler(command)), name);
    };
    for (const char *name : {"mnuDelete", "popDelete", "tbDelete", "mnuItemProps", "popItemProps", "tbItemProps",
                             "mnuCopy", "tbCopy", "mnuCut", "mnuSaveAs", "mnuSMTP", "tbSMTP", "mnuPrint",
                             "mnuPrintPreview", "mnuPrintSelected", "mnuFilterSelected"})
        check(name, clipCommands);
    for (const char *name :
         {"mnuMergeToClip", "mnuMergeToFile", "popMergeToClip", "popMergeToFile", "tbReformat", "mnuReformat",
          "mnuFindWithin", "mnuReplaceWithin", "mnuUpperCase", "mnuToggleCase", "mnuSpellCheck", "tbSpellCheck"})
        check(name, textCommands);
    check("mnuLaunchURL", false);
    // Delete and Spell Check have their work already: they follow the selection in the window too.
    QCOMPARE(action("mnuDelete")->isEnabled(), clipCommands);
    QCOMPARE(action("mnuSpellCheck")->isEnabled(), textCommands);
}

void TestClipListInMainWindow::hotkeyItemsOnlyMenu()
{
    const qint64 keyed = addClip(m_work, QStringLiteral("keyed"));
    addClip(m_work, QStringLiteral("plain"));
    Clip clip = *m_window->store().clips().clip(keyed);
    clip.hotkeyChars = QStringLiteral("1K");
    m_window->store().clips().updateClipProperties(clip);
    show(m_work);
    QCOMPARE(names(), (QStringList{"plain", "keyed"}));

    action("mnuHotkeyOnly")->trigger();
    QVERIFY(action("mnuHotkeyOnly")->isChecked());
    QCOMPARE(names(), QStringList{"keyed"});
    QCOMPARE(list()->model()->index(0, ClipListModel::HotkeyColumn).data().toString(), QStringLiteral("CTRL-ALT-K"));
    action("mnuHotkeyOnly")->trigger();
    QCOMPARE(names(), (QStringList{"plain", "keyed"}));
}

void TestClipListInMainWindow::sortingByHeaderClicks()
{
    addClip(m_work, QStringLiteral("beta"));
    addClip(m_work, QStringLiteral("Alpha"));
    addClip(m_work, QStringLiteral("gamma"));
    show(m_work);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QHeaderView *header = list()->header();
    const QPoint name(header->sectionViewportPosition(0) + 20, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, name);
    QCOMPARE(names(), (QStringList{"gamma", "beta", "Alpha"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, name);
    QCOMPARE(names(), (QStringList{"Alpha", "beta", "gamma"}));
}

void TestClipListInMainWindow::copiedTextAppearsAtTheTop()
{
    const qint64 defaultCategory = m_window->categoryTree().DefaultCategoryId();
    show(defaultCategory);
    const int before = list()->model()->rowCount();
    ClipboardContent content;
    content.plainText = QStringLiteral("copied somewhere else");
    m_platform.fakeClipboard().simulateCopy(content);

    QCOMPARE(list()->model()->rowCount(), before + 1);
    QCOMPARE(names().first(), QStringLiteral("copied somewhere else"));
    const qint64 id = m_window->store().clips().highestClipId(defaultCategory);
    QCOMPARE(m_window->clipList().selectedClipIds(), QList<qint64>{id});
    QVERIFY(action("mnuDelete")->isEnabled());
    QVERIFY(statusText().endsWith(QStringLiteral(" - %1 items     ").arg(before + 1)));
}

void TestClipListInMainWindow::newManualEntryCommand()
{
    addClip(m_work, QStringLiteral("old"));
    show(m_work);
    action("mnuNew")->trigger();
    QCOMPARE(names(), (QStringList{"New Clip", "old"}));
    const qint64 id = m_window->store().clips().highestClipId(m_work);
    QCOMPARE(m_window->store().clips().clip(id)->type, QStringLiteral("Text"));
    QCOMPARE(m_window->clipList().selectedClipIds(), QList<qint64>{id});
    QCOMPARE(statusText(), QStringLiteral("Work - 2 items     "));
}

QTEST_MAIN(TestClipListInMainWindow)
#include "tst_cliplist_mainwindow.moc"
