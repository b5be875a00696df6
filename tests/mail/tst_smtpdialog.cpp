#include "dialogs/TfrmSMTP.h"
#include "mail/MailServer.h"
#include "tools/TestPane.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

using namespace nim;
using nim::test::MailServer;

/// The send dialog against real SMTP servers on loopback: what arrives, the address history, encryption
/// before login, refusals and servers that never answer.
class TestSmtpDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void sendsTheClipTwiceAndRemembersTheAddress();
    void attachmentFollowsTheClipType_data();
    void attachmentFollowsTheClipType();
    void encryptionBeforeLogin_data();
    void encryptionBeforeLogin();
    void loginRefusedWithoutEncryption();
    void implicitTlsOnPort465();
    void refusedRecipientShowsTheServerReply();
    void unusableAddressesAreRefused_data();
    void unusableAddressesAreRefused();
    void silentServerEndsInBoundedTime();
    void closingEndsASend();

private:
    std::unique_ptr<TfrmSMTP> makeDialog(const QString &server, const QString &user = {},
                                         const QString &clipType = QStringLiteral("Text"))
    {
        MailSetup setup;
        setup.ownAddress = m_ownAddress;
        setup.server = server;
        setup.user = user;
        setup.password = [this] {
            ++m_passwordReads;
            return QStringLiteral("secret");
        };
        setup.dataDirectory = m_data->path();
        setup.attachment = [this, clipType] {
            return writeClipAttachment(*m_pane.textEditor().document(), m_pane.shownPicture(), clipType,
                                       m_data->path());
        };
        auto dialog = std::make_unique<TfrmSMTP>(setup);
        SmtpOptions options;
        options.caFile = m_certificate;
        dialog->setSmtpOptions(options);
        return dialog;
    }
    /// Types `to` and presses Send; true when a send ran and succeeded.
    static bool send(TfrmSMTP &dialog, const QString &to, int waitMs = 30000)
    {
        dialog.findChild<QComboBox *>(QStringLiteral("cboEmail"))->setCurrentText(to);
        QSignalSpy finished(&dialog, &TfrmSMTP::sendFinished);
        dialog.findChild<QPushButton *>(QStringLiteral("btnSend"))->click();
        if (!dialog.sending())
            return false;
        return finished.wait(waitMs) && finished.first().first().toBool();
    }
    QByteArray dataFile(const QString &name) const
    {
        QFile file(QDir(m_data->path()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static QByteArray attachmentData(const QJsonObject &message, int index = 0)
    {
        const QJsonObject part = message.value(QStringLiteral("attachments")).toArray().at(index).toObject();
        return QByteArray::fromBase64(part.value(QStringLiteral("data")).toString().toLatin1());
    }

    QTemporaryDir m_keys;
    QString m_certificate;
    QString m_key;
    std::unique_ptr<QTemporaryDir> m_data;
    test::TestPane m_pane;
    QString m_ownAddress = QStringLiteral("me@example.com");
    int m_passwordReads = 0;
};

void TestSmtpDialog::initTestCase()
{
    // A self-signed certificate for 127.0.0.1, trusted by the sends of these tests only.
    m_certificate = m_keys.filePath(QStringLiteral("cert.pem"));
    m_key = m_keys.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=localhost", "-addext",
                   "subjectAltName=IP:127.0.0.1,DNS:localhost", "-keyout", m_key, "-out", m_certificate});
    QVERIFY(openssl.waitForFinished(60000));
    QVERIFY2(openssl.exitCode() == 0, openssl.readAll().constData());
}

void TestSmtpDialog::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    m_passwordReads = 0;
    m_ownAddress = QStringLiteral("me@example.com");
    m_pane.textEditor().setPlainText(QStringLiteral("Hello & good day\nsecond line ✂"));
    m_pane.picture = QImage();
}

