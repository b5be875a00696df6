#include "platform/BmpCodec.h"
#include "richtext/PictureBuffer.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

using nim::BmpCodec;
using nim::PictureBuffer;

namespace {

// The test picture: 3 × 2 pixels, top row red, green, blue; bottom row white, black, brown.
const QList<QRgb> kPixels = {qRgb(255, 0, 0),     qRgb(0, 255, 0), qRgb(0, 0, 255),
                             qRgb(255, 255, 255), qRgb(0, 0, 0),   qRgb(128, 64, 32)};

void put16(QByteArray &out, int v)
{
    out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}
void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

struct BmpSpec
{
    int headerSize = 40;
    int bits = 24;
    int compression = 0;
    bool topDown = false;
    QList<quint32> masks; // written after a 40-byte header, or inside V4/V5 headers
    QList<QRgb> palette;  // written as quads (triples for the core header)
    QByteArray pixels;    // the rows as they are stored
    int width = 3;
    int height = 2;
};

QByteArray makeBmp(const BmpSpec &s)
{
    QByteArray info;
    if (s.headerSize == 12) {
        put32(info, 12);
        put16(info, s.width);
        put16(info, s.height);
        put16(info, 1);
        put16(info, s.bits);
    } else {
        put32(info, quint32(s.headerSize));
        put32(info, quint32(s.width));
        put32(info, quint32(s.topDown ? -s.height : s.height));
        put16(info, 1);
        put16(info, s.bits);
        put32(info, quint32(s.compression));
        put32(info, quint32(s.pixels.size()));
        put32(info, 2835);
        put32(info, 2835);
        put32(info, quint32(s.palette.size()));
        put32(info, 0);
        if (s.headerSize > 40) {
            for (int i = 0; i < std::min(4, (s.headerSize - 40) / 4); ++i) {
                put32(info, i < s.masks.size() ? s.masks.at(i) : 0);
            }
            info.append(QByteArray(s.headerSize - info.size(), '\0'));
        } else {
            for (const quint32 mask : s.masks) {
                put32(info, mask);
            }
        }
    }
    for (const QRgb c : s.palette) {
        info.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
        if (s.headerSize != 12) {
            info.append('\0');
        }
    }
    QByteArray file("BM");
    put32(file, quint32(14 + info.size() + s.pixels.size()));
    put32(file, 0);
    put32(file, quint32(14 + info.size()));
    return file + info + s.pixels;
}

/// Rows of the test picture in file order, each pixel written by `pixel` and padded to four bytes.
QByteArray rows(bool topDown, int bytesPerPixel, const std::function<void(QByteArray &, QRgb)> &pixel)
{
    QByteArray out;
    for (int r = 0; r < 2; ++r) {
        const int y = topDown ? r : 1 - r;
        QByteArray row;
        for (int x = 0; x < 3; ++x) {
            pixel(row, kPixels.at(y * 3 + x));
        }
        Q_UNUSED(bytesPerPixel)
        while (row.size() % 4) {
            row.append('\0');
        }
        out += row;
    }
    return out;
}

void bgr(QByteArray &row, QRgb c)
{
    row.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
}

QByteArray indexRows(const QList<QByteArray> &fileRows)
{
    QByteArray out;
    for (QByteArray row : fileRows) {
        while (row.size() % 4) {
            row.append('\0');
        }
        out += row;
    }
    return out;
}

bool samePixels(const QImage &image, const QList<QRgb> &expected, int tolerance, bool withAlpha = false)
{
    if (image.size() != QSize(3, 2)) {
        return false;
    }
    for (int i = 0; i < 6; ++i) {
        const QRgb actual = image.pixel(i % 3, i / 3);
        const QRgb wanted = expected.at(i);
        if (std::abs(qRed(actual) - qRed(wanted)) > tolerance ||
            std::abs(qGreen(actual) - qGreen(wanted)) > tolerance ||
            std::abs(qBlue(actual) - qBlue(wanted)) > tolerance ||
            (withAlpha ? qAlpha(actual) != qAlpha(wanted) : qAlpha(actual) != 255)) {
            qWarning("pixel %d: got %08x, wanted %08x", i, actual, wanted);
            return false;
        }
    }
    return true;
}

QByteArray emfWithRecords(const QByteArray &records, quint32 descriptionLength, quint32 descriptionOffset);

/// A metafile of tests/data/emf (see make_fixtures.py there).
QByteArray fixture(const QString &name)
{
    QFile file(qEnvironmentVariable("NIM_TEST_DATA") + QStringLiteral("/emf/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// How many pixels of `image` are dark (text is drawn dark on the light label of the fixtures).
int darkPixels(const QImage &image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
        }
    }
    return dark;
}

QByteArray endRecord()
{
    QByteArray eof;
    put32(eof, 14); // EMR_EOF
    put32(eof, 20);
    put32(eof, 0);
    put32(eof, 16);
    put32(eof, 20);
    return eof;
}

/// A minimal enhanced metafile: a header for a 20 × 10 mm frame on a 1920 × 1080 px, 508 × 286 mm device, a red
/// brush and a rectangle over the picture, and the end record.
QByteArray makeEmf(quint32 rectangleSize = 24, bool withEof = true)
{
    QByteArray records;
    put32(records, 39); // EMR_CREATEBRUSHINDIRECT
    put32(records, 24);
    put32(records, 1);          // handle
    put32(records, 0);          // BS_SOLID
    put32(records, 0x000000FF); // red (COLORREF 0x00BBGGRR)
    put32(records, 0);
    put32(records, 37); // EMR_SELECTOBJECT
    put32(records, 12);
    put32(records, 1);
    put32(records, 43); // EMR_RECTANGLE
    put32(records, rectangleSize);
    put32(records, 0);
    put32(records, 0);
    put32(records, 76);
    put32(records, 38);
    if (withEof) {
        records += endRecord();
    }
    return emfWithRecords(records, 0, 0);
}

/// A metafile of `records` (which end with EMR_EOF) behind the header makeEmf() describes.
QByteArray emfWithRecords(const QByteArray &records, quint32 descriptionLength = 0, quint32 descriptionOffset = 0)
{
    QByteArray header;
    put32(header, 1); // EMR_HEADER
    put32(header, 88);
    for (const qint32 v : {0, 0, 75, 37}) { // bounds in device pixels
        put32(header, quint32(v));
    }
    for (const qint32 v : {0, 0, 2000, 1000}) { // frame in 0.01 mm
        put32(header, quint32(v));
    }
    put32(header, 0x464D4520);
    put32(header, 0x10000);
    put32(header, quint32(88 + records.size()));
    put32(header, 5);
    put16(header, 2);
    put16(header, 0);
    put32(header, descriptionLength);
    put32(header, descriptionOffset);
    put32(header, 0);
    for (const qint32 v : {1920, 1080, 508, 286}) {
        put32(header, quint32(v));
    }
    return header + records;
}

} // namespace

/// The picture buffer and the BMP/EMF handling behind it.
class TestPictureBuffer : public QObject
{
    Q_OBJECT

private slots:
    void readVariants_data();
    void readVariants();
    void writeReadsBack_data();
    void writeReadsBack();
    void indexesPastThePalette();
    void badBitmaps_data();
    void badBitmaps();
    void emptyPicture();
    void bitmapBuffer();
    void metafile();
    void badMetafiles_data();
    void badMetafiles();
    void inconsistentRecordRendersEmpty_data();
    void inconsistentRecordRendersEmpty();
    void textMetafileDrawnTwice();
    void metafileWarningsStayWithTheHelper();
};

void TestPictureBuffer::readVariants_data()
{
    QTest::addColumn<QByteArray>("bmp");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<QList<QRgb>>("expected");

    BmpSpec s;
    s.pixels = rows(false, 3, bgr);
    QTest::newRow("24 bits") << makeBmp(s) << 0 << false << kPixels;
    s.topDown = true;
    s.pixels = rows(true, 3, bgr);
    QTest::newRow("24 bits top-down") << makeBmp(s) << 0 << false << kPixels;
    s = BmpSpec{};
    s.headerSize = 12;
    s.pixels = rows(false, 3, bgr);
    QTest::newRow("24 bits core header") << makeBmp(s) << 0 << false << kPixels;
    s.headerSize = 108;
    QTest::newRow("24 bits V4 header") << makeBmp(s) << 0 << false << kPixels;

    s = BmpSpec{};
    s.bits = 32;
    s.pixels = rows(false, 4, [](QByteArray &row, QRgb c) { bgr(row, c), row.append('\0'); });
    QTest::newRow("32 bits, unused fourth byte") << makeBmp(s) << 0 << false << kPixels;

    QList<QRgb> translucent;
    for (int i = 0; i < 6; ++i) {
        translucent << qRgba(qRed(kPixels[i]), qGreen(kPixels[i]), qBlue(kPixels[i]), i * 40 + 10);
    }
    s.headerSize = 124;
    s.compression = 3;
    s.masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    s.pixels.clear();
    for (int r = 1; r >= 0; --r) {
        for (int x = 0; x < 3; ++x) {
            const QRgb c = translucent.at(r * 3 + x);
            bgr(s.pixels, c);
            s.pixels.append(char(qAlpha(c)));
        }
    }
    QTest::newRow("32 bits V5 with alpha") << makeBmp(s) << 0 << true << translucent;
    s.pixels = rows(false, 4, [](QByteArray &row, QRgb c) { bgr(row, c), row.append('\0'); });
    QTest::newRow("32 bits V5, alpha all zero") << makeBmp(s) << 0 << false << kPixels;
    s.headerSize = 56; // BITMAPV3INFOHEADER: the alpha mask inside the header
    QTest::newRow("32 bits V3 header, alpha all zero") << makeBmp(s) << 0 << false << kPixels;

    s = BmpSpec{};
    s.bits = 16;
    s.pixels = rows(false, 2, [](QByteArray &row, QRgb c) {
        put16(row, ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3));
    });
    QTest::newRow("16 bits 5-5-5") << makeBmp(s) << 8 << false << kPixels;
    s.compression = 3;
    s.masks = {0xF800, 0x07E0, 0x001F};
    s.pixels = rows(false, 2, [](QByteArray &row, QRgb c) {
        put16(row, ((qRed(c) >> 3) << 11) | ((qGreen(c) >> 2) << 5) | (qBlue(c) >> 3));
    });
    QTest::newRow("16 bits 5-6-5 bit fields") << makeBmp(s) << 8 << false << kPixels;
    s.headerSize = 52; // BITMAPV2INFOHEADER: the colour masks inside the header
    QTest::newRow("16 bits 5-6-5 V2 header") << makeBmp(s) << 8 << false << kPixels;

