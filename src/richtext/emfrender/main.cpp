// nimbrelle-emfrender: draws one enhanced metafile for Nimbrelle, in a process of its own, so that nothing the
// converter does to a metafile can take the program down (see MetafileRenderer).
//
//   nimbrelle-emfrender WIDTH HEIGHT < metafile > picture
//   nimbrelle-emfrender --svg WIDTH HEIGHT < metafile > svg      (the converter's SVG, for looking into a picture)
//
// Writes the picture in the form MetafileRenderer reads and exits with 0; exits with 1 when the metafile cannot
// be drawn and with 2 when called wrongly.
#include "richtext/EmfConverter.h"
#include "richtext/MetafileRenderer.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool parseSide(const char *text, int &side)
{
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value <= 0 || value > 1'000'000) {
        return false;
    }
    side = int(value);
    return true;
}

bool writeAll(const char *data, qsizetype length)
{
    return std::fwrite(data, 1, size_t(length), stdout) == size_t(length);
}

} // namespace

int main(int argc, char **argv)
{
    const bool svgOnly = argc == 4 && std::strcmp(argv[1], "--svg") == 0;
    int width = 0;
    int height = 0;
    if ((argc != 3 && !svgOnly) || !parseSide(argv[argc - 2], width) || !parseSide(argv[argc - 1], height)) {
        std::fprintf(stderr, "usage: %s [--svg] WIDTH HEIGHT < metafile > picture\n", argv[0]);
        return 2;
    }
    const QSize size(width, height);
    if (nim::MetafileRenderer::boundedSize(size) != size) {
        std::fprintf(stderr, "%s: a picture of %d x %d pixels is too large\n", argv[0], width, height);
        return 2;
    }

    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        return 1;
    }
    const QByteArray emf = input.readAll();

    // Convert before Qt looks up its first font: libemf2svg ends fontconfig (FcFini) after its own font look-ups,
    // which aborts the process when Qt already holds fontconfig's caches.
    const QByteArray svg = nim::EmfConverter::toSvg(emf, size);
    if (svg.isEmpty()) {
        return 1;
    }
    if (svgOnly) {
        return writeAll(svg.constData(), svg.size()) && std::fflush(stdout) == 0 ? 0 : 1;
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const QImage picture = nim::EmfConverter::drawSvg(svg, size);
    if (picture.isNull() || picture.format() != QImage::Format_ARGB32_Premultiplied ||
        picture.bytesPerLine() != qsizetype(width) * 4) {
        return 1;
    }
    const QByteArray header = nim::MetafileRenderer::pictureHeader(size);
    const bool written = writeAll(header.constData(), header.size()) &&
                         writeAll(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()) &&
                         std::fflush(stdout) == 0;
    return written ? 0 : 1;
}
