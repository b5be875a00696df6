#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

namespace nim {

/// The header of an enhanced metafile (EMF) and a check of its record structure.
struct EmfHeader
{
    qint32 frameLeft = 0; ///< picture frame in 0.01 mm
    qint32 frameTop = 0;
    qint32 frameRight = 0;
    qint32 frameBottom = 0;
    QSize devicePixels;      ///< reference device size in pixels
    QSize deviceMillimetres; ///< reference device size in millimetres
    quint32 byteCount = 0;   ///< size of the metafile as its header states it

    /// The header of `emf` when it is a well-formed enhanced metafile: a valid header, records whose sizes fit
    /// the data, ending in an end-of-file record. Nothing otherwise.
    static std::optional<EmfHeader> parse(const QByteArray &emf);
    /// True when every record of the well-formed metafile `emf` is consistent inside (offsets and counts within the
    /// record), so that a renderer that trusts them reads no memory outside the data.
    static bool recordsAreConsistent(const QByteArray &emf);
    /// The picture size in pixels: frame size times device pixels divided by device millimetres × 100, rounded
    /// like MulDiv; 0 where the device size is missing.
    QSize pixelSize() const;
};

} // namespace nim
