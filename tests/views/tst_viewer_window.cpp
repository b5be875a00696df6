#include "app/CommandLine.h"
#include "app/TfrmMain.h"
#include "platform/fake/FakePlatform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "support/FakeMessageBoxes.h"
#include "views/CategoryTree.h"
#include "views/ClipList.h"
#include "views/ClipViewer.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace nim;

/// The viewer inside the real main window, driven through its menu commands and the clip list.
class TestViewerWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsCopiedClipsByTypeAndTab();
    void savesEditsAndCommentsThroughTheMenu();
    void fullPaneTwiceRestoresTheLayout();
    void wordWrapIsStored();

private:
    void trigger(const char *objectName)
    {
        QAction *action = m_window->findChild<QAction *>(QString::fromLatin1(objectName));
        QVERIFY2(action, objectName);
        action->trigger();
    }
    QTextEdit *editor() const { return m_window->findChild<QTextEdit *>(QStringLiteral("EditView")); }
    QTabWidget *tabs() const { return m_window->findChild<QTabWidget *>(QStringLiteral("tc1")); }
    QPlainTextEdit *memo() const { return m_window->findChild<QPlainTextEdit *>(QStringLiteral("memoComments")); }
    qint64 copy(const ClipboardContent &content)
    {
        m_platform.fakeClipboard().simulateCopy(content);
        const QList<Clip> clips =
            m_window->store().clips().clipsInCategory(m_window->categoryTree().DefaultCategoryId());
        return clips.isEmpty() ? 0 : clips.first().id;
    }

    QTemporaryDir m_dir;
    FakePlatform m_platform;
    FakeUserSettings m_userSettings;
    FakeSecretStore m_secrets;
    FakeMessageBoxes m_boxes;
    std::unique_ptr<TfrmMain> m_window;
};

void TestViewerWindow::init()
{
    // Nothing here should need a message box.
    m_boxes.setOnShow([](const FakeMessageBoxes::Box &box) { QFAIL(qPrintable(box.text)); });
    m_platform.fakeDesktop().setForeground(QStringLiteral("Text Editor"));
    m_window = std::make_unique<TfrmMain>(std::make_unique<Session>(m_platform, m_userSettings, m_secrets));
    CommandLine line;
    line.dataDir = m_dir.path();
    m_window->FormCreate(line);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestViewerWindow::cleanup()
{
    if (m_window)
        m_window->FormCloseQuery();
    m_window.reset();
    QFile::remove(m_dir.filePath(QStringLiteral("nimbrelle.db3")));
}

void TestViewerWindow::showsCopiedClipsByTypeAndTab()
{
    ClipboardContent text;
    text.plainText = QStringLiteral("copied words");
    const qint64 textId = copy(text);
    ClipboardContent picture;
    picture.bitmap = QImage(30, 20, QImage::Format_RGB32);
    picture.bitmap.fill(Qt::red);
    const qint64 pictureId = copy(picture);
    QVERIFY(textId != 0 && pictureId != textId);

    ClipViewer &viewer = m_window->clipViewer();
    m_window->clipList().selectClip(textId);
    QCOMPARE(viewer.shownClipId(), textId);
    QVERIFY(viewer.textViewerVisible());
    QCOMPARE(editor()->toPlainText(), QStringLiteral("copied words"));

    m_window->clipList().selectClip(pictureId);
    QCOMPARE(viewer.shownClipId(), pictureId);
    QVERIFY(viewer.imageViewerVisible());

    // Ctrl+T: the comments; another clip keeps them; back on "Clip" its text.
    trigger("mnuToggleClip");
    QCOMPARE(tabs()->currentIndex(), 1);
    m_window->clipList().selectClip(textId);
    QCOMPARE(tabs()->currentIndex(), 1);
    trigger("mnuToggleClip");
    QVERIFY(viewer.textViewerVisible());
    QCOMPARE(editor()->toPlainText(), QStringLiteral("copied words"));
}

void TestViewerWindow::savesEditsAndCommentsThroughTheMenu()
{
    ClipboardContent text;
    text.plainText = QStringLiteral("first");
    const qint64 id = copy(text);
    m_window->clipList().selectClip(id);
    QTextCursor cursor = editor()->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(" and more"));
    trigger("mnuSave");

    ClipStore &store = m_window->store();
    TextBuffer stored;
    stored.load(store.clips().ReadBlob(id));
    QCOMPARE(stored.text(), QStringLiteral("first and more"));
    QCOMPARE(store.clips().clip(id)->size, store.clips().ReadBlob(id).size());

    trigger("mnuToggleClip");
    memo()->insertPlainText(QStringLiteral("a note"));
    trigger("mnuSave");
    QCOMPARE(store.clips().clip(id)->notes, QStringLiteral("a note"));
}

void TestViewerWindow::fullPaneTwiceRestoresTheLayout()
{
    QSplitter *vertical = qobject_cast<QSplitter *>(m_window->centralWidget());
    QVERIFY(vertical);
    QSplitter *horizontal = vertical->findChild<QSplitter *>();
    QVERIFY(horizontal);
    vertical->setSizes({180, 600});
    horizontal->setSizes({150, 250});
    QTest::qWait(10);
    const QList<int> verticalSizes = vertical->sizes();
    const QList<int> horizontalSizes = horizontal->sizes();

    trigger("mnuFullPane");
    QVERIFY(m_window->clipViewer().fullPaneActive());
    QTRY_VERIFY(!m_window->clipList().widget()->isVisible());
    QVERIFY(m_window->clipViewer().widget()->isVisible());
    QVERIFY(!m_window->categoryTree().widget()->isVisible());

    trigger("mnuFullPane");
    QVERIFY(!m_window->clipViewer().fullPaneActive());
    QTRY_VERIFY(m_window->clipList().widget()->isVisible());
    QVERIFY(m_window->categoryTree().widget()->isVisible());
    QTRY_COMPARE(vertical->sizes(), verticalSizes);
    QTRY_COMPARE(horizontal->sizes(), horizontalSizes);
}

void TestViewerWindow::wordWrapIsStored()
{
    trigger("vpopWordWrap");
    QCOMPARE(editor()->lineWrapMode(), QTextEdit::NoWrap);
    QCOMPARE(m_window->store().ReadSetting(QStringLiteral("WordWrap")), QStringLiteral("0"));
    trigger("vpopWordWrap");
    QCOMPARE(editor()->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(m_window->store().ReadSetting(QStringLiteral("WordWrap")), QStringLiteral("1"));
}

QTEST_MAIN(TestViewerWindow)
#include "tst_viewer_window.moc"
