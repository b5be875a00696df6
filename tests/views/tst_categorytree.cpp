#include "app/CommandLine.h"
#include "app/TfrmMain.h"
#include "platform/fake/FakePlatform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "support/FakeMessageBoxes.h"
#include "views/CategoryTree.h"
#include "views/CategoryTreeState.h"
#include "views/TfrmCatProps.h"
#include "views/TfrmCategoryName.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace nim;

namespace {

const QString kRootOrTrash = QStringLiteral("Root or trash category cannot be default category.");
const QString kDefaultDelete = QStringLiteral("This category is currently the default category.\n"
                                              "Please make another category the default before deleting this one.");
const QString kDeleteWarning = QStringLiteral("Warning - All items within this category will be deleted.\n"
                                              "Are you sure you want to continue?");
const QString kEmptyTrash = QStringLiteral("Are you sure you want to permanently remove all items from the trash.");
const QString kTooLong = QStringLiteral("Category name cannot be longer than 38 characters.");

// Ids of a fresh store: Trash is made first, then the default category.
constexpr qint64 kTrash = 1;
constexpr qint64 kDefault = 2;

} // namespace

/// The category tree inside the real main window, on the fake desktop with a store in a temporary folder.
class TestCategoryTree : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstStartBuildsTreeAndWelcomeClip();
    void commandStates_data();
    void commandStates();
    void refusals_data();
    void refusals();
    void newCategoryAndNameLimit_data();
    void newCategoryAndNameLimit();
    void renameWithF2();
    void setAsDefaultMovesMarker();
    void deleteAsksOnlyWhenClipsAndTakesSubtree();
    void treeStateSurvivesRestart();
    void damagedStateRebuildsFromRows_data();
    void damagedStateRebuildsFromRows();
    void truncatedStatesNeverLoad();
    void staleDefaultRebuilds();
    void ruleEditorCategoryAndAutoExpand();
    void categoryDragRules();
    void categoryDropEvent();
    void clipDrops();
    void categoryProperties_data();
    void categoryProperties();
    void emptyTrashBackupPack();

private:
    void start();
    void restart();
    CategoryTree &tree() { return m_window->categoryTree(); }
    QTreeWidget *view() { return qobject_cast<QTreeWidget *>(tree().widget()); }
    QTreeWidgetItem *node(qint64 id);
    void focus(qint64 id) { view()->setCurrentItem(node(id)); }
    qint64 addClip(qint64 categoryId, const QString &name);
    qint64 newCategory(qint64 parentId, const QString &name);
    QAction *action(const char *name) { return m_window->findChild<QAction *>(QString::fromLatin1(name)); }
    bool dragOver(qint64 targetId, QMimeData &data, bool drop);
    void writeBlob(const QByteArray &blob);

    QTemporaryDir m_dir;
    FakePlatform m_platform;
    FakeUserSettings m_userSettings;
    FakeSecretStore m_secrets;
    std::unique_ptr<TfrmMain> m_window;
    FakeMessageBoxes m_boxes;
    QString m_nextName;
    int m_nameDialogs = 0;
};

void TestCategoryTree::start()
{
    m_window = std::make_unique<TfrmMain>(std::make_unique<Session>(m_platform, m_userSettings, m_secrets));
    CommandLine line;
    line.dataDir = m_dir.path();
    m_window->FormCreate(line);
    tree().setNameDialogRunner([this](TfrmCategoryName &dialog) {
        ++m_nameDialogs;
        if (m_nextName.isNull()) {
            dialog.reject();
            return false;
        }
        dialog.setName(m_nextName);
        dialog.okClicked();
        return dialog.result() == QDialog::Accepted;
    });
}

void TestCategoryTree::restart()
{
    m_window->FormCloseQuery();
    m_window.reset();
    start();
}

void TestCategoryTree::init()
{
    QVERIFY(m_dir.isValid());
    m_boxes.clear();
    m_boxes.setAnswer(true);
    m_nextName = QString();
    m_nameDialogs = 0;
    start();
}

void TestCategoryTree::cleanup()
{
    if (m_window)
        m_window->FormCloseQuery();
    m_window.reset();
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path());
}

QTreeWidgetItem *TestCategoryTree::node(qint64 id)
{
    for (QTreeWidgetItemIterator it(view()); *it; ++it) {
        if ((*it)->text(1) == QString::number(id))
            return *it;
    }
    return nullptr;
}

