// Fuzzes the RTF reader (both sinks), the writer, and the loading rule of the text buffer.
#include "FuzzSupport.h"

#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "richtext/TextBuffer.h"

#include <QTextBlock>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>

namespace {

QString documentText(const QTextDocument &document)
{
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin()) {
            text.append(u'\n');
        }
        text.append(block.text());
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    nim::fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString text;
    const bool isRtf = nim::RtfReader::readText(bytes, text);

    QTextDocument document;
    if (nim::RtfReader::read(bytes, document) != isRtf) {
        std::fprintf(stderr, "the text and document readers disagree about the input\n");
        std::abort();
    }
    if (isRtf) {
        // What the writer makes of the document reads back to the same text.
        const QString before = documentText(document);
        QTextDocument copy;
        const QByteArray written = nim::RtfWriter::write(document);
        if (!nim::RtfReader::read(written, copy) || documentText(copy) != before) {
            std::fprintf(stderr, "the written document does not read back to the same text\nbefore: %s\nafter:  %s\n",
                         before.toUtf8().toPercentEncoding(" ").constData(),
                         documentText(copy).toUtf8().toPercentEncoding(" ").constData());
            std::fprintf(stderr, "written: %s\n", written.constData());
            std::abort();
        }
    }

    nim::TextBuffer buffer;
    buffer.load(bytes);
    buffer.serialize();
    return 0;
}
