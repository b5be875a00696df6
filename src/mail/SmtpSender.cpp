#include "mail/SmtpSender.h"
#include "platform/AsyncTask.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QRegularExpression>

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace nim {

namespace {

void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

/// Owns one easy handle and the lists and state its callbacks use.
class Transfer
{
public:
    Transfer(const SmtpJob &job, const SmtpCallbacks &callbacks)
        : m_job(job)
        , m_callbacks(callbacks)
        , m_curl(curl_easy_init())
    {}
    ~Transfer()
    {
        if (m_curl)
            curl_easy_cleanup(m_curl);
        curl_slist_free_all(m_recipients);
    }
    Transfer(const Transfer &) = delete;
    Transfer &operator=(const Transfer &) = delete;

    SmtpOutcome run();

private:
    static size_t read(char *buffer, size_t size, size_t count, void *self);
    static int progress(void *self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded);
    static int debug(CURL *, curl_infotype type, char *data, size_t size, void *self);
    void report(const QString &text) const
    {
        if (m_callbacks.status)
            m_callbacks.status(text);
    }
    SmtpOutcome failure(CURLcode code) const;

    const SmtpJob &m_job;
    const SmtpCallbacks &m_callbacks;
    CURL *m_curl = nullptr;
    curl_slist *m_recipients = nullptr;
    qsizetype m_offset = 0;
    qint64 m_reported = -1;
    bool m_connected = false;
    bool m_sending = false;
    QByteArray m_lastRefusal; ///< the last 4xx or 5xx answer of the server
    char m_error[CURL_ERROR_SIZE] = {};
};

size_t Transfer::read(char *buffer, size_t size, size_t count, void *self)
{
    auto *transfer = static_cast<Transfer *>(self);
    const QByteArray &message = transfer->m_job.message;
    const size_t left = size_t(message.size() - transfer->m_offset);
    const size_t chunk = std::min(left, size * count);
    std::memcpy(buffer, message.constData() + transfer->m_offset, chunk);
    transfer->m_offset += qsizetype(chunk);
    return chunk;
}

int Transfer::progress(void *self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    auto *transfer = static_cast<Transfer *>(self);
    if (transfer->m_callbacks.cancelled && transfer->m_callbacks.cancelled())
        return 1;
    if (uploaded > 0 && !transfer->m_sending) {
        transfer->m_sending = true;
        transfer->report(QCoreApplication::translate("nim::SmtpSender", "Sending message..."));
    }
    if (uploaded != transfer->m_reported && transfer->m_callbacks.progress) {
        transfer->m_reported = uploaded;
        transfer->m_callbacks.progress(qint64(uploaded));
    }
    return 0;
}

int Transfer::debug(CURL *, curl_infotype type, char *data, size_t size, void *self)
{
    // Only the server's answers are kept: what the program sends holds the password during AUTH.
    if (type != CURLINFO_HEADER_IN)
        return 0;
    auto *transfer = static_cast<Transfer *>(self);
    const QByteArray lines = QByteArray(data, qsizetype(size)).trimmed();
    const qsizetype lastBreak = lines.lastIndexOf('\n');
    QByteArray line = lines.mid(lastBreak + 1).trimmed();
    for (char &c : line) {
        if (uchar(c) < 0x20 || uchar(c) > 0x7e)
            c = '?';
    }
    // The last refusal (a 4xx or 5xx answer) is what explains a failure; the server's goodbye comes after it.
    if (line.startsWith('4') || line.startsWith('5'))
        transfer->m_lastRefusal = line.left(200);
    if (!transfer->m_connected) {
        transfer->m_connected = true;
        transfer->report(QCoreApplication::translate("nim::SmtpSender", "Connected."));
    }
    return 0;
}

SmtpOutcome Transfer::failure(CURLcode code) const
{
    SmtpOutcome outcome;
    switch (code) {
    case CURLE_USE_SSL_FAILED:
        outcome.reason = QCoreApplication::translate(
            "nim::SmtpSender", "The server does not offer an encrypted connection (STARTTLS); the user name and "
                               "password are not sent without one.");
        break;
    case CURLE_OPERATION_TIMEDOUT:
        outcome.reason = QCoreApplication::translate("nim::SmtpSender", "The server did not answer in time.");
        break;
    case CURLE_LOGIN_DENIED:
        outcome.reason =
            QCoreApplication::translate("nim::SmtpSender", "The server refused the user name or password.");
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
        outcome.reason =
            QCoreApplication::translate("nim::SmtpSender", "The server's certificate could not be verified.");
        break;
    case CURLE_ABORTED_BY_CALLBACK:
        outcome.reason = QCoreApplication::translate("nim::SmtpSender", "Cancelled.");
        break;
    default:
        outcome.reason = m_error[0] ? QString::fromUtf8(m_error) : QString::fromUtf8(curl_easy_strerror(code));
        break;
    }
    // The server's own words when it refused something.
    outcome.serverReply = QString::fromLatin1(m_lastRefusal);
    return outcome;
}

SmtpOutcome Transfer::run()
{
    if (!m_curl)
        return {false, QCoreApplication::translate("nim::SmtpSender", "The mail library could not start."), {}};
    const SmtpOptions &options = m_job.options;
    CURL *c = m_curl;
    const QByteArray url = m_job.endpoint.url();
    const QByteArray from = '<' + m_job.from.toLatin1() + '>';
    for (const QString &to : m_job.to) {
        const QByteArray recipient = '<' + to.toLatin1() + '>';
        m_recipients = curl_slist_append(m_recipients, recipient.constData());
    }
    const QByteArray user = m_job.user.toUtf8();
    const QByteArray password = m_job.password.toUtf8();
    const QByteArray caFile = options.caFile.toLocal8Bit();

    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, m_error);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // With credentials the whole session must be encrypted; without, encryption whenever the server offers it.
    const bool withLogin = !m_job.user.isEmpty();
    curl_easy_setopt(c, CURLOPT_USE_SSL,
                     long(withLogin || m_job.endpoint.implicitTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    if (withLogin) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, m_recipients);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(m_job.message.size()));
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &Transfer::read);
    curl_easy_setopt(c, CURLOPT_READDATA, this);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Transfer::progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &Transfer::debug);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, this);
    // A server that accepts the connection and then says nothing must not hold the send forever.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(options.responseTimeoutSeconds));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(options.responseTimeoutSeconds));

    report(QCoreApplication::translate("nim::SmtpSender", "Connecting to %1:%2...")
               .arg(m_job.endpoint.host)
               .arg(m_job.endpoint.port));
    const CURLcode code = curl_easy_perform(c);
    report(QCoreApplication::translate("nim::SmtpSender", "Disconnected"));
    if (code == CURLE_OK)
        return {true, {}, {}};
    return failure(code);
}

} // namespace

