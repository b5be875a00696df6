// Loading a stored 2 KB "Text" clip into the text buffer and serialising it again (a copy-back or a save).
#include "BenchSupport.h"

#include "richtext/TextBuffer.h"

int main(int argc, char **argv)
{
    NIM_BENCH_APPLICATION(argc, argv);
    QString text;
    int line = 0;
    while (text.size() < 2048) {
        text += QString::fromUtf8("Line %1 of a copied text, with a tab\there and an é or two.\n").arg(++line);
    }
    text.truncate(2048);
    nim::TextBuffer capture;
    capture.setDefaultFormat("Arial", 10);
    capture.setMode(nim::TextBuffer::Mode::Rich);
    capture.setText(text);
    const QByteArray blob = capture.serialize();

    nim::TextBuffer buffer;
    QByteArray out;
    const double ms = nim::bench::medianMilliseconds(2000, [&] {
        buffer.load(blob);
        out = buffer.serialize();
    });
    nim::bench::report("text_clip_roundtrip", ms, "ms");
    return out == blob ? 0 : 1;
}
