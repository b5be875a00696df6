// Giving clips back on the real desktop, from the engine's call to the text in another program:
//   hotkey_paste_ms          a clip hotkey's paste (Ctrl+V) until the text is in the target; median and p99 of 50
//   type_as_keys_chars_per_s a 2,000-character text with 10 % characters the layout lacks, typed as keys, and
//                            the same length all on the layout as a reference in the same run
//   type_as_keys_stall_ms    the longest time our event loop went without running while that text was typed
//                            (after the engine's call returned; the call's own time is printed beside it), how
//                            much of it our thread was running, and the same over an idle second for the load
//   picker_open_ms           the paste picker with 1,000,000 clips in the store, until it is on the screen
//   copy_clip_1mb_ms         a 1 MB rich-text clip onto the clipboard
// The paste and typing are measured without the hotkey manager, from the engine's call. BENCH_PASTE_MISSING
// replaces the ten characters the layout lacks (Cyrillic by default); BENCH_PASTE_DETAIL prints the copy's steps.
#include "capture/CapturePipeline.h"
#include "capture/ClipboardMonitor.h"
#include "capture/RuleEngine.h"
#include "platform/Clipboard.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "recall/ClipCopier.h"
#include "recall/PasteEngine.h"
#include "recall/PastePicker.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Database.h"
#include "store/Settings.h"
#include "support/PrivateXSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

using namespace nim;

namespace {

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double percentile(QList<double> values, double p)
{
    std::sort(values.begin(), values.end());
    if (values.isEmpty())
        return -1;
    const qsizetype index = qMin(values.size() - 1, qsizetype(p * double(values.size() - 1) + 0.5));
    return values.at(index);
}

/// The receiving program: reports each change's text length and time.
class Target
{
public:
    Target()
    {
        m_process.start(QStringLiteral(NIM_PASTE_TARGET), {QStringLiteral("Paste target")});
        const QString ready = line(10000);
        m_window = ready.section(QLatin1Char(' '), 1).toULongLong(nullptr, 0);
    }
    ~Target()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    WindowHandle window() const { return m_window; }
    /// Waits, keeping our events running (the target asks us for the clipboard), until the text has `length`
    /// characters; returns the target's time of that change, or 0.
    qint64 waitForLength(qsizetype length, int timeoutMs)
    {
        // An event loop that only runs: the paste and the typing go on from it, as in the program.
        QEventLoop loop;
        bool reached = false;
        const auto read = [&] {
            while (!reached && m_process.canReadLine()) {
                const QStringList parts = QString::fromUtf8(m_process.readLine()).trimmed().split(QLatin1Char(' '));
                if (parts.value(0) != QLatin1String("len"))
                    continue;
                m_lastLength = parts.value(1).toLongLong();
                m_lastChange = parts.value(2).toLongLong();
                reached = m_lastLength >= length;
            }
            if (reached)
                loop.quit();
        };
        read();
        if (reached)
            return m_lastChange;
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &loop, read);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        return reached ? m_lastChange : 0;
    }
    /// The length and time of the last change the target reported.
    qsizetype lastLength() const { return m_lastLength; }
    qint64 lastChange() const { return m_lastChange; }
    QString text()
    {
        m_process.write("text\n");
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            const QString next = line(5000);
            if (next.startsWith(QLatin1String("text")))
                return QString::fromUtf8(QByteArray::fromBase64(next.section(QLatin1Char(' '), 1).toLatin1()));
        }
        return {};
    }

private:
    QString line(int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_process.canReadLine() && clock.elapsed() < timeoutMs)
            m_process.waitForReadyRead(20);
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    QProcess m_process;
    WindowHandle m_window = 0;
    qsizetype m_lastLength = 0;
    qint64 m_lastChange = 0;
};

struct Bench
{
    QTemporaryDir dir;
    std::unique_ptr<Platform> platform = createPlatform();
    ClipStore store{&TextBuffer::plainTextOf};
    FakeUserSettings userSettings;
    FakeSecretStore secrets;
    std::unique_ptr<Settings> settings;
    TextBuffer editCache;
    PictureBuffer imageCache;
    std::unique_ptr<RuleEngine> rules;
    std::unique_ptr<CapturePipeline> pipeline;
    std::unique_ptr<ClipboardMonitor> monitor;
    std::unique_ptr<ClipCopier> copier;
    std::unique_ptr<PasteEngine> engine;
    std::unique_ptr<PastePicker> picker;

