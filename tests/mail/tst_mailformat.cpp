#include "mail/AddressHistory.h"
#include "mail/BookmarkAddress.h"
#include "mail/MailAddress.h"
#include "mail/MimeMessage.h"
#include "mail/SmtpSender.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace nim;

/// The pieces of a mail that need no server: addresses, the server setting, header text, the message's
/// form, the address history and the bookmark posting address.
class TestMailFormat : public QObject
{
    Q_OBJECT

private slots:
    void recipients_data();
    void recipients();
    void smtpServer_data();
    void smtpServer();
    void headerText_data();
    void headerText();
    void messageForm();
    void addressHistory();
    void bookmarkAddress_data();
    void bookmarkAddress();
};

void TestMailFormat::recipients_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("expected"); // empty: refused

    QTest::newRow("one") << "friend@example.com" << QStringList{"friend@example.com"};
    QTest::newRow("blanks around") << " \tfriend@example.com  " << QStringList{"friend@example.com"};
    QTest::newRow("list") << "a@example.com, b.c+tag@mail.example.org;d@x"
                          << QStringList{"a@example.com", "b.c+tag@mail.example.org", "d@x"};
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("only separators") << " , ; " << QStringList();
    QTest::newRow("CR LF and a header") << "a@example.com\r\nBcc: spy@example.com" << QStringList();
    QTest::newRow("LF and a command") << "a@example.com\nRCPT TO:<spy@example.com>" << QStringList();
    QTest::newRow("trailing line break") << "a@example.com\n" << QStringList();
    QTest::newRow("closing bracket") << "a@example.com>" << QStringList();
    QTest::newRow("angle brackets") << "<a@example.com>" << QStringList();
    QTest::newRow("display name") << "Friend <a@example.com>" << QStringList();
    QTest::newRow("one bad among good") << "a@example.com, b@exa mple.com" << QStringList();
    QTest::newRow("no at") << "example.com" << QStringList();
    QTest::newRow("no local part") << "@example.com" << QStringList();
    QTest::newRow("double dot") << "a..b@example.com" << QStringList();
    QTest::newRow("bad label") << "a@-example.com" << QStringList();
    QTest::newRow("non-ASCII") << "jörg@example.com" << QStringList();
    QTest::newRow("NUL") << QString(QStringLiteral("a@example.com") + QChar(0)) << QStringList();
}

void TestMailFormat::recipients()
{
    QFETCH(QString, field);
    QFETCH(QStringList, expected);
    const std::optional<QStringList> parsed = parseRecipients(field);
    if (expected.isEmpty())
        QVERIFY2(!parsed, qPrintable(parsed ? parsed->join(u'|') : QString()));
    else
        QCOMPARE(parsed.value_or(QStringList()), expected);
}

void TestMailFormat::smtpServer_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("url");

    QTest::newRow("host") << "mail.example.com" << true << QByteArray("smtp://mail.example.com:25");
    QTest::newRow("blanks") << "  mail.example.com " << true << QByteArray("smtp://mail.example.com:25");
    QTest::newRow("submission") << "mail.example.com:587" << true << QByteArray("smtp://mail.example.com:587");
    QTest::newRow("implicit TLS") << "mail.example.com:465" << true << QByteArray("smtps://mail.example.com:465");
    QTest::newRow("IPv4") << "127.0.0.1:2525" << true << QByteArray("smtp://127.0.0.1:2525");
    QTest::newRow("IPv6") << "[::1]:2525" << true << QByteArray("smtp://[::1]:2525");
    QTest::newRow("IPv6 default port") << "[::1]" << true << QByteArray("smtp://[::1]:25");
    QTest::newRow("empty port") << "mail.example.com:" << false << QByteArray();
    QTest::newRow("port zero") << "mail.example.com:0" << false << QByteArray();
    QTest::newRow("port too big") << "mail.example.com:65536" << false << QByteArray();
    QTest::newRow("signed port") << "mail.example.com:+25" << false << QByteArray();
    QTest::newRow("path") << "mail.example.com/x" << false << QByteArray();
    QTest::newRow("user part") << "user@mail.example.com" << false << QByteArray();
    QTest::newRow("scheme") << "smtp://mail.example.com" << false << QByteArray();
    QTest::newRow("line break") << "mail.example.com\r\n" << true << QByteArray("smtp://mail.example.com:25");
    QTest::newRow("inner line break") << "mail.exa\nmple.com" << false << QByteArray();
    QTest::newRow("not IPv6") << "[mail]:25" << false << QByteArray();
    QTest::newRow("empty") << "" << false << QByteArray();
}

