#pragma once

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace nim::test {

/// A real SMTP server on loopback (tests/mail/smtp_server.py, aiosmtpd) for as long as the object lives. It
/// writes what it receives into a folder of its own; messages() and events() read it back.
class MailServer
{
public:
    /// A plain server, or with `certificate` and `key` one that offers STARTTLS and AUTH only after it; with
    /// `implicitTlsPort` too, one that speaks TLS from the first byte on that port.
    explicit MailServer(const QString &certificate = {}, const QString &key = {}, int implicitTlsPort = 0)
    {
        QStringList arguments{QStringLiteral(NIM_SMTP_SERVER_SCRIPT), QStringLiteral("--out"), m_folder.path()};
        if (!certificate.isEmpty())
            arguments << QStringLiteral("--cert") << certificate << QStringLiteral("--key") << key;
        if (implicitTlsPort)
            arguments << QStringLiteral("--implicit-tls") << QStringLiteral("--port")
                      << QString::number(implicitTlsPort);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(NIM_PYTHON), arguments);
        QByteArray line;
        while (!line.endsWith('\n') && m_process.waitForReadyRead(20000))
            line += m_process.readLine();
        if (line.startsWith("PORT "))
            m_port = line.mid(5).trimmed().toInt();
    }
    ~MailServer()
    {
        m_process.closeWriteChannel(); // the server ends when its input closes
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    MailServer(const MailServer &) = delete;
    MailServer &operator=(const MailServer &) = delete;

    /// The port it listens on; 0 when it did not start.
    int port() const { return m_port; }
    /// The setting that reaches it: "127.0.0.1:port".
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

    /// The messages received, oldest first, as the server's Python email parser read them.
    QList<QJsonObject> messages() const
    {
        QList<QJsonObject> list;
        for (int n = 1;; ++n) {
            QFile file(QDir(m_folder.path()).filePath(QStringLiteral("msg-%1.json").arg(n)));
            if (!file.open(QIODevice::ReadOnly))
                return list;
            list.append(QJsonDocument::fromJson(file.readAll()).object());
        }
    }
    /// The raw bytes of message `n` (1 = the first), as they arrived.
    QByteArray rawMessage(int n) const
    {
        QFile file(QDir(m_folder.path()).filePath(QStringLiteral("msg-%1.eml").arg(n)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    /// The STARTTLS and AUTH commands seen, in order ("event": "starttls" or "auth").
    QList<QJsonObject> events() const
    {
        QList<QJsonObject> list;
        QFile file(QDir(m_folder.path()).filePath(QStringLiteral("events.jsonl")));
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (!line.trimmed().isEmpty())
                    list.append(QJsonDocument::fromJson(line).object());
            }
        }
        return list;
    }

    /// The value of a header of a received message (the first of that name).
    static QString header(const QJsonObject &message, const QString &name)
    {
        for (const QJsonValue &pair : message.value(QStringLiteral("headers")).toArray()) {
            if (pair.toArray().at(0).toString().compare(name, Qt::CaseInsensitive) == 0)
                return pair.toArray().at(1).toString();
        }
        return {};
    }
    /// The names of a received message's headers, in order.
    static QStringList headerNames(const QJsonObject &message)
    {
        QStringList names;
        for (const QJsonValue &pair : message.value(QStringLiteral("headers")).toArray())
            names.append(pair.toArray().at(0).toString());
        return names;
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};

} // namespace nim::test
