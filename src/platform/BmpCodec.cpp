#include "platform/BmpCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

namespace nim {

namespace {

constexpr quint32 kBiRgb = 0;
constexpr quint32 kBiRle8 = 1;
constexpr quint32 kBiRle4 = 2;
constexpr quint32 kBiBitfields = 3;
constexpr quint32 kBiJpeg = 4;
constexpr quint32 kBiPng = 5;
constexpr quint32 kBiAlphaBitfields = 6;
constexpr int kFileHeaderSize = 14;

/// Little-endian reads that give 0 past the end of the data instead of reading beyond it.
class Bytes
{
public:
    explicit Bytes(const QByteArray &data)
        : m_data(reinterpret_cast<const uchar *>(data.constData()))
        , m_size(data.size())
    {}
    qsizetype size() const { return m_size; }
    const uchar *at(qsizetype offset) const { return m_data + offset; }
    quint8 u8(qsizetype offset) const { return offset >= 0 && offset < m_size ? m_data[offset] : 0; }
    quint16 u16(qsizetype offset) const { return has(offset, 2) ? qFromLittleEndian<quint16>(m_data + offset) : 0; }
    quint32 u32(qsizetype offset) const { return has(offset, 4) ? qFromLittleEndian<quint32>(m_data + offset) : 0; }
    qint32 s32(qsizetype offset) const { return qint32(u32(offset)); }
    bool has(qsizetype offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= m_size && length <= m_size - offset;
    }

private:
    const uchar *m_data;
    qsizetype m_size;
};

struct Header
{
    quint32 headerSize = 0;
    qint64 width = 0;
    qint64 height = 0;
    bool topDown = false;
    int bits = 0;
    quint32 compression = kBiRgb;
    quint32 sizeImage = 0;
    quint32 colorsUsed = 0;
    quint32 masks[4] = {0, 0, 0, 0}; // red, green, blue, alpha
    qsizetype paletteOffset = 0;
    int paletteEntrySize = 4;
    qsizetype dataOffset = 0;
};

/// One colour channel of a bit-field pixel.
struct Channel
{
    quint32 mask = 0;
    int shift = 0;
    quint32 max = 0;