    Bench()
    {
        store.open(dir.path());
        store.schema().PrepareSchema();
        store.categories().bootstrapCategories();
        settings = std::make_unique<Settings>(store, userSettings, secrets);
        settings->LoadSettings();
        rules = std::make_unique<RuleEngine>(store);
        pipeline = std::make_unique<CapturePipeline>(store, *settings, editCache, imageCache, platform->desktop(),
                                                     *rules, CapturePipeline::Hooks{});
        monitor = std::make_unique<ClipboardMonitor>(platform->clipboard(), *pipeline);
        monitor->start();
        copier = std::make_unique<ClipCopier>(store, platform->clipboard(), editCache, imageCache,
                                              ClipCopier::Hooks{[this] { pipeline->setSelfCopy(); },
                                                                [this] { pipeline->clearSelfCopy(); },
                                                                [this](const QString &text) {
                                                                    pipeline->setLastClipText(text);
                                                                }});
        engine = std::make_unique<PasteEngine>(*settings, platform->clipboard(), platform->desktop(),
                                               platform->keyInjector(), *copier);
        engine->setInjectionGuard([] {}, [this] { injectionEnded = monotonicNs(); });
        picker =
            std::make_unique<PastePicker>(store, *settings, platform->desktop(), *engine, [] { return qint64(0); });
    }

    qint64 injectionEnded = 0; ///< when the last paste or typing had sent its last key

    qint64 addClip(const QString &type, const QByteArray &content)
    {
        Clip clip;
        clip.categoryId = 2;
        clip.name = QStringLiteral("bench");
        clip.type = type;
        clip.size = content.size();
        return store.clips().insertClipWithContent(clip, content);
    }
};

