#include "richtext/RtfReader.h"
#include "richtext/TextBuffer.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using nim::TextBuffer;

/// The text capture buffer: modes, default format, serialising and the loading rule.
class TestTextBuffer : public QObject
{
    Q_OBJECT

private slots:
    void startsPlainAndEmpty();
    void setTextUsesDefaultFormat();
    void lineEnds_data();
    void lineEnds();
    void serializeByMode();
    void load_data();
    void load();
    void loadKeepsFormatting();
    void pasteRtf();
    void capturedTextRoundTrip();
    void fileListInBothModes();
};

void TestTextBuffer::startsPlainAndEmpty()
{
    TextBuffer buffer;
    QCOMPARE(buffer.mode(), TextBuffer::Mode::Plain);
    QCOMPARE(buffer.text(), QString());
    QCOMPARE(buffer.serialize(), QByteArray());
    buffer.setText("x");
    buffer.setMode(TextBuffer::Mode::Rich);
    buffer.clear();
    QCOMPARE(buffer.mode(), TextBuffer::Mode::Rich);
    QCOMPARE(buffer.text(), QString());
}

void TestTextBuffer::setTextUsesDefaultFormat()
{
    TextBuffer buffer;
    buffer.setDefaultFormat("DejaVu Sans", 14);
    // Former formatting is lost: the text takes the current default format.
    QVERIFY(buffer.pasteRtf("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}{\\b\\cf1\\fs40 old}}"));
    buffer.setText(buffer.text() + " and new");
    int fragments = 0;
    for (QTextBlock block = buffer.document().begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            QCOMPARE(f.fontFamilies().toStringList(), QStringList{"DejaVu Sans"});
            QCOMPARE(f.fontPointSize(), 14.0);
            QCOMPARE(f.foreground().color(), QColor(Qt::black));
            QCOMPARE(f.fontWeight(), int(QFont::Normal));
            ++fragments;
        }
    }
    QCOMPARE(fragments, 1);
    QCOMPARE(buffer.text(), QString("old and new"));
}

void TestTextBuffer::lineEnds_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("paragraphs");
    QTest::newRow("windows") << QString("a\r\nb\r\n") << QString("a\nb\n") << 3;
    QTest::newRow("linux") << QString("a\nb") << QString("a\nb") << 2;
    QTest::newRow("old mac") << QString("a\rb") << QString("a\nb") << 2;
    QTest::newRow("mixed") << QString("a\r\n\rb\n") << QString("a\n\nb\n") << 4;
    QTest::newRow("none") << QString("just text") << QString("just text") << 1;
}

void TestTextBuffer::lineEnds()
{
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(int, paragraphs);
    TextBuffer buffer;
    buffer.setText(input);
    QCOMPARE(buffer.text(), text);
    QCOMPARE(buffer.document().blockCount(), paragraphs);
    QCOMPARE(buffer.serialize(), text.toUtf8());
}

void TestTextBuffer::serializeByMode()
{
    TextBuffer buffer;
    buffer.setText(QString::fromUtf8("Grüße\nzweite Zeile"));
    const QByteArray plain = buffer.serialize();
    QCOMPARE(plain, QByteArray("Gr\xc3\xbc\xc3\x9f"
                               "e\nzweite Zeile"));
    QVERIFY(!plain.startsWith("\xEF\xBB\xBF"));
    buffer.setMode(TextBuffer::Mode::Rich);
    const QByteArray rich = buffer.serialize();
    QVERIFY(rich.startsWith("{\\rtf1"));
    QVERIFY(rich.contains("Arial"));
    QVERIFY(rich.contains("\\fs20"));
    QString text;
    QVERIFY(nim::RtfReader::readText(rich, text));
    QCOMPARE(text, QString::fromUtf8("Grüße\nzweite Zeile"));
}

