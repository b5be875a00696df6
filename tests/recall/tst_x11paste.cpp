#include "X11DesktopTestSupport.h"

#include "capture/CapturePipeline.h"
#include "capture/ClipboardMonitor.h"
#include "capture/RuleEngine.h"
#include "platform/Clipboard.h"
#include "platform/Desktop.h"
#include "platform/KeyInjector.h"
#include "platform/Platform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "recall/ClipCopier.h"
#include "recall/PasteEngine.h"
#include "recall/PastePicker.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/Settings.h"
#include "support/TempStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace nim;
using namespace nim::test;

/// The paste engine on the real desktop: clips pasted and typed into other programs (a Qt text field and
/// xterm) and read back from them, the paste picker at the caret, VividPaste from our own window.
class TestX11Paste : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void pastesIntoQtProgram();
    void pastesIntoXterm();
    void typesTextTheLayoutLacks();
    void pickerOpensAtTheCaretAndPastes();
    void pickerEscapeLeavesTargetUnchanged_data();
    void pickerEscapeLeavesTargetUnchanged();
    void vividPasteFromOurWindow();
    void pasteNextAndPreviousWalk();
    void heldModifiersGiveACleanPaste();

private:
    void startTarget(bool accessible = false);
    qint64 addText(const QString &text);
    QString received() const { return readText(m_textFile); }

    QTemporaryDir m_dir;
    QString m_textFile;
    QString m_caretFile;
    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<TempStore> m_temp;
    FakeUserSettings m_userSettings;
    FakeSecretStore m_secrets;
    std::unique_ptr<Settings> m_settings;
    TextBuffer m_editCache;
    PictureBuffer m_imageCache;
    std::unique_ptr<RuleEngine> m_rules;
    std::unique_ptr<CapturePipeline> m_pipeline;
    std::unique_ptr<ClipboardMonitor> m_monitor;
    std::unique_ptr<ClipCopier> m_copier;
    std::unique_ptr<PasteEngine> m_engine;
    std::unique_ptr<PastePicker> m_picker;
    std::unique_ptr<QWidget> m_main;
    QList<qint64> m_listIds;
    int m_selected = -1;
    std::unique_ptr<ChildProcess> m_target;
    quint64 m_window = 0;
};

void TestX11Paste::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_platform = createPlatform();
    QCOMPARE(m_platform->name(), QStringLiteral("x11"));
    m_main = std::make_unique<QWidget>();
    m_main->setWindowTitle(QStringLiteral("Nimbrelle main"));
    m_main->resize(300, 200);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void TestX11Paste::cleanupTestCase()
{
    m_main.reset();
}

void TestX11Paste::init()
{
    m_textFile = m_dir.filePath(QStringLiteral("%1.txt").arg(QString::fromLatin1(QTest::currentTestFunction())));
    m_caretFile = m_dir.filePath(QStringLiteral("caret.txt"));
    m_temp = std::make_unique<TempStore>();
    m_settings = std::make_unique<Settings>(m_temp->store, m_userSettings, m_secrets);
    m_settings->LoadSettings();
    m_rules = std::make_unique<RuleEngine>(m_temp->store);
    CapturePipeline::Hooks captureHooks;
    captureHooks.isMainWindow = [this](WindowHandle window) {
        return window == WindowHandle(m_main->winId());
    };
    m_pipeline = std::make_unique<CapturePipeline>(m_temp->store, *m_settings, m_editCache, m_imageCache,
                                                   m_platform->desktop(), *m_rules, captureHooks);
    m_pipeline->setDefaultCategoryId(2);
    m_monitor = std::make_unique<ClipboardMonitor>(m_platform->clipboard(), *m_pipeline);
    m_monitor->start();
    ClipCopier::Hooks copyHooks{[this] { m_pipeline->setSelfCopy(); }, [this] { m_pipeline->clearSelfCopy(); },
                                [this](const QString &text) {
                                    m_pipeline->setLastClipText(text);
                                }};
    m_copier =
        std::make_unique<ClipCopier>(m_temp->store, m_platform->clipboard(), m_editCache, m_imageCache, copyHooks);
    PasteEngine::ClipListHooks hooks;
    hooks.selectedRow = [this] {
        return m_selected;
    };
    hooks.rowCount = [this] {
        return int(m_listIds.size());
    };
    hooks.clipIdAt = [this](int row) {
        return m_listIds.value(row);
    };
    hooks.selectRow = [this](int row) {
        m_selected = row;
    };
    m_engine = std::make_unique<PasteEngine>(*m_settings, m_platform->clipboard(), m_platform->desktop(),
                                             m_platform->keyInjector(), *m_copier, hooks);
    connect(m_engine.get(), &PasteEngine::failed, this, [](const QString &message) { QFAIL(qPrintable(message)); });
    m_picker = std::make_unique<PastePicker>(m_temp->store, *m_settings, m_platform->desktop(), *m_engine,
                                             [] { return qint64(1); });
    m_listIds.clear();
    m_selected = -1;
}

