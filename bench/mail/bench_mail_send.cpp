// Sending a clip of 1 MB (its rich text as the attachment) to an SMTP server on loopback: composing the
// message and the whole SMTP session, median of several sends.
#include "mail/ClipMail.h"
#include "mail/SmtpSender.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace nim;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir received;
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral(NIM_PYTHON), {QStringLiteral(NIM_SMTP_SERVER_SCRIPT), QStringLiteral("--out"),
                                              received.path(), QStringLiteral("--raw-only")});
    QByteArray line;
    while (!line.endsWith('\n') && server.waitForReadyRead(20000))
        line += server.readLine();
    if (!line.startsWith("PORT ")) {
        std::fprintf(stderr, "bench_mail_send: the SMTP server did not start\n");
        return 1;
    }

    // About 1 MB of text, as an RTF clip's attachment would carry it.
    QByteArray content = "{\\rtf1\\ansi ";
    while (content.size() < 1024 * 1024)
        content += "The quick brown fox jumps over the lazy dog, again and again.\\par\n";
    content += '}';
    MailAttachment attachment{QStringLiteral("clip.rtf"), "application/rtf", content};

    SmtpJob job;
    job.endpoint = *parseSmtpServer(QStringLiteral("127.0.0.1:") + QString::fromLatin1(line.mid(5).trimmed()));
    job.from = QStringLiteral("me@example.com");
    job.to = {QStringLiteral("friend@example.com")};

    constexpr int kSends = 7;
    std::vector<double> times;
    for (int i = 0; i < kSends; ++i) {
        QElapsedTimer clock;
        clock.start();
        job.message = composeMessage(clipMessage(job.from, job.to, attachment), QDateTime::currentDateTime(),
                                     QByteArray::number(i));
        const SmtpOutcome outcome = sendMail(job);
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!outcome.ok) {
            std::fprintf(stderr, "bench_mail_send: %s %s\n", qPrintable(outcome.reason),
                         qPrintable(outcome.serverReply));
            return 1;
        }
    }
    server.closeWriteChannel();
    server.waitForFinished(5000);
    std::sort(times.begin(), times.end());
    std::printf("mail_send_ms: %.1f ms\n", times[times.size() / 2]);
    return 0;
}