qint64 TestCategoryTree::addClip(qint64 categoryId, const QString &name)
{
    Clip clip;
    clip.categoryId = categoryId;
    clip.name = name;
    clip.type = QStringLiteral("Text");
    clip.date = QStringLiteral("01/02/2024 10:00:00");
    return m_window->store().clips().insertClipWithContent(clip, name.toUtf8());
}

qint64 TestCategoryTree::newCategory(qint64 parentId, const QString &name)
{
    focus(parentId);
    m_nextName = name;
    m_window->runCommand(Command::NewCategory);
    m_nextName = QString();
    for (const Category &row : m_window->store().categories().all()) {
        if (row.name == name)
            return row.id;
    }
    return 0;
}

bool TestCategoryTree::dragOver(qint64 targetId, QMimeData &data, bool drop)
{
    QTreeWidgetItem *target = node(targetId);
    view()->scrollToItem(target);
    const QPoint at = view()->visualItemRect(target).center();
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view()->viewport(), &enter);
    QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view()->viewport(), &move);
    const bool accepted = move.isAccepted();
    if (drop) {
        QDropEvent event(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view()->viewport(), &event);
    } else {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(view()->viewport(), &leave);
    }
    return accepted;
}

void TestCategoryTree::writeBlob(const QByteArray &blob)
{
    m_window->store().treeState().save(blob);
}

void TestCategoryTree::firstStartBuildsTreeAndWelcomeClip()
{
    QCOMPARE(view()->topLevelItemCount(), 1);
    QTreeWidgetItem *top = view()->topLevelItem(0);
    QCOMPARE(top->text(0), QStringLiteral("Nimbrelle"));
    QCOMPARE(top->childCount(), 2);
    QCOMPARE(top->child(0)->text(0), QStringLiteral("Nimbrelle"));
    QCOMPARE(top->child(1)->text(0), QStringLiteral("Trash"));
    QCOMPARE(tree().categoryIdsInTreeOrder(), (QList<qint64>{0, kDefault, kTrash}));
    QCOMPARE(tree().DefaultCategoryId(), kDefault);
    QCOMPARE(tree().TrashCategoryId(), kTrash);
    QCOMPARE(tree().ShownCategoryId(), kDefault);
    QCOMPARE(tree().ShownCategoryName(), QStringLiteral("Nimbrelle"));
    QCOMPARE(view()->currentItem(), top->child(0));
    QVERIFY(top->child(0)->font(0).bold());
    QVERIFY(m_boxes.texts().isEmpty());

    const QList<Clip> clips = m_window->store().clips().clipsInCategory(kDefault);
    QCOMPARE(clips.size(), 1);
    const Clip &welcome = clips.first();
    QCOMPARE(welcome.name, QStringLiteral("Welcome to Nimbrelle"));
    QCOMPARE(welcome.window, QStringLiteral("Nimbrelle"));
    QCOMPARE(welcome.type, QStringLiteral("Text"));
    QVERIFY(welcome.url.isEmpty() && welcome.notes.isEmpty());
    const QByteArray content = m_window->store().clips().ReadBlob(welcome.id);
    QVERIFY(content.startsWith("{\\rtf"));
    QCOMPARE(welcome.size, qint64(content.size()));
    TextBuffer buffer;
    buffer.load(content);
    QVERIFY(buffer.text().startsWith(QStringLiteral("Welcome to Nimbrelle 4.0\nOverview\n")));
    QVERIFY(buffer.text().contains(QStringLiteral("Set as Default")));

    // A second start restores the saved tree and greets nobody again.
    restart();
    QCOMPARE(tree().categoryIdsInTreeOrder(), (QList<qint64>{0, kDefault, kTrash}));
    QCOMPARE(m_window->store().clips().clipCount(kDefault), qint64(1));
}

void TestCategoryTree::commandStates_data()
{
    QTest::addColumn<qint64>("focused");
    QTest::addColumn<bool>("setDefault");
    QTest::addColumn<bool>("rename");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("properties");
    QTest::addColumn<bool>("checked");
    QTest::newRow("top node") << qint64(0) << false << false << false << false << false;
    QTest::newRow("default") << kDefault << true << true << true << true << true;
    QTest::newRow("other") << qint64(-1) << true << true << true << true << false;
    QTest::newRow("trash keeps properties") << kTrash << false << false << false << true << false;
}