void TestX11Paste::cleanup()
{
    m_target.reset();
    m_picker.reset();
    m_engine.reset();
    m_copier.reset();
    m_monitor.reset();
    m_pipeline.reset();
    m_rules.reset();
    m_settings.reset();
    m_temp.reset();
}

void TestX11Paste::startTarget(bool accessible)
{
    QProcessEnvironment env;
    QStringList args{QStringLiteral("Paste target"), m_textFile};
    if (accessible) {
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        args.append(m_caretFile);
    }
    m_target = std::make_unique<ChildProcess>(QStringLiteral(NIM_X11_TARGET), args, env);
    m_window = m_target->windowId();
    QVERIFY(m_window);
    QTRY_VERIFY(m_platform->desktop().activate(m_window).isOk());
    QVERIFY(m_target->waitForLine(QStringLiteral("active")));
}

qint64 TestX11Paste::addText(const QString &text)
{
    Clip clip;
    clip.categoryId = 2;
    clip.name = text.left(30);
    clip.type = QStringLiteral("Text");
    m_editCache.setMode(TextBuffer::Mode::Rich);
    m_editCache.setText(text);
    const qint64 id = m_temp->store.clips().insertClipWithContent(clip, m_editCache.serialize());
    m_listIds.prepend(id);
    return id;
}

void TestX11Paste::pastesIntoQtProgram()
{
    startTarget();
    const qint64 id = addText(QStringLiteral("pasted ✓ here"));
    m_engine->pasteClipByHotkey(id, HotkeyAction::Paste);
    QTRY_COMPARE(received(), QStringLiteral("pasted ✓ here"));
    QCOMPARE(m_temp->store.clips().clipCount(2), 1); // the copy-back was not captured again
}

void TestX11Paste::pastesIntoXterm()
{
    // cat without line buffering writes each pasted character as it comes.
    ChildProcess xterm(QStringLiteral("xterm"),
                       {QStringLiteral("-T"), QStringLiteral("Terminal target"), QStringLiteral("-e"),
                        QStringLiteral("sh"), QStringLiteral("-c"),
                        QStringLiteral("stty -icanon -echo; exec cat > '%1'").arg(m_textFile)});
    WindowHandle window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = m_platform->desktop().findWindowByTitle(QStringLiteral("Terminal target"))),
                             15000);
    QTRY_VERIFY(m_platform->desktop().activate(window).isOk());
    QVERIFY(m_engine->isTerminal(window));
    QTest::qWait(300); // the shell has set up the terminal
    const qint64 id = addText(QStringLiteral("echo from the terminal"));
    m_engine->pasteClipByHotkey(id, HotkeyAction::Paste);
    QTRY_COMPARE_WITH_TIMEOUT(received(), QStringLiteral("echo from the terminal"), 10000);
}

void TestX11Paste::typesTextTheLayoutLacks()
{
    startTarget();
    const QString text = QStringLiteral("é€ß\tПривет, мир\nline two");
    const qint64 id = addText(text);
    m_engine->pasteClipByHotkey(id, HotkeyAction::SendKeys);
    QTRY_COMPARE_WITH_TIMEOUT(received(), text, 20000);
    QTest::qWait(300);
    QCOMPARE(received(), text); // nothing more arrives
}

void TestX11Paste::pickerOpensAtTheCaretAndPastes()
{
    startTarget(true);
    addText(QStringLiteral("older clip"));
    addText(QStringLiteral("newest clip"));
    runTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("ab")});
    QTRY_COMPARE(received(), QStringLiteral("ab"));
    QTRY_VERIFY(readText(m_caretFile).split(QLatin1Char(' ')).size() == 3);
    const QStringList caret = readText(m_caretFile).split(QLatin1Char(' '));
    const QPoint expected(caret.at(0).toInt(), caret.at(1).toInt());
    // The accessibility bus comes up on first use.
    QTRY_VERIFY_WITH_TIMEOUT(m_platform->desktop().caretPosition().isCaret, 15000);

    QPoint openedAt;
    QPoint placedAt;
    m_picker->setRunner([&](TfrmCTRLV &window) {
        placedAt = window.pos();
        // Real keys, once the picker shows and holds the keyboard.
        QTimer::singleShot(400, &window, [] {
            runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Down")});
            runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        });
        QTimer::singleShot(5000, &window, &QDialog::reject); // never hang the test
        QTimer::singleShot(200, &window, [&] { openedAt = window.pos(); });
        return window.exec();
    });
    m_picker->run();
    QVERIFY2((openedAt - expected).manhattanLength() <= 8, qPrintable(QStringLiteral("picker at %1,%2, caret at %3,%4")
                                                                          .arg(openedAt.x())
                                                                          .arg(openedAt.y())
                                                                          .arg(expected.x())
                                                                          .arg(expected.y())));
    QTRY_COMPARE(received(), QStringLiteral("abolder clip"));
}

