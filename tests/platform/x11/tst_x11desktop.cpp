#include "X11DesktopTestSupport.h"

#include "platform/x11/X11Context.h"
#include "platform/x11/X11Desktop.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRasterWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>

using namespace nim;
using namespace nim::test;

/// Other programs' windows seen through the window manager: titles, classes, processes, stacking,
/// activation, the caret and the task bar.
class TestX11Desktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findsQtWindowByExactTitle_data();
    void findsQtWindowByExactTitle();
    void readsPlainX11Window_data();
    void readsPlainX11Window();
    void knowsOwnWindows();
    void enumeratesTopmostFirst();
    void activateChangesActiveWindow();
    void activateRestoresMinimisedWindow();
    void activateMissingWindowFails();
    void activateAsyncAnswersFromTheEventLoop();
    void caretFallsBackToPointer();
    void caretOfAccessibleProgram_data();
    void caretOfAccessibleProgram();
    void caretOfSilentProgram();
    void taskbarFollowsPanel();

private:
    std::unique_ptr<ChildProcess> startTarget(const QString &title, quint64 &window);
    static quint64 activeWindow()
    {
        return runTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).toULongLong();
    }
    /// The order in which enumWindows() lists the given windows.
    QList<quint64> stackingOf(const QList<quint64> &windows) const;

    QTemporaryDir m_dir;
    std::unique_ptr<X11Context> m_context;
    std::unique_ptr<X11Desktop> m_desktop;
};

void TestX11Desktop::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_context = X11Context::fromQt();
    QVERIFY(m_context);
    m_desktop = std::make_unique<X11Desktop>(*m_context);
    QVERIFY(m_desktop->isAvailable());
}

std::unique_ptr<ChildProcess> TestX11Desktop::startTarget(const QString &title, quint64 &window)
{
    auto target = std::make_unique<ChildProcess>(QStringLiteral(NIM_X11_TARGET),
                                                 QStringList{title, m_dir.filePath(QStringLiteral("text.txt"))});
    window = target->windowId();
    // New windows take the focus: wait for it, so that it does not move later under a test's feet.
    if (!target->waitForLine(QStringLiteral("active")))
        window = 0;
    // The window manager announces the new active window a little after giving the focus.
    if (window && !QTest::qWaitFor([&] { return m_desktop->foregroundWindow() == window; }))
        window = 0;
    return target;
}

QList<quint64> TestX11Desktop::stackingOf(const QList<quint64> &windows) const
{
    QList<quint64> order;
    m_desktop->enumWindows([&](WindowHandle window) {
        if (windows.contains(window))
            order.append(window);
        return true;
    });
    return order;
}

void TestX11Desktop::findsQtWindowByExactTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("ASCII") << QStringLiteral("Nimbrelle Target Window");
    QTest::newRow("non-ASCII") << QStringLiteral("Fenêtre № 5 – Größe € ж 😀");
}

void TestX11Desktop::findsQtWindowByExactTitle()
{
    QFETCH(QString, title);
    quint64 window = 0;
    const auto target = startTarget(title, window);
    QVERIFY(window);
    QTRY_COMPARE(m_desktop->findWindowByTitle(title), window);
    QCOMPARE(m_desktop->findWindowByTitle(title.toLower()), WindowHandle(0));
    QCOMPARE(m_desktop->findWindowByTitle(title.toUpper()), WindowHandle(0));
    QCOMPARE(m_desktop->findWindowByTitle(title.left(title.size() - 1)), WindowHandle(0));
    QCOMPARE(m_desktop->windowTitle(window), title);
    QCOMPARE(m_desktop->windowClass(window), QStringLiteral("nim_x11_target"));
    QCOMPARE(m_desktop->executablePath(window), QFileInfo(QStringLiteral(NIM_X11_TARGET)).canonicalFilePath());
    QVERIFY(m_desktop->isWindowVisible(window));
    QVERIFY(!m_desktop->isMinimized(window));
    QVERIFY(!m_desktop->isOwnWindow(window));
}