    s = BmpSpec{};
    s.bits = 8;
    s.palette = kPixels;
    s.pixels = indexRows({QByteArray("\x03\x04\x05", 3), QByteArray("\x00\x01\x02", 3)});
    QTest::newRow("8 bits palette") << makeBmp(s) << 0 << false << kPixels;
    s.headerSize = 12;
    s.palette = kPixels + QList<QRgb>(250, 0);
    QTest::newRow("8 bits core header") << makeBmp(s) << 0 << false << kPixels;
    s = BmpSpec{};
    s.bits = 4;
    s.palette = kPixels;
    s.pixels = indexRows({QByteArray("\x34\x50", 2), QByteArray("\x01\x20", 2)});
    QTest::newRow("4 bits palette") << makeBmp(s) << 0 << false << kPixels;

    s = BmpSpec{};
    s.bits = 8;
    s.compression = 1;
    s.palette = kPixels;
    // Bottom row: encoded runs of one 3, one 4, one 5, end of line; top row: absolute run 0, 1, 2 (padded); end.
    s.pixels = QByteArray("\x01\x03\x01\x04\x01\x05\x00\x00\x00\x03\x00\x01\x02\x00\x00\x01", 16);
    QTest::newRow("RLE8") << makeBmp(s) << 0 << false << kPixels;
    s.bits = 4;
    s.compression = 2;
    // Bottom row: absolute run of the nibbles 3 4 5, end of line; top row: encoded runs 0 and 1 2; end.
    s.pixels = QByteArray("\x00\x03\x34\x50\x00\x00\x01\x00\x02\x12\x00\x01", 12);
    QTest::newRow("RLE4") << makeBmp(s) << 0 << false << kPixels;

