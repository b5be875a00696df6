#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace nim {

/// The capture buffer for pictures: a bitmap or an enhanced metafile (EMF), or nothing.
class PictureBuffer
{
public:
    enum class Kind
    {
        None,
        Bitmap,
        Metafile
    };

    /// What the buffer holds.
    Kind kind() const { return m_kind; }
    /// True when the buffer holds no picture (also for a picture of 0 × 0 pixels).
    bool isEmpty() const { return m_kind == Kind::None; }
    /// Drops the picture.
    void clear();

    /// Holds `image` as a bitmap; a null or 0 × 0 image empties the buffer.
    void setBitmap(const QImage &image);
    /// Holds the EMF bytes `emf`; bytes that are no well-formed metafile, or one of 0 × 0 pixels, empty the buffer.
    void setMetafile(const QByteArray &emf);
    /// Loads a .bmp file; false (and an empty buffer) when it cannot be decoded. No bytes load an empty picture.
    bool loadBitmap(const QByteArray &bmpFile);
    /// Loads EMF bytes; false (and an empty buffer) when they are no well-formed metafile. No bytes load an empty
    /// picture.
    bool loadMetafile(const QByteArray &emf);

    /// .bmp file bytes for a bitmap, the EMF bytes for a metafile, no bytes for an empty picture.
    QByteArray serialize() const;
    /// Bitmap pixels; for a metafile its frame in 0.01 mm × device pixels ÷ (device millimetres × 100).
    QSize dimensions() const;
    /// The bitmap, or the metafile drawn at its dimensions by the metafile helper (see MetafileRenderer), which
    /// this waits for; a null image when empty or not drawable.
    QImage image() const;

private:
    Kind m_kind = Kind::None;
    QImage m_bitmap;
    QByteArray m_metafile;
    QSize m_metafileSize;
};

} // namespace nim
