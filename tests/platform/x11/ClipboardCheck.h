#pragma once

// Helpers shared by the clipboard tests: read "HTML Format" text the way the capture code does, and describe a
// snapshot in one line so that table rows can state what they expect.

#include "platform/Clipboard.h"
#include "support/Pictures.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <QtEndian>

namespace nim::test {

/// The notes and the address the capture code takes from "HTML Format" text: the text from the StartHTML position
/// (counted from 1) and the text after "SourceURL:" up to the next carriage return, both trimmed.
inline std::pair<QString, QString> notesAndAddress(const QByteArray &cfHtml)
{
    const QString text = QString::fromUtf8(cfHtml);
    const qsizetype start = text.indexOf(QLatin1String("StartHTML"));
    const qsizetype lineStart = start < 0 ? 0 : start;
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), lineStart);
    const QString line = text.mid(lineStart, lineEnd < 0 ? -1 : lineEnd - lineStart + 1);
    QString digits;
    for (const QChar c : line) {
        if (c.isDigit())
            digits += c;
    }
    bool ok = false;
    const int position = digits.toInt(&ok);
    const QString notes = text.mid(ok && position > 0 ? position - 1 : 0).trimmed();
    QString address;
    const qsizetype source = text.indexOf(QLatin1String("SourceURL:"));
    if (source >= 0) {
        const qsizetype from = source + 10;
        const qsizetype cr = text.indexOf(QLatin1Char('\r'), from);
        if (cr >= 0)
            address = text.mid(from, cr - from + 1).trimmed();
    }
    return {notes, address};
}

/// A header field of "HTML Format" text as a number; -1 when absent.
inline qsizetype cfHtmlField(const QByteArray &cfHtml, const char *name)
{
    const QRegularExpression field(QLatin1String(name) + QLatin1String(":(\\d+)\r\n"));
    const QRegularExpressionMatch match = field.match(QString::fromLatin1(cfHtml.left(400)));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

/// "fragment=… address=…" when the byte offsets, the markers and the capture code's reading agree; a complaint
/// naming what disagrees otherwise.
inline QString describeCfHtml(const QByteArray &cfHtml)
{
    if (!cfHtml.startsWith("Version:0.9\r\n"))
        return QStringLiteral("no Version line");
    const qsizetype startHtml = cfHtmlField(cfHtml, "StartHTML");
    const qsizetype endHtml = cfHtmlField(cfHtml, "EndHTML");
    const qsizetype startFragment = cfHtmlField(cfHtml, "StartFragment");
    const qsizetype endFragment = cfHtmlField(cfHtml, "EndFragment");
    if (startHtml <= 0 || endHtml != cfHtml.size() || startFragment < startHtml || endFragment < startFragment ||
        endFragment > endHtml)
        return QStringLiteral("bad offsets");
    if (!cfHtml.mid(startFragment - 20, 20).startsWith("<!--StartFragment-->") ||
        !cfHtml.mid(endFragment).startsWith("<!--EndFragment-->"))
        return QStringLiteral("offsets miss the markers");
    const QString fragment = QString::fromUtf8(cfHtml.mid(startFragment, endFragment - startFragment));
    const auto [notes, address] = notesAndAddress(cfHtml);
    if (notes != QString::fromUtf8(cfHtml.mid(startHtml)).trimmed())
        return QStringLiteral("notes differ from the HTML part");
    return QStringLiteral("fragment=") + fragment + QStringLiteral(" address=") + address;
}

/// One line naming the offered formats and the data of a snapshot.
inline QString describe(const ClipboardSnapshot &snapshot)
{
    static const char *const kNames[] = {"UnicodeText", "Text",         "RichText",    "Html",
                                         "Bitmap",      "MetafilePict", "EnhMetafile", "HDrop"};
    QStringList formats;
    for (int i = 0; i < 8; ++i) {
        if (snapshot.isOffered(ClipFormat(i)))
            formats.append(QLatin1String(kNames[i]));
    }
    QStringList parts = {QStringLiteral("formats=") + formats.join(QLatin1Char(','))};
    if (!snapshot.canOpen)
        parts.append(QStringLiteral("closed"));
    if (snapshot.secret)
        parts.append(QStringLiteral("secret"));
    if (snapshot.unicodeText)
        parts.append(QStringLiteral("text=") + *snapshot.unicodeText);
    if (snapshot.richText)
        parts.append(QStringLiteral("rtf=") + QString::fromLatin1(*snapshot.richText));
    if (snapshot.html)
        parts.append(QStringLiteral("html:") + describeCfHtml(*snapshot.html));
    if (snapshot.bitmap)
        parts.append(QStringLiteral("bitmap=%1x%2").arg(snapshot.bitmap->width()).arg(snapshot.bitmap->height()));
    if (snapshot.enhMetafile)
        parts.append(QStringLiteral("emf=%1").arg(snapshot.enhMetafile->size()));
    if (snapshot.files)
        parts.append(QStringLiteral("files=") + snapshot.files->join(QLatin1Char('|')));
    return parts.join(QLatin1Char(' '));
}

/// UTF-16LE bytes without a byte-order mark or terminator, as Firefox writes its address target.
inline QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes += char(c.unicode() & 0xff);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

} // namespace nim::test