    QImage png(3, 2, QImage::Format_RGB32);
    for (int i = 0; i < 6; ++i) {
        png.setPixel(i % 3, i / 3, kPixels.at(i));
    }
    QBuffer pngBytes;
    pngBytes.open(QIODevice::WriteOnly);
    png.save(&pngBytes, "PNG");
    s = BmpSpec{};
    s.compression = 5; // BI_PNG
    s.pixels = pngBytes.data();
    QTest::newRow("embedded PNG") << makeBmp(s) << 0 << false << kPixels;

    QList<QRgb> mono = {qRgb(0, 0, 0),       qRgb(255, 255, 255), qRgb(0, 0, 0),
                        qRgb(255, 255, 255), qRgb(255, 255, 255), qRgb(0, 0, 0)};
    s = BmpSpec{};
    s.bits = 1;
    s.palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    s.pixels = indexRows({QByteArray("\xC0", 1), QByteArray("\x40", 1)});
    QTest::newRow("1 bit") << makeBmp(s) << 0 << false << mono;
}

void TestPictureBuffer::readVariants()
{
    QFETCH(QByteArray, bmp);
    QFETCH(int, tolerance);
    QFETCH(bool, alpha);
    QFETCH(QList<QRgb>, expected);
    const QImage image = BmpCodec::read(bmp);
    QVERIFY(!image.isNull());
    QCOMPARE(image.hasAlphaChannel(), alpha);
    QVERIFY(samePixels(image, expected, tolerance, alpha));
}

