#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

using nim::RtfReader;
using nim::RtfWriter;

namespace {

/// What a user sees of one run of text; adjacent runs that look the same are merged before comparing.
struct Run
{
    QString text;
    QString family;
    qreal size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QRgb foreground = 0;
    QRgb background = 0;
    QString href;
    bool sameLook(const Run &o) const
    {
        return family == o.family && size == o.size && bold == o.bold && italic == o.italic &&
               underline == o.underline && strike == o.strike && foreground == o.foreground &&
               background == o.background && href == o.href;
    }
};

QString describe(const QTextDocument &document)
{
    const QFont defaultFont = document.defaultFont();
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QList<Run> runs;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            Run run;
            run.text = it.fragment().text();
            const QStringList families = f.fontFamilies().toStringList();
            run.family = families.isEmpty() ? defaultFont.family() : families.first();
            run.size = f.fontPointSize() > 0 ? f.fontPointSize() : defaultFont.pointSizeF();
            run.bold = f.fontWeight() >= QFont::DemiBold;
            run.italic = f.fontItalic();
            run.underline = f.fontUnderline();
            run.strike = f.fontStrikeOut();
            run.foreground = f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().rgb() : 0;
            run.background = f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color().rgb() : 0;
            run.href = f.isAnchor() ? f.anchorHref() : QString();
            if (!runs.isEmpty() && runs.last().sameLook(run)) {
                runs.last().text += run.text;
            } else {
                runs.append(run);
            }
        }
        QString line = QString("[align %1").arg(int(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask));
        if (const QTextList *list = block.textList()) {
            line += QString(" list %1").arg(int(list->format().style()));
        }
        line += "]";
        for (const Run &r : std::as_const(runs)) {
            line += QString(" <%1 %2 %3%4%5%6%7 fg%8 bg%9 %10>%11")
                        .arg(r.family)
                        .arg(r.size)
                        .arg(r.bold ? "b" : "")
                        .arg(r.italic ? "i" : "")
                        .arg(r.underline ? "u" : "")
                        .arg(r.strike ? "s" : "")
                        .arg("")
                        .arg(r.foreground, 0, 16)
                        .arg(r.background, 0, 16)
                        .arg(r.href)
                        .arg(r.text);
        }
        lines << line;
    }
    return lines.join(u'\n');
}

QTextCharFormat charFormat(const QString &family, qreal size)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{family});
    f.setFontPointSize(size);
    f.setForeground(QColor(Qt::black));
    return f;
}

} // namespace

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
    QTextCursor cursor(&original);
    const QTextCharFormat base = charFormat("Arial", 10);
    cursor.insertText("Plain ", base);
    QTextCharFormat bold = base;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText("bold ", bold);
    QTextCharFormat italic = base;
    italic.setFontItalic(true);
    italic.setFontUnderline(true);
    cursor.insertText("italic underlined ", italic);
    QTextCharFormat big = charFormat("DejaVu Serif", 18.5);
    big.setForeground(QColor(200, 10, 30));
    big.setBackground(QColor(255, 255, 0));
    big.setFontStrikeOut(true);
    cursor.insertText("big red", big);

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred, base);
    cursor.insertText("centred", base);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    cursor.insertBlock(right, base);
    cursor.insertText("right", base);
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    cursor.insertBlock(justified, base);
    cursor.insertText("justified", base);

    QTextBlockFormat left;
    left.setAlignment(Qt::AlignLeft);
    cursor.insertBlock(left, base);
    cursor.insertText("first bullet", base);
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    QTextList *bulletList = cursor.createList(bullets);
    cursor.insertBlock(left, base);
    bulletList->add(cursor.block());
    cursor.insertText("second bullet", bold);
    cursor.insertBlock(left, base);
    cursor.insertText("between", base);
    cursor.insertBlock(left, base);
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListDecimal);
    QTextList *numberList = cursor.createList(numbers);
    cursor.insertText("one", base);
    cursor.insertBlock(left, base);
    numberList->add(cursor.block());
    cursor.insertText("two", base);

    cursor.insertBlock(left, base);
    cursor.insertText("Visit ", base);
    QTextCharFormat link = base;
    link.setAnchor(true);
    link.setAnchorHref("https://example.org/path?a=1&b=2#x\\y");
    link.setFontUnderline(true);
    link.setForeground(QColor(0, 0, 255));
    cursor.insertText("the ", link);
    link.setFontWeight(QFont::Bold);
    cursor.insertText("site", link);
    cursor.insertText(" today", base);
    cursor.insertBlock(left, base); // an empty last paragraph

    const QByteArray rtf = RtfWriter::write(original);
    QTextDocument copy;
    QVERIFY(RtfReader::read(rtf, copy));
    QCOMPARE(describe(copy).split(u'\n'), describe(original).split(u'\n'));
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
    QCOMPARE(describe(copy).split(u'\n'), describe(original).split(u'\n'));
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
