#include "platform/CfHtml.h"

#include <QRegularExpression>

namespace nim {

namespace {

constexpr char kStartMarker[] = "<!--StartFragment-->";
constexpr char kEndMarker[] = "<!--EndFragment-->";

/// The address as plain ASCII: the header's byte offsets must equal character positions for whoever reads it.
QByteArray asciiUrl(const QString &url)
{
    const QByteArray utf8 = url.trimmed().toUtf8();
    QByteArray result;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f)
            result += '%' + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
        else
            result += c;
    }
    return result;
}

QByteArray offsetText(qsizetype offset)
{
    return QByteArray::number(offset).rightJustified(10, '0');
}

} // namespace

QByteArray makeCfHtml(const QString &html, const QString &sourceUrl)
{
    // A whole document keeps its own <html> and <body>, with the markers just inside the body; a fragment is
    // wrapped in a minimal document.
    static const QRegularExpression kBodyOpen(QStringLiteral("<body\\b[^>]*>"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString before = QStringLiteral("<html><body>");
    QString fragment = html;
    QString after = QStringLiteral("</body></html>");
    const QRegularExpressionMatch body = kBodyOpen.match(html);
    if (body.hasMatch()) {
        const qsizetype close = html.lastIndexOf(QLatin1String("</body"), -1, Qt::CaseInsensitive);
        if (close >= body.capturedEnd()) {
            before = html.left(body.capturedEnd());
            fragment = html.mid(body.capturedEnd(), close - body.capturedEnd());
            after = html.mid(close);
        }
    }
    const QByteArray head = before.toUtf8() + kStartMarker;
    const QByteArray middle = fragment.toUtf8();
    const QByteArray tail = kEndMarker + after.toUtf8();

    const auto header = [&](qsizetype startHtml, qsizetype endHtml, qsizetype startFragment,
                            qsizetype endFragment) -> QByteArray {
        return "Version:0.9\r\nStartHTML:" + offsetText(startHtml) + "\r\nEndHTML:" + offsetText(endHtml) +
               "\r\nStartFragment:" + offsetText(startFragment) + "\r\nEndFragment:" + offsetText(endFragment) +
               "\r\nSourceURL:" + asciiUrl(sourceUrl) + "\r\n";
    };
    const qsizetype startHtml = header(0, 0, 0, 0).size();
    const qsizetype startFragment = startHtml + head.size();
    const qsizetype endFragment = startFragment + middle.size();
    const qsizetype endHtml = endFragment + tail.size();
    return header(startHtml, endHtml, startFragment, endFragment) + head + middle + tail;
}

} // namespace nim
