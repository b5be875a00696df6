#include "RichTextFixtures.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

using nim::RtfReader;

/// Reading what real programs write, and surviving what they should never write.
class TestRtfReader : public QObject
{
    Q_OBJECT

private slots:
    void realWorld_data();
    void realWorld();
    void badInput_data();
    void badInput();
    void notRtf();
    void characterFormats();
    void paragraphFormats();
    void lists();
    void hyperlink();
    void documentAndTextAgree();
    void steppedReadMatchesWholeRead_data();
    void steppedReadMatchesWholeRead();
    void steppedReadEdgeCases();
};

void TestRtfReader::realWorld_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    QTest::newRow("Word ansicpg1252 with \\'e9")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times "
                      "New Roman;}{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}}\r\n{\\*\\generator Msftedit "
                      "5.41.21.2510;}\\viewkind4\\uc1\\pard\\sa200\\sl276\\slmult1\\lang9\\f0\\fs22 Caf\\'e9 au lait "
                      "co\\'fbte 3\\'80.\\par\r\n}\r\n")
        << QString::fromUtf8("Café au lait coûte 3€.");
    QTest::newRow("LibreOffice with \\uN")
        << QByteArray("{\\rtf1\\ansi\\deff3\\adeflang1025\n{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New "
                      "Roman;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}{\\f3\\froman\\fprq2\\fcharset0 Liberation "
                      "Serif{\\*\\falt Times New Roman};}}\n{\\colortbl;\\red0\\green0\\blue0;}\n{\\stylesheet{\\s0"
                      "\\snext0\\loch\\f3\\fs24\\lang1033 Normal;}}\n{\\*\\generator LibreOffice/7.4.7.2$Linux_X86_64 "
                      "LibreOffice_project/40$Build-2}{\\info{\\creatim\\yr2023\\mo1\\dy1\\hr10\\min0}}\\deftab709\n"
                      "\\pard\\plain \\s0\\loch\\f3\\fs24\\lang1033{\\rtlch \\ltrch\\loch\nGr\\u252\\'fc\\u223\\'df "
                      "Gott \\u8211\\'96 \\u1055\\'3f\\u1088\\'3f\\u1080\\'3f\\u1074\\'3f\\u1077\\'3f\\u1090\\'3f}\n"
                      "\\par }")
        << QString::fromUtf8("Grüß Gott – Привет");
    QTest::newRow("Japanese ansicpg932")
        << QByteArray("{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fnil\\fcharset128 \\'82\\'6c\\'82\\'72 "
                      "\\'83\\'53\\'83\\'56\\'83\\'62\\'83\\'4e;}}\r\n\\viewkind4\\uc1\\pard\\lang1041\\f0\\fs20 "
                      "\\'93\\'fa\\'96\\'7b\\'8c\\'ea\\'82\\'cc\\'83\\'65\\'83\\'4c\\'83\\'58\\'83\\'67\\par\r\n}")
        << QString::fromUtf8("日本語のテキスト");
    QTest::newRow("Japanese \\uN with two-byte fallback (\\uc2)")
        << QByteArray("{\\rtf1\\ansi\\ansicpg932\\uc2\\deff0{\\fonttbl{\\f0\\fnil\\fcharset128 MS Gothic;}}\\f0 "
                      "\\u26085\\'93\\'fa\\u26412\\'96\\'7b\\par}")
        << QString::fromUtf8("日本");
    QTest::newRow("Russian via \\fcharset204")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset204 "
                      "Arial;}}\\f0 Hi \\f1\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2\\par}")
        << QString::fromUtf8("Hi Привет");
    QTest::newRow("Mac Roman") << QByteArray(
                                      "{\\rtf1\\mac\\deff0 {\\fonttbl\\f0\\fswiss Helvetica;}\\f0 Caf\\'8e\\par}")
                               << QString::fromUtf8("Café");
    QTest::newRow("TextEdit (\\uc0, backslash-newline paragraphs)")
        << QByteArray(
               "{\\rtf1\\ansi\\ansicpg1252\\cocoartf2639\n\\cocoatextscaling0\\cocoaplatform0{\\fonttbl\\f0"
               "\\fswiss\\fcharset0 Helvetica;}\n{\\colortbl;\\red255\\green255\\blue255;}\n{\\*\\expandedcolortbl"
               ";;}\n\\pard\\tx566\\tx1133\\pardirnatural\\partightenfactor0\n\n\\f0\\fs24 \\cf0 Price "
               "\\uc0\\u8364 5\\\nnext line}")
        << QString::fromUtf8("Price €5\nnext line");
    QTest::newRow("hyperlink field")
        << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}{\\colortbl;\\red5\\green99\\blue193;}\n\\pard "
                      "See {\\field{\\*\\fldinst{HYPERLINK \"https://example.org/a?b=1\" }}{\\fldrslt{\\ul\\cf1 the "
                      "site}}} now.\\par}")
        << QString("See the site now.");
    QTest::newRow("Word list (\\listtext, \\ls)")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset2 "
                      "Symbol;}}\n{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01"
                      "\\u-3913 ?;}{\\levelnumbers;}\\f1}\\listid1}}\n{\\*\\listoverridetable{\\listoverride\\listid1"
                      "\\listoverridecount0\\ls1}}\n\\pard{\\listtext\\f1\\'b7\\tab}\\ls1\\fi-360\\li720 First\\par\n"
                      "{\\listtext\\f1\\'b7\\tab}Second\\par\n\\pard After\\par}")
        << QString("First\nSecond\nAfter");
    QTest::newRow("WordPad bullets (\\pntext, \\pn)")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}\\pard"
                      "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-720\\li720\\f0 "
                      "One\\par\n{\\pntext\\f1\\'B7\\tab}Two\\par}")
        << QString("One\nTwo");
    QTest::newRow("Word table")
        << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\n\\trowd\\trgaph108\\cellx3000\\cellx6000"
                      "\\cellx9000\n\\pard\\intbl Name\\cell Qty\\cell Price\\cell\\row\n\\trowd\\trgaph108\\cellx3000"
                      "\\cellx6000\\cellx9000\n\\pard\\intbl Apple\\cell 3\\cell 1.20\\cell\\row\n\\pard After\\par}")
        << QString("Name\tQty\tPrice\nApple\t3\t1.20\nAfter");
    QTest::newRow("Word 2007 table (row properties after the cells, empty cell)")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Calibri;}}\\pard\\plain\\intbl{\\f0 A}\\cell\\cell{\\f0 C}\\cell "
                      "{\\trowd\\cellx1000\\cellx2000\\cellx3000\\row }\\pard\\plain\\intbl B1\\par B2\\cell "
                      "x\\cell y\\cell {\\trowd\\cellx1000\\cellx2000\\cellx3000\\row }\\pard\\plain end\\par}")
        << QString("A\t\tC\nB1 B2\tx\ty\nend");
    QTest::newRow("escapes and special characters")
        << QByteArray("{\\rtf1 a\\{b\\}c\\\\d\\~e\\emdash f\\lquote g\\rquote\\tab h\\line i\\par}")
        << QString::fromUtf8("a{b}c\\d\u00a0e—f‘g’\th\ni");
    QTest::newRow("skipped destinations")
        << QByteArray("{\\rtf1{\\*\\unknown secret}{\\info{\\title T}}{\\stylesheet{Normal;}}Visible"
                      "{\\pict\\wmetafile8 0102ff}{\\header head}{\\*\\bkmkstart b}{\\*\\bkmkend b}\\par}")
        << QString("Visible");
    QTest::newRow("\\bin data is skipped")
        << QByteArray("{\\rtf1 A{\\*\\blob\\bin5 }}}}}}B\\bin3 {{{C}") << QString("ABC");
    QTest::newRow("surrogate pair") << QByteArray("{\\rtf1\\uc1 x\\u-10179?\\u-8704?y}")
                                    << QString::fromUtf8("x\U0001F600y");
    QTest::newRow("hidden text") << QByteArray("{\\rtf1 shown{\\v hidden}\\par}") << QString("shown");
    QTest::newRow("\\upr takes the Unicode form")
        << QByteArray("{\\rtf1{\\upr{ansi text}{\\*\\ud{unicode \\u8364?}}}}") << QString::fromUtf8("unicode €");
    QTest::newRow("empty paragraphs kept, last paragraph mark dropped")
        << QByteArray("{\\rtf1 a\\par\\par b\\par\\par}") << QString("a\n\nb\n");
    QTest::newRow("LibreOffice \\* inside a group is no destination")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f2\\fcharset0 Arial;}}{\\stylesheet{\\*\\cs7 Emphasis;}}\\pard "
                      "{\\loch\\f2\\i0\\*\\cs7 text} {\\*\\unknown gone}{\\*\n\\also gone}more\\par}")
        << QString("text more");
    QTest::newRow("list definition without a list table")
        << QByteArray("{\\rtf1\\ansi{\\list\\listtemplateid1{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}"
                      "{\\levelnumbers\\'01;}}{\\listname List1382206859_1;}\\listid1}{\\listoverride\\listid1\\ls1}"
                      "\\pard Body\\par}")
        << QString("Body");
    QTest::newRow("\\fcharset0 is Windows Western in a Japanese document")
        << QByteArray("{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset128 MS Gothic;}}\\f0 "
                      "\\'93Hi\\'94\\'a0x \\f1\\'93\\'fa\\par}")
        << QString::fromUtf8("\u201cHi\u201d\u00a0x \u65e5");
    QTest::newRow("\\fcharset0 is Windows Western in a Chinese document")
        << QByteArray("{\\rtf1\\ansi\\ansicpg950{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0 a\\'96b\\'93c\\'94\\par}")
        << QString::fromUtf8("a\u2013b\u201cc\u201d");
    QTest::newRow("\\dbch text in its associated font")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0 Times;}{\\f1\\fcharset128 MS Mincho;}}"
                      "\\f0\\hich\\af1\\dbch\\af1\\loch\\f0 a\\'e9{\\dbch \\'93\\'fa}{\\plain\\'e9}\\par}")
        << QString::fromUtf8("a\u00e9\u65e5\u00e9");
    QTest::newRow("Mac Japanese document")
        << QByteArray("{\\rtf1\\mac\\ansicpg10001 \\'93\\'fa\\'96\\'7b\\par}") << QString::fromUtf8("\u65e5\u672c");
    QTest::newRow("Mac Japanese font (\\fcharset78)")
        << QByteArray("{\\rtf1\\mac{\\fonttbl{\\f0\\fcharset77 Times;}{\\f1\\fcharset78 Osaka;}}\\f0 Caf\\'8e "
                      "\\f1\\'93\\'fa\\par}")
        << QString::fromUtf8("Caf\u00e9 \u65e5");
    QTest::newRow("\\fcharset0 in a Mac document is Mac Roman")
        << QByteArray("{\\rtf1\\mac\\ansicpg10000{\\fonttbl{\\f0\\fcharset0 Helvetica;}}\\f0 Caf\\'8e\\par}")
        << QString::fromUtf8("Caf\u00e9");
    QTest::newRow("footnote reference marks")
        << QByteArray("{\\rtf1 One{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} Note one.} two{\\super\\chftn}"
                      "{\\*\\footnote\\pard{\\super\\chftn} Note two.}.\\par}")
        << QString("One1 two2.");
    QTest::newRow("symbol font") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                                               "\\f1 a\\'b3b\\f0  c}")
                                 << QString::fromUtf8("α≥β c");
}

