// A 4000 × 3000 32-bit bitmap written as a .bmp file and read back (capture and copy-back of a screenshot).
#include "BenchSupport.h"

#include "richtext/PictureBuffer.h"

#include <QImage>

int main(int argc, char **argv)
{
    NIM_BENCH_APPLICATION(argc, argv);
    QImage image(4000, 3000, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = qRgba(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF, 0x80 + (x & 0x7F));
        }
    }
    nim::PictureBuffer capture;
    capture.setBitmap(image);
    nim::PictureBuffer reader;
    bool ok = true;
    const double ms = nim::bench::medianMilliseconds(7, [&] { ok = reader.loadBitmap(capture.serialize()) && ok; });
    nim::bench::report("bmp_roundtrip_4000x3000", ms, "ms");
    return ok && reader.dimensions() == QSize(4000, 3000) ? 0 : 1;
}