void TestSmtpDialog::sendsTheClipTwiceAndRemembersTheAddress()
{
    MailServer server;
    QVERIFY(server.port() > 0);
    auto dialog = makeDialog(server.address());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Send Clip to Email Recipient"));
    QVERIFY(!QFile::exists(QDir(m_data->path()).filePath(QStringLiteral("_emails"))));

    QVERIFY(send(*dialog, QStringLiteral("friend@example.com")));
    QCOMPARE(dialog->statusText(), QStringLiteral("All Done!"));
    const QProgressBar *bar = dialog->findChild<QProgressBar *>(QStringLiteral("pb"));
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(dataFile(QStringLiteral("_emails")), QByteArray("friend@example.com\n"));
    QCOMPARE(dialog->findChild<QComboBox *>(QStringLiteral("cboEmail"))->count(), 1);

    // The same dialog sends again: a second message, the history unchanged.
    QVERIFY(send(*dialog, QStringLiteral("friend@example.com")));
    QCOMPARE(dataFile(QStringLiteral("_emails")), QByteArray("friend@example.com\n"));

    const QList<QJsonObject> messages = server.messages();
    QCOMPARE(messages.size(), 2);
    for (const QJsonObject &message : messages) {
        QCOMPARE(message.value(QStringLiteral("defects")).toArray().size(), 0);
        QCOMPARE(MailServer::headerNames(message), (QStringList{"Date", "From", "Reply-To", "To", "Subject",
                                                                "Message-ID", "MIME-Version", "Content-Type"}));
        QCOMPARE(MailServer::header(message, QStringLiteral("From")), m_ownAddress);
        QCOMPARE(MailServer::header(message, QStringLiteral("Reply-To")), m_ownAddress);
        QCOMPARE(MailServer::header(message, QStringLiteral("To")), QStringLiteral("friend@example.com"));
        QCOMPARE(MailServer::header(message, QStringLiteral("Subject")), QStringLiteral("Nimbrelle Clip"));
        QCOMPARE(message.value(QStringLiteral("mail_from")).toString(), m_ownAddress);
        QCOMPARE(message.value(QStringLiteral("rcpt_tos")).toArray().toVariantList(),
                 QVariantList{QStringLiteral("friend@example.com")});
        const QStringList body = message.value(QStringLiteral("body")).toString().split(u'\n');
        QCOMPARE(body.value(0), QStringLiteral("Nimbrelle Image Clip Attached ... "));
        QVERIFY(body.value(3).startsWith(QStringLiteral("A clipping sent directly from Nimbrelle")));
        const QJsonArray attachments = message.value(QStringLiteral("attachments")).toArray();
        QCOMPARE(attachments.size(), 1);
        QCOMPARE(attachments.at(0)[QStringLiteral("filename")].toString(), QStringLiteral("clip.rtf"));
        QCOMPARE(attachments.at(0)[QStringLiteral("content_type")].toString(), QStringLiteral("application/rtf"));
        QCOMPARE(attachmentData(message), dataFile(QStringLiteral("clip.rtf")));
        QVERIFY(!message.value(QStringLiteral("authenticated")).toBool());
    }
    QVERIFY(attachmentData(messages.first()).startsWith("{\\rtf1"));
    QVERIFY(attachmentData(messages.first()).contains("Hello & good day"));

    // No user name: no login, and the password is never even read.
    QCOMPARE(server.events().size(), 0);
    QCOMPARE(m_passwordReads, 0);

    // A new address joins the history on a line of its own; one contained in a known line does not, whether
    // it is a part of a list or of a longer address.
    QVERIFY(send(*dialog, QStringLiteral("second@example.org, other@example.org")));
    QVERIFY(send(*dialog, QStringLiteral("other@example.org")));
    QVERIFY(send(*dialog, QStringLiteral("end@example.com")));
    QVERIFY(send(*dialog, QStringLiteral("third@example.net")));
    QCOMPARE(dataFile(QStringLiteral("_emails")),
             QByteArray("friend@example.com\nsecond@example.org, other@example.org\nthird@example.net\n"));
    QCOMPARE(dialog->findChild<QComboBox *>(QStringLiteral("cboEmail"))->count(), 3);
    QCOMPARE(server.messages().value(2).value(QStringLiteral("rcpt_tos")).toArray().size(), 2);
}

void TestSmtpDialog::attachmentFollowsTheClipType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("mediaType");

    QTest::newRow("Text") << "Text"
                          << "clip.rtf"
                          << "application/rtf";
    QTest::newRow("RTF") << "RTF"
                         << "clip.rtf"
                         << "application/rtf";
    QTest::newRow("Drop Files") << "Drop Files"
                                << "clip.rtf"
                                << "application/rtf";
    QTest::newRow("Bitmap") << "Bitmap"
                            << "clip.bmp"
                            << "image/bmp";
    QTest::newRow("Metafile, padded type") << "Metafile  "
                                           << "clip.bmp"
                                           << "image/bmp";
}

