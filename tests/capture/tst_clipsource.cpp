#include "capture/ClipSource.h"

#include <QTest>

using namespace nim;

class TestClipSource : public QObject
{
    Q_OBJECT

private slots:
    void htmlFormat_data();
    void htmlFormat();
    void addressFromName_data();
    void addressFromName();
    void printable();
};

void TestClipSource::htmlFormat_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("address");

    const QByteArray body = "<html><body><!--StartFragment--><b>Hi</b><!--EndFragment--></body></html>";
    QByteArray header = "Version:0.9\r\nStartHTML:0000000145\r\nEndHTML:0000000218\r\nStartFragment:0000000177\r\n"
                        "EndFragment:0000000186\r\nSourceURL:https://example.org/page?a=1\r\n";
    QCOMPARE(header.size(), 145); // the fixture's offsets must be right for the test to mean anything
    QTest::newRow("browser copy") << header + body << QString::fromLatin1(body)
                                  << QStringLiteral("https://example.org/page?a=1");

    QTest::newRow("no SourceURL") << QByteArray("Version:0.9\r\nStartHTML:27\r\n<p>x</p>") << QStringLiteral("<p>x</p>")
                                  << QString();
    QTest::newRow("SourceURL without carriage return")
        << QByteArray("StartHTML:0\nSourceURL:http://a.b/") << QStringLiteral("StartHTML:0\nSourceURL:http://a.b/")
        << QString();
    QTest::newRow("no StartHTML reads the first line")
        << QByteArray("7abc\r\n<p>") << QStringLiteral("<p>") << QString();
    QTest::newRow("offset too large for a number")
        << QByteArray("StartHTML:99999999999\r\nx") << QStringLiteral("StartHTML:99999999999\r\nx") << QString();
    QTest::newRow("offset beyond the end") << QByteArray("StartHTML:500\r\nx") << QString() << QString();
    QTest::newRow("non-ASCII address") << QByteArray("StartHTML:1\r\nSourceURL: https://ex.org/ä \r\n")
                                       << QStringLiteral("StartHTML:1\r\nSourceURL: https://ex.org/ä")
                                       << QStringLiteral("https://ex.org/ä");
}

void TestClipSource::htmlFormat()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, notes);
    QFETCH(QString, address);
    const HtmlSource source = parseHtmlFormat(data);
    QCOMPARE(source.notes, notes);
    QCOMPARE(source.address, address);
}

void TestClipSource::addressFromName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::newRow("https, no blank") << "https://example.org/x"
                                     << "https://example.org/x";
    QTest::newRow("http with blank") << "http://a.b/c and more"
                                     << "http://a.b/c";
    QTest::newRow("mailto") << "mailto:me@x.org hi"
                            << "mailto:me@x.org";
    QTest::newRow("ftp") << "ftp://host/file"
                         << "ftp://host/file";
    QTest::newRow("capitals give none") << "HTTPS://example.org" << QString();
    QTest::newRow("not at the start") << " https://example.org" << QString();
    QTest::newRow("plain text") << "hello" << QString();
}

void TestClipSource::addressFromName()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    QCOMPARE(nim::addressFromName(name), address);
}

void TestClipSource::printable()
{
    QCOMPARE(printableText(QStringLiteral("/a/b\n/c é\r\n"), 200), QStringLiteral("/a/b /c    "));
    QCOMPARE(printableText(QString(300, QLatin1Char('x')), 200).size(), 200);
}

QTEST_GUILESS_MAIN(TestClipSource)
#include "tst_clipsource.moc"