void TestRtfReader::realWorld()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);

    QString plain;
    QVERIFY(RtfReader::readText(rtf, plain));
    QCOMPARE(plain, text);

    QTextDocument document;
    QVERIFY(RtfReader::read(rtf, document));
    QString documentText = document.toRawText();
    documentText.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    QCOMPARE(documentText, text);
}

void TestRtfReader::badInput_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    QTest::newRow("truncated") << QByteArray("{\\rtf1 Hello {\\b wor") << QString("Hello wor");
    QTest::newRow("truncated in a control word") << QByteArray("{\\rtf1 Hi\\pa") << QString("Hi");
    QTest::newRow("truncated after a backslash") << QByteArray("{\\rtf1 Hi\\") << QString("Hi");
    QTest::newRow("truncated in \\'") << QByteArray("{\\rtf1 Hi\\'e") << QString("Hi");
    QTest::newRow("too many closing braces") << QByteArray("{\\rtf1 a}}}} b{{") << QString("a");
    QTest::newRow("100,000 nested groups")
        << (QByteArray("{\\rtf1 ") + QByteArray(100000, '{') + "deep" + QByteArray(100000, '}') + " end}")
        << QString("deep end");
    QTest::newRow("100,000 open groups") << (QByteArray("{\\rtf1 x") + QByteArray(100000, '{') + "y") << QString("xy");
    QTest::newRow("\\bin with a huge count") << QByteArray("{\\rtf1 a\\bin2147483647 xyz}") << QString("a");
    QTest::newRow("\\bin beyond 32 bits") << QByteArray("{\\rtf1 a\\bin999999999999999999999 xyz}") << QString("a");
    QTest::newRow("\\bin negative") << QByteArray("{\\rtf1 a\\bin-5 b}") << QString("ab");
    QTest::newRow("\\uc negative") << QByteArray("{\\rtf1\\uc-5\\u233 abc}") << QString::fromUtf8("éabc");
    QTest::newRow("\\uc huge") << QByteArray("{\\rtf1 {\\uc999999999\\u233 abc\\'41\\par}d}")
                               << QString::fromUtf8("éd");
    QTest::newRow("\\u out of range") << QByteArray("{\\rtf1 a\\u99999999?b\\u-99999?c}") << QString("abc");
    QTest::newRow("\\u lone surrogates") << QByteArray("{\\rtf1 a\\u-10179?b\\u-8704?c}")
                                         << QString::fromUtf8("a\uFFFDb\uFFFDc");
    QTest::newRow("\\u control characters") << QByteArray("{\\rtf1 a\\u0?b\\u7?c}") << QString("abc");
    QTest::newRow("invalid hex") << QByteArray("{\\rtf1 a\\'zzb\\'4g\\'}") << QString("azzbg");
    QTest::newRow("very long control word")
        << (QByteArray("{\\rtf1 a\\") + QByteArray(10000, 'x') + QByteArray("123 b}")) << QString("ab");
    QTest::newRow("very long number") << (QByteArray("{\\rtf1 a\\fs") + QByteArray(10000, '9') + " b}")
                                      << QString("ab");
    QTest::newRow("NUL bytes") << QByteArray("{\\rtf1 a\0b}", 11) << QString("ab");
    QTest::newRow("font table without semicolons")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial}{\\f1 Times}}\\f1 text}") << QString("text");
    QTest::newRow("unknown code page") << QByteArray("{\\rtf1\\ansicpg99999 caf\\'e9}") << QString::fromUtf8("café");
    QTest::newRow("broken double-byte text") << QByteArray("{\\rtf1\\ansicpg932 a\\'82 b\\'ff\\'ff c\\'93}")
                                             << QString::fromUtf8("a\uFFFD b\uFFFD\uFFFD c\uFFFD");
    QTest::newRow("just the header") << QByteArray("{\\rtf") << QString();
}