void TestTextBuffer::load_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QString umlauts = QString::fromUtf8("Grüße €");
    QByteArray le("\xFF\xFE", 2);
    QByteArray be("\xFE\xFF", 2);
    for (const QChar c : umlauts) {
        le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    QTest::newRow("UTF-16LE with BOM") << le << umlauts;
    QTest::newRow("UTF-16BE with BOM") << be << umlauts;
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + umlauts.toUtf8() << umlauts;
    QTest::newRow("UTF-8 without BOM") << umlauts.toUtf8() << umlauts;
    QTest::newRow("invalid UTF-8 is Latin-1") << QByteArray("Gr\xfc\xdf"
                                                            "e")
                                              << QString::fromUtf8("Grüße");
    QTest::newRow("RTF") << QByteArray("{\\rtf1\\ansi caf\\'e9\\par ok}") << QString::fromUtf8("café\nok");
    QTest::newRow("RTF after a UTF-8 BOM") << QByteArray("\xEF\xBB\xBF{\\rtf1 x}") << QString("x");
    QByteArray rtf16("\xFF\xFE", 2);
    for (const char c : QByteArray("{\\rtf1 wide}")) {
        rtf16.append(c).append('\0');
    }
    QTest::newRow("RTF in UTF-16LE") << rtf16 << QString("wide");
    QTest::newRow("plain text with braces") << QByteArray("{not rtf} \\par") << QString("{not rtf} \\par");
    QTest::newRow("Windows line ends") << QByteArray("a\r\nb") << QString("a\nb");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("truncated RTF keeps its text") << QByteArray("{\\rtf1 Hello {\\b wor") << QString("Hello wor");
}

void TestTextBuffer::load()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    TextBuffer buffer;
    buffer.load(bytes);
    QCOMPARE(buffer.mode(), TextBuffer::Mode::Rich);
    QCOMPARE(buffer.text(), text);
}

void TestTextBuffer::loadKeepsFormatting()
{
    TextBuffer buffer;
    buffer.load("{\\rtf1{\\fonttbl{\\f0 Courier New;}}\\f0\\fs30 {\\b bold}}");
    const QTextCharFormat f = buffer.document().begin().begin().fragment().charFormat();
    QCOMPARE(f.fontWeight(), int(QFont::Bold));
    QCOMPARE(f.fontPointSize(), 15.0);
    QCOMPARE(f.fontFamilies().toStringList(), QStringList{"Courier New"});
}

void TestTextBuffer::pasteRtf()
{
    TextBuffer buffer;
    buffer.setText("old");
    QVERIFY(!buffer.pasteRtf("not rich text"));
    QCOMPARE(buffer.text(), QString());
    QVERIFY(buffer.pasteRtf("{\\rtf1 new}"));
    QCOMPARE(buffer.text(), QString("new"));
    QCOMPARE(buffer.mode(), TextBuffer::Mode::Plain); // the caller switches modes
}

void TestTextBuffer::capturedTextRoundTrip()
{
    // A "Text" capture: rich mode, plain characters in the default format, serialised; a reader loads it back.
    TextBuffer capture;
    capture.setDefaultFormat("Arial", 10);
    capture.setMode(TextBuffer::Mode::Rich);
    const QString text = QString::fromUtf8("First line\n\tindented – ünïcödé 日本 😀\n{braces} \\ back\n");
    capture.setText(text);
    const QByteArray blob = capture.serialize();

    TextBuffer reader;
    reader.load(blob);
    QCOMPARE(reader.text(), text);
    const QTextCharFormat f = reader.document().begin().begin().fragment().charFormat();
    QCOMPARE(f.fontFamilies().toStringList(), QStringList{"Arial"});
    QCOMPARE(f.fontPointSize(), 10.0);
    QCOMPARE(f.foreground().color(), QColor(Qt::black));
    QCOMPARE(reader.serialize(), blob);
}

void TestTextBuffer::fileListInBothModes()
{
    const QString list = "/home/u/a file.txt\n/home/u/b\n";
    for (const TextBuffer::Mode mode : {TextBuffer::Mode::Plain, TextBuffer::Mode::Rich}) {
        TextBuffer capture;
        capture.setMode(mode);
        capture.setText(list);
        TextBuffer reader;
        reader.load(capture.serialize());
        QCOMPARE(reader.text().split(u'\n', Qt::SkipEmptyParts), (QStringList{"/home/u/a file.txt", "/home/u/b"}));
    }
}

QTEST_MAIN(TestTextBuffer)
#include "tst_textbuffer.moc"
