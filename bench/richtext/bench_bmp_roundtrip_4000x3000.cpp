// A 4000 × 3000 32-bit bitmap written as a .bmp file and read back (capture and copy-back of a screenshot).
#include "BenchSupport.h"

#include "richtext/PictureBuffer.h"

#include <QImage>

#include <cstring>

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
    // The reference: a plain copy of the same file's bytes into new memory, timed in turn with the round trip
    // so that both see the same load of the machine.
    const QByteArray file = capture.serialize();
    std::vector<double> roundTrips;
    std::vector<double> copies;
    QElapsedTimer timer;
    for (int run = 0; run < 9; ++run) {
        timer.start();
        ok = reader.loadBitmap(capture.serialize()) && ok;
        roundTrips.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        QByteArray copy(file.size(), Qt::Uninitialized);
        std::memcpy(copy.data(), file.constData(), size_t(file.size()));
        copies.push_back(double(timer.nsecsElapsed()) / 1e6);
        ok = ok && copy.back() == file.back();
    }
    const auto median = [](std::vector<double> &times) {
        std::nth_element(times.begin(), times.begin() + qsizetype(times.size() / 2), times.end());
        return times[times.size() / 2];
    };
    const double roundTrip = median(roundTrips);
    const double copy = median(copies);
    nim::bench::report("bmp_roundtrip_4000x3000", roundTrip, "ms");
    nim::bench::report("bmp_copy_4000x3000", copy, "ms");
    nim::bench::report("bmp_roundtrip_vs_copy", roundTrip / copy, "x");
    return ok && reader.dimensions() == QSize(4000, 3000) ? 0 : 1;
}