QByteArray SmtpEndpoint::url() const
{
    return (implicitTls ? QByteArrayLiteral("smtps://") : QByteArrayLiteral("smtp://")) + host.toLatin1() + ':' +
           QByteArray::number(port);
}

std::optional<SmtpEndpoint> parseSmtpServer(const QString &server)
{
    const QString text = server.trimmed();
    SmtpEndpoint endpoint;
    QString portText;
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        const QHostAddress address(text.mid(1, close - 1));
        if (address.protocol() != QAbstractSocket::IPv6Protocol)
            return std::nullopt;
        endpoint.host = text.left(close + 1);
        const QString rest = text.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(u':'))
                return std::nullopt;
            portText = rest.mid(1);
        }
    } else {
        const qsizetype colon = text.indexOf(u':');
        endpoint.host = colon < 0 ? text : text.left(colon);
        if (colon >= 0)
            portText = text.mid(colon + 1);
        static const QRegularExpression hostName(QStringLiteral(
            "^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
        if (!hostName.match(endpoint.host).hasMatch())
            return std::nullopt;
    }
    if (!portText.isNull()) {
        bool ok = false;
        const int port = portText.toInt(&ok);
        if (!ok || port < 1 || port > 65535 || !portText.front().isDigit())
            return std::nullopt;
        endpoint.port = port;
    }
    endpoint.implicitTls = endpoint.port == 465;
    return endpoint;
}

SmtpOutcome sendMail(const SmtpJob &job, const SmtpCallbacks &callbacks)
{
    initCurlOnce();
    Transfer transfer(job, callbacks);
    return transfer.run();
}

SmtpSender::SmtpSender(QObject *parent)
    : QObject(parent)
{
    initCurlOnce();
}

SmtpSender::~SmtpSender()
{
    m_cancel = true;
    m_sending.waitForFinished();
}

void SmtpSender::send(SmtpJob job)
{
    if (m_busy)
        return;
    m_cancel = false;
    m_busy = true;
    // The reports of the send reach this object's thread queued; the destructor waits for the send, so that
    // `this` outlives them.
    m_sending = runInBackground(
        this,
        [this, job = std::move(job)] {
            SmtpCallbacks callbacks;
            callbacks.status = [this](const QString &text) {
                QMetaObject::invokeMethod(
                    this, [this, text] { emit statusChanged(text); }, Qt::QueuedConnection);
            };
            callbacks.progress = [this](qint64 sent) {
                QMetaObject::invokeMethod(
                    this, [this, sent] { emit progressed(sent); }, Qt::QueuedConnection);
            };
            callbacks.cancelled = [this] {
                return m_cancel.load();
            };
            return sendMail(job, callbacks);
        },
        &SmtpSender::sent);
}

void SmtpSender::sent(const SmtpOutcome &outcome)
{
    m_busy = false;
    emit finished(outcome);
}

} // namespace nim
