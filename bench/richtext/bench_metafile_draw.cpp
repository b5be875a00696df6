// Drawing a typical metafile (a diagram of boxes, arrows, a chart and a few lines of text, 45 KB, as LibreOffice
// Draw writes it; see data/drawing.svg): in this process with libemf2svg and Qt SVG, as the program used to, and
// through the metafile helper, as it does now; for the viewer, how long starting the helper holds up the window's
// thread and how long until the picture arrives. Then this process's resident memory after drawing 300 variants
// (the text in another size each time, the picture one to five times as large) each way, and once the pictures
// are dropped.
#include "BenchSupport.h"

#include "richtext/EmfConverter.h"
#include "richtext/MetafileRenderer.h"
#include "richtext/PictureBuffer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kMetafiles = 300;
constexpr quint32 kExtCreateFontIndirectW = 82;

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
        }
    }
    return 0;
}

/// `emf` with every font `step` units taller, so that each variant draws its text in sizes of its own.
QByteArray withTallerFonts(QByteArray emf, int step)
{
    qsizetype offset = 0;
    while (offset + 16 <= emf.size()) {
        const quint32 type = qFromLittleEndian<quint32>(emf.constData() + offset);
        const quint32 size = qFromLittleEndian<quint32>(emf.constData() + offset + 4);
        if (size < 8) {
            break;
        }
        if (type == kExtCreateFontIndirectW) {
            char *height = emf.data() + offset + 12;
            qToLittleEndian<qint32>(qFromLittleEndian<qint32>(height) - step, height); // heights are negative
        }
        offset += size;
    }
    return emf;
}

/// Draws kMetafiles variants of `emf` at one to five times its size with `draw`, keeping the last few pictures
/// as a window would, and reports the growth of the resident memory, then again once the pictures are dropped.
template <typename Draw>
bool reportMemory(const char *name, const QByteArray &emf, Draw draw)
{
    bool ok = true;
    const double before = residentMiB();
    {
        QList<QImage> shown;
        for (int i = 0; i < kMetafiles; ++i) {
            const QImage image = draw(withTallerFonts(emf, i), i % 5 + 1);
            ok = ok && !image.isNull();
            shown.append(image);
            if (shown.size() > 3) {
                shown.removeFirst();
            }
        }
        nim::bench::report(QByteArray(QByteArray(name) + "_rss_growth_300").constData(), residentMiB() - before, "MiB");
    }
    nim::bench::report(QByteArray(QByteArray(name) + "_rss_growth_after_drop").constData(), residentMiB() - before,
                       "MiB");
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    NIM_BENCH_APPLICATION(argc, argv);
    if (qEnvironmentVariableIsEmpty(nim::MetafileRenderer::kHelperVariable)) {
        qputenv(nim::MetafileRenderer::kHelperVariable, NIM_EMFRENDER_PATH);
    }
    QFile file(QStringLiteral(NIM_BENCH_DRAWING));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", NIM_BENCH_DRAWING);
        return 1;
    }
    const QByteArray emf = file.readAll();
    nim::PictureBuffer picture;
    if (!picture.loadMetafile(emf)) {
        return 1;
    }
    const QSize size = picture.dimensions();
    bool ok = true;

    // The helper first, so that this process has not drawn any text yet when its memory is measured.
    ok = reportMemory("metafile_helper", emf,
                      [&](const QByteArray &variant, int scale) {
                          return nim::MetafileRenderer::render(variant, size * scale);
                      }) &&
         ok;
    ok = reportMemory(
             "metafile_in_process", emf,
             [&](const QByteArray &variant, int scale) { return nim::EmfConverter::toImage(variant, size * scale); }) &&
         ok;

    const double helper =
        nim::bench::medianMilliseconds(25, [&] { ok = !nim::MetafileRenderer::render(emf, size).isNull() && ok; });
    const double inProcess =
        nim::bench::medianMilliseconds(25, [&] { ok = !nim::EmfConverter::toImage(emf, size).isNull() && ok; });
    // What the viewer's thread spends on a metafile now: starting the helper; the picture comes in later.
    nim::MetafileRenderer renderer;
    QEventLoop loop;
    QObject::connect(&renderer, &nim::MetafileRenderer::finished, &loop, [&](const QImage &image) {
        ok = !image.isNull() && ok;
        loop.quit();
    });
    std::vector<double> starts;
    const double startToPicture = nim::bench::medianMilliseconds(25, [&] {
        QElapsedTimer timer;
        timer.start();
        renderer.start(emf, size);
        starts.push_back(double(timer.nsecsElapsed()) / 1e6);
        loop.exec();
    });
    std::nth_element(starts.begin(), starts.begin() + starts.size() / 2, starts.end());

    nim::bench::report("metafile_draw_in_process", inProcess, "ms");
    nim::bench::report("metafile_draw_helper", helper, "ms");
    nim::bench::report("metafile_helper_start_blocks", starts[starts.size() / 2], "ms");
    nim::bench::report("metafile_helper_start_to_picture", startToPicture, "ms");
    return ok ? 0 : 1;
}
