#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "richtext/PictureBuffer.h"
#include "richtext/RtfWriter.h"
#include "richtext/TextBuffer.h"
#include "store/Clip.h"
#include "store/ClipStore.h"
#include "store/Database.h"
#include "store/Settings.h"
#include "support/FakeMessageBoxes.h"
#include "views/ClipEditor.h"
#include "views/ClipViewer.h"
#include "views/EditBar.h"
#include "views/ImageView.h"
#include "views/SpellCheckDialog.h"
#include "views/SpellChecker.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace nim;

namespace {

QByteArray richText(const QString &text, bool bold = false)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Arial")});
    format.setFontPointSize(10);
    if (bold)
        format.setFontWeight(QFont::Bold);
    cursor.insertText(text, format);
    return RtfWriter::write(document);
}

QByteArray bitmapFile(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    PictureBuffer buffer;
    buffer.setBitmap(image);
    return buffer.serialize();
}

QByteArray metafileSample()
{
    QFile file(QStringLiteral(NIM_EMF_SAMPLE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

/// The clip viewer on its own, with a store in a temporary folder and the fake clipboard.
class TestViewer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsEachTypeOnItsPage_data();
    void showsEachTypeOnItsPage();
    void commentsTabStaysWhenAnotherClipIsShown();
    void unreadableContentIsReported();
    void savesEditsInTheClipsOwnForm_data();
    void savesEditsInTheClipsOwnForm();
    void formattingSurvivesSaving();
    void savesCommentsOnLeavingAndOnSwitching();
    void unchangedClipIsNotRewritten();
    void longTextIsShownInSteps_data();
    void longTextIsShownInSteps();
    void wordWrapOffShowsHorizontalScrollBar();
    void fontSizeMustBeAnInteger();
    void pasteReadsTheClipboardSnapshot();
    void copyAndCutWriteThroughTheClipboard();
    void fullPaneTogglesAndAnnounces();
    void handOverAddressesOpensThem();
    void fontDialogAndUndo();
    void addressUnderPosition_data();
    void addressUnderPosition();
    void scaleToFitRect_data();
    void scaleToFitRect();
    void imageModesPlaceThePicture();
    void metafileShownWhenDrawn();
    void spellCheckReplaceAndIgnore();
    void spellCheckOfCorrectTextSaysComplete();
    void addedWordsAreKept();
    void liveSpellingMarksOnlyMisspeltWords();
    void spellingWords();

private:
    qint64 addClip(const QString &type, const QByteArray &content, const QString &notes = QString());
    QTabWidget *tabs() const { return static_cast<QTabWidget *>(m_viewer->widget()); }
    ClipEditor *editor() const { return m_viewer->widget()->findChild<ClipEditor *>(QStringLiteral("EditView")); }
    ImageView *imageView() const { return m_viewer->widget()->findChild<ImageView *>(QStringLiteral("ImageView")); }
    QPlainTextEdit *memo() const
    {
        return m_viewer->widget()->findChild<QPlainTextEdit *>(QStringLiteral("memoComments"));
    }
    EditBar *editBar() const { return m_viewer->widget()->findChild<EditBar *>(QStringLiteral("EditBar")); }

    QTemporaryDir m_dir;
    ClipStore m_store{&TextBuffer::plainTextOf};
    FakeUserSettings m_userSettings;
    FakeSecretStore m_secrets;
    FakeClipboard m_clipboard;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<ClipViewer> m_viewer;
    FakeMessageBoxes m_boxes;
    qint64 m_category = 0;
};

void TestViewer::init()
{
    m_store.open(m_dir.path());
    m_store.schema().PrepareSchema();
    m_category = m_store.categories().bootstrapCategories().defaultId;
    m_settings = std::make_unique<Settings>(m_store, m_userSettings, m_secrets);
    m_settings->LoadSettings();
    m_window = std::make_unique<QWidget>();
    m_window->resize(600, 400);
    m_viewer = std::make_unique<ClipViewer>(m_store, *m_settings, m_window.get());
    m_viewer->widget()->setGeometry(0, 0, 600, 400);
    m_viewer->setClipboard(&m_clipboard);
    m_boxes.clear();
}

void TestViewer::cleanup()
{
    m_viewer.reset();
    m_window.reset();
    m_settings.reset();
    m_store.close();
    QFile::remove(m_dir.filePath(QStringLiteral("nimbrelle.db3")));
    QFile::remove(m_dir.filePath(QStringLiteral("spelling-words.txt")));
}

qint64 TestViewer::addClip(const QString &type, const QByteArray &content, const QString &notes)
{
    Clip clip;
    clip.categoryId = m_category;
    clip.name = type;
    clip.type = type;
    clip.notes = notes;
    clip.size = content.size();
    clip.date = QStringLiteral("07/04/2011 14:05:09");
    const qint64 id = m_store.clips().insertClipWithContent(clip, content);
    m_store.clips().setClipNotes(id, notes);
    return id;
}

void TestViewer::showsEachTypeOnItsPage_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("pictureSize");

    QTest::newRow("text") << clipTypeName(ClipKind::Text) << richText(QStringLiteral("hello world")) << false
                          << "hello world" << QSize();
    QTest::newRow("rtf") << clipTypeName(ClipKind::Rtf) << richText(QStringLiteral("bold words"), true) << false
                         << "bold words" << QSize();
    QTest::newRow("drop files") << clipTypeName(ClipKind::DropFiles) << QByteArray("/home/a.txt\n/home/b.txt\n")
                                << false << "/home/a.txt\n/home/b.txt\n"
                                << QSize();
    QTest::newRow("bitmap") << clipTypeName(ClipKind::Bitmap) << bitmapFile(40, 30) << true << "" << QSize(40, 30);
    QTest::newRow("metafile") << clipTypeName(ClipKind::Metafile) << metafileSample() << true << ""
                              << QSize(-1, -1); // any size
    QTest::newRow("text that is no rtf") << clipTypeName(ClipKind::Text) << QByteArray("{\\rt plain braces") << false
                                         << "{\\rt plain braces" << QSize();
    QTest::newRow("broken rtf header") << clipTypeName(ClipKind::Rtf) << QByteArray("{\\rtf1{{{{\\bin999999999")
                                       << false << "" << QSize();
    QTest::newRow("no content") << clipTypeName(ClipKind::Text) << QByteArray() << false << "" << QSize();
    QTest::newRow("broken bitmap") << clipTypeName(ClipKind::Bitmap) << QByteArray("BM\x10\x00garbage", 11) << true
                                   << "" << QSize(0, 0);
    QTest::newRow("broken metafile") << clipTypeName(ClipKind::Metafile) << QByteArray(100, '\x01') << true << ""
                                     << QSize(0, 0);
    QTest::newRow("empty bitmap") << clipTypeName(ClipKind::Bitmap) << QByteArray() << true << "" << QSize(0, 0);
}

void TestViewer::showsEachTypeOnItsPage()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, content);
    QFETCH(bool, picture);
    QFETCH(QString, text);
    QFETCH(QSize, pictureSize);

    // Start from a clip of the other kind, so the page has to change.
    const qint64 other = picture ? addClip(clipTypeName(ClipKind::Text), richText(QStringLiteral("before")))
                                 : addClip(clipTypeName(ClipKind::Bitmap), bitmapFile(5, 5));
    const qint64 id = addClip(type, content, QStringLiteral("notes of ") + type);
    m_viewer->ShowSelectedClip(other);
    QCOMPARE(m_viewer->imageViewerVisible(), !picture);

    QSignalSpy commands(m_viewer.get(), &ClipViewer::commandEnabledChanged);
    m_viewer->ShowSelectedClip(id);
    QCOMPARE(m_viewer->shownClipId(), id);
    QCOMPARE(tabs()->currentIndex(), 0);
    QCOMPARE(m_viewer->textViewerVisible(), !picture);
    QCOMPARE(m_viewer->imageViewerVisible(), picture);
    QCOMPARE(editBar()->isHidden(), picture);
    QCOMPARE(memo()->toPlainText(), QStringLiteral("notes of ") + type);
    if (picture) {
        if (pictureSize.isEmpty()) // (0, 0): no picture; a metafile is drawn beside the window, and shown when done
            QTRY_COMPARE(imageView()->image().isNull(), pictureSize.width() == 0);
        else
            QCOMPARE(imageView()->image().size(), pictureSize);
    } else {
        QCOMPARE(editor()->toPlainText(), text);
    }
    bool spellCheckOn = !picture;
    bool clipFontOn = !picture;
    for (const QList<QVariant> &signal : commands) {
        if (signal.at(0).value<Command>() == Command::SpellCheckClip)
            spellCheckOn = signal.at(1).toBool();
        if (signal.at(0).value<Command>() == Command::ClipFont)
            clipFontOn = signal.at(1).toBool();
    }
    QCOMPARE(spellCheckOn, !picture);
    QCOMPARE(clipFontOn, !picture);
    QVERIFY(m_boxes.texts().isEmpty());
}

