// Fuzzes the .bmp reader, and checks that every picture it accepts survives the writer and reader unchanged.
#include "FuzzSupport.h"

#include "platform/BmpCodec.h"
#include "richtext/PictureBuffer.h"

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    nim::fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    nim::PictureBuffer buffer;
    if (!buffer.loadBitmap(bytes) || buffer.isEmpty()) {
        return 0;
    }
    const QImage image = buffer.image();
    const QImage again = nim::BmpCodec::read(buffer.serialize());
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (again.convertToFormat(format) != image.convertToFormat(format)) {
        std::fprintf(stderr, "a bitmap changed when written and read again\n");
        std::abort();
    }
    return 0;
}