void TestSmtpDialog::attachmentFollowsTheClipType()
{
    QFETCH(QString, type);
    QFETCH(QString, fileName);
    QFETCH(QString, mediaType);
    QImage picture(37, 21, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 90));
    m_pane.picture = picture;

    MailServer server;
    auto dialog = makeDialog(server.address(), {}, type);
    QVERIFY(send(*dialog, QStringLiteral("friend@example.com")));
    const QJsonObject message = server.messages().value(0);
    const QJsonArray attachments = message.value(QStringLiteral("attachments")).toArray();
    QCOMPARE(attachments.size(), 1);
    QCOMPARE(attachments.at(0)[QStringLiteral("filename")].toString(), fileName);
    QCOMPARE(attachments.at(0)[QStringLiteral("content_type")].toString(), mediaType);
    // Recovered byte for byte: the file left in the data directory is what was sent.
    QCOMPARE(attachmentData(message), dataFile(fileName));
    if (fileName == u"clip.bmp")
        QCOMPARE(QImage::fromData(attachmentData(message), "BMP").convertToFormat(QImage::Format_RGB32), picture);
    QCOMPARE(message.value(QStringLiteral("body")).toString().section(u'\n', 0, 0),
             QStringLiteral("Nimbrelle Image Clip Attached ... "));
}

void TestSmtpDialog::encryptionBeforeLogin_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("delivered");

    QTest::newRow("login after STARTTLS") << "mailuser" << true << true;
    QTest::newRow("no login, STARTTLS all the same") << "" << true << true;
    QTest::newRow("untrusted certificate") << "mailuser" << false << false;
    QTest::newRow("untrusted certificate, no login") << "" << false << false;
}

void TestSmtpDialog::encryptionBeforeLogin()
{
    QFETCH(QString, user);
    QFETCH(bool, trusted);
    QFETCH(bool, delivered);

    MailServer server(m_certificate, m_key);
    QVERIFY(server.port() > 0);
    auto dialog = makeDialog(server.address(), user);
    if (!trusted)
        dialog->setSmtpOptions(SmtpOptions{});
    QCOMPARE(send(*dialog, QStringLiteral("friend@example.com")), delivered);
    const QList<QJsonObject> events = server.events();
    if (!delivered) {
        // Certificates are always checked: a server that cannot prove who it is gets nothing.
        QVERIFY2(dialog->statusText().startsWith(QStringLiteral("Unable to Connect: ")),
                 qPrintable(dialog->statusText()));
        QCOMPARE(server.messages().size(), 0);
        for (const QJsonObject &event : events)
            QVERIFY(event.value(QStringLiteral("event")).toString() != u"auth");
        return;
    }
    const QJsonObject message = server.messages().value(0);
    QVERIFY(message.value(QStringLiteral("tls")).toBool());
    QCOMPARE(message.value(QStringLiteral("authenticated")).toBool(), !user.isEmpty());
    QCOMPARE(events.value(0).value(QStringLiteral("event")).toString(), QStringLiteral("starttls"));
    if (user.isEmpty()) {
        QCOMPARE(events.size(), 1);
        QCOMPARE(m_passwordReads, 0);
    } else {
        QCOMPARE(events.size(), 2);
        QCOMPARE(events.at(1).value(QStringLiteral("event")).toString(), QStringLiteral("auth"));
        QVERIFY(events.at(1).value(QStringLiteral("tls")).toBool());
        QCOMPARE(events.at(1).value(QStringLiteral("login")).toString(), user);
        QCOMPARE(m_passwordReads, 1);
    }
}

void TestSmtpDialog::loginRefusedWithoutEncryption()
{
    // This server offers AUTH over a clear connection and no STARTTLS.
    MailServer server;
    auto dialog = makeDialog(server.address(), QStringLiteral("mailuser"));
    QVERIFY(!send(*dialog, QStringLiteral("friend@example.com")));
    QVERIFY2(dialog->statusText().startsWith(QStringLiteral("Unable to Connect: The server does not offer an "
                                                            "encrypted connection")),
             qPrintable(dialog->statusText()));
    QCOMPARE(server.events().size(), 0);
    QCOMPARE(server.messages().size(), 0);
    // The dialog stays usable for another try.
    QVERIFY(dialog->findChild<QPushButton *>(QStringLiteral("btnSend"))->isEnabled());
}

