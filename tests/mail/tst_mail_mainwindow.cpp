#include "app/CommandLine.h"
#include "app/TfrmMain.h"
#include "dialogs/TfrmSMTP.h"
#include "mail/MailServer.h"
#include "platform/BmpCodec.h"
#include "platform/fake/FakePlatform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Schema.h"
#include "support/FakeMessageBoxes.h"
#include "views/CategoryTree.h"
#include "views/ClipList.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace nim;

/// E-mail and bookmark posting as the main window offers them.
class TestMailMainWindow : public QObject
{
    Q_OBJECT

public slots:
    /// Stands in for the desktop's browser.
    void openUrl(const QUrl &url) { m_opened.append(url); }

private slots:
    void init();
    void cleanup();
    void sendNeedsOwnAddressAndServer();
    void sendTheSelectedClip_data();
    void sendTheSelectedClip();
    void postBookmark_data();
    void postBookmark();

private:
    /// The main window over a store that holds `settings`, showing one text clip.
    void start(const QList<std::pair<QString, QString>> &settings)
    {
        {
            ClipStore store{&TextBuffer::plainTextOf};
            store.open(m_dir.path());
            store.schema().PrepareSchema();
            for (const auto &[key, value] : settings)
                store.WriteSetting(key, value);
            store.close();
        }
        m_window = std::make_unique<TfrmMain>(std::make_unique<Session>(m_platform, m_userSettings, m_secrets));
        CommandLine line;
        line.dataDir = m_dir.path();
        m_window->FormCreate(line);
        Clip clip;
        clip.categoryId = m_window->categoryTree().DefaultCategoryId();
        clip.name = QStringLiteral("Clip & name #1");
        clip.type = QStringLiteral("Text");
        clip.url = QStringLiteral("https://example.org/a?b=1&c=2#top");
        const QByteArray content = "line one\nline two & more #tag";
        clip.size = content.size();
        const qint64 id = m_window->store().clips().insertClipWithContent(clip, content);
        m_window->clipList().insertClip(id);
        m_window->clipList().selectClip(id);
    }

    QTemporaryDir m_dir;
    FakePlatform m_platform;
    FakeUserSettings m_userSettings;
    FakeSecretStore m_secrets;
    FakeMessageBoxes m_boxes;
    std::unique_ptr<TfrmMain> m_window;
    QList<QUrl> m_opened;
};

void TestMailMainWindow::init()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    m_opened.clear();
    m_boxes.clear();
}

void TestMailMainWindow::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    if (m_window)
        m_window->FormCloseQuery();
    m_window.reset();
    QFile::remove(m_dir.filePath(QStringLiteral("nimbrelle.db3")));
}

void TestMailMainWindow::sendNeedsOwnAddressAndServer()
{
    start({{QStringLiteral("smtpserver"), QStringLiteral("mail.example.com")}});
    for (const char *name : {"mnuSMTP", "SendClipbyEmail1", "tbSMTP"}) {
        QAction *action = m_window->findChild<QAction *>(QString::fromLatin1(name));
        QVERIFY2(action && action->isEnabled(), name);
    }
    m_window->findChild<QAction *>(QStringLiteral("tbSMTP"))->trigger();
    QCOMPARE(m_boxes.texts(), QStringList{QStringLiteral("You need to set your email address and SMTP server in "
                                                         "Settings \nbefore you can send email.  Select "
                                                         "Tools/Options and then Internet.")});
    QCOMPARE(m_boxes.boxes().first().kind, FakeMessageBoxes::Kind::Information);
}

void TestMailMainWindow::sendTheSelectedClip_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("text clip") << "Text";
    QTest::newRow("bitmap clip") << "Bitmap";
}