void TestCategoryTree::commandStates()
{
    QFETCH(qint64, focused);
    const qint64 other = newCategory(0, QStringLiteral("Other"));
    focus(kDefault); // properties on
    focus(focused < 0 ? other : focused);
    QFETCH(bool, setDefault);
    QFETCH(bool, rename);
    QFETCH(bool, remove);
    QFETCH(bool, properties);
    QFETCH(bool, checked);
    QCOMPARE(action("mnuSetDefault")->isEnabled(), setDefault);
    QCOMPARE(action("mnuRenameCat")->isEnabled(), rename);
    QCOMPARE(action("popDeleteCat")->isEnabled(), remove);
    QCOMPARE(action("mnuCatProps")->isEnabled(), properties);
    QCOMPARE(action("popSetDefault")->isChecked(), checked);
}

void TestCategoryTree::refusals_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<qint64>("focused");
    QTest::addColumn<QString>("message");
    QTest::newRow("default on top") << int(Command::SetAsDefault) << qint64(0) << kRootOrTrash;
    QTest::newRow("default on trash") << int(Command::SetAsDefault) << kTrash << kRootOrTrash;
    QTest::newRow("delete default") << int(Command::DeleteCategory) << kDefault << kDefaultDelete;
    QTest::newRow("delete trash") << int(Command::DeleteCategory) << kTrash << QString();
    QTest::newRow("delete top") << int(Command::DeleteCategory) << qint64(0) << QString();
    QTest::newRow("rename top") << int(Command::RenameCategory) << qint64(0) << QString();
    QTest::newRow("rename trash") << int(Command::RenameCategory) << kTrash << QString();
}