    explicit Channel(quint32 m)
        : mask(m)
        , shift(m ? std::countr_zero(m) : 0)
        , max(m ? m >> shift : 0)
    {}
    int value(quint32 pixel, int fallback) const
    {
        if (max == 0) {
            return fallback;
        }
        return int((quint64((pixel & mask) >> shift) * 255 + max / 2) / max);
    }
};

bool parseHeader(const Bytes &b, Header &h)
{
    h.headerSize = b.u32(kFileHeaderSize);
    if (h.headerSize < 12 || !b.has(kFileHeaderSize, h.headerSize)) {
        return false;
    }
    const qsizetype info = kFileHeaderSize;
    qsizetype afterHeader = info + h.headerSize;
    if (h.headerSize == 12) {
        h.width = b.u16(info + 4);
        h.height = b.u16(info + 6);
        h.bits = b.u16(info + 10);
        h.paletteEntrySize = 3;
    } else {
        if (h.headerSize < 40 && h.headerSize != 16) {
            return false;
        }
        h.width = b.s32(info + 4);
        h.height = b.s32(info + 8);
        h.bits = b.u16(info + 14);
        if (h.headerSize >= 20) {
            h.compression = b.u32(info + 16);
        }
        if (h.headerSize >= 40) {
            h.sizeImage = b.u32(info + 20);
            h.colorsUsed = b.u32(info + 32);
        }
        const bool os2 = h.headerSize == 16 || h.headerSize == 64;
        if (os2 && (h.compression == kBiBitfields || h.compression == kBiJpeg)) {
            return false; // OS/2 2.x: Huffman 1D and RLE24, which nothing writes today
        }
        if (h.headerSize >= 52) {
            for (int i = 0; i < (h.headerSize >= 56 ? 4 : 3); ++i) {
                h.masks[i] = b.u32(info + 40 + 4 * i);
            }
        } else if (h.compression == kBiBitfields || h.compression == kBiAlphaBitfields) {
            const int count = h.compression == kBiAlphaBitfields ? 4 : 3;
            for (int i = 0; i < count; ++i) {
                h.masks[i] = b.u32(afterHeader + 4 * i);
            }
            afterHeader += 4 * count;
        }
    }
    if (h.height < 0) {
        h.topDown = true;
        h.height = -h.height;
    }
    h.paletteOffset = afterHeader;
    return true;
}

bool sizeIsSane(const Header &h)
{
    return h.width > 0 && h.height > 0 && h.width <= BmpCodec::kMaxSide && h.height <= BmpCodec::kMaxSide &&
           h.width * h.height <= BmpCodec::kMaxPixels;
}

QList<QRgb> readPalette(const Bytes &b, const Header &h)
{
    const int capacity = 1 << h.bits;
    qint64 count = h.colorsUsed > 0 ? std::min<qint64>(h.colorsUsed, capacity) : capacity;
    QList<QRgb> palette(capacity, qRgb(0, 0, 0));
    for (qint64 i = 0; i < count; ++i) {
        const qsizetype offset = h.paletteOffset + i * h.paletteEntrySize;
        if (!b.has(offset, 3)) {
            break;
        }
        palette[i] = qRgb(b.u8(offset + 2), b.u8(offset + 1), b.u8(offset));
    }
    return palette;
}

QImage readEmbedded(const Header &h, const QByteArray &file)
{
    QByteArray payload = file.mid(h.dataOffset, h.sizeImage ? qsizetype(h.sizeImage) : -1);
    QBuffer buffer(&payload);
    QImageReader reader(&buffer, h.compression == kBiPng ? "png" : "jpeg");
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > BmpCodec::kMaxPixels) {
        return {};
    }
    return reader.read();
}

/// Decodes RLE8 or RLE4 data into an 8-bit indexed image; runs that leave the picture are cut off.
QImage readRle(const Bytes &b, const Header &h, const QList<QRgb> &palette)
{
    QImage image(int(h.width), int(h.height), QImage::Format_Indexed8);
    if (image.isNull()) {
        return {};
    }
    image.setColorTable(palette);
    image.fill(0);
    const bool four = h.compression == kBiRle4;
    qsizetype p = h.dataOffset;
    const qsizetype end = b.size();
    qint64 x = 0;
    qint64 y = 0; // counted from the bottom row
    auto put = [&](int index) {
        if (x < h.width && y < h.height) {
            image.scanLine(int(h.height - 1 - y))[x] = uchar(index);
        }
        ++x;
    };
    while (p + 1 < end && y < h.height) {
        const int count = b.u8(p);
        const int value = b.u8(p + 1);
        p += 2;
        if (count > 0) {
            for (int i = 0; i < count && x < h.width; ++i) {
                put(four ? ((i % 2 == 0) ? value >> 4 : value & 0x0F) : value);
            }
            continue;
        }
        if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            x += b.u8(p);
            y += b.u8(p + 1);
            p += 2;
        } else {
            const qsizetype bytes = four ? (value + 1) / 2 : value;
            for (int i = 0; i < value && p + (four ? i / 2 : i) < end; ++i) {
                const int byte = b.u8(p + (four ? i / 2 : i));
                put(four ? ((i % 2 == 0) ? byte >> 4 : byte & 0x0F) : byte);
            }
            p += bytes + (bytes % 2); // absolute runs are padded to a 16-bit boundary
        }
    }
    return image;
}

QImage readIndexed(const Bytes &b, const Header &h, qsizetype stride, const QList<QRgb> &palette)
{
    const bool mono = h.bits == 1;
    QImage image(int(h.width), int(h.height), mono ? QImage::Format_Mono : QImage::Format_Indexed8);
    if (image.isNull()) {
        return {};
    }
    image.setColorTable(palette);
    const qsizetype rowBytes = (h.width * h.bits + 7) / 8;
    for (qint64 row = 0; row < h.height; ++row) {
        const uchar *src = b.at(h.dataOffset + row * stride);
        uchar *dest = image.scanLine(int(h.topDown ? row : h.height - 1 - row));
        if (mono || h.bits == 8) {
            std::memcpy(dest, src, size_t(rowBytes));
        } else {
            for (qint64 x = 0; x < h.width; ++x) {
                const uchar byte = src[x / 2];
                dest[x] = (x % 2 == 0) ? byte >> 4 : byte & 0x0F;
            }
        }
    }
    return image;
}

