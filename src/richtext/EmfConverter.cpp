#include "richtext/EmfConverter.h"

#include "richtext/EmfHeader.h"
#include "richtext/MetafileRenderer.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>
#include <emf2svg.h>

namespace nim {

QByteArray EmfConverter::toSvg(const QByteArray &emf, QSize size)
{
    // libemf2svg trusts the offsets and counts inside records: convert only metafiles whose records hold together.
    if (size.isEmpty() || !EmfHeader::recordsAreConsistent(emf)) {
        return {};
    }
    char noNamespace[] = ""; // with a prefix every element is "svg:…", which QSvgRenderer does not accept
    generatorOptions options{};
    options.nameSpace = noNamespace;
    options.verbose = false;
    options.emfplus = false; // EMF+ records are not checked before conversion; their EMF fallbacks are drawn
    options.svgDelimiter = true;
    options.imgWidth = size.width();
    options.imgHeight = size.height();
    char *svg = nullptr;
    size_t svgLength = 0;
    QByteArray copy = emf; // the converter takes a non-const buffer
    const int ok = emf2svg(copy.data(), size_t(copy.size()), &svg, &svgLength, &options);
    QByteArray result;
    if (ok == 1 && svg) {
        result = QByteArray(svg, qsizetype(svgLength));
    }
    std::free(svg);
    return result;
}

QImage EmfConverter::drawSvg(const QByteArray &svg, QSize size)
{
    if (svg.isEmpty() || size.isEmpty() || MetafileRenderer::boundedSize(size) != size) {
        return {};
    }
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        return {};
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return {};
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

QImage EmfConverter::toImage(const QByteArray &emf, QSize size)
{
    return drawSvg(toSvg(emf, size), size);
}

} // namespace nim