void TestCategoryTree::refusals()
{
    QFETCH(int, command);
    QFETCH(qint64, focused);
    QFETCH(QString, message);
    addClip(kTrash, QStringLiteral("in trash"));
    const QList<qint64> before = tree().categoryIdsInTreeOrder();
    focus(focused);
    m_nextName = QStringLiteral("Renamed");
    // Run the command as a key or a stale popup item would, whatever its enabled state.
    m_window->runCommand(Command(command));
    QCOMPARE(m_boxes.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(m_nameDialogs, 0);
    QCOMPARE(tree().categoryIdsInTreeOrder(), before);
    QCOMPARE(m_window->store().categories().all().size(), 2);
    QCOMPARE(m_window->store().clips().clipCount(kTrash), qint64(1));
    QCOMPARE(m_window->store().ReadSetting(QStringLiteral("DefCat40")), QString::number(kDefault));
}

void TestCategoryTree::newCategoryAndNameLimit_data()
{
    QTest::addColumn<qint64>("focused");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("parent");
    QTest::addColumn<bool>("created");
    QTest::newRow("under default") << kDefault << QStringLiteral("Work") << kDefault << true;
    QTest::newRow("under top") << qint64(0) << QStringLiteral("Work") << qint64(0) << true;
    QTest::newRow("trash is never a parent") << kTrash << QStringLiteral("Work") << qint64(0) << true;
    QTest::newRow("38 characters") << kDefault << QString(38, QLatin1Char('x')) << kDefault << true;
    QTest::newRow("39 characters") << kDefault << QString(39, QLatin1Char('x')) << kDefault << false;
    QTest::newRow("empty") << kDefault << QString(QLatin1String("")) << kDefault << false;
    QTest::newRow("cancel") << kDefault << QString() << kDefault << false;
}

void TestCategoryTree::newCategoryAndNameLimit()
{
    QFETCH(qint64, focused);
    QFETCH(QString, name);
    QFETCH(qint64, parent);
    QFETCH(bool, created);
    focus(focused);
    m_nextName = name;
    action("mnuNewCat")->trigger();
    QCOMPARE(m_nameDialogs, 1);
    QCOMPARE(m_boxes.texts(), name.size() > 38 ? QStringList{kTooLong} : QStringList());
    const QList<Category> rows = m_window->store().categories().all();
    QCOMPARE(rows.size(), created ? 3 : 2);
    if (!created)
        return;
    const Category &row = rows.last();
    QCOMPARE(row.name, name);
    QCOMPARE(row.parentId, parent);
    QCOMPARE(row.purgeOpts, QStringLiteral("N00000"));
    QTreeWidgetItem *added = node(row.id);
    QVERIFY(added);
    QCOMPARE(added->text(0), name);
    QCOMPARE(added->text(2), QString::number(parent));
    QCOMPARE(added->parent(), node(parent));
    // The last child, but Trash stays at the end of the top node's children.
    const int last = added->parent()->childCount() - 1;
    QCOMPARE(added->parent()->child(parent == 0 ? last - 1 : last), added);
    QCOMPARE(view()->topLevelItem(0)->child(view()->topLevelItem(0)->childCount() - 1), node(kTrash));

    // The saved state already holds it.
    restart();
    QVERIFY(node(row.id));
    QCOMPARE(node(row.id)->parent()->text(1), QString::number(parent));
}

void TestCategoryTree::renameWithF2()
{
    const qint64 work = newCategory(0, QStringLiteral("Work"));
    focus(work);
    m_nextName = QStringLiteral("Projects");
    QTest::keyRelease(view(), Qt::Key_F2);
    QCOMPARE(m_nameDialogs, 2);
    QCOMPARE(node(work)->text(0), QStringLiteral("Projects"));
    QCOMPARE(m_window->store().categories().category(work)->name, QStringLiteral("Projects"));
    QCOMPARE(tree().ShownCategoryName(), QStringLiteral("Projects"));

    // Cancel and an empty name change nothing; the dialog starts with the current caption.
    QString shown;
    tree().setNameDialogRunner([&](TfrmCategoryName &dialog) {
        shown = dialog.name();
        dialog.setName(QString());
        dialog.okClicked();
        return dialog.result() == QDialog::Accepted;
    });
    action("mnuRenameCat")->trigger();
    QCOMPARE(shown, QStringLiteral("Projects"));
    QCOMPARE(m_window->store().categories().category(work)->name, QStringLiteral("Projects"));

    restart();
    QCOMPARE(node(work)->text(0), QStringLiteral("Projects"));
}

void TestCategoryTree::setAsDefaultMovesMarker()
{
    const qint64 work = newCategory(0, QStringLiteral("Work"));
    QSignalSpy changed(&tree(), &CategoryTree::defaultCategoryChanged);
    focus(work);
    QVERIFY(!action("mnuSetDefault")->isChecked());
    action("mnuSetDefault")->trigger();
    QVERIFY(m_boxes.texts().isEmpty());
    QCOMPARE(tree().DefaultCategoryId(), work);
    QCOMPARE(m_window->store().ReadSetting(QStringLiteral("DefCat40")), QString::number(work));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toLongLong(), work);
    QVERIFY(node(work)->font(0).bold());
    QVERIFY(!node(kDefault)->font(0).bold());
    QVERIFY(action("mnuSetDefault")->isChecked());

    // The old default may now be deleted; the new one may not.
    focus(kDefault);
    QVERIFY(!action("mnuSetDefault")->isChecked());
    focus(work);
    action("mnuDeleteCat")->trigger();
    QCOMPARE(m_boxes.texts(), QStringList{kDefaultDelete});
}

void TestCategoryTree::deleteAsksOnlyWhenClipsAndTakesSubtree()
{
    ClipStore &store = m_window->store();
    const qint64 empty = newCategory(0, QStringLiteral("Empty"));
    focus(empty);
    action("mnuDeleteCat")->trigger();
    QVERIFY(m_boxes.texts().isEmpty());
    QVERIFY(!node(empty));
    QVERIFY(!store.categories().categoryExists(empty));

    const qint64 parent = newCategory(0, QStringLiteral("Parent"));
    const qint64 child = newCategory(parent, QStringLiteral("Child"));
    const qint64 clip = addClip(child, QStringLiteral("deep"));
    const qint64 kept = addClip(kDefault, QStringLiteral("kept"));
    focus(parent);
    m_boxes.setAnswer(false);
    action("mnuDeleteCat")->trigger();
    QCOMPARE(m_boxes.texts(), QStringList{kDeleteWarning});
    QCOMPARE(m_boxes.boxes().first().kind, FakeMessageBoxes::Kind::WarningQuestion);
    QVERIFY(node(parent) && node(child));
    QVERIFY(store.clips().clip(clip));

    m_boxes.setAnswer(true);
    focus(parent);
    action("mnuDeleteCat")->trigger();
    QVERIFY(!node(parent) && !node(child));
    QVERIFY(!store.categories().categoryExists(parent) && !store.categories().categoryExists(child));
    QVERIFY(!store.clips().clip(clip));
    QVERIFY(store.clips().ReadBlob(clip).isEmpty());
    QVERIFY(store.clips().clip(kept));
    QVERIFY(view()->currentItem());
    QCOMPARE(tree().ShownCategoryId(), view()->currentItem()->text(1).toLongLong());

    // A parent of the default category cannot go either.
    const qint64 holder = newCategory(0, QStringLiteral("Holder"));
    const qint64 inner = newCategory(holder, QStringLiteral("Inner"));
    focus(inner);
    action("mnuSetDefault")->trigger();
    m_boxes.clear();
    focus(holder);
    action("mnuDeleteCat")->trigger();
    QCOMPARE(m_boxes.texts().size(), 1);
    QVERIFY(m_boxes.texts().first().endsWith(
        QStringLiteral("Please make another category the default before deleting this one.")));
    QVERIFY(node(holder) && store.categories().categoryExists(inner));
}

