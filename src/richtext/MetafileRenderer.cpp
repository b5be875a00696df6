#include "richtext/MetafileRenderer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <sys/resource.h>

namespace nim {

namespace {

constexpr int kMaxRenderSide = 8192;
constexpr qint64 kMaxRenderPixels = 32'000'000;
constexpr char kPictureMagic[] = "NIMP";
constexpr qsizetype kHeaderSize = 12;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

/// Runs in the helper's process between fork and exec, so only async-signal-safe calls.
void limitHelper()
{
    // A helper that crashes on a bad metafile leaves no core file behind.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // AddressSanitizer reserves terabytes of address space for its shadow memory: a sanitizer build runs the
    // helper without the memory limit.
    if constexpr (!kAddressSanitizer) {
        const rlimit memory{rlim_t(MetafileRenderer::kMemoryLimit), rlim_t(MetafileRenderer::kMemoryLimit)};
        setrlimit(RLIMIT_AS, &memory);
    }
}

/// Starts the helper on the metafile `emf` for a picture of `size` pixels.
void startHelper(QProcess &process, const QByteArray &emf, QSize size)
{
    process.setProgram(MetafileRenderer::helperPath());
    process.setArguments({QString::number(size.width()), QString::number(size.height())});
    // What the converter and Qt say about a metafile (a warning for each text drawn at size 0, for one) stays
    // with the helper.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier(limitHelper);
    process.start();
    if (process.state() != QProcess::NotRunning) {
        process.write(emf);
        process.closeWriteChannel();
    }
}

/// Reads the helper's output as it arrives: the header, then the pixels straight into the picture.
class PictureReader
{
public:
    explicit PictureReader(QSize size)
        : m_size(size)
    {}

    /// Takes what `process` has written so far; false once the output is not a picture of the size asked for.
    bool read(QProcess &process)
    {
        while (!m_bad && process.bytesAvailable() > 0) {
            if (m_header.size() < kHeaderSize) {
                m_header += process.read(kHeaderSize - m_header.size());
                if (m_header.size() == kHeaderSize) {
                    m_bad = m_header != MetafileRenderer::pictureHeader(m_size);
                    if (!m_bad) {
                        m_image = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
                        m_bad = m_image.isNull();
                    }
                }
                continue;
            }
            const qsizetype total = m_image.sizeInBytes();
            if (m_filled == total) {
                m_bad = true; // more than one picture
                break;
            }
            const qint64 got = process.read(reinterpret_cast<char *>(m_image.bits()) + m_filled, total - m_filled);
            if (got <= 0) {
                m_bad = got < 0;
                break;
            }
            m_filled += got;
        }
        return !m_bad;
    }

    /// The picture, once the whole of it has been read.
    QImage picture() const
    {
        return !m_bad && !m_image.isNull() && m_filled == m_image.sizeInBytes() ? m_image : QImage();
    }

private:
    QSize m_size;
    QByteArray m_header;
    QImage m_image;
    qsizetype m_filled = 0;
    bool m_bad = false;
};

/// The picture of a helper that has ended: only a complete picture from a helper that exited with 0 counts.
QImage pictureOf(QProcess &process, PictureReader &reader)
{
    if (process.state() != QProcess::NotRunning || !reader.read(process) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return {};
    }
    return reader.picture();
}

} // namespace

struct MetafileRenderer::Job
{
    Job(MetafileRenderer *owner, QSize size)
        : process(new QProcess(owner))
        , reader(size)
    {}

    ~Job()
    {
        process->disconnect();
        if (process->state() != QProcess::NotRunning) {
            // A running helper is only abandoned by start(), cancel() or the renderer's end, never inside one of
            // its own signals: it can be waited for here, and a killed process ends at once.
            process->kill();
            process->waitForFinished(1000);
        }
        // A job that has ended did so inside one of its process's signals, so the process is deleted later;
        // until then the renderer owns it.
        process->deleteLater();
    }

    QProcess *process;
    PictureReader reader;
    QTimer deadline;
};

MetafileRenderer::MetafileRenderer(QObject *parent)
    : QObject(parent)
{}

MetafileRenderer::~MetafileRenderer() = default;

void MetafileRenderer::start(const QByteArray &emf, QSize size)
{
    cancel();
    size = boundedSize(size);
    if (size.isEmpty()) {
        emit finished(QImage());
        return;
    }
    m_job = std::make_unique<Job>(this, size);
    QProcess *process = m_job->process;
    connect(process, &QProcess::readyReadStandardOutput, this, [this, process] {
        if (!m_job->reader.read(*process)) {
            process->kill();
        }
    });
    connect(process, &QProcess::finished, this, &MetafileRenderer::finishJob);
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            finishJob();
        }
    });
    m_job->deadline.setSingleShot(true);
    connect(&m_job->deadline, &QTimer::timeout, process, &QProcess::kill);
    m_job->deadline.start(m_timeoutMs);
    startHelper(*process, emf, size);
}

void MetafileRenderer::cancel()
{
    m_job.reset();
}

bool MetafileRenderer::isRunning() const
{
    return m_job != nullptr;
}

void MetafileRenderer::finishJob()
{
    if (!m_job) {
        return;
    }
    const QImage picture = pictureOf(*m_job->process, m_job->reader);
    m_job.reset();
    emit finished(picture);
}

QImage MetafileRenderer::render(const QByteArray &emf, QSize size, int timeoutMs)
{
    size = boundedSize(size);
    if (size.isEmpty()) {
        return {};
    }
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    PictureReader reader(size);
    startHelper(process, emf, size);
    while (process.state() != QProcess::NotRunning) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0 || !reader.read(process)) {
            break;
        }
        // Without new output the helper has either ended or closed its output: then wait for it to end.
        if (!process.waitForReadyRead(int(left)) && process.state() != QProcess::NotRunning) {
            process.waitForFinished(int(std::max<qint64>(1, timeoutMs - clock.elapsed())));
        }
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return pictureOf(process, reader);
}

QSize MetafileRenderer::boundedSize(QSize size)
{
    if (size.isEmpty()) {
        return {};
    }
    if (size.width() > kMaxRenderSide || size.height() > kMaxRenderSide) {
        size = size.scaled(kMaxRenderSide, kMaxRenderSide, Qt::KeepAspectRatio);
    }
    while (qint64(size.width()) * size.height() > kMaxRenderPixels) {
        size /= 2;
    }
    return size.isEmpty() ? QSize() : size;
}

QString MetafileRenderer::helperPath()
{
    const QString chosen = qEnvironmentVariable(kHelperVariable);
    if (!chosen.isEmpty()) {
        return chosen;
    }
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kHelperName);
}

QByteArray MetafileRenderer::pictureHeader(QSize size)
{
    QByteArray header(kPictureMagic, 4);
    header.resize(kHeaderSize);
    qToLittleEndian<quint32>(quint32(size.width()), header.data() + 4);
    qToLittleEndian<quint32>(quint32(size.height()), header.data() + 8);
    return header;
}

} // namespace nim