void TestRtfReader::badInput()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);

    QElapsedTimer timer;
    timer.start();
    QString plain;
    QVERIFY(RtfReader::readText(rtf, plain));
    QCOMPARE(plain, text);
    QTextDocument document;
    QVERIFY(RtfReader::read(rtf, document));
    QCOMPARE(document.toPlainText(), text);
    QVERIFY2(timer.elapsed() < 5000, "bad input must not take long");
}

void TestRtfReader::notRtf()
{
    QTextDocument document;
    document.setPlainText("kept");
    QString error;
    QVERIFY(!RtfReader::read("Hello {\\rtf1 not at the start}", document, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(document.toPlainText(), QString("kept"));
    QVERIFY(!RtfReader::read(QByteArray(), document));
    QVERIFY(!RtfReader::read("{\\rt", document));
    QString text;
    QVERIFY(!RtfReader::readText("plain", text));
    QVERIFY(RtfReader::read("  \r\n{\\rtf1 ok}", document));
    QCOMPARE(document.toPlainText(), QString("ok"));
}

void TestRtfReader::characterFormats()
{
    QTextDocument document;
    QVERIFY(RtfReader::read("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                            "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"
                            "\\f0\\fs20 plain {\\b bold}{\\i italic}{\\ul under}{\\ulnone none}{\\strike gone}"
                            "{\\f1\\fs36 big}{\\cf1 red}{\\highlight2 green}{\\b\\i\\plain reset}\\b0 x}",
                            document));
    QMap<QString, QTextCharFormat> formats;
    for (auto it = document.begin().begin(); !it.atEnd(); ++it) {
        formats.insert(it.fragment().text().trimmed(), it.fragment().charFormat());
    }
    QCOMPARE(formats.value("plain").fontFamilies().toStringList(), QStringList{"Arial"});
    QCOMPARE(formats.value("plain").fontPointSize(), 10.0);
    QCOMPARE(formats.value("plain").fontWeight(), int(QFont::Normal));
    QCOMPARE(formats.value("bold").fontWeight(), int(QFont::Bold));
    QVERIFY(formats.value("italic").fontItalic());
    QVERIFY(formats.value("under").fontUnderline());
    QVERIFY(!formats.value("none").fontUnderline());
    QVERIFY(formats.value("gone").fontStrikeOut());
    QCOMPARE(formats.value("big").fontFamilies().toStringList(), QStringList{"Times New Roman"});
    QCOMPARE(formats.value("big").fontPointSize(), 18.0);
    QCOMPARE(formats.value("red").foreground().color(), QColor(255, 0, 0));
    QCOMPARE(formats.value("green").background().color(), QColor(0, 128, 0));
    QCOMPARE(formats.value("reset").fontPointSize(), 12.0);
    QVERIFY(!formats.value("reset").fontItalic());
    QCOMPARE(formats.value("reset").fontFamilies().toStringList(), QStringList{"Arial"});
}

void TestRtfReader::paragraphFormats()
{
    QTextDocument document;
    QVERIFY(RtfReader::read("{\\rtf1\\pard\\qc centred\\par\\pard\\qr right\\par\\pard\\qj justified\\par"
                            "\\pard\\li1440\\fi-720\\sb300 indented\\par\\pard left}",
                            document));
    QCOMPARE(document.blockCount(), 5);
    QTextBlock block = document.begin();
    QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    block = block.next();
    QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    block = block.next();
    QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    block = block.next();
    QCOMPARE(block.blockFormat().leftMargin(), 96.0); // one inch
    QCOMPARE(block.blockFormat().textIndent(), -48.0);
    QCOMPARE(block.blockFormat().topMargin(), 20.0);
    block = block.next();
    QCOMPARE(block.text(), QString("left"));
    QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

void TestRtfReader::lists()
{
    QTextDocument document;
    QVERIFY(RtfReader::read("{\\rtf1{\\*\\listtable x}\\pard{\\listtext\\'b7\\tab}\\ls1 a\\par{\\listtext\\'b7\\tab}"
                            "b\\par\\pard plain\\par\\pard{\\listtext 1.\\tab}\\ls2 one\\par{\\listtext 2.\\tab}two"
                            "\\par}",
                            document));
    QCOMPARE(document.blockCount(), 5);
    const QTextBlock a = document.findBlockByNumber(0);
    const QTextBlock b = document.findBlockByNumber(1);
    const QTextBlock plain = document.findBlockByNumber(2);
    const QTextBlock one = document.findBlockByNumber(3);
    const QTextBlock two = document.findBlockByNumber(4);
    QVERIFY(a.textList());
    QCOMPARE(a.textList(), b.textList());
    QCOMPARE(a.textList()->format().style(), QTextListFormat::ListDisc);
    QVERIFY(!plain.textList());
    QVERIFY(one.textList());
    QCOMPARE(one.textList(), two.textList());
    QCOMPARE(one.textList()->format().style(), QTextListFormat::ListDecimal);
    QCOMPARE(one.text(), QString("one"));
}

void TestRtfReader::hyperlink()
{
    QTextDocument document;
    QVERIFY(RtfReader::read("{\\rtf1 Go {\\field{\\*\\fldinst{HYPERLINK \"https://example.org/?q=1\" \\\\o \"tip\"}}"
                            "{\\fldrslt{\\ul here}}} or {\\field{\\*\\fldinst HYPERLINK \\\\l \"top\"}{\\fldrslt up}}"
                            " {\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}}",
                            document));
    QStringList links;
    QStringList texts;
    for (auto it = document.begin().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        if (format.isAnchor()) {
            links << format.anchorHref();
            texts << it.fragment().text();
        }
    }
    QCOMPARE(links, (QStringList{"https://example.org/?q=1", "#top"}));
    QCOMPARE(texts, (QStringList{"here", "up"}));
    QCOMPARE(document.toPlainText(), QString("Go here or up 3"));
}

void TestRtfReader::documentAndTextAgree()
{
    // Random mixes of the building blocks must give the same text through both sinks.
    const QList<QByteArray> pieces = {"a",        "\\par ",     "{\\b b}", "\\line ",        "\\tab ", "\\'e9",
                                      "\\u1055?", "{",          "}",       "\\cell ",        "\\row ", "\\intbl ",
                                      "\\pard ",  "{\\*\\x y}", "\\\\",    "{\\listtext z}", "\\page "};
    quint32 seed = 12345;
    for (int round = 0; round < 300; ++round) {
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 0; i < 30; ++i) {
            seed = seed * 1103515245 + 12345;
            rtf += pieces.at((seed >> 16) % pieces.size());
        }
        QString text;
        QVERIFY(RtfReader::readText(rtf, text));
        QTextDocument document;
        QVERIFY(RtfReader::read(rtf, document));
        QString documentText = document.toRawText();
        documentText.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
        QCOMPARE(documentText, text);
    }
}

void TestRtfReader::steppedReadMatchesWholeRead_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("stepBytes");

    QTextDocument sample;
    nim::test::fillFormattedSample(sample);
    const QByteArray formatted = nim::RtfWriter::write(sample);
    const QByteArray mixed = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial Cyr;}}"
                             "{\\colortbl ;\\red255\\green0\\blue0;}\\pard\\f0\\fs22 One caf\\'e9 "
                             "{\\b bold}\\par two {\\cf1 red} \\u1055?\\u1088?\\par\\pard{\\pntext\\'B7\\tab}"
                             "{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}\\fi-360\\li720 item one\\par{\\pntext\\'B7\\tab}"
                             "item two\\par\\pard\\qc {\\f1 \\'cf\\'f0\\'e8} {\\field{\\*\\fldinst{HYPERLINK "
                             "\"https://example.org\"}}{\\fldrslt{\\ul link}}} end";
    QByteArray longText = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    for (int line = 0; line < 400; ++line)
        longText += "Line " + QByteArray::number(line) + " of a long plain text that goes on and on.\\par\r\n";
    longText += "last line}";

    // Steps that end inside control words, \\'xx escapes, \\uN fallbacks, groups and paragraphs.
    for (const int bytes : {1, 7, 64}) {
        QTest::addRow("formatted sample, %d bytes a step", bytes) << formatted << bytes;
        QTest::addRow("lists, code pages and a link, %d bytes a step", bytes) << mixed << bytes;
    }
    QTest::newRow("long text, 1000 bytes a step") << longText << 1000;
}