void TestCategoryTree::treeStateSurvivesRestart()
{
    const qint64 a = newCategory(0, QStringLiteral("A"));
    const qint64 b = newCategory(0, QStringLiteral("B"));
    const qint64 c = newCategory(b, QStringLiteral("C"));
    focus(a);
    QVERIFY(tree().moveCategory(a, b));
    node(b)->setExpanded(true);
    const QList<qint64> order{0, kDefault, b, c, a, kTrash};
    QCOMPARE(tree().categoryIdsInTreeOrder(), order);
    QCOMPARE(m_window->store().categories().category(a)->parentId, b);

    restart();
    QCOMPARE(tree().categoryIdsInTreeOrder(), order);
    QVERIFY(node(b)->isExpanded());
    QCOMPARE(node(a)->text(2), QString::number(b));
    node(b)->setExpanded(false);
    restart();
    QVERIFY(!node(b)->isExpanded());

    // ExpandOnStart opens every node once at start.
    m_window->store().WriteSetting(QStringLiteral("ExpandOnStart"), QStringLiteral("True"));
    restart();
    for (QTreeWidgetItemIterator it(view()); *it; ++it)
        QVERIFY((*it)->childCount() == 0 || (*it)->isExpanded());
}

void TestCategoryTree::damagedStateRebuildsFromRows_data()
{
    QTest::addColumn<QByteArray>("blob");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x01\x02 not a tree at all \xff\xfe", 24);
    QTest::newRow("other format") << QByteArray("TPF0\x0bTTreeNodes\x00\x00\x00\x00", 19);
    QByteArray otherVersion;
    {
        QDataStream out(&otherVersion, QIODevice::WriteOnly);
        out << quint32(0x4E435452) << quint16(99) << quint32(1) << quint32(1);
    }
    QTest::newRow("other version") << otherVersion;
    QByteArray noNodes;
    {
        QDataStream out(&noNodes, QIODevice::WriteOnly);
        out << quint32(0x4E435452) << quint16(1) << quint32(0) << quint32(0);
    }
    QTest::newRow("no nodes") << noNodes;
    QTest::newRow("naming missing rows") << QByteArray("missing");
}

void TestCategoryTree::damagedStateRebuildsFromRows()
{
    QFETCH(QByteArray, blob);
    const qint64 b = newCategory(0, QStringLiteral("B"));
    const qint64 a = newCategory(0, QStringLiteral("A"));
    focus(b);
    QVERIFY(tree().moveCategory(b, a)); // saved as A > B; rebuilt from the rows B comes first, at the top
    if (blob == "missing") {
        // A sound state whose node names a category that has no row.
        const qint64 gone = newCategory(0, QStringLiteral("Gone"));
        blob = CategoryTreeState::save(*view());
        m_window->store().categories().deleteCategory(gone);
    }
    m_window->FormCloseQuery();
    m_window.reset();
    {
        ClipStore store{&TextBuffer::plainTextOf};
        store.open(m_dir.path());
        store.treeState().save(blob);
    }
    start();
    QCOMPARE(tree().categoryIdsInTreeOrder(), (QList<qint64>{0, kDefault, b, a, kTrash}));
    QCOMPARE(node(b)->parent(), view()->topLevelItem(0));
    QVERIFY(node(kDefault)->font(0).bold());
    QCOMPARE(tree().ShownCategoryId(), kDefault);
    // The rebuilt tree was saved again and loads next time.
    restart();
    QCOMPARE(tree().categoryIdsInTreeOrder(), (QList<qint64>{0, kDefault, b, a, kTrash}));
}

