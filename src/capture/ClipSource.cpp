#include "capture/ClipSource.h"

#include <limits>

namespace nim {

namespace {

// All the decimal digits on the line, read as one number; 0 when there are none or it is too large.
qint64 digitsOnLine(QStringView line)
{
    qint64 value = 0;
    bool any = false;
    for (QChar ch : line) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            continue;
        any = true;
        value = value * 10 + (ch.unicode() - u'0');
        if (value > std::numeric_limits<qint32>::max())
            return 0;
    }
    return any ? value : 0;
}

} // namespace

HtmlSource parseHtmlFormat(const QByteArray &data)
{
    const QString text = QString::fromUtf8(data);
    HtmlSource source;

    // The start offset stands on the StartHTML line; without one the first line is read.
    qsizetype lineStart = text.indexOf(QLatin1String("StartHTML"));
    if (lineStart < 0)
        lineStart = 0;
    const qsizetype lineFeed = text.indexOf(QLatin1Char('\n'), lineStart);
    const qsizetype lineEnd = lineFeed < 0 ? text.size() : lineFeed + 1;
    const qint64 start = digitsOnLine(QStringView(text).mid(lineStart, lineEnd - lineStart));
    // The offset counts characters from 1; 0 means the whole text.
    const qsizetype from = start > 0 ? qsizetype(start - 1) : 0;
    if (from < text.size())
        source.notes = text.mid(from).trimmed();

    const QLatin1String sourceKey("SourceURL:");
    const qsizetype key = text.indexOf(sourceKey);
    if (key >= 0) {
        const qsizetype valueStart = key + sourceKey.size();
        const qsizetype carriageReturn = text.indexOf(QLatin1Char('\r'), valueStart);
        if (carriageReturn >= 0)
            source.address = text.mid(valueStart, carriageReturn + 1 - valueStart).trimmed();
    }
    return source;
}

QString addressFromName(const QString &name)
{
    static const QLatin1String schemes[] = {QLatin1String("http://"), QLatin1String("mailto:"),
                                            QLatin1String("https://"), QLatin1String("ftp://")};
    for (const QLatin1String &scheme : schemes) {
        if (name.startsWith(scheme, Qt::CaseSensitive)) {
            const qsizetype blank = name.indexOf(QLatin1Char(' '));
            return blank < 0 ? name : name.left(blank);
        }
    }
    return {};
}

QString printableText(const QString &text, int length)
{
    QString result = text.left(length);
    for (QChar &ch : result) {
        if (ch.unicode() < 32 || ch.unicode() > 126)
            ch = QLatin1Char(' ');
    }
    return result;
}

} // namespace nim
