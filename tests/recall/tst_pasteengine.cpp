#include "recall/EngineFixture.h"
#include "support/Pictures.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace nim;
using nim::test::EngineFixture;

class TestPasteEngine : public QObject
{
    Q_OBJECT

private slots:
    void copyBackByType_data();
    void copyBackByType();
    void largeRichTextComesBackAsStored();
    void copyBackIsNeverCapturedAgain();
    void badContentShowsErrorAndPastesNothing_data();
    void badContentShowsErrorAndPastesNothing();
    void failedWriteLeavesNoSelfCopyBehind();
    void vividPasteFollowsTheWindowInFront();
    void vividPasteOffFollowsTheStateNotTheText();
    void vividPastePastesIntoTheTarget();
    void pasteKeystrokeByWindowClass_data();
    void pasteKeystrokeByWindowClass();
    void targetThatCannotBeActivatedGetsNoKeys_data();
    void targetThatCannotBeActivatedGetsNoKeys();
    void hotkeyActions_data();
    void hotkeyActions();
    void pasteNextAndPreviousWalkTheList();
    void injectionGuardWrapsEveryPasteOnce();
    void injectionsWaitForTheKeysSentBefore();
    void ruleWindowGetsTheClipboard();
};

void TestPasteEngine::copyBackByType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("plainText");
    QTest::addColumn<QByteArray>("richTextStart");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("bitmap");
    QTest::addColumn<bool>("written");

    const QByteArray rtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 plain {\\b bold}\\par}");
    QTest::newRow("text") << "Text" << QByteArray("two\nlines é") << "two\nlines é" << QByteArray("{\\rtf")
                          << QStringList() << false << true;
    QTest::newRow("rtf as stored") << "RTF" << rtf << "plain bold" << rtf << QStringList() << false << true;
    QTest::newRow("type with blanks") << " Text " << QByteArray("x") << "x" << QByteArray("{\\rtf") << QStringList()
                                      << false << true;
    QTest::newRow("bitmap") << "Bitmap" <<
        [] {
            PictureBuffer picture;
            picture.setBitmap(test::testImage(8, 6));
            return picture.serialize();
        }() << QString() << QByteArray()
                            << QStringList() << true << true;
    QTest::newRow("three files") << "Drop Files" << QByteArray("/tmp/a\r\n/tmp/b c\r\n/tmp/d\r\n") << QString()
                                 << QByteArray() << QStringList{"/tmp/a", "/tmp/b c", "/tmp/d"} << false << true;
    QTest::newRow("empty file list") << "Drop Files" << QByteArray("\r\n") << QString() << QByteArray() << QStringList()
                                     << false << false;
    QTest::newRow("unknown type") << "Sound" << QByteArray("whatever") << QString() << QByteArray() << QStringList()
                                  << false << false;
}

void TestPasteEngine::copyBackByType()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, content);
    QFETCH(QString, plainText);
    QFETCH(QByteArray, richTextStart);
    QFETCH(QStringList, files);
    QFETCH(bool, bitmap);
    QFETCH(bool, written);

    EngineFixture x;
    const qint64 id = x.addClip(type, content);
    QVERIFY(x.engine->CopyClipToClipboard(id));
    QCOMPARE(x.clipboard().writes().size(), written ? 1 : 0);
    QVERIFY(x.errors.isEmpty());
    if (!written)
        return;
    const ClipboardContent &out = x.clipboard().writes().first();
    QCOMPARE(out.plainText.trimmed(), plainText);
    QVERIFY(out.richText.startsWith(richTextStart));
    if (!plainText.isEmpty()) {
        QVERIFY(out.html.contains(plainText.left(3)));
        QCOMPARE(x.pipeline.lastClipText(), out.plainText);
    }
    QCOMPARE(out.files, files);
    QCOMPARE(!out.bitmap.isNull(), bitmap);
    if (bitmap)
        QCOMPARE(out.bitmap.size(), QSize(8, 6));
}

void TestPasteEngine::largeRichTextComesBackAsStored()
{
    EngineFixture x;
    TextBuffer buffer;
    buffer.setMode(TextBuffer::Mode::Rich);
    QString text;
    while (text.size() <= ClipCopier::kHtmlRenderLimit)
        text += QStringLiteral("A line of a long report.\n");
    text += QStringLiteral("The end é");
    buffer.setText(text);
    const QByteArray rtf = buffer.serialize();
    QVERIFY(rtf.size() > ClipCopier::kHtmlRenderLimit);
    QVERIFY(x.engine->CopyClipToClipboard(x.addClip(QStringLiteral("RTF"), rtf)));
    const ClipboardContent &out = x.clipboard().writes().first();
    QCOMPARE(out.richText, rtf);
    QCOMPARE(out.plainText.trimmed(), text);
    QVERIFY(out.html.isEmpty());
    QCOMPARE(x.pipeline.lastClipText(), out.plainText);
}

