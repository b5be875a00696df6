#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace nim {

/// Converts text in the legacy Windows code pages that rich text names (\ansicpgN, \fcharsetN) to Unicode.
/// Single-byte code pages decode through a 256-entry table; double-byte ones (932, 936, 949, 950, 1361) and
/// UTF-8 go through iconv.
class CodePage
{
public:
    static constexpr int kSymbol = 2; ///< a symbol font: bytes are the font's own glyph numbers
    static constexpr int kWindows1252 = 1252;
    static constexpr int kUtf8 = 65001;
    static constexpr int kMacRoman = 10000;

    /// The code page a font's \fcharsetN stands for; 0 when the charset means "the document's code page".
    static int forCharset(int charset);
    /// True for the Macintosh code pages (10000-10099).
    static bool isMac(int codePage) { return codePage >= 10000 && codePage < 10100; }
    /// True when a byte can be the first of a two-byte character in `codePage`.
    static bool isDoubleByte(int codePage);
    /// Appends `bytes` decoded from `codePage` to `out`; undecodable bytes become U+FFFD.
    static void decode(int codePage, const char *bytes, qsizetype length, QString &out);
    /// The Unicode character a byte stands for in a symbol font (Symbol, Wingdings) named `fontName`.
    static QChar symbolChar(const QString &fontName, uchar byte);
    /// The 256-entry table of a single-byte code page, or nullptr for double-byte and unknown code pages.
    static const std::array<char16_t, 256> *singleByteTable(int codePage);
};

} // namespace nim
