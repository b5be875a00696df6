#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "richtext/TextBuffer.h"

#include "RichTextFixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextList>

using nim::RtfReader;
using nim::RtfWriter;
using nim::test::describeDocument;

namespace {

struct Sample
{
    QString name;
    QString text; ///< the plain text; for documents built from it
    bool formatted = false;
};

} // namespace

/// Our RTF against a real word processor: LibreOffice reads what we write, and we read what it writes.
/// Each conversion is one soffice run over a batch of files.
class TestRtfInterop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void libreOfficeReadsOurText();
    void libreOfficeKeepsOurFormatting();
    void weReadLibreOfficeRtfFromHtml();

private:
    QStringList convert(const QStringList &files, const QString &target, const QStringList &extra = {});
    QString writeFile(const QString &name, const QByteArray &bytes);

    QString m_soffice;
    QTemporaryDir m_dir;
    int m_batch = 0;
};

void TestRtfInterop::initTestCase()
{
    m_soffice = QStandardPaths::findExecutable("soffice");
    if (m_soffice.isEmpty()) {
        QFAIL("soffice (LibreOffice Writer) is not installed: apt-get install --no-install-recommends "
              "libreoffice-writer-nogui");
    }
    QVERIFY(m_dir.isValid());
}

QString TestRtfInterop::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    return path;
}

/// Converts `files` with one soffice run; returns the output paths in the same order.
QStringList TestRtfInterop::convert(const QStringList &files, const QString &target, const QStringList &extra)
{
    const QString outDir = m_dir.filePath(QString("out%1").arg(++m_batch));
    QProcess soffice;
    soffice.setProgram(m_soffice);
    QStringList arguments = {"--headless", "--norestore", "--nolockcheck",
                             "-env:UserInstallation=" + QUrl::fromLocalFile(m_dir.filePath("profile")).toString()};
    arguments << extra << "--convert-to" << target << "--outdir" << outDir << files;
    soffice.setArguments(arguments);
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    soffice.start();
    if (!soffice.waitForFinished(120000)) {
        soffice.kill();
        soffice.waitForFinished();
        qWarning("soffice did not finish");
        return {};
    }
    if (soffice.exitCode() != 0) {
        qWarning("soffice failed: %s", soffice.readAll().constData());
    }
    QStringList outputs;
    const QString extension = target.section(u':', 0, 0);
    for (const QString &file : files) {
        outputs << outDir + u'/' + QFileInfo(file).completeBaseName() + u'.' + extension;
    }
    return outputs;
}

void TestRtfInterop::libreOfficeReadsOurText()
{
    const QList<Sample> samples = {
        {"plain", "Hello, world.\nSecond paragraph with\ttab.\n\nAfter an empty one."},
        {"unicode", QString::fromUtf8("Café crème – 3 € «ok»\nПривет мир, αβγ\n日本語のテキスト\nsmile 😀")},
        {"syntax", "{braces} and \\backslashes\\ and \\par and ;semicolons;"},
        {"formatted", {}, true},
    };
    QStringList files;
    QStringList expected;
    for (const Sample &sample : samples) {
        QByteArray rtf;
        if (sample.formatted) {
            QTextDocument document;
            nim::test::fillFormattedSample(document);
            rtf = RtfWriter::write(document);
            QString text;
            QVERIFY(RtfReader::readText(rtf, text));
            expected << text;
        } else {
            nim::TextBuffer buffer;
            buffer.setMode(nim::TextBuffer::Mode::Rich);
            buffer.setText(sample.text);
            rtf = buffer.serialize();
            expected << sample.text;
        }
        files << writeFile(sample.name + ".rtf", rtf);
    }
    const QStringList outputs = convert(files, "txt:Text (encoded):UTF8");
    QCOMPARE(outputs.size(), files.size());
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        QFile file(outputs.at(i));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(outputs.at(i)));
        QString text = QString::fromUtf8(file.readAll());
        if (text.startsWith(QChar(0xFEFF))) {
            text.remove(0, 1);
        }
        if (text.endsWith(u'\n')) {
            text.chop(1); // the text export ends every paragraph with a line end
        }
        // The text export writes list labels ("    • ", "    1. "); our plain text has none.
        static const QRegularExpression label(QStringLiteral("^ *(\u2022|\\d+\\.) "),
                                              QRegularExpression::MultilineOption);
        text.remove(label);
        QCOMPARE(text, expected.at(i));
    }
}