void TestCategoryTree::truncatedStatesNeverLoad()
{
    newCategory(kDefault, QStringLiteral("Child"));
    const QByteArray blob = CategoryTreeState::save(*view());
    QTreeWidget copy;
    QVERIFY(CategoryTreeState::load(copy, blob));
    QCOMPARE(copy.topLevelItem(0)->child(0)->child(0)->text(0), QStringLiteral("Child"));
    for (qsizetype length = 0; length < blob.size(); ++length) {
        QTreeWidget target;
        QVERIFY2(!CategoryTreeState::load(target, blob.left(length)), qPrintable(QString::number(length)));
        QCOMPARE(target.topLevelItemCount(), 0);
    }
    // Flipped bytes either load a whole tree or nothing, never crash.
    for (qsizetype at = 0; at < blob.size(); ++at) {
        QByteArray damaged = blob;
        damaged[at] = char(damaged[at] ^ 0x5a);
        QTreeWidget target;
        CategoryTreeState::load(target, damaged);
    }
}

void TestCategoryTree::staleDefaultRebuilds()
{
    const qint64 work = newCategory(kDefault, QStringLiteral("Work"));
    addClip(work, QStringLiteral("kept"));
    m_window->FormCloseQuery();
    m_window.reset();
    {
        ClipStore store{&TextBuffer::plainTextOf};
        store.open(m_dir.path());
        store.categories().deleteCategory(kDefault);
    }
    start();
    // The saved state is dropped; the first row that is not Trash becomes the default. It holds a clip, so no
    // welcome clip is added.
    QCOMPARE(tree().DefaultCategoryId(), work);
    QCOMPARE(m_window->store().ReadSetting(QStringLiteral("DefCat40")), QString::number(work));
    QCOMPARE(tree().categoryIdsInTreeOrder(), (QList<qint64>{0, work, kTrash}));
    QVERIFY(node(work)->font(0).bold());
    QCOMPARE(m_window->store().clips().clipCount(work), qint64(1));
    QCOMPARE(tree().ShownCategoryId(), work);
}

void TestCategoryTree::ruleEditorCategoryAndAutoExpand()
{
    ClipStore &store = m_window->store();
    const qint64 parent = newCategory(0, QStringLiteral("Parent"));
    const qint64 made = store.categories().insertCategory(parent, QStringLiteral("From a rule"));
    tree().addCategory(made, parent, QStringLiteral("From a rule"));
    tree().addCategory(made, parent, QStringLiteral("From a rule")); // once only
    QCOMPARE(node(made)->parent(), node(parent));
    QCOMPARE(tree().categoryIdsInTreeOrder().count(made), 1);
    const qint64 underTrash = store.categories().insertCategory(kTrash, QStringLiteral("Misplaced"));
    tree().addCategory(underTrash, kTrash, QStringLiteral("Misplaced"));
    QCOMPARE(node(underTrash)->parent(), view()->topLevelItem(0));

    store.WriteSetting(QStringLiteral("AutoExpand"), QStringLiteral("True"));
    node(parent)->setExpanded(false);
    restart();
    QVERIFY(node(made));
    QVERIFY(!node(parent)->isExpanded());
    focus(parent);
    QVERIFY(node(parent)->isExpanded());
}

