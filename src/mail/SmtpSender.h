#pragma once

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace nim {

/// Where mail goes: the server of the `smtpserver` setting.
struct SmtpEndpoint
{
    QString host;             ///< a host name, an IPv4 address or an IPv6 address in brackets
    int port = 25;            ///< 25 unless the setting names another
    bool implicitTls = false; ///< port 465: TLS from the first byte; otherwise STARTTLS when offered

    /// The address libcurl connects to: smtp://host:port or smtps://host:465.
    QByteArray url() const;
};

/// Reads "host" or "host:port" ("[v6-address]:port" for IPv6); nothing for any other text.
std::optional<SmtpEndpoint> parseSmtpServer(const QString &server);

/// How a send may take its time and whom it trusts.
struct SmtpOptions
{
    /// A file of certificates to trust instead of the system's; empty: the system's. Certificates are always
    /// verified.
    QString caFile;
    /// Connecting, the greeting, TLS and logging in, together.
    int connectTimeoutMs = 20000;
    /// Each later answer of the server, and any stall of the upload.
    int responseTimeoutSeconds = 20;
};

/// One message to send.
struct SmtpJob
{
    SmtpEndpoint endpoint;
    QString user;     ///< empty: no authentication
    QString password; ///< used only with a user name, and only over TLS
    QString from;     ///< plain address
    QStringList to;   ///< plain addresses
    QByteArray message;
    SmtpOptions options;
};

/// How a send ended.
struct SmtpOutcome
{
    bool ok = false;
    QString reason;      ///< why it failed, in the user's words; empty on success
    QString serverReply; ///< the server's last answer when it refused something; empty otherwise
};

/// What a send reports while it runs; each may be empty. Called on the thread that sends.
struct SmtpCallbacks
{
    std::function<void(const QString &)> status;
    std::function<void(qint64 bytesSent)> progress;
    std::function<bool()> cancelled; ///< polled; true ends the send
};

/// Sends one message over SMTP and returns when it is done. With a user name the whole session is under TLS
/// (STARTTLS or port 465) or nothing is sent; without one STARTTLS is used whenever the server offers it.
SmtpOutcome sendMail(const SmtpJob &job, const SmtpCallbacks &callbacks = {});

/// Runs sendMail on a thread of its own and reports on the thread the sender lives in, so that the window
/// that started it keeps working.
class SmtpSender : public QObject
{
    Q_OBJECT

public:
    explicit SmtpSender(QObject *parent = nullptr);
    /// Cancels a send under way and waits for it to end (libcurl checks about once a second).
    ~SmtpSender() override;

    /// True while a send runs.
    bool busy() const { return m_busy; }
    /// Starts sending; ignored while another send runs.
    void send(SmtpJob job);
    /// Asks the send under way to end; finished() follows.
    void cancel() { m_cancel = true; }

signals:
    /// A text for the status bar: connecting, connected, sending, disconnected.
    void statusChanged(const QString &text);
    /// Bytes of the message handed to the server so far.
    void progressed(qint64 bytesSent);
    /// The send ended.
    void finished(const nim::SmtpOutcome &outcome);

private:
    void sent(const SmtpOutcome &outcome);

    QFuture<SmtpOutcome> m_sending;
    bool m_busy = false;
    std::atomic_bool m_cancel = false;
};

} // namespace nim