void TestPasteEngine::copyBackIsNeverCapturedAgain()
{
    EngineFixture x;
    const qint64 text = x.addText(QStringLiteral("back again"));
    PictureBuffer picture;
    picture.setBitmap(test::testImage(4, 4));
    const qint64 bitmap = x.addClip(QStringLiteral("Bitmap"), picture.serialize());
    const qint64 before = x.f.store().clips().clipCount(2);
    x.engine->CopyClipToClipboard(text);
    x.engine->CopyClipToClipboard(bitmap);
    QCOMPARE(x.clipboard().writes().size(), 2);
    QCOMPARE(x.f.store().clips().clipCount(2), before);
    QVERIFY(!x.pipeline.selfCopy());

    // A second write heard after the flag of the first was used up is still our own.
    ClipboardSnapshot late = FakeClipboard::snapshotOf(x.clipboard().writes().first());
    late.ownedByUs = true;
    x.pipeline.CaptureClipboard(late);
    QCOMPARE(x.f.store().clips().clipCount(2), before);
    // Another program's copy is stored as before.
    ClipboardContent other;
    other.plainText = QStringLiteral("someone else's");
    x.clipboard().simulateCopy(other);
    QCOMPARE(x.f.store().clips().clipCount(2), before + 1);
}

void TestPasteEngine::badContentShowsErrorAndPastesNothing_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("withContentRow");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("content row missing") << "Text" << false << QByteArray();
    QTest::newRow("bitmap unreadable") << "Bitmap" << true << QByteArray("BM not a bitmap at all");
    QTest::newRow("metafile unreadable") << "Metafile" << true << QByteArray("garbage");
}

void TestPasteEngine::badContentShowsErrorAndPastesNothing()
{
    QFETCH(QString, type);
    QFETCH(bool, withContentRow);
    QFETCH(QByteArray, content);

    EngineFixture x;
    const WindowHandle editor = x.addWindow(QStringLiteral("Editor"), QStringLiteral("Gedit"));
    x.desktop().setForegroundWindow(editor);
    qint64 id = 0;
    if (withContentRow) {
        id = x.addClip(type, content);
    } else {
        Clip clip;
        clip.categoryId = 2;
        clip.name = QStringLiteral("hollow");
        clip.type = type;
        id = x.f.store().clips().insertClip(clip);
    }
    x.engine->pasteClipByHotkey(id, HotkeyAction::Paste);
    QCOMPARE(x.errors.size(), 1);
    QVERIFY(x.engine->statusText().startsWith(QStringLiteral("Nothing pasted")));
    QVERIFY(x.clipboard().writes().isEmpty());
    QVERIFY(!x.anyKeys());
    QVERIFY(!x.pipeline.selfCopy());

    // A clip deleted since its hotkey was registered: no error box, nothing pasted either.
    x.errors.clear();
    x.engine->pasteClipByHotkey(id + 1000, HotkeyAction::Paste);
    QVERIFY(x.errors.isEmpty());
    QVERIFY(!x.anyKeys());
}

void TestPasteEngine::failedWriteLeavesNoSelfCopyBehind()
{
    EngineFixture x;
    const qint64 id = x.addText(QStringLiteral("refused"));
    x.clipboard().setWriteFailure(QStringLiteral("no owner"));
    QVERIFY(!x.engine->CopyClipToClipboard(id));
    QCOMPARE(x.errors, QStringList{QStringLiteral("no owner")});
    // The user's next copy must still be captured.
    QVERIFY(!x.pipeline.selfCopy());
}