void TestViewer::unreadableContentIsReported()
{
    const qint64 id =
        addClip(clipTypeName(ClipKind::Text), richText(QStringLiteral("out of reach")), QStringLiteral("the notes"));
    {
        // The clip's row stays readable; its content no longer is.
        Database side;
        side.open(m_store.databasePath(), Database::OpenMode::ReadWrite);
        side.exec(u"DROP TABLE Blobs");
    }
    m_viewer->ShowSelectedClip(id);
    QCOMPARE(m_viewer->shownClipId(), id);
    QVERIFY(editor()->toPlainText().isEmpty());
    QCOMPARE(memo()->toPlainText(), QStringLiteral("the notes"));
    QCOMPARE(m_boxes.boxes().size(), 1);
    QCOMPARE(m_boxes.boxes().first().kind, FakeMessageBoxes::Kind::Critical);
    const QString told = m_boxes.texts().first();
    QVERIFY2(told.startsWith(
                 QStringLiteral("The content of the clip \"%1\" cannot be read: ").arg(clipTypeName(ClipKind::Text))),
             qPrintable(told));
    QVERIFY2(told.contains(QLatin1String("Blobs")), qPrintable(told));
}

void TestViewer::commentsTabStaysWhenAnotherClipIsShown()
{
    const qint64 first =
        addClip(clipTypeName(ClipKind::Text), richText(QStringLiteral("first text")), QStringLiteral("one"));
    const qint64 second =
        addClip(clipTypeName(ClipKind::Text), richText(QStringLiteral("second text")), QStringLiteral("two"));
    m_viewer->ShowSelectedClip(first);
    m_viewer->mnuToggleClipClick();
    QCOMPARE(tabs()->currentIndex(), 1);
    QVERIFY(!m_viewer->textViewerVisible());

    m_viewer->ShowSelectedClip(second);
    QCOMPARE(tabs()->currentIndex(), 1);
    QCOMPARE(memo()->toPlainText(), QStringLiteral("two"));

    // Back on "Clip" the clip's text is there.
    tabs()->setCurrentIndex(0);
    QVERIFY(m_viewer->textViewerVisible());
    QCOMPARE(editor()->toPlainText(), QStringLiteral("second text"));
    m_viewer->mnuToggleClipClick();
    m_viewer->mnuToggleClipClick();
    QCOMPARE(tabs()->currentIndex(), 0);
}

