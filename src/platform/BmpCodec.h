#pragma once

#include <QByteArray>
#include <QImage>

namespace nim {

/// Reads and writes Windows bitmap (.bmp) files without trusting their headers: every variant Windows writes
/// (1/4/8/16/24/32 bits, RLE4/RLE8, bit fields, top-down rows, core, V4 and V5 headers, embedded PNG/JPEG) is
/// read, sizes are checked against the data, and pictures larger than kMaxPixels are refused.
class BmpCodec
{
public:
    static constexpr qint64 kMaxPixels = 100'000'000;
    static constexpr int kMaxSide = 65535;

    /// The picture in a .bmp file; a null image when the bytes are no readable bitmap.
    static QImage read(const QByteArray &bmp);
    /// A .bmp file of `image`: 1 or 8 bits with a palette for indexed images, 32-bit BGRA with a V5 header for
    /// images with alpha, 24 bits otherwise. Empty for a null image.
    static QByteArray write(const QImage &image);
};

} // namespace nim