void TestSmtpDialog::implicitTlsOnPort465()
{
    // Port 465 means TLS from the first byte (smtps), not STARTTLS.
    MailServer server(m_certificate, m_key, 465);
    if (server.port() == 0)
        QSKIP("port 465 cannot be listened on here");
    auto dialog = makeDialog(QStringLiteral("127.0.0.1:465"), QStringLiteral("mailuser"));
    QVERIFY2(send(*dialog, QStringLiteral("friend@example.com")), qPrintable(dialog->statusText()));
    const QJsonObject message = server.messages().value(0);
    QVERIFY(message.value(QStringLiteral("tls")).toBool());
    QVERIFY(message.value(QStringLiteral("authenticated")).toBool());
    const QList<QJsonObject> events = server.events();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().value(QStringLiteral("event")).toString(), QStringLiteral("auth"));
    QVERIFY(events.first().value(QStringLiteral("tls")).toBool());
}

void TestSmtpDialog::refusedRecipientShowsTheServerReply()
{
    MailServer server;
    auto dialog = makeDialog(server.address());
    QVERIFY(!send(*dialog, QStringLiteral("nobody@example.com")));
    QVERIFY2(dialog->statusText().startsWith(QStringLiteral("Unable to Connect")), qPrintable(dialog->statusText()));
    QVERIFY2(dialog->statusText().contains(QStringLiteral("550 5.1.1 No such user here")),
             qPrintable(dialog->statusText()));
    QCOMPARE(server.messages().size(), 0);
}

void TestSmtpDialog::unusableAddressesAreRefused_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("server");

    const QString me = QStringLiteral("me@example.com");
    const QString host = QStringLiteral("127.0.0.1:1");
    QTest::newRow("recipient with CR LF and a header") << "a@example.com\r\nBcc: spy@example.com" << me << host;
    QTest::newRow("recipient with LF") << "a@example.com\nspy@example.com" << me << host;
    QTest::newRow("recipient with >") << "a@example.com> NOTIFY=NEVER" << me << host;
    QTest::newRow("recipient in brackets") << "<a@example.com>" << me << host;
    QTest::newRow("no recipient") << "" << me << host;
    QTest::newRow("own address with a header") << "a@example.com"
                                               << "me@example.com\r\nBcc: spy@example.com" << host;
    QTest::newRow("server with a path") << "a@example.com" << me << "127.0.0.1/x";
}

void TestSmtpDialog::unusableAddressesAreRefused()
{
    QFETCH(QString, to);
    QFETCH(QString, own);
    QFETCH(QString, server);
    m_ownAddress = own;
    auto dialog = makeDialog(server);
    QVERIFY(!send(*dialog, to));
    QVERIFY(!dialog->sending());
    QVERIFY(!dialog->statusText().isEmpty());
    // Nothing was remembered or written.
    QVERIFY(!QFile::exists(QDir(m_data->path()).filePath(QStringLiteral("_emails"))));
    QVERIFY(!QFile::exists(QDir(m_data->path()).filePath(QStringLiteral("clip.rtf"))));
}

void TestSmtpDialog::silentServerEndsInBoundedTime()
{
    // Accepts connections and never says a word.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    auto dialog = makeDialog(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
    dialog->setSmtpOptions(SmtpOptions{}); // the program's own time limits

    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(100);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!send(*dialog, QStringLiteral("friend@example.com"), 30000));
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed < 30000, qPrintable(QString::number(elapsed)));
    QVERIFY2(dialog->statusText().startsWith(QStringLiteral("Unable to Connect")), qPrintable(dialog->statusText()));
    QVERIFY(!dialog->sending());
    // The interface ran all along: the timer kept ticking while the send waited.
    QVERIFY2(ticks >= elapsed / 100 / 2, qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(elapsed)));
}

void TestSmtpDialog::closingEndsASend()
{
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    auto dialog = makeDialog(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
    dialog->findChild<QComboBox *>(QStringLiteral("cboEmail"))->setCurrentText(QStringLiteral("friend@example.com"));
    dialog->btnSendClick();
    QVERIFY(dialog->sending());
    QTest::qWait(300);
    QElapsedTimer clock;
    clock.start();
    dialog->reject();
    dialog.reset();
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

QTEST_MAIN(TestSmtpDialog)
#include "tst_smtpdialog.moc"
