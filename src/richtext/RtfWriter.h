#pragma once

#include <QByteArray>

class QTextDocument;

namespace nim {

/// Writes a QTextDocument as RTF 1.x: a font table, a colour table, a list table for bullets and numbering,
/// paragraphs with alignment and indents, character formats, hyperlinks as fields, and every non-ASCII
/// character as a \uN escape. RtfReader reads the result back to the same text and formatting.
class RtfWriter
{
public:
    /// The whole document as RTF bytes (7-bit ASCII).
    static QByteArray write(const QTextDocument &document);
};

} // namespace nim