void TestPasteEngine::vividPasteFollowsTheWindowInFront()
{
    EngineFixture x;
    x.engine->startTracking();
    QSignalSpy status(x.engine.get(), &PasteEngine::statusTextChanged);
    const WindowHandle editor = x.addWindow(QStringLiteral("Notes"), QStringLiteral("Gedit"));

    // Off: nothing is followed.
    x.desktop().setForegroundWindow(editor);
    QTest::qWait(PasteEngine::kTrackIntervalMs + 100);
    QCOMPARE(x.engine->vividPasteTarget(), WindowHandle(0));

    x.engine->mnuVividPasteClick();
    QCOMPARE(x.f.store().ReadSetting(QStringLiteral("VividPaste")), QStringLiteral("1"));
    QCOMPARE(x.engine->statusText(), QStringLiteral("VividPaste On"));
    x.desktop().setForegroundWindow(x.mainWindow);
    x.desktop().setForegroundWindow(editor);
    // Taken after the pause, not at once: a window that is only passing through is not the target.
    QCOMPARE(x.engine->vividPasteTarget(), WindowHandle(0));
    QTRY_COMPARE(x.engine->vividPasteTarget(), editor);
    QCOMPARE(x.engine->statusText(), QStringLiteral("VividPaste : Notes"));

    // Our own windows are never the target; the last other window stays.
    x.desktop().setForegroundWindow(x.mainWindow);
    QTest::qWait(PasteEngine::kTrackIntervalMs + 100);
    QCOMPARE(x.engine->vividPasteTarget(), editor);

    x.engine->mnuVividPasteClick();
    QCOMPARE(x.engine->statusText(), QStringLiteral("VividPaste Off"));
    QCOMPARE(x.engine->vividPasteTarget(), editor); // kept while off
    QVERIFY(status.size() >= 3);
}

void TestPasteEngine::vividPasteOffFollowsTheStateNotTheText()
{
    // A language whose words for the mode do not hold its English name.
    class German : public QTranslator
    {
    public:
        QString translate(const char *, const char *source, const char *, int) const override
        {
            if (qstrcmp(source, "VividPaste On") == 0)
                return QStringLiteral("Sofort einf\u00fcgen an");
            if (qstrcmp(source, "VividPaste Off") == 0)
                return QStringLiteral("Sofort einf\u00fcgen aus");
            return QString();
        }
        bool isEmpty() const override { return false; }
    } german;
    QCoreApplication::installTranslator(&german);
    const auto uninstall = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });

    EngineFixture x;
    x.engine->mnuVividPasteClick();
    QCOMPARE(x.engine->statusText(), QStringLiteral("Sofort einf\u00fcgen an"));
    x.engine->mnuVividPasteClick();
    QCOMPARE(x.engine->statusText(), QStringLiteral("Sofort einf\u00fcgen aus"));

    // A paste that failed says so until the next VividPaste text; switching off then leaves it.
    x.engine->mnuVividPasteClick();
    x.engine->pasteClipByHotkey(x.addClip(QStringLiteral("Bitmap"), QByteArray("BM not a bitmap")),
                                HotkeyAction::Paste);
    QVERIFY(x.engine->statusText() != QStringLiteral("Sofort einf\u00fcgen an"));
    const QString failure = x.engine->statusText();
    x.engine->mnuVividPasteClick();
    QCOMPARE(x.engine->statusText(), failure);
}

void TestPasteEngine::vividPastePastesIntoTheTarget()
{
    EngineFixture x;
    const WindowHandle editor = x.addWindow(QStringLiteral("Notes"), QStringLiteral("Gedit"));
    const qint64 id = x.addText(QStringLiteral("auto"));
    x.engine->setVividPaste(true);
    x.desktop().setForegroundWindow(x.mainWindow);
    // No target yet and our main window in front: nothing is pasted anywhere.
    x.engine->CopyClipToClipboard(id);
    QVERIFY(!x.anyKeys());

    x.desktop().setForegroundWindow(editor);
    x.engine->TrackVividPasteTarget();
    x.desktop().setForegroundWindow(x.mainWindow);
    x.engine->CopyClipToClipboard(id);
    QCOMPARE(x.desktop().activations(), QList<WindowHandle>{editor});
    QVERIFY(x.pastedWithCtrlV());
    QCOMPARE(x.clipboard().writes().size(), 2);
}

void TestPasteEngine::pasteKeystrokeByWindowClass_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("instance");
    QTest::addColumn<bool>("terminal");
    QTest::newRow("editor") << "Gedit"
                            << "gedit" << false;
    QTest::newRow("xterm") << "XTerm"
                           << "xterm" << true;
    QTest::newRow("urxvt by class") << "URxvt"
                                    << "urxvt" << true;
    QTest::newRow("konsole any case") << "KONSOLE" << QString() << true;
    QTest::newRow("terminal-like name") << "xterminal" << QString() << false;
}

