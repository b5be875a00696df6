// Fuzzes the enhanced metafile loader: header and record checks, dimensions, and rendering.
#include "FuzzSupport.h"

#include "richtext/PictureBuffer.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    nim::fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    nim::PictureBuffer buffer;
    if (!buffer.loadMetafile(bytes) || buffer.isEmpty()) {
        return 0;
    }
    const QSize size2 = buffer.dimensions();
    // Rendering is what a viewer does with every metafile; keep fuzzing fast by skipping huge pictures.
    if (qint64(size2.width()) * size2.height() <= 1'000'000) {
        buffer.image();
    }
    return 0;
}
