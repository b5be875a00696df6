#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include "RichTextFixtures.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

using nim::RtfReader;
using nim::RtfWriter;
using nim::test::charFormat;
using nim::test::describeDocument;
using nim::test::fillFormattedSample;

/// What the writer writes reads back to the same document.
class TestRtfWriter : public QObject
{
    Q_OBJECT

private slots:
    void roundTripFormatting();
    void roundTripText_data();
    void roundTripText();
    void writesAsciiOnly();
    void emptyDocument();
};

void TestRtfWriter::roundTripFormatting()
{
    QTextDocument original;
    fillFormattedSample(original);
    const QByteArray rtf = RtfWriter::write(original);
    QTextDocument copy;
    QVERIFY(RtfReader::read(rtf, copy));
    QCOMPARE(describeDocument(copy), describeDocument(original));
    QCOMPARE(copy.blockCount(), original.blockCount());
    // The writer is stable: writing the copy gives the same bytes.
    QCOMPARE(RtfWriter::write(copy), rtf);
}

void TestRtfWriter::roundTripText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QString("Hello, world");
    QTest::newRow("rtf syntax characters") << QString("{braces} \\back\\slash\\ \\par ;semi;");
    QTest::newRow("accents and euro") << QString::fromUtf8("Café crème – 3 € «ok»");
    QTest::newRow("cyrillic and greek") << QString::fromUtf8("Привет мир αβγ");
    QTest::newRow("japanese") << QString::fromUtf8("日本語のテキスト、カタカナ");
    QTest::newRow("emoji outside the BMP") << QString::fromUtf8("smile 😀 and 𝄞");
    QTest::newRow("tabs and line breaks") << QString::fromUtf8("a\tb\u2028c");
    QTest::newRow("non-breaking space and soft hyphen") << QString::fromUtf8("a\u00a0b\u00adc\u2011d");
    QTest::newRow("several paragraphs") << QString("one\ntwo\n\nfour\n");
    QTest::newRow("only paragraph breaks") << QString("\n\n");
    QTest::newRow("digits after a unicode escape") << QString::fromUtf8("é123 ü ?x");
}

void TestRtfWriter::roundTripText()
{
    QFETCH(QString, text);
    QTextDocument original;
    QTextCursor cursor(&original);
    const QStringList paragraphs = text.split(u'\n');
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) {
            cursor.insertBlock();
        }
        cursor.insertText(paragraphs.at(i), charFormat("Arial", 10));
    }
    QTextDocument copy;
    QVERIFY(RtfReader::read(RtfWriter::write(original), copy));
    QCOMPARE(copy.toRawText(), original.toRawText());
    QCOMPARE(describeDocument(copy), describeDocument(original));
}

void TestRtfWriter::writesAsciiOnly()
{
    QTextDocument document;
    QTextCursor(&document).insertText(QString::fromUtf8("Grüße 😀 日本"),
                                      charFormat(QString::fromUtf8("Schrift ä"), 11));
    const QByteArray rtf = RtfWriter::write(document);
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi"));
    for (const char c : rtf) {
        QVERIFY2(uchar(c) < 0x80, "RTF must be 7-bit");
    }
    QVERIFY(rtf.contains("\\u252?"));
    QVERIFY(rtf.contains("{\\fonttbl"));
    QVERIFY(rtf.contains("{\\colortbl"));
    QTextDocument copy;
    QVERIFY(RtfReader::read(rtf, copy));
    QCOMPARE(copy.begin().begin().fragment().charFormat().fontFamilies().toStringList(),
             QStringList{QString::fromUtf8("Schrift ä")});
}

void TestRtfWriter::emptyDocument()
{
    QTextDocument empty;
    QTextDocument copy;
    copy.setPlainText("old");
    QVERIFY(RtfReader::read(RtfWriter::write(empty), copy));
    QCOMPARE(copy.blockCount(), 1);
    QVERIFY(copy.isEmpty());
}

QTEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
