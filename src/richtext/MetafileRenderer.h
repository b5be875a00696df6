#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSize>

#include <memory>

namespace nim {

/// Draws enhanced metafiles in a helper process (nimbrelle-emfrender, next to the program), one process per
/// picture, limited in time and memory. Whatever the converter does with a metafile (end fontconfig under Qt's
/// feet, read past a record, loop, eat memory, warn on every text), it happens in the helper: a helper that fails
/// gives an empty picture, never a crash or a stall here.
///
/// The helper reads the metafile on its standard input, takes the picture size as two arguments, and on success
/// writes the picture: pictureHeader() followed by the pixels (ARGB32 premultiplied, row after row, 4 bytes a
/// pixel, in this machine's byte order) and exits with 0.
class MetafileRenderer : public QObject
{
    Q_OBJECT

public:
    /// How long the helper may take for one picture.
    static constexpr int kTimeoutMs = 5000;
    /// The address space the helper may use: room for the largest picture (32 million pixels, 128 MiB), its
    /// SVG form, and Qt's own libraries and fonts.
    static constexpr qint64 kMemoryLimit = qint64(1) << 30;
    /// The helper's file name, and the variable that names another one (for tests).
    static constexpr const char *kHelperName = "nimbrelle-emfrender";
    static constexpr const char *kHelperVariable = "NIMBRELLE_EMFRENDER";

    explicit MetafileRenderer(QObject *parent = nullptr);
    ~MetafileRenderer() override;

    /// Starts drawing the metafile `emf`, whose picture is `size` pixels (scaled down by boundedSize()); a drawing
    /// still under way is abandoned. finished() follows in every case, at once when the helper cannot start.
    void start(const QByteArray &emf, QSize size);
    /// Abandons the drawing under way; no finished() comes for it.
    void cancel();
    /// True while a drawing is under way.
    bool isRunning() const;
    /// How long start() lets the helper run (kTimeoutMs unless set).
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    /// Draws `emf` at `size` (scaled down by boundedSize()) and waits for the helper: the picture, or a null
    /// image when the helper is missing, fails, ends abnormally or runs longer than `timeoutMs`.
    static QImage render(const QByteArray &emf, QSize size, int timeoutMs = kTimeoutMs);
    /// `size` scaled down, keeping its proportions, until it is small enough to draw: at most 8192 pixels a side
    /// and 32 million pixels. An empty size for an empty one.
    static QSize boundedSize(QSize size);
    /// The helper program: $NIMBRELLE_EMFRENDER when set, otherwise nimbrelle-emfrender next to this program.
    static QString helperPath();
    /// What the helper writes before the pixels of a picture of `size` pixels.
    static QByteArray pictureHeader(QSize size);

signals:
    /// The picture of the last start(): a null image when it could not be drawn.
    void finished(const QImage &image);

private:
    struct Job;
    void finishJob();

    std::unique_ptr<Job> m_job;
    int m_timeoutMs = kTimeoutMs;
};

} // namespace nim