void TestViewer::savesEditsInTheClipsOwnForm_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("expected"); ///< empty: RTF holding `text`
    QTest::addColumn<QString>("text");

    QTest::newRow("text") << clipTypeName(ClipKind::Text) << richText(QStringLiteral("abc")) << QByteArray()
                          << "abc added";
    QTest::newRow("rtf") << clipTypeName(ClipKind::Rtf) << richText(QStringLiteral("abc")) << QByteArray()
                         << "abc added";
    QTest::newRow("drop files as plain list") << clipTypeName(ClipKind::DropFiles) << QByteArray("/tmp/a\n/tmp/b\n")
                                              << QByteArray("/tmp/a\n/tmp/b\n/tmp/c added\n") << "";
    QTest::newRow("drop files stored as rtf")
        << clipTypeName(ClipKind::DropFiles) << richText(QStringLiteral("/tmp/a\n/tmp/b"))
        << QByteArray("/tmp/a\n/tmp/b\n/tmp/c added\n") << "";
}

void TestViewer::savesEditsInTheClipsOwnForm()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, expected);
    QFETCH(QString, text);

    const qint64 id = addClip(type, content);
    QSignalSpy saved(m_viewer.get(), &ClipViewer::clipSaved);
    m_viewer->ShowSelectedClip(id);
    QTextCursor cursor = editor()->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(type == clipTypeName(ClipKind::DropFiles) ? QStringLiteral("\n\n/tmp/c added\n")
                                                                : QStringLiteral(" added"));
    m_viewer->mnuSaveClick();

    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.first().first().toLongLong(), id);
    const QByteArray blob = m_store.clips().ReadBlob(id);
    QCOMPARE(m_store.clips().clip(id)->size, blob.size());
    QCOMPARE(m_store.clips().clip(id)->type, type);
    if (!expected.isEmpty()) {
        QCOMPARE(blob, expected);
    } else {
        QVERIFY(blob.startsWith("{\\rtf"));
        TextBuffer loaded;
        loaded.load(blob);
        QCOMPARE(loaded.text(), text);
    }
}