QImage readTrueColour(const Bytes &b, const Header &h, qsizetype stride)
{
    quint32 masks[4] = {h.masks[0], h.masks[1], h.masks[2], h.masks[3]};
    const bool fields = h.compression == kBiBitfields || h.compression == kBiAlphaBitfields;
    if (!fields) {
        // Without bit fields only 32-bit rows from a V4/V5 header that names an alpha channel carry alpha.
        const quint32 alpha = h.bits == 32 && h.headerSize >= 56 && masks[3] == 0xFF000000u ? masks[3] : 0;
        if (h.bits == 16) {
            masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F, masks[3] = 0;
        } else {
            masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF, masks[3] = alpha;
        }
    } else if (h.bits != 16 && h.bits != 32) {
        return {};
    }
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);
    const bool hasAlpha = masks[3] != 0;
    QImage image(int(h.width), int(h.height), hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    const bool standard32 = h.bits == 32 && masks[0] == 0xFF0000 && masks[1] == 0xFF00 && masks[2] == 0xFF &&
                            (masks[3] == 0 || masks[3] == 0xFF000000u);
    bool anyAlpha = false;
    for (qint64 row = 0; row < h.height; ++row) {
        const uchar *src = b.at(h.dataOffset + row * stride);
        auto *dest = reinterpret_cast<QRgb *>(image.scanLine(int(h.topDown ? row : h.height - 1 - row)));
        if (standard32) {
            // One pass: copy, note whether any alpha is set, and make opaque rows opaque.
            const quint32 opaque = hasAlpha ? 0 : 0xFF000000u;
            quint32 seen = 0;
            for (qint64 x = 0; x < h.width; ++x) {
                const quint32 pixel = qFromLittleEndian<quint32>(src + 4 * x);
                seen |= pixel;
                dest[x] = pixel | opaque;
            }
            anyAlpha |= (seen >> 24) != 0;
        } else if (h.bits == 24) {
            for (qint64 x = 0; x < h.width; ++x) {
                dest[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
            }
        } else {
            for (qint64 x = 0; x < h.width; ++x) {
                const quint32 pixel =
                    h.bits == 16 ? qFromLittleEndian<quint16>(src + 2 * x) : qFromLittleEndian<quint32>(src + 4 * x);
                const int a = alpha.value(pixel, 255);
                anyAlpha |= a != 0;
                dest[x] = qRgba(red.value(pixel, 0), green.value(pixel, 0), blue.value(pixel, 0), a);
            }
        }
    }
    if (hasAlpha && !anyAlpha) {
        // An alpha channel that is zero everywhere was never meant as one (common in clipboard bitmaps).
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                line[x] |= 0xFF000000u;
            }
        }
        image.reinterpretAsFormat(QImage::Format_RGB32);
    }
    return image;
}

void put16(QByteArray &out, quint16 value)
{
    const char bytes[2] = {char(value & 0xFF), char(value >> 8)};
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

/// How many palette entries a file of the indexed `image` needs: its colour table, extended so that every index a
/// pixel uses names an entry (readers refuse or guess at indexes past the palette).
qsizetype paletteCountFor(const QImage &image, int bits)
{
    qsizetype count = std::min<qsizetype>(image.colorTable().size(), qsizetype(1) << bits);
    if (bits == 1) {
        return std::max<qsizetype>(count, 2);
    }
    int highest = 0;
    for (int y = 0; y < image.height() && highest < 255; ++y) {
        const uchar *line = image.constScanLine(y);
        highest = std::max<int>(highest, *std::max_element(line, line + image.width()));
    }
    return std::max<qsizetype>(count, highest + 1);
}

/// The file header and the bitmap header (BITMAPINFOHEADER, or BITMAPV5HEADER with alpha bit fields).
void writeHeaders(QByteArray &out, const QImage &image, int bits, bool v5, qsizetype paletteCount, qsizetype stride,
                  qsizetype fileSize)
{
    const int width = image.width();
    const int height = image.height();
    const quint32 headerSize = v5 ? 124 : 40;
    const qsizetype offset = kFileHeaderSize + headerSize + paletteCount * 4;
    out.append("BM", 2);
    put32(out, quint32(std::min<qint64>(fileSize, 0xFFFFFFFF)));
    put32(out, 0);
    put32(out, quint32(offset));
    put32(out, headerSize);
    put32(out, quint32(width));
    put32(out, quint32(height));
    put16(out, 1);
    put16(out, quint16(bits));
    put32(out, v5 ? kBiBitfields : kBiRgb);
    put32(out, quint32(stride * height));
    put32(out, quint32(image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 3780));
    put32(out, quint32(image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : 3780));
    put32(out, quint32(paletteCount));
    put32(out, 0);
    if (v5) {
        for (const quint32 mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) {
            put32(out, mask);
        }
        put32(out, 0x73524742);                // LCS_sRGB
        out.append(QByteArray(36 + 12, '\0')); // endpoints and gamma, unused with sRGB
        put32(out, 4);                         // LCS_GM_IMAGES
        put32(out, 0);
        put32(out, 0);
        put32(out, 0);
    }
}

} // namespace