void TestPasteEngine::pasteKeystrokeByWindowClass()
{
    QFETCH(QString, className);
    QFETCH(QString, instance);
    QFETCH(bool, terminal);

    EngineFixture x;
    const WindowHandle target = x.addWindow(QStringLiteral("target"), className, instance);
    x.desktop().setForegroundWindow(target);
    const qint64 id = x.addText(QStringLiteral("ls -l"));
    x.engine->pasteClipByHotkey(id, HotkeyAction::Paste);
    QCOMPARE(x.pastedWithShiftInsert(), terminal);
    QCOMPARE(x.pastedWithCtrlV(), !terminal);
    QCOMPARE(x.clipboard().selectionWrites(), terminal ? QStringList{QStringLiteral("ls -l")} : QStringList());

    // The list of terminal classes is a setting.
    x.keys().clear();
    x.f.setSetting(QStringLiteral("TerminalClasses"), QStringLiteral("gedit\r\n"));
    x.engine->pasteClipByHotkey(id, HotkeyAction::Paste);
    QCOMPARE(x.pastedWithShiftInsert(), instance == QLatin1String("gedit"));
}

void TestPasteEngine::targetThatCannotBeActivatedGetsNoKeys_data()
{
    QTest::addColumn<bool>("closed");
    QTest::newRow("activation refused") << false;
    QTest::newRow("window closed meanwhile") << true;
}

void TestPasteEngine::targetThatCannotBeActivatedGetsNoKeys()
{
    QFETCH(bool, closed);
    EngineFixture x;
    const WindowHandle editor = x.addWindow(QStringLiteral("Notes"), QStringLiteral("Gedit"));
    x.desktop().setForegroundWindow(editor);
    x.engine->setVividPaste(true);
    x.engine->TrackVividPasteTarget();
    x.desktop().setForegroundWindow(x.mainWindow);
    if (closed)
        x.desktop().removeWindow(editor);
    else
        x.desktop().setRefuseActivationOf(editor);
    const qint64 id = x.addText(QStringLiteral("nowhere"));
    x.engine->CopyClipToClipboard(id);
    x.engine->pasteClipByHotkey(id, HotkeyAction::SendKeys);
    QVERIFY(!x.anyKeys());
    QVERIFY(x.engine->statusText().startsWith(QStringLiteral("Nothing pasted: ")));
    QVERIFY(x.errors.isEmpty());
}

void TestPasteEngine::hotkeyActions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("vividPaste");
    QTest::addColumn<bool>("ctrlV");
    QTest::addColumn<QString>("typed");
    QTest::newRow("copy only") << 0 << false << false << QString();
    QTest::newRow("copy only, no auto-paste") << 0 << true << false << QString();
    QTest::newRow("paste") << 1 << false << true << QString();
    QTest::newRow("type as keys") << 2 << false << false << "a\tb\rc\r\rend é€ß жЖ";
}

void TestPasteEngine::hotkeyActions()
{
    QFETCH(int, action);
    QFETCH(bool, vividPaste);
    QFETCH(bool, ctrlV);
    QFETCH(QString, typed);

    EngineFixture x;
    const WindowHandle editor = x.addWindow(QStringLiteral("Notes"), QStringLiteral("Gedit"));
    x.desktop().setForegroundWindow(editor);
    x.engine->setVividPaste(vividPaste);
    x.engine->TrackVividPasteTarget();
    const qint64 id = x.addText(QStringLiteral("a\tb\r\nc\n\nend é€ß жЖ"));
    x.engine->pasteClipByHotkey(id, HotkeyAction(action));
    QCOMPARE(x.clipboard().writes().size(), 1);
    QCOMPARE(x.pastedWithCtrlV(), ctrlV);
    QCOMPARE(x.keys().typedText(), typed);
}