void TestViewer::formattingSurvivesSaving()
{
    const qint64 id = addClip(clipTypeName(ClipKind::Text), richText(QStringLiteral("plain then bold")));
    m_viewer->ShowSelectedClip(id);
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(11);
    cursor.setPosition(15, QTextCursor::KeepAnchor);
    editor()->setTextCursor(cursor);
    editBar()->button(QStringLiteral("tbBold"))->trigger();
    editBar()->button(QStringLiteral("tbCenterAlign"))->trigger();
    m_viewer->SaveClipEdits();

    // Another clip and back: the stored document is read again.
    const qint64 other = addClip(clipTypeName(ClipKind::Text), richText(QStringLiteral("other")));
    m_viewer->ShowSelectedClip(other);
    m_viewer->ShowSelectedClip(id);
    QTextCursor check(editor()->document());
    check.setPosition(13);
    QCOMPARE(check.charFormat().fontWeight(), int(QFont::Bold));
    check.setPosition(3);
    QVERIFY(check.charFormat().fontWeight() < QFont::Bold);
    QCOMPARE(check.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    editor()->setTextCursor(check);
    QVERIFY(editBar()->button(QStringLiteral("tbCenterAlign"))->isChecked());
    QVERIFY(!editBar()->button(QStringLiteral("tbBold"))->isChecked());
}

void TestViewer::savesCommentsOnLeavingAndOnSwitching()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const qint64 first = addClip(clipTypeName(ClipKind::Text), richText(QStringLiteral("one")), QStringLiteral("old"));
    const qint64 second = addClip(clipTypeName(ClipKind::Bitmap), bitmapFile(3, 3));
    m_viewer->ShowSelectedClip(first);
    tabs()->setCurrentIndex(1);

    // Leaving the memo writes its text.
    memo()->setFocus();
    QTRY_VERIFY(memo()->hasFocus());
    memo()->setPlainText(QStringLiteral("new notes"));
    tabs()->setFocus();
    QTRY_COMPARE(m_store.clips().clip(first)->notes, QStringLiteral("new notes"));

    // Switching clips saves pending notes as well.
    memo()->selectAll();
    memo()->insertPlainText(QStringLiteral("switched"));
    m_viewer->ShowSelectedClip(second);
    QCOMPARE(m_store.clips().clip(first)->notes, QStringLiteral("switched"));
    QCOMPARE(memo()->toPlainText(), QString());
    QCOMPARE(m_store.clips().clip(second)->notes, QString());
}

void TestViewer::unchangedClipIsNotRewritten()
{
    const QByteArray content = richText(QStringLiteral("stay as you are"));
    const qint64 id = addClip(clipTypeName(ClipKind::Rtf), content);
    QSignalSpy saved(m_viewer.get(), &ClipViewer::clipSaved);
    m_viewer->ShowSelectedClip(id);
    m_viewer->SaveClipEdits();
    m_viewer->ShowSelectedClip(0);
    QCOMPARE(saved.count(), 0);
    QCOMPARE(m_store.clips().ReadBlob(id), content);
    QCOMPARE(m_viewer->shownClipId(), 0);
    QVERIFY(editor()->toPlainText().isEmpty());
}

void TestViewer::longTextIsShownInSteps_data()
{
    QTest::addColumn<QString>("during");
    // What happens while the rest of the text is still being read in.
    QTest::newRow("nothing") << QStringLiteral("wait");
    QTest::newRow("saved") << QStringLiteral("save");
    QTest::newRow("edited by a clip tool, then saved") << QStringLiteral("tool");
    QTest::newRow("typed into, then saved") << QStringLiteral("type");
    QTest::newRow("another clip shown") << QStringLiteral("other");
}

void TestViewer::longTextIsShownInSteps()
{
    QFETCH(QString, during);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    QString text;
    for (int line = 0; text.size() < 400 * 1024; ++line)
        text += QStringLiteral("Line %1 of a long text copied from a log file.\n").arg(line);
    text += QStringLiteral("the very end");
    TextBuffer buffer;
    buffer.setMode(TextBuffer::Mode::Rich);
    buffer.setText(text);
    const QByteArray content = buffer.serialize();
    const qint64 id = addClip(clipTypeName(ClipKind::Text), content);
    const qint64 other = addClip(clipTypeName(ClipKind::Text), richText(QStringLiteral("short")));

    m_viewer->ShowSelectedClip(id);
    // The start is shown at once; the editor takes no edits until the rest is in.
    QVERIFY(m_viewer->textLoading());
    QVERIFY(editor()->isReadOnly());
    QVERIFY(editor()->toPlainText().startsWith(QStringLiteral("Line 0 of")));
    QVERIFY(!editor()->toPlainText().contains(QStringLiteral("the very end")));

    QString expected = text;
    if (during == QStringLiteral("wait")) {
        QTRY_VERIFY(!m_viewer->textLoading());
    } else if (during == QStringLiteral("save")) {
        m_viewer->SaveClipEdits();
    } else if (during == QStringLiteral("tool")) {
        QTextCursor cursor(m_viewer->textEditor().document());
        cursor.insertText(QStringLiteral("Edited. "));
        expected.prepend(QStringLiteral("Edited. "));
        m_viewer->SaveClipEdits();
    } else if (during == QStringLiteral("type")) {
        editor()->setFocus();
        QTest::keyClick(editor(), Qt::Key_X);
        expected.prepend(QLatin1Char('x'));
        m_viewer->SaveClipEdits();
    } else {
        m_viewer->ShowSelectedClip(other);
        QVERIFY(!m_viewer->textLoading());
        QCOMPARE(editor()->toPlainText(), QStringLiteral("short"));
        QVERIFY(!editor()->isReadOnly());
        QTest::qWait(50);
        QCOMPARE(editor()->toPlainText(), QStringLiteral("short"));
        QCOMPARE(m_store.clips().ReadBlob(id), content);
        return;
    }

    // The whole text is in the editor, which takes edits again; reading in was no edit.
    QVERIFY(!m_viewer->textLoading());
    QVERIFY(!editor()->isReadOnly());
    QCOMPARE(editor()->toPlainText(), expected);
    // Whatever was saved holds the whole text; an untouched clip is not rewritten.
    if (expected == text) {
        QVERIFY(!editor()->document()->isModified());
        QVERIFY(!editor()->document()->isUndoAvailable());
        QCOMPARE(m_store.clips().ReadBlob(id), content);
    } else {
        QCOMPARE(TextBuffer::plainTextOf(m_store.clips().ReadBlob(id)), expected);
        // The edit, and only the edit, can be undone.
        m_viewer->mnuUndoClick();
        QCOMPARE(editor()->toPlainText(), text);
        QVERIFY(!editor()->document()->isUndoAvailable());
    }
}