QImage BmpCodec::read(const QByteArray &bmp)
{
    const Bytes b(bmp);
    if (b.size() < kFileHeaderSize + 12 || b.u8(0) != 'B' || b.u8(1) != 'M') {
        return {};
    }
    Header h;
    if (!parseHeader(b, h) || !sizeIsSane(h)) {
        return {};
    }
    const quint32 offBits = b.u32(10);
    const qsizetype paletteBytes =
        h.bits <= 8 ? qsizetype(h.colorsUsed && h.colorsUsed < 256u ? h.colorsUsed : 1u << h.bits) * h.paletteEntrySize
                    : 0;
    h.dataOffset = (offBits >= quint32(kFileHeaderSize + 12) && offBits < quint32(b.size()))
                       ? qsizetype(offBits)
                       : h.paletteOffset + paletteBytes;
    if (h.compression == kBiJpeg || h.compression == kBiPng) {
        return h.topDown ? QImage() : readEmbedded(h, bmp);
    }
    if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 && h.bits != 32) {
        return {};
    }
    if (h.compression == kBiRle8 || h.compression == kBiRle4) {
        if (h.topDown || h.bits != (h.compression == kBiRle8 ? 8 : 4)) {
            return {};
        }
        return readRle(b, h, readPalette(b, h));
    }
    if (h.compression != kBiRgb && h.compression != kBiBitfields && h.compression != kBiAlphaBitfields) {
        return {};
    }
    const qint64 stride = ((h.width * h.bits + 31) / 32) * 4;
    const qint64 lastRow = (h.width * h.bits + 7) / 8;
    if (!b.has(h.dataOffset, stride * (h.height - 1) + lastRow)) {
        return {}; // the pixel rows are not all there
    }
    if (h.bits <= 8) {
        return readIndexed(b, h, stride, readPalette(b, h));
    }
    return readTrueColour(b, h, stride);
}

QByteArray BmpCodec::write(const QImage &source)
{
    if (source.isNull() || source.width() <= 0 || source.height() <= 0) {
        return {};
    }
    QImage image;
    int bits = 24;
    bool v5 = false;
    if (source.format() == QImage::Format_Mono || source.format() == QImage::Format_MonoLSB) {
        image = source.convertToFormat(QImage::Format_Mono);
        bits = 1;
    } else if (source.format() == QImage::Format_Indexed8) {
        image = source;
        bits = 8;
    } else if (source.hasAlphaChannel()) {
        image = source.convertToFormat(QImage::Format_ARGB32);
        bits = 32;
        v5 = true;
    } else {
        image = source.convertToFormat(QImage::Format_RGB32);
    }
    const int width = image.width();
    const int height = image.height();
    const QList<QRgb> palette = bits <= 8 ? image.colorTable() : QList<QRgb>();
    const qsizetype paletteCount = bits <= 8 ? paletteCountFor(image, bits) : 0;
    const qsizetype stride = ((qint64(width) * bits + 31) / 32) * 4;
    const quint32 headerSize = v5 ? 124 : 40;
    const qsizetype offset = kFileHeaderSize + headerSize + paletteCount * 4;
    const qsizetype fileSize = offset + stride * height;

    QByteArray out;
    out.reserve(fileSize);
    writeHeaders(out, image, bits, v5, paletteCount, stride, fileSize);
    for (qsizetype i = 0; i < paletteCount; ++i) {
        const QRgb c = i < palette.size() ? palette.at(i) : qRgb(0, 0, 0); // indexes past the table are black
        const char entry[4] = {char(qBlue(c)), char(qGreen(c)), char(qRed(c)), 0};
        out.append(entry, 4);
    }
    const qsizetype start = out.size();
    out.resize(fileSize);
    char *data = out.data() + start;
    for (int row = 0; row < height; ++row) {
        const uchar *src = image.constScanLine(height - 1 - row);
        char *dest = data + row * stride;
        if (bits == 32) {
            if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
                std::memcpy(dest, src, size_t(width) * 4);
            } else {
                for (int x = 0; x < width; ++x) {
                    qToLittleEndian(reinterpret_cast<const QRgb *>(src)[x], dest + 4 * x);
                }
            }
        } else if (bits == 24) {
            const auto *pixels = reinterpret_cast<const QRgb *>(src);
            for (int x = 0; x < width; ++x) {
                dest[3 * x] = char(qBlue(pixels[x]));
                dest[3 * x + 1] = char(qGreen(pixels[x]));
                dest[3 * x + 2] = char(qRed(pixels[x]));
            }
            std::memset(dest + 3 * width, 0, size_t(stride - 3 * width));
        } else {
            const qsizetype rowBytes = (qint64(width) * bits + 7) / 8;
            std::memcpy(dest, src, size_t(rowBytes));
            std::memset(dest + rowBytes, 0, size_t(stride - rowBytes));
        }
    }
    return out;
}

} // namespace nim