void TestCategoryTree::categoryDragRules()
{
    const qint64 a = newCategory(0, QStringLiteral("A"));
    const qint64 child = newCategory(a, QStringLiteral("Child"));
    const qint64 grandchild = newCategory(child, QStringLiteral("Grandchild"));
    const qint64 b = newCategory(0, QStringLiteral("B"));
    focus(a);
    QVERIFY(!tree().canMoveCategory(a, a));
    QVERIFY(!tree().canMoveCategory(a, child));
    QVERIFY(!tree().canMoveCategory(a, grandchild));
    QVERIFY(!tree().canMoveCategory(a, 0)); // its current parent
    QVERIFY(!tree().canMoveCategory(a, kTrash));
    QVERIFY(!tree().canMoveCategory(b, kDefault)); // not the focused node
    focus(kTrash);
    QVERIFY(!tree().canMoveCategory(kTrash, b));

    // The default category moves with its sub-categories and keeps its marker.
    focus(child);
    action("mnuSetDefault")->trigger();
    focus(a);
    QVERIFY(tree().canMoveCategory(a, b));
    QVERIFY(tree().moveCategory(a, b));
    QCOMPARE(node(a)->parent(), node(b));
    QCOMPARE(node(child)->parent(), node(a));
    QCOMPARE(node(grandchild)->parent(), node(child));
    QVERIFY(node(child)->font(0).bold());
    QCOMPARE(m_window->store().categories().category(a)->parentId, b);
    QCOMPARE(m_window->store().categories().category(child)->parentId, a);
    QCOMPARE(view()->currentItem(), node(a));
}

void TestCategoryTree::categoryDropEvent()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const qint64 a = newCategory(0, QStringLiteral("A"));
    const qint64 b = newCategory(0, QStringLiteral("B"));
    focus(a);
    QSignalSpy selected(&tree(), &CategoryTree::categorySelected);
    QMimeData data;
    data.setData(QStringLiteral("application/x-nimbrelle-category-id"), QByteArray::number(a));
    QVERIFY(!dragOver(kTrash, data, false));
    QVERIFY(!dragOver(a, data, false));
    QVERIFY(dragOver(b, data, true));
    QCOMPARE(node(a)->parent(), node(b));
    QCOMPARE(m_window->store().categories().category(a)->parentId, b);
    QCOMPARE(selected.size(), 0); // the shown category stays
    QCOMPARE(tree().ShownCategoryId(), a);

    // A drag that names another node than the focused one is stale.
    QMimeData stale;
    stale.setData(QStringLiteral("application/x-nimbrelle-category-id"), QByteArray::number(b));
    QVERIFY(!dragOver(kDefault, stale, true));
    QCOMPARE(node(b)->parent(), view()->topLevelItem(0));
}

void TestCategoryTree::clipDrops()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const qint64 work = newCategory(0, QStringLiteral("Work"));
    focus(kDefault);
    const qint64 first = addClip(kDefault, QStringLiteral("one"));
    const qint64 second = addClip(kDefault, QStringLiteral("two"));
    QSignalSpy moved(&tree(), &CategoryTree::clipsMoved);
    QSignalSpy trash(&tree(), &CategoryTree::trashStateChanged);

    QMimeData data;
    data.setData(QStringLiteral("application/x-nimbrelle-clip-ids"),
                 QByteArray::number(first) + "\n" + QByteArray::number(second) + "\n");
    QVERIFY(!dragOver(kDefault, data, true)); // the category being shown
    QVERIFY(!dragOver(0, data, true));        // the top node
    QCOMPARE(moved.size(), 0);
    QCOMPARE(m_window->store().clips().clip(first)->categoryId, kDefault);

    QVERIFY(dragOver(work, data, true));
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved.first().at(0).value<QList<qint64>>(), (QList<qint64>{first, second}));
    QCOMPARE(moved.first().at(1).toLongLong(), work);
    QCOMPARE(m_window->store().clips().clip(first)->categoryId, work);
    QCOMPARE(m_window->store().clips().clip(second)->categoryId, work);

    QVERIFY(!action("mnuEmptyTrash")->isEnabled());
    focus(work);
    QMimeData one;
    one.setData(QStringLiteral("application/x-nimbrelle-clip-ids"), QByteArray::number(first));
    QVERIFY(dragOver(kTrash, one, true));
    QCOMPARE(m_window->store().clips().clip(first)->categoryId, kTrash);
    QCOMPARE(trash.last().first().toBool(), true);
    QVERIFY(action("mnuEmptyTrash")->isEnabled());
    QVERIFY(action("tbEmptyTrash")->isEnabled());
}