void TestViewer::wordWrapOffShowsHorizontalScrollBar()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const qint64 id = addClip(clipTypeName(ClipKind::Text), richText(QString(400, QLatin1Char('w'))));
    m_viewer->ShowSelectedClip(id);
    m_viewer->WordWrap1Click(false);
    QCOMPARE(editor()->lineWrapMode(), QTextEdit::NoWrap);
    QTRY_VERIFY(editor()->horizontalScrollBar()->isVisible());
    m_viewer->WordWrap1Click(true);
    QCOMPARE(editor()->lineWrapMode(), QTextEdit::WidgetWidth);
    QTRY_VERIFY(!editor()->horizontalScrollBar()->isVisible());
}

void TestViewer::fontSizeMustBeAnInteger()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const qint64 id = addClip(clipTypeName(ClipKind::Text), richText(QStringLiteral("size me")));
    m_viewer->ShowSelectedClip(id);
    editor()->selectAll();
    FontSizeBox *box = editBar()->fontSizeBox();
    QCOMPARE(box->size(), 10);
    QLineEdit *line = box->findChild<QLineEdit *>();
    QVERIFY(line);

    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("10.5"));
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(m_boxes.texts(), QStringList{QStringLiteral("'10.5' is not a valid integer value")});
    QCOMPARE(m_boxes.boxes().first().kind, FakeMessageBoxes::Kind::Critical);
    QCOMPARE(line->text(), QStringLiteral("10"));
    QCOMPARE(QTextCursor(editor()->document()).charFormat().fontPointSize(), 10.0);

    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("14"));
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(m_boxes.texts().size(), 1);
    QTextCursor check(editor()->document());
    check.setPosition(3);
    QCOMPARE(check.charFormat().fontPointSize(), 14.0);
}

void TestViewer::pasteReadsTheClipboardSnapshot()
{
    const qint64 id = addClip(clipTypeName(ClipKind::Text), richText(QStringLiteral("start")));
    m_viewer->ShowSelectedClip(id);
    ClipboardContent content;
    content.plainText = QStringLiteral(" pasted");
    m_clipboard.simulateCopy(content);

    editor()->moveCursor(QTextCursor::End);
    m_viewer->mnuPasteClick();
    QCOMPARE(editor()->toPlainText(), QStringLiteral("start pasted"));
    // The editor's own paste key goes the same way.
    QTest::keySequence(editor(), QKeySequence::Paste);
    QCOMPARE(editor()->toPlainText(), QStringLiteral("start pasted pasted"));

    ClipboardContent rich;
    rich.plainText = QStringLiteral("B");
    rich.richText = richText(QStringLiteral("B"), true);
    m_clipboard.simulateCopy(rich);
    m_viewer->mnuPasteClick();
    QTextCursor check(editor()->document());
    check.movePosition(QTextCursor::End);
    QCOMPARE(check.charFormat().fontWeight(), int(QFont::Bold));

    m_clipboard.simulateCopy(content);
    m_viewer->mnuToggleClipClick();
    m_viewer->mnuPasteClick();
    QCOMPARE(memo()->toPlainText(), QStringLiteral(" pasted"));
    QCOMPARE(editor()->toPlainText(), QStringLiteral("start pasted pastedB"));
}

