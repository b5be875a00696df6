#pragma once

#include <QByteArray>
#include <QString>
#include <QTextDocument>
#include <QTextFormat>

namespace nim {

/// The capture buffer for text-like content: a rich-text document that serialises as RTF in rich mode and as
/// plain UTF-8 text in plain mode.
class TextBuffer
{
public:
    enum class Mode
    {
        Plain,
        Rich
    };

    /// Starts in plain mode, empty, with the default format Arial 10 point.
    TextBuffer();

    /// The current serialisation mode.
    Mode mode() const { return m_mode; }
    /// Switches the serialisation mode; the content stays.
    void setMode(Mode mode) { m_mode = mode; }

    /// The document behind the buffer.
    QTextDocument &document() { return m_document; }
    /// The document behind the buffer.
    const QTextDocument &document() const { return m_document; }

    /// Empties the buffer; the mode and the default format stay.
    void clear();
    /// The plain text; paragraphs and line breaks are separated by "\n".
    QString text() const;
    /// Replaces the content by `text` as plain characters in the current default format; "\r\n", "\r" and "\n"
    /// each end a paragraph.
    void setText(const QString &text);
    /// The format for text set afterwards: `fontFamily`, `pointSize` points, black.
    void setDefaultFormat(const QString &fontFamily, int pointSize);
    /// Replaces the content by rich text pasted from RTF; false (and an empty buffer) when it cannot be read.
    bool pasteRtf(const QByteArray &rtf);
    /// The content in the current mode: RTF in rich mode, UTF-8 text with "\n" line ends in plain mode.
    QByteArray serialize() const;
    /// Loads stored text-like content: a byte-order mark selects UTF-16LE, UTF-16BE or UTF-8, otherwise the bytes
    /// are UTF-8 (Latin-1 when they are not valid UTF-8); rich text is read as such, anything else as plain text.
    /// Leaves the buffer in rich mode.
    void load(const QByteArray &bytes);
    /// The loading rule of load() for any document (an editor's, for example): plain text takes `plainFormat`.
    static void loadInto(QTextDocument &document, const QByteArray &bytes, const QTextCharFormat &plainFormat);
    /// The plain text that load() would show for stored text-like content, read without building a document
    /// (paragraphs separated by "\n"). What clip search looks in.
    static QString plainTextOf(const QByteArray &bytes);
    /// Replaces the content of `document` by `text` in `format`; "\r\n", "\r" and "\n" each end a paragraph.
    static void setPlainText(QTextDocument &document, const QString &text, const QTextCharFormat &format);

private:
    QTextCharFormat defaultCharFormat() const;

    Mode m_mode = Mode::Plain;
    QTextDocument m_document;
    QString m_fontFamily = QStringLiteral("Arial");
    int m_pointSize = 10;
};

} // namespace nim