void TestX11Desktop::readsPlainX11Window_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("encoding");
    QTest::newRow("Latin-1 WM_NAME") << QStringLiteral("Café à la crème") << QString();
    QTest::newRow("COMPOUND_TEXT WM_NAME") << QStringLiteral("Fenêtre – ж") << QStringLiteral("compound");
}

void TestX11Desktop::readsPlainX11Window()
{
    QFETCH(QString, title);
    QFETCH(QString, encoding);
    // A client that sets neither _NET_WM_NAME nor _NET_WM_PID, like xmessage.
    QStringList args{QStringLiteral("window"), title};
    if (!encoding.isEmpty())
        args.append(encoding);
    ChildProcess helper(QStringLiteral(NIM_X11_HELPER), args);
    const quint64 window = helper.windowId();
    QVERIFY(window);
    QTRY_COMPARE(m_desktop->findWindowByTitle(title), window);
    QCOMPARE(m_desktop->windowClass(window), QStringLiteral("NimHelper"));
    QCOMPARE(m_desktop->executablePath(window), QFileInfo(QStringLiteral(NIM_X11_HELPER)).canonicalFilePath());

    QList<WindowHandle> children;
    m_desktop->enumChildWindows(window, [&](WindowHandle child) {
        children.append(child);
        return true;
    });
    QCOMPARE(children.size(), 2);
    int visited = 0;
    m_desktop->enumChildWindows(window, [&](WindowHandle) { return ++visited < 1; });
    QCOMPARE(visited, 1);
}

void TestX11Desktop::knowsOwnWindows()
{
    QRasterWindow own;
    own.setTitle(QStringLiteral("Our own window"));
    own.resize(200, 100);
    own.show();
    QVERIFY(QTest::qWaitForWindowExposed(&own));
    QTRY_COMPARE(m_desktop->findWindowByTitle(QStringLiteral("Our own window")), WindowHandle(own.winId()));
    QVERIFY(m_desktop->isOwnWindow(own.winId()));
    QCOMPARE(m_desktop->executablePath(own.winId()),
             QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}

void TestX11Desktop::enumeratesTopmostFirst()
{
    quint64 a = 0;
    quint64 b = 0;
    const auto targetA = startTarget(QStringLiteral("Stack A"), a);
    const auto targetB = startTarget(QStringLiteral("Stack B"), b);
    QVERIFY(a && b);
    QVERIFY(m_desktop->activate(a));
    QTRY_COMPARE(stackingOf({a, b}), (QList<quint64>{a, b}));
    m_desktop->raise(b);
    QTRY_COMPARE(stackingOf({a, b}), (QList<quint64>{b, a}));
    QCOMPARE(m_desktop->foregroundWindow(), WindowHandle(a)); // raised, not activated
    QVERIFY(m_desktop->activate(a));
    QTRY_COMPARE(stackingOf({a, b}), (QList<quint64>{a, b}));
    int visited = 0;
    m_desktop->enumWindows([&](WindowHandle) { return ++visited < 1; });
    QCOMPARE(visited, 1);
}

void TestX11Desktop::activateChangesActiveWindow()
{
    quint64 a = 0;
    quint64 b = 0;
    const auto targetA = startTarget(QStringLiteral("Active A"), a);
    const auto targetB = startTarget(QStringLiteral("Active B"), b);
    QVERIFY(a && b);
    for (quint64 window : {a, b, a}) {
        QElapsedTimer clock;
        clock.start();
        const PlatformResult result = m_desktop->activate(window);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(result.isOk(), qPrintable(result.message()));
        QCOMPARE(activeWindow(), window);
        QCOMPARE(m_desktop->foregroundWindow(), window);
        qInfo("activation took %lld ms", elapsed);
    }
}

void TestX11Desktop::activateRestoresMinimisedWindow()
{
    quint64 a = 0;
    quint64 b = 0;
    const auto targetA = startTarget(QStringLiteral("Minimised A"), a);
    const auto targetB = startTarget(QStringLiteral("Other B"), b);
    QVERIFY(a && b);
    const auto minimise = [&] {
        runTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(a)});
        return QTest::qWaitFor([&] { return m_desktop->isMinimized(a); });
    };
    QVERIFY(minimise());
    QVERIFY(m_desktop->isWindowVisible(a)); // minimised windows count as shown
    m_desktop->restore(a);
    QTRY_VERIFY(!m_desktop->isMinimized(a));

    QVERIFY(minimise());
    QVERIFY(m_desktop->activate(b));

    const PlatformResult result = m_desktop->activate(a);
    QVERIFY2(result.isOk(), qPrintable(result.message()));
    QCOMPARE(activeWindow(), a);
    QVERIFY(!m_desktop->isMinimized(a));
}