void TestViewer::copyAndCutWriteThroughTheClipboard()
{
    const qint64 id = addClip(clipTypeName(ClipKind::Text), richText(QStringLiteral("keep cut")));
    const qint64 picture = addClip(clipTypeName(ClipKind::Bitmap), bitmapFile(7, 4));
    m_viewer->ShowSelectedClip(id);
    QVERIFY(!m_viewer->copyFromViewer()); // nothing selected: the caller copies the whole clip

    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(5);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    editor()->setTextCursor(cursor);
    QVERIFY(editBar()->button(QStringLiteral("tbCut"))->isEnabled());
    editBar()->button(QStringLiteral("tbCut"))->trigger();
    QCOMPARE(m_clipboard.writes().size(), 1);
    QCOMPARE(m_clipboard.writes().last().plainText, QStringLiteral("cut"));
    QVERIFY(m_clipboard.writes().last().richText.startsWith("{\\rtf"));
    QCOMPARE(editor()->toPlainText(), QStringLiteral("keep "));
    QVERIFY(!editBar()->button(QStringLiteral("tbCut"))->isEnabled());

    m_viewer->ShowSelectedClip(picture);
    QVERIFY(m_viewer->copyFromViewer());
    QCOMPARE(m_clipboard.writes().last().bitmap.size(), QSize(7, 4));
}

void TestViewer::fullPaneTogglesAndAnnounces()
{
    QSignalSpy changed(m_viewer.get(), &ClipViewer::fullPaneChanged);
    editBar()->button(QStringLiteral("tbFullView"))->trigger();
    QVERIFY(m_viewer->fullPaneActive());
    m_viewer->mnuFullPaneClick();
    QVERIFY(!m_viewer->fullPaneActive());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).first().toBool(), true);
    QCOMPARE(changed.at(1).first().toBool(), false);
}

void TestViewer::handOverAddressesOpensThem()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const qint64 id = addClip(clipTypeName(ClipKind::Text), richText(QStringLiteral("go to https://x.example/a now")));
    m_viewer->ShowSelectedClip(id);
    QSignalSpy launched(m_viewer.get(), &ClipViewer::urlLaunchRequested);
    QWidget *viewport = editor()->viewport();
    const auto pointAt = [this](int position) {
        QTextCursor cursor(editor()->document());
        cursor.setPosition(position);
        const QRect caret = editor()->cursorRect(cursor);
        return QPoint(caret.left() + 3, caret.center().y());
    };

    QTest::mouseMove(viewport, pointAt(27)); // on "now"
    QCOMPARE(viewport->cursor().shape(), Qt::IBeamCursor);
    QTest::mouseMove(viewport, pointAt(10));
    QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pointAt(10));
    QCOMPARE(launched.count(), 1);
    QCOMPARE(launched.first().first().toString(), QStringLiteral("https://x.example/a"));
    QTest::mouseMove(viewport, pointAt(2));
    QCOMPARE(viewport->cursor().shape(), Qt::IBeamCursor);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pointAt(2));
    QCOMPARE(launched.count(), 1);
}

void TestViewer::fontDialogAndUndo()
{
    const qint64 id = addClip(clipTypeName(ClipKind::Text), richText(QStringLiteral("change my font")));
    m_viewer->ShowSelectedClip(id);
    editor()->selectAll();
    QFont offered;
    m_viewer->setFontChooser([&offered](const QFont &current) -> std::optional<QFont> {
        offered = current;
        QFont chosen(QStringLiteral("Courier New"), 15);
        chosen.setItalic(true);
        return chosen;
    });
    m_viewer->mnuClipFontClick();
    QCOMPARE(offered.pointSize(), 10);
    QTextCursor check(editor()->document());
    check.setPosition(4);
    QCOMPARE(check.charFormat().fontPointSize(), 15.0);
    QVERIFY(check.charFormat().fontItalic());
    QVERIFY(editBar()->button(QStringLiteral("tbItalic"))->isChecked());

    m_viewer->mnuUndoClick();
    check = QTextCursor(editor()->document());
    check.setPosition(4);
    QCOMPARE(check.charFormat().fontPointSize(), 10.0);
    // Loading is nothing to undo: the text stays.
    m_viewer->mnuUndoClick();
    QCOMPARE(editor()->toPlainText(), QStringLiteral("change my font"));

    // Not on the comments page.
    m_viewer->mnuToggleClipClick();
    offered = QFont();
    m_viewer->mnuClipFontClick();
    QCOMPARE(offered, QFont());
}

void TestViewer::addressUnderPosition_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("address");

    const QString line = QStringLiteral("see http://a.example/x more https://b.example/y");
    QTest::newRow("before the address") << line << 2 << "";
    QTest::newRow("first character") << line << 4 << "http://a.example/x";
    QTest::newRow("last character") << line << 21 << "http://a.example/x";
    QTest::newRow("the blank after it") << line << 22 << "";
    QTest::newRow("https later in the line") << line << 30 << "https://b.example/y";
    QTest::newRow("end of the line") << line << 46 << "https://b.example/y";
    QTest::newRow("no address") << QStringLiteral("plain words") << 3 << "";
    QTest::newRow("ftp is no web address") << QStringLiteral("ftp://host/file") << 3 << "";
}

