#include "richtext/PictureBuffer.h"

#include "richtext/BmpCodec.h"
#include "richtext/EmfHeader.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>
#include <emf2svg.h>

namespace nim {

namespace {

constexpr int kMaxRenderSide = 8192;
constexpr qint64 kMaxRenderPixels = 32'000'000;

/// Scales `size` down, keeping its proportions, until it is small enough to render.
QSize boundedRenderSize(QSize size)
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

QByteArray emfToSvg(const QByteArray &emf, QSize size)
{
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

} // namespace

void PictureBuffer::clear()
{
    m_kind = Kind::None;
    m_bitmap = QImage();
    m_metafile.clear();
    m_metafileSize = QSize();
}

void PictureBuffer::setBitmap(const QImage &image)
{
    clear();
    if (!image.isNull() && image.width() > 0 && image.height() > 0) {
        m_kind = Kind::Bitmap;
        m_bitmap = image;
    }
}

void PictureBuffer::setMetafile(const QByteArray &emf)
{
    loadMetafile(emf);
}

bool PictureBuffer::loadBitmap(const QByteArray &bmpFile)
{
    clear();
    if (bmpFile.isEmpty()) {
        return true;
    }
    const QImage image = BmpCodec::read(bmpFile);
    setBitmap(image);
    return !image.isNull();
}

bool PictureBuffer::loadMetafile(const QByteArray &emf)
{
    clear();
    if (emf.isEmpty()) {
        return true;
    }
    const std::optional<EmfHeader> header = EmfHeader::parse(emf);
    if (!header) {
        return false;
    }
    const QSize size = header->pixelSize();
    if (size.isEmpty()) {
        return true; // a metafile of 0 × 0 pixels is an empty picture
    }
    m_kind = Kind::Metafile;
    m_metafile = emf;
    m_metafileSize = size;
    return true;
}

QByteArray PictureBuffer::serialize() const
{
    switch (m_kind) {
    case Kind::Bitmap:
        return BmpCodec::write(m_bitmap);
    case Kind::Metafile:
        return m_metafile;
    case Kind::None:
        break;
    }
    return {};
}

QSize PictureBuffer::dimensions() const
{
    switch (m_kind) {
    case Kind::Bitmap:
        return m_bitmap.size();
    case Kind::Metafile:
        return m_metafileSize;
    case Kind::None:
        break;
    }
    return QSize(0, 0);
}

QImage PictureBuffer::image() const
{
    if (m_kind == Kind::Bitmap) {
        return m_bitmap;
    }
    if (m_kind != Kind::Metafile) {
        return {};
    }
    const QSize size = boundedRenderSize(m_metafileSize);
    // libemf2svg trusts the offsets and counts inside records: convert only metafiles whose records hold together.
    if (size.isEmpty() || !EmfHeader::recordsAreConsistent(m_metafile)) {
        return {};
    }
    const QByteArray svg = emfToSvg(m_metafile, size);
    QSvgRenderer renderer(svg);
    if (svg.isEmpty() || !renderer.isValid()) {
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

} // namespace nim