void TestX11Desktop::activateMissingWindowFails()
{
    quint64 window = 0;
    {
        ChildProcess helper(QStringLiteral(NIM_X11_HELPER), {QStringLiteral("window"), QStringLiteral("Gone soon")});
        window = helper.windowId();
        QVERIFY(window);
        QTRY_VERIFY(m_desktop->findWindowByTitle(QStringLiteral("Gone soon")));
    }
    QTRY_VERIFY(!m_desktop->findWindowByTitle(QStringLiteral("Gone soon")));
    QVERIFY(!m_desktop->activate(window));
    std::optional<PlatformResult> outcome;
    QObject context;
    m_desktop->activateAsync(window, &context, [&outcome](const PlatformResult &result) { outcome = result; });
    QVERIFY(outcome && !outcome->isOk()); // known at once
    QVERIFY(!m_desktop->isWindowVisible(window));
    QVERIFY(m_desktop->windowTitle(window).isEmpty());
    QVERIFY(m_desktop->executablePath(window).isEmpty());
}

void TestX11Desktop::activateAsyncAnswersFromTheEventLoop()
{
    quint64 a = 0;
    quint64 b = 0;
    const auto targetA = startTarget(QStringLiteral("Async A"), a);
    const auto targetB = startTarget(QStringLiteral("Async B"), b);
    QVERIFY(a && b);
    QVERIFY(m_desktop->activate(b));
    std::optional<PlatformResult> outcome;
    QObject context;
    m_desktop->activateAsync(a, &context, [&outcome](const PlatformResult &result) { outcome = result; });
    QVERIFY(!outcome); // the window manager's answer comes while our events run on
    QTRY_VERIFY(outcome);
    QVERIFY2(outcome->isOk(), qPrintable(outcome->message()));
    QCOMPARE(activeWindow(), a);

    // Nothing is called once the context is gone.
    bool called = false;
    {
        QObject gone;
        m_desktop->activateAsync(b, &gone, [&called](const PlatformResult &) { called = true; });
    }
    QTest::qWait(2 * X11Desktop::kActivateTimeoutMs);
    QVERIFY(!called);
}

void TestX11Desktop::caretFallsBackToPointer()
{
    // An X client without accessibility (the helper window) is in front.
    ChildProcess helper(QStringLiteral(NIM_X11_HELPER), {QStringLiteral("window"), QStringLiteral("No caret here")});
    const quint64 window = helper.windowId();
    QVERIFY(window);
    QTRY_COMPARE(m_desktop->findWindowByTitle(QStringLiteral("No caret here")), window); // managed by now
    QVERIFY(m_desktop->activate(window));
    runTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("321"), QStringLiteral("234")});
    QTRY_COMPARE(QCursor::pos(), QPoint(321, 234));
    QElapsedTimer clock;
    clock.start();
    const CaretPosition caret = m_desktop->caretPosition();
    const qint64 elapsed = clock.elapsed();
    QVERIFY(!caret.isCaret);
    QCOMPARE(caret.point, QPoint(321, 234));
    QVERIFY2(elapsed < 2000, "a silent accessibility bus must not hold up the caller");
}

void TestX11Desktop::caretOfAccessibleProgram_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("leftPresses");
    const QStringList one{QStringLiteral("caret here")};
    const QStringList two{QStringLiteral("first line"), QStringLiteral("second")};
    QTest::newRow("inside the text") << one << 3;
    QTest::newRow("at the end of the text") << one << 0;
    QTest::newRow("second line, inside") << two << 2;
    QTest::newRow("second line, at the end") << two << 0;
}