void copyClip1mb(Bench &bench)
{
    TextBuffer buffer;
    buffer.setMode(TextBuffer::Mode::Rich);
    QString text;
    for (int i = 0; text.size() < 700000; ++i)
        text += QStringLiteral("Paragraph %1 of a long report, with some words in it to copy back. ").arg(i) +
                (i % 5 == 0 ? QStringLiteral("\n") : QString());
    buffer.setText(text);
    QTextCursor cursor(&buffer.document());
    for (int i = 0; i < 2000; ++i) {
        cursor.setPosition(i * 300);
        cursor.setPosition(i * 300 + 40, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(bold);
    }
    QByteArray rtf = buffer.serialize();
    const qint64 id = bench.addClip(QStringLiteral("RTF"), rtf);
    QList<double> times;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer clock;
        clock.start();
        bench.engine->CopyClipToClipboard(id);
        times.append(double(clock.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
    }
    std::printf("copy_clip_1mb_ms: %.1f ms (median of %lld, clip %.2f MB)\n", percentile(times, 0.5),
                static_cast<long long>(times.size()), double(rtf.size()) / 1e6);
    if (qEnvironmentVariableIsSet("BENCH_PASTE_DETAIL")) {
        QElapsedTimer step;
        step.start();
        TextBuffer parsed;
        parsed.load(rtf);
        const double load = double(step.nsecsElapsed()) / 1e6;
        step.restart();
        const QString plain = parsed.text();
        const double text = double(step.nsecsElapsed()) / 1e6;
        step.restart();
        const QString html = parsed.document().toHtml();
        const double toHtml = double(step.nsecsElapsed()) / 1e6;
        step.restart();
        ClipboardContent content;
        content.plainText = plain;
        content.richText = rtf;
        content.html = html;
        bench.platform->clipboard().write(content);
        const double write = double(step.nsecsElapsed()) / 1e6;
        std::fprintf(stderr, "load %.1f text %.1f html %.1f write %.1f ms\n", load, text, toHtml, write);
    }
}

void hotkeyPaste(Bench &bench, Target &target)
{
    const qint64 id = bench.addClip(QStringLiteral("Text"), QByteArray("x"));
    QList<double> latencies;
    for (int i = 1; i <= 50; ++i) {
        const qint64 start = monotonicNs();
        bench.engine->pasteClipByHotkey(id, HotkeyAction::Paste);
        const qint64 arrived = target.waitForLength(i, 5000);
        if (arrived == 0) {
            std::fprintf(stderr, "paste %d did not arrive\n", i);
            break;
        }
        latencies.append(double(arrived - start) / 1e6);
    }
    std::printf("hotkey_paste_ms: %.1f ms median, %.1f ms p99 (%lld pastes)\n", percentile(latencies, 0.5),
                percentile(latencies, 0.99), static_cast<long long>(latencies.size()));
}

struct Typed
{
    double charsPerSecond = 0; ///< until the last character arrived in the target
    double sentPerSecond = 0;  ///< until the engine had sent the last key
    qsizetype lost = 0;
    double callMs = 0;         ///< the engine's call: the copy back, and the typing itself when it blocks
    double longestStallMs = 0; ///< the longest our event loop did not run, from the call's end to the last character
    double stallCpuMs = 0;     ///< how long our thread ran during that stall
    double busiestMs = 0;      ///< the most our thread ran between two turns of the event loop
};

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

/// Watches our event loop with a 1 ms timer: the longest time between two of its turns (or from the start to
/// the first) is the longest the window would have been frozen. On a loaded machine most of such a time may be
/// spent waiting for a processor: the thread's own processor time tells our work apart from that.
class StallWatch
{
public:
    StallWatch()
    {
        m_ticker.setTimerType(Qt::PreciseTimer);
        m_ticker.setInterval(1);
        QObject::connect(&m_ticker, &QTimer::timeout, &m_ticker, [this] {
            const qint64 gap = m_sinceLast.nsecsElapsed();
            const qint64 cpu = threadCpuNs();
            if (gap > m_longest) {
                m_longest = gap;
                m_longestCpu = cpu - m_cpu;
            }
            m_busiest = qMax(m_busiest, cpu - m_cpu);
            m_sinceLast.start();
            m_cpu = cpu;
        });
        m_sinceLast.start();
        m_cpu = threadCpuNs();
        m_ticker.start();
    }
    double longestMs() const { return double(m_longest) / 1e6; }
    double longestCpuMs() const { return double(m_longestCpu) / 1e6; }
    double busiestMs() const { return double(m_busiest) / 1e6; }

private:
    QTimer m_ticker;
    QElapsedTimer m_sinceLast;
    qint64 m_cpu = 0;
    qint64 m_longest = 0;
    qint64 m_longestCpu = 0;
    qint64 m_busiest = 0;
};

/// Types `text` through the engine's type-as-keys action into the target, which holds `already` characters.
Typed typeIntoTarget(Bench &bench, Target &target, qsizetype already, const QString &text)
{
    const qint64 id = bench.addClip(QStringLiteral("Text"), text.toUtf8());
    bench.injectionEnded = 0;
    const qint64 start = monotonicNs();
    bench.engine->pasteClipByHotkey(id, HotkeyAction::SendKeys);
    const qint64 returned = monotonicNs();
    std::optional<StallWatch> stalls(std::in_place);
    qint64 arrived = target.waitForLength(already + text.size(), 60000);
    Typed typed;
    typed.callMs = double(returned - start) / 1e6;
    typed.longestStallMs = stalls->longestMs();
    typed.stallCpuMs = stalls->longestCpuMs();
    typed.busiestMs = stalls->busiestMs();
    stalls.reset();
    if (!arrived)
        arrived = target.lastChange(); // characters were lost: the last one that came
    const qint64 sent = bench.injectionEnded ? bench.injectionEnded : monotonicNs();
    const QString received = target.text().mid(already);
    // Lost, added or changed characters: the edit distance would be exact; counting per character is enough
    // to tell a clean run from a lossy one.
    QHash<QChar, qsizetype> balance;
    for (const QChar ch : text)
        ++balance[ch];
    for (const QChar ch : received)
        --balance[ch];
    for (const qsizetype count : std::as_const(balance))
        typed.lost += qAbs(count);
    if (received != text && typed.lost == 0)
        typed.lost = 1; // the same characters in another order
    const double seconds = arrived > start ? double(arrived - start) / 1e9 : -1;
    typed.charsPerSecond = seconds > 0 ? double(text.size()) / seconds : 0.0;
    typed.sentPerSecond = double(text.size()) / (double(sent - start) / 1e9);
    return typed;
}

/// The 10 % of characters the layout lacks against the same length all on the layout, each typed into a fresh
/// target: the receiving program's own work per key grows with its text and bounds both.
void typeAsKeys(Bench &bench, Target &target, qsizetype already)
{
    QString text;
    QString reference;
    const QString cyrillic = qEnvironmentVariableIsSet("BENCH_PASTE_MISSING")
                                 ? qEnvironmentVariable("BENCH_PASTE_MISSING")
                                 : QStringLiteral("жщфыъэюяЖЩ");
    for (int i = 0; i < 2000; ++i) {
        text += i % 10 == 9 ? cyrillic.at((i / 10) % cyrillic.size()) : QChar(u'a' + (i % 26));
        reference += QChar(u'a' + (i % 26));
    }
    const Typed typed = typeIntoTarget(bench, target, already, text);
    std::printf("type_as_keys_chars_per_s: %.0f chars/s (%lld characters, %lld lost or wrong; sent at %.0f chars/s)\n",
                typed.charsPerSecond, static_cast<long long>(text.size()), static_cast<long long>(typed.lost),
                typed.sentPerSecond);
    // The same watch over an idle stretch of the same session: what the machine's load alone costs.
    double idleStallMs = 0;
    {
        StallWatch idle;
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        idleStallMs = idle.longestMs();
    }
    std::printf("type_as_keys_stall_ms: %.1f ms (the longest our event loop stood still while typing them, our thread "
                "running %.1f ms of it; at most %.1f ms of our own work between two turns; the call itself %.1f ms; "
                "%.1f ms over an idle second)\n",
                typed.longestStallMs, typed.stallCpuMs, typed.busiestMs, typed.callMs, idleStallMs);
    Target fresh;
    PlatformResult activated = PlatformResult::failed({});
    // The window manager may keep the focus on the window that was just typed into for a moment.
    for (int attempt = 0; attempt < 5 && fresh.window() && !activated; ++attempt)
        activated = bench.platform->desktop().activate(fresh.window());
    if (!activated) {
        std::fprintf(stderr, "the reference target did not come up: %s\n", qPrintable(activated.message()));
        return;
    }
    QThread::msleep(300);
    const Typed plain = typeIntoTarget(bench, fresh, 0, reference);
    std::printf("type_as_keys_reference_chars_per_s: %.0f chars/s (%lld characters all on the layout, %lld lost or "
                "wrong; sent at %.0f chars/s)\n",
                plain.charsPerSecond, static_cast<long long>(reference.size()), static_cast<long long>(plain.lost),
                plain.sentPerSecond);
    if (plain.charsPerSecond > 0)
        std::printf("type_as_keys_ratio: %.2f (against the reference)\n", typed.charsPerSecond / plain.charsPerSecond);
}

void pickerOpen(Bench &bench)
{
    {
        Database db;
        db.open(bench.store.databasePath(), Database::OpenMode::ReadWrite);
        Transaction transaction(db);
        Statement clip(db, u"INSERT INTO CLIPDATA (CatID, Name, Size, Date, Window, Type, URL, HotkeyChars) "
                           u"VALUES (?,?,?,?,?,?,?,?)");
        for (int i = 0; i < 1000000; ++i) {
            clip.bindInt64(1, i % 50 == 0 ? 1 : 2)
                .bindText(2, QStringLiteral("Copied text number %1").arg(i))
                .bindInt64(3, 40)
                .bindText(4, QStringLiteral("1/1/2024 10:00:00"))
                .bindText(5, QStringLiteral("Editor"))
                .bindText(6, QStringLiteral("Text"))
                .bindText(7, QString())
                .bindText(8, QString())
                .run();
            clip.reset();
        }
        transaction.commit();
    }
    QList<double> times;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer clock;
        clock.start();
        bench.picker->setRunner([&](TfrmCTRLV &window) {
            window.show();
            while (!window.windowHandle() || !window.windowHandle()->isExposed())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::processEvents();
            times.append(double(clock.nsecsElapsed()) / 1e6);
            return int(QDialog::Rejected);
        });
        bench.picker->run();
        QThread::msleep(100);
        QCoreApplication::processEvents();
    }
    std::printf("picker_open_ms: %.1f ms (median of %lld, 1,000,000 clips)\n", percentile(times, 0.5),
                static_cast<long long>(times.size()));
}

} // namespace

int main(int argc, char **argv)
{
    runInPrivateXSessionIfNeeded(argc, argv, NIM_X11_SESSION);
    // bench/run asks for the offscreen platform, which has no X connection for the real desktop adapters.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("NIMBRELLE_PLATFORM", "x11");
    QApplication app(argc, argv);
    Bench bench;
    if (bench.platform->name() != QLatin1String("x11")) {
        std::fprintf(stderr, "bench_paste needs an X display\n");
        return 1;
    }
    const QStringList only = app.arguments().mid(1);
    const auto wanted = [&only](const char *name) {
        return only.isEmpty() || only.contains(QLatin1String(name));
    };
    if (wanted("copy"))
        copyClip1mb(bench);
    if (wanted("paste") || wanted("type")) {
        Target target;
        if (!target.window() || !bench.platform->desktop().activate(target.window())) {
            std::fprintf(stderr, "the target program did not come up\n");
            return 1;
        }
        QThread::msleep(300);
        qsizetype already = 0;
        if (wanted("paste")) {
            hotkeyPaste(bench, target);
            already = 50;
        }
        if (wanted("type"))
            typeAsKeys(bench, target, already);
    }
    if (wanted("picker"))
        pickerOpen(bench);
    return 0;
}