void TestCategoryTree::categoryProperties_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown"); // N, D<n>, L<n> or empty
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing checked") << "N00000"
                                     << "N"
                                     << "none" << QString() << true << "N00000";
    QTest::newRow("days empty field") << "N00000"
                                      << "N"
                                      << "days" << QString(QLatin1String("")) << true << "D00000";
    QTest::newRow("days six digits") << "N00000"
                                     << "N"
                                     << "days"
                                     << "12x34!56" << true << "D12345";
    QTest::newRow("days default") << "N00000"
                                  << "N"
                                  << "days" << QString() << true << "D00030";
    QTest::newRow("latest default") << "D00007"
                                    << "D7"
                                    << "latest" << QString() << true << "L00100";
    QTest::newRow("stored latest") << "L00100"
                                   << "L100"
                                   << "keep" << QString() << true << "L00100";
    QTest::newRow("cancel") << "D00012"
                            << "D12"
                            << "never" << QString() << false << "D00012";
    QTest::newRow("never") << "D00012"
                           << "D12"
                           << "never" << QString() << true << "N00000";
    QTest::newRow("unknown kind") << "X12345"
                                  << ""
                                  << "keep" << QString() << true << "N00000";
}

void TestCategoryTree::categoryProperties()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, choice);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(QString, expected);
    m_window->store().categories().setPurgeOptions(kDefault, stored);
    QString seen;
    tree().setPropertiesDialogRunner([&](TfrmCatProps &dialog) {
        if (dialog.neverBox()->isChecked())
            seen = QStringLiteral("N");
        else if (dialog.daysBox()->isChecked())
            seen = QLatin1Char('D') + dialog.daysField()->text();
        else if (dialog.latestBox()->isChecked())
            seen = QLatin1Char('L') + dialog.latestField()->text();
        if (choice == QLatin1String("none"))
            dialog.neverBox()->setChecked(false);
        else if (choice == QLatin1String("never"))
            dialog.neverBox()->setChecked(true);
        else if (choice == QLatin1String("days"))
            dialog.daysBox()->setChecked(true);
        else if (choice == QLatin1String("latest"))
            dialog.latestBox()->setChecked(true);
        if (!typed.isNull()) {
            QLineEdit *field = dialog.daysBox()->isChecked() ? dialog.daysField() : dialog.latestField();
            field->clear();
            QTest::keyClicks(field, typed); // letters and signs are swallowed
        }
        return ok;
    });
    focus(kDefault);
    action("popCatProps")->trigger();
    QCOMPARE(seen, shown);
    QCOMPARE(m_window->store().categories().category(kDefault)->purgeOpts, expected);
}

void TestCategoryTree::emptyTrashBackupPack()
{
    addClip(kTrash, QStringLiteral("old"));
    addClip(kTrash, QStringLiteral("older"));
    restart();
    QVERIFY(action("mnuEmptyTrash")->isEnabled());

    m_boxes.setAnswer(false);
    action("mnuEmptyTrash")->trigger();
    QCOMPARE(m_boxes.texts(), QStringList{kEmptyTrash});
    QCOMPARE(m_boxes.boxes().first().kind, FakeMessageBoxes::Kind::Question);
    QCOMPARE(m_window->store().clips().clipCount(kTrash), qint64(2));

    m_boxes.setAnswer(true);
    focus(kTrash);
    QSignalSpy selected(&tree(), &CategoryTree::categorySelected);
    action("tbEmptyTrash")->trigger();
    QCOMPARE(m_window->store().clips().clipCount(kTrash), qint64(0));
    QVERIFY(!action("mnuEmptyTrash")->isEnabled());
    QCOMPARE(selected.size(), 1); // the list shown for Trash is emptied
    QCOMPARE(selected.first().first().toLongLong(), kTrash);

    // An empty Trash still asks.
    m_boxes.clear();
    tree().EmptyTrash1Click();
    QCOMPARE(m_boxes.texts(), QStringList{kEmptyTrash});

    m_boxes.clear();
    action("mnuBackupDatabase")->trigger();
    QCOMPARE(m_boxes.texts().size(), 1);
    const QString prefix = QStringLiteral("Database Files Backed Up to ") + m_dir.path() + QStringLiteral("/Backups/");
    QVERIFY2(m_boxes.texts().first().startsWith(prefix), qPrintable(m_boxes.texts().first()));
    const QString folder = m_boxes.texts().first().mid(QStringLiteral("Database Files Backed Up to ").size());
    QVERIFY(QFile::exists(folder + QStringLiteral("/nimbrelle.db3")));

    m_boxes.clear();
    action("mnuPackDatabase")->trigger();
    QVERIFY(m_boxes.texts().isEmpty());
    QVERIFY(m_window->store().isOpen());
}

QTEST_MAIN(TestCategoryTree)
#include "tst_categorytree.moc"