void TestMailMainWindow::sendTheSelectedClip()
{
    QFETCH(QString, type);
    test::MailServer server;
    QVERIFY(server.port() > 0);
    // A password is stored, but without a user name no login is tried.
    QVERIFY(m_secrets.writeSecret(QStringLiteral("smtppass"), QStringLiteral("kept secret")));
    start({{QStringLiteral("email"), QStringLiteral("me@example.com")},
           {QStringLiteral("smtpserver"), server.address()}});
    QImage picture(23, 17, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 240));
    if (type == u"Bitmap") {
        Clip clip;
        clip.categoryId = m_window->categoryTree().DefaultCategoryId();
        clip.name = QStringLiteral("picture");
        clip.type = type;
        const QByteArray content = BmpCodec::write(picture);
        clip.size = content.size();
        const qint64 id = m_window->store().clips().insertClipWithContent(clip, content);
        m_window->clipList().insertClip(id);
        m_window->clipList().selectClip(id);
    }

    QString status;
    const auto previous = installSendDialogRunner([&status](TfrmSMTP &dialog) {
        dialog.findChild<QComboBox *>(QStringLiteral("cboEmail"))->setCurrentText(QStringLiteral("friend@example.com"));
        QSignalSpy finished(&dialog, &TfrmSMTP::sendFinished);
        dialog.findChild<QPushButton *>(QStringLiteral("btnSend"))->click();
        finished.wait(30000);
        status = dialog.statusText();
    });
    m_window->findChild<QAction *>(QStringLiteral("mnuSMTP"))->trigger();
    installSendDialogRunner(previous);
    QCOMPARE(status, QStringLiteral("All Done!"));
    QCOMPARE(m_boxes.texts(), QStringList());

    const QList<QJsonObject> messages = server.messages();
    QCOMPARE(messages.size(), 1);
    const QJsonArray attachments = messages.first().value(QStringLiteral("attachments")).toArray();
    QCOMPARE(attachments.size(), 1);
    const QString fileName = attachments.at(0)[QStringLiteral("filename")].toString();
    const QByteArray data = QByteArray::fromBase64(attachments.at(0)[QStringLiteral("data")].toString().toLatin1());
    QFile kept(m_dir.filePath(fileName));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(data, kept.readAll());
    if (type == u"Bitmap") {
        QCOMPARE(fileName, QStringLiteral("clip.bmp"));
        QCOMPARE(QImage::fromData(data, "BMP").convertToFormat(QImage::Format_RGB32), picture);
    } else {
        QCOMPARE(fileName, QStringLiteral("clip.rtf"));
        QVERIFY(data.contains("line two & more #tag"));
    }
    QCOMPARE(server.events().size(), 0);
    QFile::remove(m_dir.filePath(QStringLiteral("_emails")));
}

void TestMailMainWindow::postBookmark_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("boxMentions"); // empty: no box, the address opens
    QTest::addColumn<QString>("opened");

    QTest::newRow("no user name") << ""
                                  << "https://bookmarks.example/"
                                  << "\"delicious\""
                                  << "";
    QTest::newRow("no service") << "me"
                                << ""
                                << "\"BookmarkURL\""
                                << "";
    QTest::newRow("posted") << "me"
                            << "https://bookmarks.example/"
                            << ""
                            << "https://bookmarks.example/me?url=https%3A%2F%2Fexample.org%2Fa%3Fb%3D1%26c%3D2%23top"
                               "&title=Clip%20%26%20name%20%231&notes=line%20one%0Aline%20two%20%26%20more%20%23tag";
}

void TestMailMainWindow::postBookmark()
{
    QFETCH(QString, user);
    QFETCH(QString, base);
    QFETCH(QString, boxMentions);
    QFETCH(QString, opened);
    start({{QStringLiteral("delicious"), user}, {QStringLiteral("BookmarkURL"), base}});
    m_window->PostBookmark();
    if (boxMentions.isEmpty()) {
        QCOMPARE(m_boxes.texts(), QStringList());
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first().toString(QUrl::FullyEncoded), opened);
    } else {
        QCOMPARE(m_boxes.texts().size(), 1);
        QVERIFY2(m_boxes.texts().first().contains(boxMentions), qPrintable(m_boxes.texts().first()));
        QCOMPARE(m_opened.size(), 0);
    }
}

QTEST_MAIN(TestMailMainWindow)
#include "tst_mail_mainwindow.moc"