void TestPictureBuffer::writeReadsBack_data()
{
    QTest::addColumn<QImage>("image");
    QImage rgb(3, 2, QImage::Format_RGB32);
    QImage argb(3, 2, QImage::Format_ARGB32);
    for (int i = 0; i < 6; ++i) {
        rgb.setPixel(i % 3, i / 3, kPixels.at(i));
        argb.setPixel(i % 3, i / 3, (kPixels.at(i) & 0x00FFFFFF) | quint32(i * 40 + 10) << 24);
    }
    QTest::newRow("RGB32") << rgb;
    QTest::newRow("ARGB32") << argb;
    QTest::newRow("RGB888") << rgb.convertToFormat(QImage::Format_RGB888);
    QTest::newRow("Indexed8") << rgb.convertToFormat(QImage::Format_Indexed8, kPixels);
    QTest::newRow("Mono") << rgb.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    QImage wide(1001, 7, QImage::Format_RGB32); // rows that need padding
    for (int y = 0; y < wide.height(); ++y) {
        for (int x = 0; x < wide.width(); ++x) {
            wide.setPixel(x, y, qRgb(x % 256, y * 30, (x * y) % 256));
        }
    }
    QTest::newRow("odd width") << wide;
}

void TestPictureBuffer::writeReadsBack()
{
    QFETCH(QImage, image);
    const QByteArray bmp = BmpCodec::write(image);
    QVERIFY(bmp.startsWith("BM"));
    const QImage ours = BmpCodec::read(bmp);
    QCOMPARE(ours.size(), image.size());
    const bool alpha = image.hasAlphaChannel();
    QCOMPARE(ours.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32),
             image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32));
    // A common decoder reads the file too (Qt's own BMP reader; it ignores alpha).
    QBuffer buffer;
    buffer.setData(bmp);
    QImageReader reader(&buffer, "bmp");
    const QImage theirs = reader.read();
    QVERIFY2(!theirs.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(theirs.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
}

void TestPictureBuffer::indexesPastThePalette()
{
    // A picture whose pixels use indexes its colour table does not have (as an RLE bitmap may): the file gets a
    // palette entry for every index, so readers need not guess.
    QImage image(3, 2, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    for (int i = 0; i < 6; ++i) {
        image.scanLine(i / 3)[i % 3] = uchar(i * 40); // setPixel() refuses such indexes
    }
    const QByteArray bmp = BmpCodec::write(image);
    const quint32 colours = qFromLittleEndian<quint32>(bmp.constData() + 46);
    QCOMPARE(colours, 201u);
    QCOMPARE(bmp.size(), 14 + 40 + 201 * 4 + 2 * 4);
    QBuffer buffer;
    buffer.setData(bmp);
    QImageReader reader(&buffer, "bmp");
    const QImage theirs = reader.read();
    QVERIFY2(!theirs.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(theirs.colorCount(), 201);
    const QImage ours = BmpCodec::read(bmp);
    QCOMPARE(ours.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(ours.pixel(2, 1), qRgb(0, 0, 0));
    QCOMPARE(theirs.convertToFormat(QImage::Format_RGB32), ours.convertToFormat(QImage::Format_RGB32));
}

void TestPictureBuffer::badBitmaps_data()
{
    QTest::addColumn<QByteArray>("bmp");
    BmpSpec s;
    s.pixels = rows(false, 3, bgr);
    const QByteArray good = makeBmp(s);

    QByteArray huge = good;
    qToLittleEndian<quint32>(0x7FFFFFFF, huge.data() + 2);  // file size 2 GB
    qToLittleEndian<quint32>(0x7FFFFFF0, huge.data() + 34); // image size 2 GB
    qToLittleEndian<quint32>(40000, huge.data() + 18);
    qToLittleEndian<quint32>(13000, huge.data() + 22);
    QTest::newRow("2 GB claimed") << huge;
    QByteArray giant = good;
    qToLittleEndian<quint32>(100000, giant.data() + 18);
    qToLittleEndian<quint32>(100000, giant.data() + 22);
    QTest::newRow("100,000 x 100,000") << giant;
    s.compression = 1;
    s.bits = 8;
    s.width = 60000;
    s.height = 60000;
    s.palette = kPixels;
    s.pixels = QByteArray("\x00\x01", 2);
    QTest::newRow("RLE8 claiming 60,000 x 60,000") << makeBmp(s);
    QTest::newRow("truncated rows") << good.left(good.size() - 5);
    QTest::newRow("truncated header") << good.left(30);
    QTest::newRow("header size beyond the file") << [&] {
        QByteArray b = good;
        qToLittleEndian<quint32>(4000, b.data() + 14);
        return b;
    }();
    QTest::newRow("zero width") << [&] {
        QByteArray b = good;
        qToLittleEndian<quint32>(0, b.data() + 18);
        return b;
    }();
    QTest::newRow("negative width") << [&] {
        QByteArray b = good;
        qToLittleEndian<qint32>(-3, b.data() + 18);
        return b;
    }();
    QTest::newRow("height INT_MIN") << [&] {
        QByteArray b = good;
        qToLittleEndian<qint32>(std::numeric_limits<qint32>::min(), b.data() + 22);
        return b;
    }();
    QTest::newRow("unknown bit count") << [&] {
        QByteArray b = good;
        qToLittleEndian<quint16>(7, b.data() + 28);
        return b;
    }();
    QTest::newRow("not a bitmap") << QByteArray("GIF89a....................................");
    QTest::newRow("empty bytes but BM") << QByteArray("BM");
}

void TestPictureBuffer::badBitmaps()
{
    QFETCH(QByteArray, bmp);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(BmpCodec::read(bmp).isNull());
    PictureBuffer buffer;
    buffer.setBitmap(QImage(2, 2, QImage::Format_RGB32));
    QVERIFY(!buffer.loadBitmap(bmp));
    QVERIFY(buffer.isEmpty());
    QCOMPARE(buffer.kind(), PictureBuffer::Kind::None);
    QVERIFY(timer.elapsed() < 2000);
}

void TestPictureBuffer::emptyPicture()
{
    PictureBuffer buffer;
    QVERIFY(buffer.isEmpty());
    QCOMPARE(buffer.dimensions(), QSize(0, 0));
    buffer.setBitmap(QImage());
    QVERIFY(buffer.isEmpty());
    buffer.setBitmap(QImage(0, 0, QImage::Format_RGB32));
    const QByteArray bytes = buffer.serialize();
    QCOMPARE(bytes, QByteArray());
    PictureBuffer reader;
    QVERIFY(reader.loadBitmap(bytes));
    QVERIFY(reader.isEmpty());
    QVERIFY(reader.loadMetafile(bytes));
    QVERIFY(reader.isEmpty());
    QVERIFY(reader.image().isNull());
}

void TestPictureBuffer::bitmapBuffer()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    PictureBuffer buffer;
    buffer.setBitmap(image);
    QCOMPARE(buffer.kind(), PictureBuffer::Kind::Bitmap);
    QCOMPARE(buffer.dimensions(), QSize(40, 30));
    PictureBuffer copy;
    QVERIFY(copy.loadBitmap(buffer.serialize()));
    QCOMPARE(copy.kind(), PictureBuffer::Kind::Bitmap);
    QCOMPARE(copy.image().convertToFormat(QImage::Format_RGB32), image);
    buffer.clear();
    QVERIFY(buffer.isEmpty());
}

void TestPictureBuffer::metafile()
{
    const QByteArray emf = makeEmf();
    PictureBuffer buffer;
    QVERIFY(buffer.loadMetafile(emf));
    QCOMPARE(buffer.kind(), PictureBuffer::Kind::Metafile);
    // 2000 × 1920 ÷ 50800 = 75.6 and 1000 × 1080 ÷ 28600 = 37.8, rounded like MulDiv.
    QCOMPARE(buffer.dimensions(), QSize(76, 38));
    QCOMPARE(buffer.serialize(), emf);
    const QImage image = buffer.image();
    QCOMPARE(image.size(), QSize(76, 38));
    const QColor centre = image.pixelColor(38, 19);
    QVERIFY2(centre.red() > 200 && centre.green() < 60 && centre.blue() < 60, qPrintable(centre.name()));
}

void TestPictureBuffer::badMetafiles_data()
{
    QTest::addColumn<QByteArray>("emf");
    const QByteArray good = makeEmf();
    QTest::newRow("record size zero") << makeEmf(0);
    QTest::newRow("record size not a multiple of four") << makeEmf(22);
    QTest::newRow("record size beyond the data") << makeEmf(0x7FFFFFF0);
    QTest::newRow("no end record") << makeEmf(24, false);
    QTest::newRow("truncated") << good.left(good.size() - 4);
    QTest::newRow("header only") << good.left(88);
    QTest::newRow("wrong signature") << [&] {
        QByteArray b = good;
        b[41] = 'X';
        return b;
    }();
    QTest::newRow("byte count beyond the data") << [&] {
        QByteArray b = good;
        qToLittleEndian<quint32>(0x7FFFFFFF, b.data() + 48);
        return b;
    }();
    QTest::newRow("a bitmap") << QByteArray("BM\0\0\0\0", 6);
    QTest::newRow("description beyond the header") << emfWithRecords(endRecord(), 1000, 88);
}

void TestPictureBuffer::badMetafiles()
{
    QFETCH(QByteArray, emf);
    PictureBuffer buffer;
    QVERIFY(!buffer.loadMetafile(emf));
    QVERIFY(buffer.isEmpty());
    buffer.setMetafile(emf);
    QVERIFY(buffer.isEmpty());
    QVERIFY(buffer.image().isNull());
}

void TestPictureBuffer::inconsistentRecordRendersEmpty_data()
{
    QTest::addColumn<QByteArray>("emf");
    // EMR_EXTTEXTOUTW whose string offset points far outside its record.
    QByteArray text;
    put32(text, 84);
    put32(text, 76);
    for (const qint32 v : {0, 0, 76, 38}) {
        put32(text, quint32(v));
    }
    put32(text, 1);          // graphics mode
    put32(text, 0x3F800000); // x scale 1.0
    put32(text, 0x3F800000); // y scale 1.0
    put32(text, 5);          // reference point
    put32(text, 5);
    put32(text, 2);          // characters
    put32(text, 0x10000000); // string offset
    put32(text, 0);          // options
    for (const qint32 v : {0, 0, 76, 38}) {
        put32(text, quint32(v));
    }
    put32(text, 0); // no spacing array
    QTest::newRow("text offset outside the record") << emfWithRecords(text + endRecord(), 0, 0);
    QTest::newRow("description offset without a length") << emfWithRecords(endRecord(), 0, 88);
}

void TestPictureBuffer::inconsistentRecordRendersEmpty()
{
    // The metafile is kept (it is what the clipboard held) but is not handed to the converter, which would read
    // outside the data.
    QFETCH(QByteArray, emf);
    PictureBuffer buffer;
    QVERIFY(buffer.loadMetafile(emf));
    QCOMPARE(buffer.kind(), PictureBuffer::Kind::Metafile);
    QCOMPARE(buffer.serialize(), emf);
    QVERIFY(buffer.image().isNull());
}

void TestPictureBuffer::textMetafileDrawnTwice()
{
    // Glyph-numbered text makes libemf2svg look its font up and then end fontconfig, and text no font has makes
    // Qt keep fontconfig's caches: drawn in one process, the second drawing aborted.
    const QByteArray emf = fixture(QStringLiteral("glyph-text.emf"));
    PictureBuffer buffer;
    QVERIFY(buffer.loadMetafile(emf));
    QCOMPARE(buffer.kind(), PictureBuffer::Kind::Metafile);
    for (int round = 0; round < 2; ++round) {
        const QImage image = buffer.image();
        QCOMPARE(image.size(), buffer.dimensions());
        QVERIFY2(darkPixels(image.copy(0, 0, image.width(), image.height() / 2)) > 50, "no text on the first line");
    }
}

void TestPictureBuffer::metafileWarningsStayWithTheHelper()
{
    // Qt SVG warns for every text drawn at size 0, the size the converter gives fonts of height 0.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    PictureBuffer buffer;
    QVERIFY(buffer.loadMetafile(fixture(QStringLiteral("zero-height-text.emf"))));
    for (int round = 0; round < 3; ++round) {
        QVERIFY(!buffer.image().isNull());
    }
}

QTEST_MAIN(TestPictureBuffer)
#include "tst_picturebuffer.moc"