void TestMailFormat::smtpServer()
{
    QFETCH(QString, setting);
    QFETCH(bool, valid);
    QFETCH(QByteArray, url);
    const std::optional<SmtpEndpoint> endpoint = parseSmtpServer(setting);
    QCOMPARE(endpoint.has_value(), valid);
    if (valid)
        QCOMPARE(endpoint->url(), url);
}

namespace {

/// Reads header text back: encoded words decoded, folding removed.
QString decodeHeader(const QByteArray &header)
{
    if (!header.startsWith("=?"))
        return QString::fromLatin1(header);
    QByteArray utf8;
    for (const QByteArray &word : header.split(' ')) {
        const QByteArray trimmed = word.trimmed();
        if (!trimmed.startsWith("=?UTF-8?B?") || !trimmed.endsWith("?="))
            return QStringLiteral("<not an encoded word: %1>").arg(QString::fromLatin1(trimmed));
        utf8 += QByteArray::fromBase64(trimmed.mid(10, trimmed.size() - 12));
    }
    return QString::fromUtf8(utf8);
}

} // namespace

void TestMailFormat::headerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("encoded");

    QTest::newRow("ASCII") << "Nimbrelle Clip" << false;
    QTest::newRow("non-ASCII") << "Ausschnitt für dich – ✂" << true;
    QTest::newRow("CR LF") << "name\r\nBcc: spy@example.com" << true;
    QTest::newRow("lone LF") << "name\nX-Injected: 1" << true;
    QTest::newRow("tab") << "a\tb" << true;
    QTest::newRow("looks encoded") << "=?UTF-8?B?SGk=?=" << true;
    QTest::newRow("long non-ASCII") << QString(QString(40, QChar(0x00e9)) + QString(40, QChar(0x4e2d))) << true;
}

void TestMailFormat::headerText()
{
    QFETCH(QString, text);
    QFETCH(bool, encoded);
    const QByteArray header = encodeHeaderText(text);
    QCOMPARE(header.startsWith("=?UTF-8?B?"), encoded);
    // Line breaks occur only as folding (CR LF and a blank), and each line stays short.
    for (qsizetype at = header.indexOf('\r'); at >= 0; at = header.indexOf('\r', at + 1))
        QVERIFY(header.mid(at, 3) == "\r\n ");
    QCOMPARE(header.count('\n'), header.count("\r\n "));
    for (const QByteArray &line : header.split('\n'))
        QVERIFY2(line.trimmed().size() <= 75, line.constData());
    QCOMPARE(decodeHeader(header), text);
}

void TestMailFormat::messageForm()
{
    MailMessage message;
    message.from = QStringLiteral("me@example.com");
    message.replyTo = message.from;
    message.to = {QStringLiteral("a@example.com"), QStringLiteral("b@example.com")};
    message.subject = QStringLiteral("Clip für dich");
    message.body = QStringLiteral("line one\n\nline three\r\nline four é\n");
    message.attachment.fileName = QStringLiteral("clip\r\nX-Evil: 1.rtf");
    message.attachment.mediaType = "application/rtf";
    for (int i = 0; i < 5000; ++i)
        message.attachment.content += char(i * 7);
    const QByteArray mail = composeMessage(message, QDateTime::currentDateTime(), "0123abcd");

    // Every line ends in CR LF and fits SMTP's line limit.
    QVERIFY(mail.endsWith("\r\n"));
    QCOMPARE(mail.count('\n'), mail.count("\r\n"));
    QCOMPARE(mail.count('\r'), mail.count("\r\n"));
    for (const QByteArray &line : mail.split('\n'))
        QVERIFY(line.size() <= 999);

    const qsizetype headerEnd = mail.indexOf("\r\n\r\n");
    const QByteArray headers = mail.left(headerEnd + 2);
    QVERIFY(headers.contains("\r\nTo: a@example.com,\r\n b@example.com\r\n"));
    QVERIFY(headers.contains("\r\nSubject: =?UTF-8?B?"));
    QVERIFY(!headers.contains("X-Evil"));
    const QByteArray dateLine = headers.left(headers.indexOf("\r\n"));
    static const QRegularExpression date(
        QStringLiteral("^Date: \\w{3}, \\d{1,2} \\w{3} \\d{4} \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}$"));
    QVERIFY2(date.match(QString::fromLatin1(dateLine)).hasMatch(), dateLine.constData());
    // The file name cannot open a header of its own, and the content comes back from its base64.
    QVERIFY(mail.contains("filename=\"clip__X-Evil__1.rtf\""));
    const QByteArray marker = "Content-Transfer-Encoding: base64\r\n\r\n";
    const qsizetype start = mail.lastIndexOf(marker) + marker.size();
    const qsizetype end = mail.indexOf("--=_nimbrelle_0123abcd--", start);
    QCOMPARE(QByteArray::fromBase64(mail.mid(start, end - start)), message.attachment.content);
}

