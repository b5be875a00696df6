#include "richtext/PictureBuffer.h"

#include "platform/BmpCodec.h"
#include "richtext/EmfHeader.h"
#include "richtext/MetafileRenderer.h"

namespace nim {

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
    switch (m_kind) {
    case Kind::Bitmap:
        return m_bitmap;
    case Kind::Metafile:
        return MetafileRenderer::render(m_metafile, m_metafileSize);
    case Kind::None:
        break;
    }
    return {};
}

} // namespace nim