void TestViewer::addressUnderPosition()
{
    QFETCH(QString, line);
    QFETCH(int, position);
    QFETCH(QString, address);
    QCOMPARE(ClipEditor::addressAt(line, position), address);
}

void TestViewer::scaleToFitRect_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QRect>("expected");

    // A small picture keeps its size and is centred: (200 - 50 - 5) / 2 = 72.
    QTest::newRow("small") << QSize(50, 40) << QSize(200, 100) << QRect(72, 27, 50, 40);
    // 1000 x 500 in 410 x 300: 40 % fits the width (400 <= 400), height 200.
    QTest::newRow("wide") << QSize(1000, 500) << QSize(410, 300) << QRect(2, 47, 400, 200);
    // 300 x 999 in 200 x 300: 29 % gives 87 x 289 (truncated), the first to fit in 290.
    QTest::newRow("tall") << QSize(300, 999) << QSize(200, 300) << QRect(54, 3, 87, 289);
    QTest::newRow("exact fit with margin") << QSize(90, 90) << QSize(100, 100) << QRect(2, 2, 90, 90);
    QTest::newRow("view too small") << QSize(500, 500) << QSize(8, 8) << QRect(0, 0, 5, 5);
}

void TestViewer::scaleToFitRect()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, view);
    QFETCH(QRect, expected);
    QCOMPARE(ImageView::fitRect(picture, view), expected);
}

void TestViewer::metafileShownWhenDrawn()
{
    const QByteArray emf = metafileSample();
    const qint64 metafile = addClip(clipTypeName(ClipKind::Metafile), emf);
    const qint64 bitmap = addClip(clipTypeName(ClipKind::Bitmap), bitmapFile(7, 4));
    PictureBuffer picture;
    QVERIFY(picture.loadMetafile(emf));

    m_viewer->ShowSelectedClip(metafile);
    QTRY_VERIFY(!imageView()->image().isNull());
    QCOMPARE(imageView()->image().size(), picture.dimensions());
    // Copying puts the picture on the screen beside the metafile.
    QVERIFY(m_viewer->copyFromViewer());
    QCOMPARE(m_clipboard.writes().last().bitmap, imageView()->image());
    QCOMPARE(m_clipboard.writes().last().enhMetafile, emf);

    // A drawing that ends after another clip was chosen is not shown.
    m_viewer->ShowSelectedClip(metafile);
    m_viewer->ShowSelectedClip(bitmap);
    QTest::qWait(1500);
    QCOMPARE(imageView()->image().size(), QSize(7, 4));
    QVERIFY(m_boxes.texts().isEmpty());
}

void TestViewer::imageModesPlaceThePicture()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const qint64 id = addClip(clipTypeName(ClipKind::Bitmap), bitmapFile(2000, 1000));
    m_viewer->ShowSelectedClip(id);
    ImageView *view = imageView();
    const QSize viewport = view->viewport()->size();

    view->setScale(ImageScale::ActualSize);
    QCOMPARE(view->pictureGeometry(), QRect(0, 0, 2000, 1000));
    view->setScale(ImageScale::Stretched);
    QCOMPARE(view->pictureGeometry(), QRect(QPoint(0, 0), view->viewport()->size()));
    view->setScale(ImageScale::ScaledToFit);
    QCOMPARE(view->pictureGeometry(), ImageView::fitRect(QSize(2000, 1000), view->viewport()->size()));
    QVERIFY(view->pictureGeometry().width() <= viewport.width() - 10);

    // A new size of the pane lays the picture out again.
    m_viewer->widget()->resize(300, 300);
    QTRY_COMPARE(view->pictureGeometry(), ImageView::fitRect(QSize(2000, 1000), view->viewport()->size()));
}

void TestViewer::spellCheckReplaceAndIgnore()
{
    const qint64 id =
        addClip(clipTypeName(ClipKind::Text), richText(QStringLiteral("A tset of speling and tset again")));
    m_viewer->ShowSelectedClip(id);
    QStringList words;
    m_viewer->setSpellDialogRunner([&words](SpellCheckDialog &dialog) {
        words.append(dialog.word());
        QVERIFY(dialog.suggestions().contains(QStringLiteral("test")));
        dialog.replace(QStringLiteral("test"));
        words.append(dialog.word());
        QVERIFY(dialog.suggestions().contains(QStringLiteral("spelling")));
        dialog.ignore();
        words.append(dialog.word());
        dialog.ignoreAll();
        QVERIFY(dialog.isFinished());
    });
    m_viewer->mnuSpellCheckClick();
    QCOMPARE(words, (QStringList{QStringLiteral("tset"), QStringLiteral("speling"), QStringLiteral("tset")}));
    QCOMPARE(editor()->toPlainText(), QStringLiteral("A test of speling and tset again"));
    QCOMPARE(m_boxes.texts(), QStringList{QStringLiteral("The spelling check is complete.")});

    // The word ignored for the session is no longer asked about; Change All replaces every occurrence.
    editor()->setPlainText(QStringLiteral("recieve tset and recieve"));
    m_viewer->setSpellDialogRunner([&words](SpellCheckDialog &dialog) {
        words.append(dialog.word());
        dialog.replaceAll(QStringLiteral("receive"));
    });
    words.clear();
    m_viewer->mnuSpellCheckClick();
    QCOMPARE(words, QStringList{QStringLiteral("recieve")});
    QCOMPARE(editor()->toPlainText(), QStringLiteral("receive tset and receive"));
}