void TestMailFormat::addressHistory()
{
    QTemporaryDir dir;
    AddressHistory history(dir.path());
    QCOMPARE(history.addresses(), QStringList());
    QVERIFY(history.remember(QStringLiteral("longname@example.com")));
    QFile file(history.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("longname@example.com\n"));
    file.close();

    // Already there, or part of an address that is: the file stays as it is.
    QVERIFY(!history.remember(QStringLiteral("longname@example.com")));
    QVERIFY(!history.remember(QStringLiteral("name@example.com")));
    QVERIFY(history.remember(QStringLiteral("other@example.org")));
    QCOMPARE(history.addresses(), (QStringList{"longname@example.com", "other@example.org"}));

    // A file written elsewhere, with CR LF and no line end at the end, gets its new line on a line of its own.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("a@example.com\r\n\r\nb@example.com");
    file.close();
    QVERIFY(history.remember(QStringLiteral("c@example.com")));
    QCOMPARE(history.addresses(), (QStringList{"a@example.com", "b@example.com", "c@example.com"}));
}

void TestMailFormat::bookmarkAddress_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("expected");

    const QString base = QStringLiteral("https://bookmarks.example/");
    QTest::newRow("plain")
        << base << "https://example.org/page"
        << "Title"
        << "text"
        << "https://bookmarks.example/me?url=https%3A%2F%2Fexample.org%2Fpage&title=Title&notes=text";
    QTest::newRow("blanks and line breaks")
        << base << ""
        << "two words"
        << "line one\r\nline two\nend"
        << "https://bookmarks.example/me?url=&title=two%20words&notes=line%20one%0D%0Aline%20two%0Aend";
    QTest::newRow("delimiters")
        << base << "https://example.org/?a=1&b=2#frag"
        << "A&B #1 + 2=3?"
        << "50% off; x/y"
        << "https://bookmarks.example/me?url=https%3A%2F%2Fexample.org%2F%3Fa%3D1%26b%3D2%23frag"
           "&title=A%26B%20%231%20%2B%202%3D3%3F&notes=50%25%20off%3B%20x%2Fy";
    QTest::newRow("non-ASCII") << base << ""
                               << "Café ✂"
                               << ""
                               << "https://bookmarks.example/me?url=&title=Caf%C3%A9%20%E2%9C%82&notes=";
    QTest::newRow("base without slash") << "http://bookmarks.example/post/"
                                        << ""
                                        << ""
                                        << ""
                                        << "http://bookmarks.example/post/me?url=&title=&notes=";
    QTest::newRow("not web") << "file:///tmp/"
                             << ""
                             << "t"
                             << "n" << QString();
    QTest::newRow("empty base") << ""
                                << ""
                                << "t"
                                << "n" << QString();
    QTest::newRow("base with query") << "https://bookmarks.example/?u="
                                     << ""
                                     << "t"
                                     << "n" << QString();
}

void TestMailFormat::bookmarkAddress()
{
    QFETCH(QString, base);
    QFETCH(QString, url);
    QFETCH(QString, title);
    QFETCH(QString, notes);
    QFETCH(QString, expected);
    QCOMPARE(nim::bookmarkAddress(base, {QStringLiteral("me"), url, title, notes}), expected);
}

QTEST_GUILESS_MAIN(TestMailFormat)
#include "tst_mailformat.moc"