void TestRtfInterop::libreOfficeKeepsOurFormatting()
{
    QTextDocument original;
    nim::test::fillFormattedSample(original);
    const QString file = writeFile("sample.rtf", RtfWriter::write(original));
    const QStringList outputs = convert({file}, "rtf");
    QCOMPARE(outputs.size(), 1);
    QFile rtf(outputs.first());
    QVERIFY(rtf.open(QIODevice::ReadOnly));
    QTextDocument copy;
    QVERIFY(RtfReader::read(rtf.readAll(), copy));
    QCOMPARE(describeDocument(copy), describeDocument(original));
}

void TestRtfInterop::weReadLibreOfficeRtfFromHtml()
{
    const QByteArray html =
        "<html><head><meta charset=\"utf-8\"></head><body>\n<h1>Title</h1>\n"
        "<p align=\"center\">Centred <b>bold</b> and <i>italic</i> and <u>under</u> <font "
        "color=\"#ff0000\">red</font> text.</p>\n<ul><li>First</li><li>Second</li></ul>\n"
        "<ol><li>One</li><li>Two</li></ol>\n"
        "<p><a href=\"https://example.org/x?y=1\">a link</a> caf&eacute; &#26085;&#26412;</p>\n"
        "<table><tr><td>A1</td><td>B1</td></tr><tr><td>A2</td><td>B2</td></tr></table>\n</body></html>\n";
    const QString file = writeFile("page.html", html);
    const QStringList outputs = convert({file}, "rtf", {"--infilter=HTML (StarWriter)"});
    QCOMPARE(outputs.size(), 1);
    QFile rtfFile(outputs.first());
    QVERIFY(rtfFile.open(QIODevice::ReadOnly));
    const QByteArray rtf = rtfFile.readAll();

    QString text;
    QVERIFY(RtfReader::readText(rtf, text));
    const QStringList paragraphs = text.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(paragraphs, (QStringList{"Title", "Centred bold and italic and under red text.", "First", "Second", "One",
                                      "Two", QString::fromUtf8("a link café 日本"), "A1\tB1", "A2\tB2"}));

    QTextDocument document;
    QVERIFY(RtfReader::read(rtf, document));
    QMap<QString, QTextCharFormat> formats;
    QMap<QString, QTextBlock> blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        blocks.insert(block.text(), block);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            formats.insert(it.fragment().text().trimmed(), it.fragment().charFormat());
        }
    }
    QCOMPARE(formats.value("Title").fontWeight(), int(QFont::Bold));
    QVERIFY(formats.value("Title").fontPointSize() > formats.value("bold").fontPointSize());
    QCOMPARE(formats.value("bold").fontWeight(), int(QFont::Bold));
    QVERIFY(formats.value("italic").fontItalic());
    QVERIFY(formats.value("under").fontUnderline());
    QCOMPARE(formats.value("red").foreground().color(), QColor(255, 0, 0));
    QCOMPARE(formats.value("a link").anchorHref(), QString("https://example.org/x?y=1"));
    QCOMPARE(blocks.value("Centred bold and italic and under red text.").blockFormat().alignment() &
                 Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);
    QVERIFY(blocks.value("First").textList());
    QCOMPARE(blocks.value("First").textList(), blocks.value("Second").textList());
    QCOMPARE(blocks.value("First").textList()->format().style(), QTextListFormat::ListDisc);
    QVERIFY(blocks.value("One").textList());
    QCOMPARE(blocks.value("One").textList()->format().style(), QTextListFormat::ListDecimal);
    QVERIFY(!blocks.value("Title").textList());
}

QTEST_MAIN(TestRtfInterop)
#include "tst_rtfinterop.moc"