void TestViewer::spellCheckOfCorrectTextSaysComplete()
{
    const qint64 id = addClip(clipTypeName(ClipKind::Text), richText(QStringLiteral("All words here are fine.")));
    m_viewer->ShowSelectedClip(id);
    bool ran = false;
    m_viewer->setSpellDialogRunner([&ran](SpellCheckDialog &) { ran = true; });
    m_viewer->mnuSpellCheckClick();
    QVERIFY(!ran);
    QCOMPARE(m_boxes.texts(), QStringList{QStringLiteral("The spelling check is complete.")});
    QCOMPARE(m_boxes.boxes().first().kind, FakeMessageBoxes::Kind::Information);
    QCOMPARE(m_boxes.boxes().first().title, QStringLiteral("Spell Check"));

    // Not on a picture.
    m_boxes.clear();
    m_viewer->ShowSelectedClip(addClip(clipTypeName(ClipKind::Bitmap), bitmapFile(3, 3)));
    m_viewer->mnuSpellCheckClick();
    QVERIFY(m_boxes.texts().isEmpty());
}

void TestViewer::addedWordsAreKept()
{
    const qint64 id = addClip(clipTypeName(ClipKind::Text), richText(QStringLiteral("Nimbrelle keeps zorblax")));
    m_viewer->ShowSelectedClip(id);
    QStringList words;
    m_viewer->setSpellDialogRunner([&words](SpellCheckDialog &dialog) {
        while (!dialog.isFinished()) {
            words.append(dialog.word());
            dialog.addToDictionary();
        }
    });
    m_viewer->mnuSpellCheckClick();
    QCOMPARE(words, (QStringList{QStringLiteral("Nimbrelle"), QStringLiteral("zorblax")}));

    // Another checker with the same word file knows them.
    SpellChecker checker;
    checker.setPersonalWordsFile(m_dir.filePath(QStringLiteral("spelling-words.txt")));
    checker.loadInBackground(
        SpellChecker::dictionaryFor(QStringLiteral("/usr/share/hunspell"), QStringLiteral("en_US")));
    QVERIFY(checker.waitUntilReady());
    QVERIFY(checker.isCorrect(QStringLiteral("zorblax")));
    QVERIFY(checker.isCorrect(QStringLiteral("Nimbrelle")));
    QVERIFY(!checker.isCorrect(QStringLiteral("zorblaxx")));
}

void TestViewer::liveSpellingMarksOnlyMisspeltWords()
{
    SpellChecker checker;
    checker.loadInBackground(
        SpellChecker::dictionaryFor(QStringLiteral("/usr/share/hunspell"), QStringLiteral("en_US")));
    QVERIFY(checker.waitUntilReady());
    QTextDocument document;
    SpellHighlighter highlighter(checker, &document);
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("good wrods at https://exmple.com/tpyo"), bold);
    highlighter.rehighlight();
    const QList<QTextLayout::FormatRange> formats = document.firstBlock().layout()->formats();
    QCOMPARE(formats.size(), 1);
    QCOMPARE(formats.first().start, 5);
    QCOMPARE(formats.first().length, 5);
    QCOMPARE(formats.first().format.underlineStyle(), QTextCharFormat::SpellCheckUnderline);
    // The document's own formatting is untouched, so the underline is never saved.
    QTextCursor check(&document);
    check.setPosition(7);
    QCOMPARE(check.charFormat().underlineStyle(), QTextCharFormat::NoUnderline);

    checker.ignore(QStringLiteral("wrods"));
    QVERIFY(document.firstBlock().layout()->formats().isEmpty());
}

void TestViewer::spellingWords()
{
    const QString text = QStringLiteral("don't stop R2D2 at mail@example.com or http://x.org/abc, ok");
    QStringList words;
    for (const SpellChecker::WordRange &range : SpellChecker::words(text))
        words.append(text.mid(range.start, range.length));
    QCOMPARE(words, (QStringList{QStringLiteral("don't"), QStringLiteral("stop"), QStringLiteral("at"),
                                 QStringLiteral("or"), QStringLiteral("ok")}));
}

QTEST_MAIN(TestViewer)
#include "tst_viewer.moc"
