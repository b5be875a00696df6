#include "richtext/MetafileRenderer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using nim::MetafileRenderer;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr int kTimeoutMs = 1500;

/// Shell text that writes `bytes` (octal escapes for printf).
QByteArray printfOf(const QByteArray &bytes)
{
    QByteArray text = "printf '";
    for (const char c : bytes) {
        text += '\\' + QByteArray::number(uchar(c), 8).rightJustified(3, '0');
    }
    return text + "'";
}

/// Shell text that writes the header of a picture of `size` pixels and `pixelBytes` bytes of opaque blue pixels.
QByteArray pictureOutput(QSize size, qsizetype pixelBytes)
{
    QByteArray pixels;
    for (qsizetype i = 0; i < pixelBytes; ++i) {
        pixels += "\xFF\x00\x00\xFF"[i % 4]; // blue, green, red, alpha in memory on a little-endian machine
    }
    return printfOf(MetafileRenderer::pictureHeader(size) + pixels);
}

} // namespace

/// Drawing metafiles in the helper process: what comes back when the helper does well, and when it does not.
class TestMetafileRenderer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void helperOutcomes_data();
    void helperOutcomes();
    void laterStartAbandonsTheEarlierOne();
    void boundedSize_data();
    void boundedSize();

private:
    /// Makes a helper of the shell commands `script` and points the renderer at it.
    void useHelper(const QByteArray &script);

    QTemporaryDir m_dir;
    QByteArray m_realHelper;
    int m_helpers = 0;
};

void TestMetafileRenderer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_realHelper = qgetenv(MetafileRenderer::kHelperVariable);
}

void TestMetafileRenderer::cleanup()
{
    qputenv(MetafileRenderer::kHelperVariable, m_realHelper);
}

void TestMetafileRenderer::useHelper(const QByteArray &script)
{
    const QString path = m_dir.filePath(QStringLiteral("helper%1").arg(++m_helpers));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + script + '\n');
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv(MetafileRenderer::kHelperVariable, QFile::encodeName(path));
}

void TestMetafileRenderer::helperOutcomes_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("drawn");

    const QSize size(2, 1);
    QTest::newRow("a whole picture") << pictureOutput(size, 8) << true;
    QByteArray limits = "[ \"$(ulimit -c)\" = 0 ] || exit 1\n";
    if (!kAddressSanitizer) {
        limits +=
            "[ \"$(ulimit -v)\" = " + QByteArray::number(MetafileRenderer::kMemoryLimit / 1024) + " ] || exit 1\n";
    }
    QTest::newRow("limited in memory and without core files") << limits + pictureOutput(size, 8) << true;
    QTest::newRow("hangs") << QByteArray("exec sleep 60") << false;
    QTest::newRow("hangs after part of the picture") << pictureOutput(size, 4) + "\nexec sleep 60" << false;
    QTest::newRow("crashes") << QByteArray("kill -SEGV $$") << false;
    QTest::newRow("aborts after the whole picture") << pictureOutput(size, 8) + "\nkill -ABRT $$" << false;
    QTest::newRow("exits with an error after the whole picture") << pictureOutput(size, 8) + "\nexit 3" << false;
    QTest::newRow("writes an SVG") << QByteArray("echo '<svg/>'") << false;
    QTest::newRow("writes nothing") << QByteArray("exit 0") << false;
    QTest::newRow("picture of another size") << pictureOutput(QSize(1, 2), 8) << false;
    QTest::newRow("part of the picture") << pictureOutput(size, 5) << false;
    QTest::newRow("more than the picture") << pictureOutput(size, 12) << false;
    QTest::newRow("reads the metafile first") << "cat > /dev/null\n" + pictureOutput(size, 8) << true;
    QTest::newRow("not there") << QByteArray() << false;
}

void TestMetafileRenderer::helperOutcomes()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, drawn);
    if (script.isEmpty()) {
        qputenv(MetafileRenderer::kHelperVariable, QFile::encodeName(m_dir.filePath(QStringLiteral("missing"))));
    } else {
        useHelper(script);
    }
    const QByteArray emf(100'000, 'x'); // more than a pipe holds, so a helper that never reads it blocks the writer

    QElapsedTimer clock;
    clock.start();
    const QImage waited = MetafileRenderer::render(emf, QSize(2, 1), kTimeoutMs);
    QVERIFY2(clock.elapsed() < kTimeoutMs + 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(!waited.isNull(), drawn);
    if (drawn) {
        QCOMPARE(waited.size(), QSize(2, 1));
        QCOMPARE(waited.pixel(1, 0), qRgb(0, 0, 255));
    }

    MetafileRenderer renderer;
    renderer.setTimeout(kTimeoutMs);
    QSignalSpy finished(&renderer, &MetafileRenderer::finished);
    clock.restart();
    renderer.start(emf, QSize(2, 1));
    QVERIFY(!finished.isEmpty() || finished.wait(kTimeoutMs + 5000));
    QVERIFY2(clock.elapsed() < kTimeoutMs + 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(finished.size(), 1);
    QVERIFY(!renderer.isRunning());
    QCOMPARE(finished.at(0).at(0).value<QImage>(), waited);
}

void TestMetafileRenderer::laterStartAbandonsTheEarlierOne()
{
    useHelper("sleep 0.3\n" + pictureOutput(QSize(2, 1), 8));
    MetafileRenderer renderer;
    QSignalSpy finished(&renderer, &MetafileRenderer::finished);
    renderer.start("first", QSize(2, 1));
    renderer.start("second", QSize(2, 1));
    QVERIFY(renderer.isRunning());
    QVERIFY(finished.wait(5000));
    QTest::qWait(500);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!finished.at(0).at(0).value<QImage>().isNull());

    renderer.start("third", QSize(2, 1));
    renderer.cancel();
    QVERIFY(!renderer.isRunning());
    QTest::qWait(600);
    QCOMPARE(finished.size(), 1);

    // An empty picture needs no helper.
    renderer.start("fourth", QSize(0, 5));
    QCOMPARE(finished.size(), 2);
    QVERIFY(finished.at(1).at(0).value<QImage>().isNull());
}

void TestMetafileRenderer::boundedSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("bounded");
    QTest::newRow("small") << QSize(76, 38) << QSize(76, 38);
    QTest::newRow("empty") << QSize(0, 38) << QSize();
    QTest::newRow("too wide") << QSize(20000, 100) << QSize(8192, 40);
    QTest::newRow("too many pixels") << QSize(8000, 8000) << QSize(4000, 4000);
    QTest::newRow("a line that rounds to nothing") << QSize(100000, 1) << QSize();
}

void TestMetafileRenderer::boundedSize()
{
    QFETCH(QSize, size);
    QFETCH(QSize, bounded);
    QCOMPARE(MetafileRenderer::boundedSize(size), bounded);
}

QTEST_MAIN(TestMetafileRenderer)
#include "tst_metafilerenderer.moc"
