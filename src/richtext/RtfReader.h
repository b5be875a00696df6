#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace nim {

/// Reads rich text (RTF 1.x as word processors, browsers and editors write it) into a QTextDocument or into
/// plain text. Robust against any input: unknown or broken parts are skipped, never trusted.
class RtfReader
{
public:
    /// Reads RTF into `document`; false (document untouched or cleared) when the bytes are not RTF or are broken
    /// beyond use.
    static bool read(const QByteArray &rtf, QTextDocument &document, QString *error = nullptr);
    /// Reads RTF into plain text (paragraphs separated by "\n", cells by tabs); false when the bytes are not RTF.
    static bool readText(const QByteArray &rtf, QString &text, QString *error = nullptr);
    /// True when `bytes` start like an RTF document ("{\rtf" after optional blanks).
    static bool looksLikeRtf(const QByteArray &bytes);
};

} // namespace nim
