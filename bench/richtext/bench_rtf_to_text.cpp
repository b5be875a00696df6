// RTF to plain text on a typical 20 KB document with mixed formatting, as word processors write it.
#include "BenchSupport.h"

#include "richtext/RtfReader.h"

#include <QTextDocument>

namespace {

QByteArray mixedDocument(qsizetype targetSize)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                     "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\fnil\\fcharset2 Symbol;}}\r\n"
                     "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green128\\blue0;}\r\n"
                     "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\r\n";
    int paragraph = 0;
    while (rtf.size() < targetSize) {
        ++paragraph;
        switch (paragraph % 4) {
        case 0:
            rtf +=
                "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22 The quick brown fox jumps over the lazy dog. "
                "{\\b Bold words} and {\\i italic ones}, {\\cf1 red} and {\\cf2\\ul blue underlined} text; "
                "caf\\'e9 cr\\'e8me br\\'fbl\\'e9e costs 3\\'80 \\endash  na\\u239?ve \\u8220?quotes\\u8221?.\\par\r\n";
            break;
        case 1:
            rtf += "\\pard{\\pntext\\f2\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720"
                   "\\f1\\fs24 A list item with {\\b\\i mixed} formatting and a tab\\tab here.\\par\r\n";
            break;
        case 2:
            rtf += "\\pard\\qc\\f0\\fs28\\b Centred heading " + QByteArray::number(paragraph) +
                   "\\b0\\par\r\n\\pard\\qj\\fs20 See {\\field{\\*\\fldinst{HYPERLINK \"https://example.org/page\"}}"
                   "{\\fldrslt{\\ul\\cf2 the example page}}} for more; {\\cf3\\strike struck} and plain.\\par\r\n";
            break;
        default:
            rtf += "\\pard\\f1\\fs24 Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod "
                   "tempor incididunt ut labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud "
                   "exercitation ullamco laboris nisi ut aliquip ex ea commodo consequat.\\par\r\n";
            break;
        }
    }
    rtf += "}\r\n";
    return rtf;
}

} // namespace

int main(int argc, char **argv)
{
    NIM_BENCH_APPLICATION(argc, argv);
    const QByteArray rtf = mixedDocument(20 * 1024);
    QString text;
    const double textRate =
        nim::bench::megabytesPerSecond(rtf.size(), 1.0, [&] { nim::RtfReader::readText(rtf, text); });
    nim::bench::report("rtf_to_text", textRate, "MB/s");
    const double documentRate = nim::bench::megabytesPerSecond(rtf.size(), 1.0, [&] {
        QTextDocument document;
        nim::RtfReader::read(rtf, document);
    });
    nim::bench::report("rtf_to_document", documentRate, "MB/s");
    const double documentCpuRate = nim::bench::megabytesPerCpuSecond(rtf.size(), 1.0, [&] {
        QTextDocument document;
        nim::RtfReader::read(rtf, document);
    });
    nim::bench::report("rtf_to_document_cpu", documentCpuRate, "MB/s");
    return text.isEmpty() ? 1 : 0;
}
