#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace nim {

/// A file that travels with a message.
struct MailAttachment
{
    QString fileName;     ///< the name the recipient sees, such as "clip.rtf"
    QByteArray mediaType; ///< such as "application/rtf" or "image/bmp"
    QByteArray content;
};

/// A message of one text part and one attachment. Addresses must be plain (isPlainAddress).
struct MailMessage
{
    QString from;
    QString replyTo;
    QStringList to;
    QString subject;
    QString body;
    MailAttachment attachment;
};

/// Text for a header: as it is when it is printable ASCII, otherwise RFC 2047 encoded words (UTF-8, base64)
/// folded onto continuation lines, so that no CR or LF of the text ever reaches the header raw.
QByteArray encodeHeaderText(const QString &text);

/// The date as a message's Date header writes it ("Mon, 14 Dec 2026 14:20:06 +0000").
QByteArray mailDate(const QDateTime &when);

/// The message in RFC 5322 form with CR LF line ends: the headers, a multipart/mixed body with the text as
/// text/plain in UTF-8 and the attachment in base64. `uniqueToken` makes the part boundary and the
/// Message-ID (letters and digits only).
QByteArray composeMessage(const MailMessage &message, const QDateTime &when, const QByteArray &uniqueToken);

} // namespace nim