void TestX11Desktop::caretOfAccessibleProgram()
{
    // A Qt program that speaks to the accessibility bus shows where its caret is.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    const QString textFile = m_dir.filePath(QStringLiteral("caret-text.txt"));
    const QString caretFile = m_dir.filePath(QStringLiteral("caret.txt"));
    ChildProcess target(QStringLiteral(NIM_X11_TARGET), {QStringLiteral("Caret target"), textFile, caretFile}, env);
    const quint64 window = target.windowId();
    QVERIFY(window);
    QVERIFY(m_desktop->activate(window));
    QVERIFY(target.waitForLine(QStringLiteral("active")));
    QFETCH(QStringList, lines);
    QFETCH(int, leftPresses);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        runTool(QStringLiteral("xdotool"), {QStringLiteral("type"), lines.at(i)});
    }
    QTRY_COMPARE(readText(textFile), lines.join(QLatin1Char('\n')));
    for (int i = 0; i < leftPresses; ++i)
        runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Left")});
    QTest::qWait(200);
    const QStringList reported = readText(caretFile).split(QLatin1Char(' '));
    QCOMPARE(reported.size(), 3);
    const QPoint expected(reported.at(0).toInt(), reported.at(1).toInt());

    // The bus and the program's registration come up on first use.
    CaretPosition caret;
    QTRY_VERIFY_WITH_TIMEOUT((caret = m_desktop->caretPosition()).isCaret, 15000);
    QVERIFY2((caret.point - expected).manhattanLength() <= 6,
             qPrintable(QStringLiteral("caret at %1,%2, the program shows it at %3,%4")
                            .arg(caret.point.x())
                            .arg(caret.point.y())
                            .arg(expected.x())
                            .arg(expected.y())));
}

void TestX11Desktop::caretOfSilentProgram()
{
    // An accessible program in front stops answering anybody, the accessibility bus included: each question
    // about its caret costs at most the caret's timeout, and the program is asked again once it answers.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    const QString textFile = m_dir.filePath(QStringLiteral("silent.txt"));
    ChildProcess target(QStringLiteral(NIM_X11_TARGET), {QStringLiteral("Silent target"), textFile}, env);
    const quint64 window = target.windowId();
    QVERIFY(window);
    QVERIFY(m_desktop->activate(window));
    QVERIFY(target.waitForLine(QStringLiteral("active")));
    runTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("some words")});
    QTRY_COMPARE(readText(textFile), QStringLiteral("some words"));
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop->caretPosition().isCaret, 15000);

    const pid_t pid = pid_t(
        runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), QString::number(window)}).toLongLong());
    QVERIFY(pid > 0);
    QCOMPARE(::kill(pid, SIGSTOP), 0);
    auto resume = qScopeGuard([pid] { ::kill(pid, SIGCONT); });
    runTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("123"), QStringLiteral("145")});
    QTRY_COMPARE(QCursor::pos(), QPoint(123, 145));
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer clock;
        clock.start();
        const CaretPosition caret = m_desktop->caretPosition();
        const qint64 elapsed = clock.elapsed();
        qInfo("question %d to a silent program: %lld ms", i + 1, elapsed);
        QVERIFY(!caret.isCaret);
        QCOMPARE(caret.point, QPoint(123, 145));
        QVERIFY2(elapsed <= X11Desktop::kCaretTimeoutMs + 300, "a silent program costs at most the timeout");
    }

    resume.dismiss();
    ::kill(pid, SIGCONT);
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop->caretPosition().isCaret, 10000);
}

void TestX11Desktop::taskbarFollowsPanel()
{
    QCOMPARE(m_desktop->taskbar().edge, TaskbarInfo::Edge::None);
    ChildProcess dock(QStringLiteral(NIM_X11_HELPER), {QStringLiteral("dock"), QStringLiteral("40")});
    QVERIFY(dock.windowId());
    QTRY_COMPARE(m_desktop->taskbar().edge, TaskbarInfo::Edge::Bottom);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(m_desktop->taskbar().rect, QRect(0, screen.height() - 40, screen.width(), 40));
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestX11Desktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11desktop.moc"
