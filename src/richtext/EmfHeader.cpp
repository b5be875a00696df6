#include "richtext/EmfHeader.h"

#include <QtEndian>

#include <uemf.h>
#include <uemf_safe.h>

#include <algorithm>
#include <cmath>

namespace nim {

namespace {

constexpr quint32 kEmrHeader = 1;
constexpr quint32 kEmrEof = 14;
constexpr quint32 kSignature = 0x464D4520; // " EMF"
constexpr qsizetype kMinHeaderSize = 88;

quint32 u32(const QByteArray &data, qsizetype offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

qint32 s32(const QByteArray &data, qsizetype offset)
{
    return qint32(u32(data, offset));
}

/// Windows' MulDiv: a × b ÷ c, rounded half away from zero, clamped to 0 … 2^30 (no picture is larger).
qint64 mulDiv(qint64 a, qint64 b, qint64 c)
{
    if (c == 0) {
        return 0;
    }
    // In double precision the product cannot overflow; the values that matter are far below 2^53.
    const double quotient = double(a) * double(b) / double(c);
    return std::llround(std::clamp(quotient, 0.0, double(1 << 30)));
}

} // namespace

std::optional<EmfHeader> EmfHeader::parse(const QByteArray &emf)
{
    if (emf.size() < kMinHeaderSize || u32(emf, 0) != kEmrHeader || u32(emf, 40) != kSignature) {
        return std::nullopt;
    }
    const quint32 headerSize = u32(emf, 4);
    if (headerSize < kMinHeaderSize || headerSize % 4 != 0 || headerSize > quint32(emf.size())) {
        return std::nullopt;
    }
    EmfHeader header;
    header.frameLeft = s32(emf, 24);
    header.frameTop = s32(emf, 28);
    header.frameRight = s32(emf, 32);
    header.frameBottom = s32(emf, 36);
    header.byteCount = u32(emf, 48);
    header.devicePixels = QSize(s32(emf, 72), s32(emf, 76));
    header.deviceMillimetres = QSize(s32(emf, 80), s32(emf, 84));
    if (header.byteCount < headerSize || header.byteCount > quint32(emf.size())) {
        return std::nullopt;
    }
    const quint32 descriptionLength = u32(emf, 60);
    const quint32 descriptionOffset = u32(emf, 64);
    if (descriptionLength > 0 &&
        (descriptionOffset < kMinHeaderSize || quint64(descriptionOffset) + 2ull * descriptionLength > headerSize)) {
        return std::nullopt;
    }
    // Walk the records: each one must fit in the stated size, and the last one must be EMR_EOF.
    const qsizetype length = qsizetype(header.byteCount);
    qsizetype offset = 0;
    while (offset + 8 <= length) {
        const quint32 type = u32(emf, offset);
        const quint32 size = u32(emf, offset + 4);
        if (size < 8 || size % 4 != 0 || size > quint64(length - offset)) {
            return std::nullopt;
        }
        if (offset == 0 && type != kEmrHeader) {
            return std::nullopt;
        }
        offset += size;
        if (type == kEmrEof) {
            return header;
        }
    }
    return std::nullopt;
}

bool EmfHeader::recordsAreConsistent(const QByteArray &emf)
{
    const std::optional<EmfHeader> header = parse(emf);
    if (!header) {
        return false;
    }
    // libUEMF measures a description of length 0 up to its terminating zero, wherever that is.
    if (u32(emf, 60) == 0 && u32(emf, 64) != 0) {
        return false;
    }
    // parse() has checked that every record lies inside the data, so the per-record checks of libUEMF (which
    // trust a record's own size) are safe to run.
    const qsizetype length = qsizetype(header->byteCount);
    qsizetype offset = 0;
    while (offset + 8 <= length) {
        const char *record = emf.constData() + offset;
        const quint32 type = u32(emf, offset);
        if (type < U_EMR_MIN || type > U_EMR_MAX || U_emf_record_safe(record) == 0) {
            return false;
        }
        offset += u32(emf, offset + 4);
        if (type == kEmrEof) {
            return true;
        }
    }
    return false;
}

QSize EmfHeader::pixelSize() const
{
    const qint64 width =
        mulDiv(qint64(frameRight) - frameLeft, devicePixels.width(), qint64(deviceMillimetres.width()) * 100);
    const qint64 height =
        mulDiv(qint64(frameBottom) - frameTop, devicePixels.height(), qint64(deviceMillimetres.height()) * 100);
    return QSize(int(width), int(height));
}

} // namespace nim
