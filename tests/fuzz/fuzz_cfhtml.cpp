// Fuzzes the reading of "HTML Format" data and of the HTML and page-address targets browsers offer, and checks
// that what the writer makes of an HTML text and an address reads back to the same document and address.
#include "capture/ClipSource.h"
#include "platform/CfHtml.h"
#include "platform/x11/ClipboardFormats.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void fail(const char *what, const QByteArray &input, const QString &expected, const QString &actual)
{
    std::fprintf(stderr, "%s\ninput:    %s\nexpected: %s\nactual:   %s\n", what,
                 input.toPercentEncoding(" ").constData(), expected.toUtf8().toPercentEncoding(" ").constData(),
                 actual.toUtf8().toPercentEncoding(" ").constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // Whatever the owner sends.
    nim::parseHtmlFormat(bytes);
    nim::clipformat::decodeHtml(bytes);
    nim::clipformat::decodeSourceUrl("text/x-moz-url-priv", bytes);
    nim::clipformat::decodeSourceUrl("chromium/x-source-url", bytes);

    // The first line is an address, the rest an HTML text: written, then read back.
    const qsizetype split = bytes.indexOf('\n');
    const QString url = split < 0 ? QString() : QString::fromUtf8(bytes.left(split));
    const QString html = QString::fromUtf8(split < 0 ? bytes : bytes.mid(split + 1));
    const QByteArray written = nim::makeCfHtml(html, url);
    const nim::HtmlSource source = nim::parseHtmlFormat(written);

    // The header is ASCII, so its byte offsets are character positions: the document is all that follows it.
    const qsizetype startHtml = written.indexOf("StartHTML:");
    const qsizetype offset = written.mid(startHtml + 10, 10).toLongLong();
    const QString document = QString::fromUtf8(written.mid(offset));
    if (source.notes != document.trimmed())
        fail("the document does not read back", bytes, document.trimmed(), source.notes);
    if (!document.contains(html.trimmed()) && !html.contains(QLatin1String("<body"), Qt::CaseInsensitive) &&
        !html.contains(QLatin1String("<BODY"), Qt::CaseInsensitive))
        fail("the HTML is not in the document", bytes, html, document);
    // The address comes back percent-encoded where it was not printable ASCII, and decodes to what was written
    // (a '%' of its own is left as it is, as addresses hold escapes already: then the decoding is ambiguous).
    // Compared as bytes: decoding them as text would drop a leading byte-order mark.
    const QByteArray address = QByteArray::fromPercentEncoding(source.address.toLatin1());
    if (!url.contains(u'%') && address != url.trimmed().toUtf8())
        fail("the address does not read back", bytes, url.trimmed(), QString::fromLatin1(address));
    return 0;
}