void TestRtfReader::steppedReadMatchesWholeRead()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, stepBytes);

    QTextDocument whole;
    QVERIFY(RtfReader::read(rtf, whole));

    QTextDocument stepped;
    nim::RtfStepReader reader;
    QVERIFY(reader.begin(rtf, stepped));
    QVERIFY(!stepped.isUndoRedoEnabled());
    int steps = 0;
    QString shown;
    while (!reader.step(stepBytes)) {
        ++steps;
        // What is shown between steps only grows: finished paragraphs are never rewritten.
        const QString now = stepped.toRawText();
        QVERIFY2(now.startsWith(shown.left(shown.lastIndexOf(QChar::ParagraphSeparator) + 1)),
                 qPrintable(QStringLiteral("step %1").arg(steps)));
        shown = now;
        QVERIFY(steps <= rtf.size());
    }
    QVERIFY(reader.isDone());
    QVERIFY(steps > 0);
    QCOMPARE(nim::test::describeDocument(stepped), nim::test::describeDocument(whole));
    QCOMPARE(stepped.toRawText(), whole.toRawText());
    QVERIFY(stepped.isUndoRedoEnabled());
    QVERIFY(!stepped.isUndoAvailable());
}

void TestRtfReader::steppedReadEdgeCases()
{
    nim::RtfStepReader reader;
    // Not RTF: the document keeps its text.
    QTextDocument document;
    document.setPlainText(QStringLiteral("kept"));
    QVERIFY(!reader.begin("plain words", document));
    QVERIFY(reader.isDone());
    QVERIFY(reader.step(10));
    QCOMPARE(document.toPlainText(), QStringLiteral("kept"));

    // A document that goes away in the middle ends the read without touching it.
    auto *gone = new QTextDocument;
    QVERIFY(reader.begin("{\\rtf1 first\\par second\\par third}", *gone));
    QVERIFY(!reader.step(12));
    delete gone;
    QVERIFY(reader.step(1000));
    QVERIFY(reader.isDone());

    // Begun again, it reads the new text only.
    QTextDocument again;
    QVERIFY(reader.begin("{\\rtf1 {\\b new}\\par}", again));
    while (!reader.step(2)) {
    }
    QCOMPARE(again.toPlainText(), QStringLiteral("new"));
}

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