void TestPasteEngine::pasteNextAndPreviousWalkTheList()
{
    EngineFixture x;
    for (const char *text : {"third", "second", "first"})
        x.listIds.prepend(x.addText(QString::fromLatin1(text)));
    // Rows: 0 "first" (newest), 1 "second", 2 "third".
    const auto lastCopied = [&x] {
        return x.clipboard().writes().last().plainText;
    };

    x.engine->pasteNext(); // nothing selected: nothing happens
    QVERIFY(x.clipboard().writes().isEmpty());

    x.selected = 0;
    x.engine->pasteNext();
    QCOMPARE(lastCopied(), QStringLiteral("first"));
    QCOMPARE(x.selected, 1);
    x.engine->pasteNext();
    QCOMPARE(lastCopied(), QStringLiteral("second"));
    QCOMPARE(x.selected, 2);
    x.engine->pasteNext(); // the last row: nothing
    QCOMPARE(x.clipboard().writes().size(), 2);
    QCOMPARE(x.selected, 2);

    x.engine->pastePrevious();
    QCOMPARE(lastCopied(), QStringLiteral("third"));
    QCOMPARE(x.selected, 1);
    x.selected = 0;
    x.engine->pastePrevious(); // the first row is copied and stays selected
    QCOMPARE(lastCopied(), QStringLiteral("first"));
    QCOMPARE(x.selected, 0);
}

void TestPasteEngine::injectionGuardWrapsEveryPasteOnce()
{
    EngineFixture x;
    QStringList calls;
    x.engine->setInjectionGuard([&calls] { calls << QStringLiteral("before"); },
                                [&calls] { calls << QStringLiteral("after"); });
    const WindowHandle editor = x.addWindow(QStringLiteral("Notes"), QStringLiteral("Gedit"));
    x.desktop().setForegroundWindow(editor);
    const qint64 id = x.addText(QStringLiteral("x"));
    x.engine->pasteClipByHotkey(id, HotkeyAction::Paste);
    x.engine->pasteClipByHotkey(id, HotkeyAction::SendKeys);
    QCOMPARE(calls, (QStringList{"before", "after", "before", "after"}));
    x.engine->pasteClipByHotkey(id, HotkeyAction::CopyOnly);
    QCOMPARE(calls.size(), 4);
}

void TestPasteEngine::injectionsWaitForTheKeysSentBefore()
{
    // Keys go out from the event loop: until the last one is sent the hotkeys stay released, and a paste asked
    // for meanwhile neither brings its window forward nor sends a key.
    EngineFixture x;
    QStringList calls;
    x.engine->setInjectionGuard([&calls] { calls << QStringLiteral("before"); },
                                [&calls] { calls << QStringLiteral("after"); });
    const WindowHandle editor = x.addWindow(QStringLiteral("Notes"), QStringLiteral("Gedit"));
    const WindowHandle log = x.addWindow(QStringLiteral("Log Book"), QStringLiteral("Gedit"));
    x.desktop().setForegroundWindow(editor);
    const qint64 id = x.addText(QStringLiteral("typed"));
    x.keys().holdEvents(true);
    x.engine->pasteClipByHotkey(id, HotkeyAction::SendKeys);
    x.engine->PasteIntoWindow(QStringLiteral("Log Book"));
    QCOMPARE(x.keys().typedText(), QStringLiteral("typed"));
    QVERIFY(!x.pastedWithCtrlV());
    QCOMPARE(x.desktop().activations(), QList<WindowHandle>{editor});
    QCOMPARE(calls, QStringList{QStringLiteral("before")});
    QVERIFY(x.engine->isInjecting());

    // The typing ends: the paste runs, and gives the focus back only once its keys are sent.
    x.keys().sendHeld();
    QVERIFY(x.pastedWithCtrlV());
    QCOMPARE(x.desktop().activations(), (QList<WindowHandle>{editor, log}));
    QCOMPARE(calls, (QStringList{"before", "after", "before"}));
    x.keys().sendHeld();
    QCOMPARE(x.desktop().activations(), (QList<WindowHandle>{editor, log, editor}));
    QCOMPARE(calls, (QStringList{"before", "after", "before", "after"}));
    QVERIFY(!x.engine->isInjecting());
}

void TestPasteEngine::ruleWindowGetsTheClipboard()
{
    EngineFixture x;
    const WindowHandle log = x.addWindow(QStringLiteral("Log Book"), QStringLiteral("Gedit"));
    const WindowHandle browser = x.addWindow(QStringLiteral("Browser"), QStringLiteral("Firefox"));
    x.desktop().setForegroundWindow(browser);

    x.engine->PasteIntoWindow(QStringLiteral("log book")); // letter case counts
    QVERIFY(!x.anyKeys());

    x.engine->PasteIntoWindow(QStringLiteral("Log Book"));
    QCOMPARE(x.desktop().activations(), (QList<WindowHandle>{log, browser}));
    QVERIFY(x.pastedWithCtrlV());
    QCOMPARE(x.desktop().foregroundWindow(), browser);
}

QTEST_MAIN(TestPasteEngine)
#include "tst_pasteengine.moc"