void TestX11Paste::pickerEscapeLeavesTargetUnchanged_data()
{
    // xdotool commands that should close the picker without a paste.
    QTest::addColumn<QList<QStringList>>("closing");
    QTest::newRow("Esc") << QList<QStringList>{{QStringLiteral("key"), QStringLiteral("Escape")}};
    QTest::newRow("click elsewhere") << QList<QStringList>{
        {QStringLiteral("mousemove"), QStringLiteral("600"), QStringLiteral("500")},
        {QStringLiteral("click"), QStringLiteral("1")}};
}

void TestX11Paste::pickerEscapeLeavesTargetUnchanged()
{
    QFETCH(QList<QStringList>, closing);
    startTarget();
    addText(QStringLiteral("not wanted"));
    runTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("kept")});
    QTRY_COMPARE(received(), QStringLiteral("kept"));
    bool shown = false;
    m_picker->setRunner([&](TfrmCTRLV &window) {
        QTimer::singleShot(400, &window, [&] {
            shown = window.isVisible();
            for (const QStringList &command : closing)
                runTool(QStringLiteral("xdotool"), command);
        });
        QTimer::singleShot(5000, &window, &QDialog::accept); // a paste here would fail the test
        return window.exec();
    });
    QElapsedTimer elapsed;
    elapsed.start();
    m_picker->run();
    QVERIFY(shown);
    QVERIFY2(elapsed.elapsed() < 4000, "the picker stayed open");
    QTest::qWait(500);
    QCOMPARE(received(), QStringLiteral("kept"));
}

void TestX11Paste::vividPasteFromOurWindow()
{
    startTarget();
    m_engine->startTracking();
    m_engine->mnuVividPasteClick();
    // The target is in front: after the pause it is the paste target.
    QTRY_COMPARE(m_engine->vividPasteTarget(), WindowHandle(m_window));
    QTRY_VERIFY(m_platform->desktop().activate(m_main->winId()).isOk());
    QTest::qWait(PasteEngine::kTrackIntervalMs + 100);
    QCOMPARE(m_engine->vividPasteTarget(), WindowHandle(m_window));

    const qint64 id = addText(QStringLiteral("vivid"));
    QVERIFY(m_engine->CopyClipToClipboard(id));
    QTRY_COMPARE(received(), QStringLiteral("vivid"));
    m_engine->stopTracking();
}

void TestX11Paste::pasteNextAndPreviousWalk()
{
    startTarget();
    addText(QStringLiteral("C"));
    addText(QStringLiteral("B"));
    addText(QStringLiteral("A"));
    m_engine->setVividPaste(true);
    m_engine->TrackVividPasteTarget();
    m_selected = 0;
    m_engine->pasteNext();
    QTRY_COMPARE(received(), QStringLiteral("A"));
    m_engine->pasteNext();
    QTRY_COMPARE(received(), QStringLiteral("AB"));
    m_engine->pastePrevious();
    QTRY_COMPARE(received(), QStringLiteral("ABC"));
    m_engine->pastePrevious();
    QTRY_COMPARE(received(), QStringLiteral("ABCB"));
    QCOMPARE(m_selected, 0);
}

void TestX11Paste::heldModifiersGiveACleanPaste()
{
    startTarget();
    const qint64 id = addText(QStringLiteral("clean"));
    // The user still holds Ctrl+Alt from a hotkey and lets go a moment later.
    runTool(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("ctrl+alt")});
    QVERIFY(QProcess::startDetached(QStringLiteral("sh"),
                                    {QStringLiteral("-c"), QStringLiteral("sleep 0.3; xdotool keyup ctrl+alt")}));
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, this, [&] { m_engine->pasteClipByHotkey(id, HotkeyAction::Paste); });
    QTRY_COMPARE(received(), QStringLiteral("clean"));
    QVERIFY(clock.elapsed() < 3000);
}

QTEST_MAIN(TestX11Paste)
#include "tst_x11paste.moc"
