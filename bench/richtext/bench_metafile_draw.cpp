// Drawing a typical metafile (a diagram of boxes, arrows, a chart and a few lines of text, 45 KB, as LibreOffice
// Draw writes it; see data/drawing.svg): in this process with libemf2svg and Qt SVG, as the program used to, and
// through the metafile helper, as it does now. Then this process's resident memory after drawing 300 different
// metafiles (the text in another size each time) each way, and once the pictures are dropped.
#include "BenchSupport.h"

#include "richtext/EmfConverter.h"
#include "richtext/MetafileRenderer.h"
#include "richtext/PictureBuffer.h"

#include <QFile>
#include <QtEndian>

#include <cstdio>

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

/// Draws kMetafiles variants of `emf` with `draw` and reports the growth of the resident memory, then drops them.
template <typename Draw>
bool reportMemory(const char *name, const QByteArray &emf, Draw draw)
{
    bool ok = true;
    const double before = residentMiB();
    {
        QList<QImage> shown; // the viewer shows one picture at a time; keep the last few as a window would
        for (int i = 0; i < kMetafiles; ++i) {
            const QImage image = draw(withTallerFonts(emf, i));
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
                      [&](const QByteArray &variant) { return nim::MetafileRenderer::render(variant, size); }) &&
         ok;
    ok = reportMemory("metafile_in_process", emf,
                      [&](const QByteArray &variant) { return nim::EmfConverter::toImage(variant, size); }) &&
         ok;

    const double helper =
        nim::bench::medianMilliseconds(25, [&] { ok = !nim::MetafileRenderer::render(emf, size).isNull() && ok; });
    const double inProcess =
        nim::bench::medianMilliseconds(25, [&] { ok = !nim::EmfConverter::toImage(emf, size).isNull() && ok; });
    nim::bench::report("metafile_draw_in_process", inProcess, "ms");
    nim::bench::report("metafile_draw_helper", helper, "ms");
    return ok ? 0 : 1;
}
