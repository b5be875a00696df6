#pragma once

// Small pictures for the tests: images, their PNG bytes, and the smallest enhanced metafile.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QtEndian>

namespace nim::test {

/// An opaque image of one colour.
inline QImage testImage(int width, int height, QColor colour = Qt::darkCyan)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

/// The PNG file of an opaque image of one colour.
inline QByteArray pngBytes(int width, int height, QColor colour = Qt::darkCyan)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    testImage(width, height, colour).save(&buffer, "PNG");
    return png;
}

/// The smallest enhanced metafile: a header record and an end record.
inline QByteArray minimalEmf()
{
    QByteArray emf(88 + 20, '\0');
    const auto put = [&](int offset, quint32 value) {
        qToLittleEndian(value, emf.data() + offset);
    };
    put(0, 1);  // EMR_HEADER
    put(4, 88); // record size
    emf.replace(40, 4, " EMF");
    put(44, 0x10000);             // version
    put(48, quint32(emf.size())); // file size
    put(52, 2);                   // records
    put(88, 14);                  // EMR_EOF
    put(92, 20);
    put(104, 20);
    return emf;
}

} // namespace nim::test
