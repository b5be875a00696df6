#include "mail/MimeMessage.h"

#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>

namespace nim {

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

bool isPrintableAscii(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

/// Encoded words of at most 75 characters each, never splitting a UTF-8 sequence, joined by folding.
QByteArray encodedWords(const QString &text)
{
    // 75 characters less "=?UTF-8?B?" and "?=" leave 63 base64 characters: 45 bytes of text.
    constexpr qsizetype kBytesPerWord = 45;
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    qsizetype start = 0;
    while (start < utf8.size()) {
        qsizetype end = std::min(start + kBytesPerWord, utf8.size());
        // Step back over continuation bytes so that a character stays within one word.
        while (end < utf8.size() && end > start + 1 && (uchar(utf8.at(end)) & 0xc0) == 0x80)
            --end;
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + utf8.mid(start, end - start).toBase64() + "?=";
        start = end;
    }
    return out;
}

QByteArray addressList(const QStringList &addresses)
{
    // Plain addresses only reach here; they are ASCII without blanks or line breaks.
    QByteArray out;
    for (const QString &address : addresses) {
        if (!out.isEmpty())
            out += ",\r\n ";
        out += address.toLatin1();
    }
    return out;
}

/// The text with every line ended by CR LF.
QByteArray crlfLines(const QString &text)
{
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(u'\r', u'\n');
    QByteArray out = normalized.toUtf8();
    out.replace('\n', "\r\n");
    if (!out.endsWith(kCrLf))
        out += kCrLf;
    return out;
}

/// Base64 in lines of 76 characters.
QByteArray base64Lines(const QByteArray &data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    out.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    for (qsizetype at = 0; at < encoded.size(); at += 76) {
        out += encoded.mid(at, 76);
        out += kCrLf;
    }
    return out;
}

/// A file name as a quoted MIME parameter; anything but plain ASCII letters, digits and "._-" becomes "_".
QByteArray parameterValue(const QString &name)
{
    QByteArray out;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.' ||
                           u == '_' || u == '-';
        out += plain ? char(u) : '_';
    }
    return '"' + out + '"';
}

bool needsBase64(const QByteArray &lines)
{
    for (char c : lines) {
        if (uchar(c) > 0x7e || (uchar(c) < 0x20 && c != '\r' && c != '\n' && c != '\t'))
            return true;
    }
    qsizetype lineStart = 0;
    for (qsizetype at = lines.indexOf('\n'); at >= 0; at = lines.indexOf('\n', lineStart)) {
        if (at - lineStart > 999) // 998 characters and the CR
            return true;
        lineStart = at + 1;
    }
    return false;
}

} // namespace

QByteArray encodeHeaderText(const QString &text)
{
    // "=?" could be read as the start of an encoded word, so such text is encoded as well.
    if (isPrintableAscii(text) && !text.contains(QLatin1String("=?")))
        return text.toLatin1();
    return encodedWords(text);
}

QByteArray mailDate(const QDateTime &when)
{
    const QLocale c = QLocale::c();
    const int offset = when.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(QChar(offset < 0 ? u'-' : u'+'))
                             .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                             .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return (c.toString(when, QStringLiteral("ddd, d MMM yyyy HH:mm:ss ")) + zone).toLatin1();
}

QByteArray composeMessage(const MailMessage &message, const QDateTime &when, const QByteArray &uniqueToken)
{
    const QByteArray boundary = "=_nimbrelle_" + uniqueToken;
    const QString from = message.from;
    const QByteArray domain = from.mid(from.lastIndexOf(u'@') + 1).toLatin1();
    QByteArray out;
    out += "Date: " + mailDate(when) + kCrLf;
    out += "From: " + from.toLatin1() + kCrLf;
    out += "Reply-To: " + message.replyTo.toLatin1() + kCrLf;
    out += "To: " + addressList(message.to) + kCrLf;
    out += "Subject: " + encodeHeaderText(message.subject) + kCrLf;
    out += "Message-ID: <" + uniqueToken + '@' + domain + '>' + kCrLf;
    out += "MIME-Version: 1.0" + kCrLf;
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + '"' + kCrLf;
    out += kCrLf;
    out += "This is a message in MIME format." + kCrLf;

    const QByteArray body = crlfLines(message.body);
    out += "--" + boundary + kCrLf;
    out += "Content-Type: text/plain; charset=utf-8" + kCrLf;
    if (needsBase64(body)) {
        out += "Content-Transfer-Encoding: base64" + kCrLf + kCrLf;
        out += base64Lines(body);
    } else {
        out += "Content-Transfer-Encoding: 7bit" + kCrLf + kCrLf;
        out += body;
    }

    const MailAttachment &file = message.attachment;
    const QByteArray name = parameterValue(file.fileName);
    out += "--" + boundary + kCrLf;
    out += "Content-Type: " + file.mediaType + "; name=" + name + kCrLf;
    out += "Content-Disposition: attachment; filename=" + name + kCrLf;
    out += "Content-Transfer-Encoding: base64" + kCrLf + kCrLf;
    out += base64Lines(file.content);
    out += "--" + boundary + "--" + kCrLf;
    return out;
}

} // namespace nim
