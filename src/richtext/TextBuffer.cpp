#include "richtext/TextBuffer.h"

#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>

namespace nim {

namespace {

QString decodeEightBit(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        return QString::fromLatin1(bytes.data(), bytes.size());
    }
    return text;
}

} // namespace

TextBuffer::TextBuffer()
{
    m_document.setUndoRedoEnabled(false);
    m_document.setDefaultFont(QFont(m_fontFamily, m_pointSize));
}

void TextBuffer::clear()
{
    m_document.clear();
}

QString TextBuffer::text() const
{
    QString text;
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        if (block != m_document.begin()) {
            text.append(u'\n');
        }
        text.append(block.text());
    }
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

QTextCharFormat TextBuffer::defaultCharFormat() const
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{m_fontFamily});
    format.setFontPointSize(m_pointSize);
    format.setForeground(QColor(Qt::black));
    return format;
}

void TextBuffer::setText(const QString &text)
{
    setPlainText(m_document, text, defaultCharFormat());
}

void TextBuffer::setPlainText(QTextDocument &document, const QString &text, const QTextCharFormat &format)
{
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(u'\r', u'\n');
    document.clear();
    QTextCursor cursor(&document);
    cursor.setBlockCharFormat(format);
    const QStringList paragraphs = normalised.split(u'\n');
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) {
            cursor.insertBlock(QTextBlockFormat(), format);
        }
        cursor.insertText(paragraphs.at(i), format);
    }
}

void TextBuffer::setDefaultFormat(const QString &fontFamily, int pointSize)
{
    m_fontFamily = fontFamily;
    m_pointSize = pointSize > 0 ? pointSize : 10;
    m_document.setDefaultFont(QFont(m_fontFamily, m_pointSize));
}

bool TextBuffer::pasteRtf(const QByteArray &rtf)
{
    if (RtfReader::read(rtf, m_document)) {
        return true;
    }
    m_document.clear();
    return false;
}

QByteArray TextBuffer::serialize() const
{
    if (m_mode == Mode::Rich) {
        return RtfWriter::write(m_document);
    }
    return text().toUtf8();
}

void TextBuffer::load(const QByteArray &bytes)
{
    m_mode = Mode::Rich;
    loadInto(m_document, bytes, defaultCharFormat());
}

void TextBuffer::loadInto(QTextDocument &document, const QByteArray &bytes, const QTextCharFormat &plainFormat)
{
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArray body = bytes.mid(3);
        if (RtfReader::read(body, document)) {
            return;
        }
        text = QString::fromUtf8(body);
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.startsWith("\xFF\xFE");
        QStringDecoder utf16(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        text = utf16.decode(QByteArrayView(bytes).sliced(2));
        // Rich text stored as UTF-16 is still 7-bit RTF underneath.
        if (text.startsWith(QLatin1String("{\\rtf")) && RtfReader::read(text.toUtf8(), document)) {
            return;
        }
    } else {
        if (RtfReader::read(bytes, document)) {
            return;
        }
        text = decodeEightBit(bytes);
    }
    setPlainText(document, text, plainFormat);
}

QString TextBuffer::plainTextOf(const QByteArray &bytes)
{
    // The same decisions as loadInto(), with the reader's text output instead of a document.
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArray body = bytes.mid(3);
        if (RtfReader::readText(body, text)) {
            return text;
        }
        text = QString::fromUtf8(body);
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.startsWith("\xFF\xFE");
        QStringDecoder utf16(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        text = utf16.decode(QByteArrayView(bytes).sliced(2));
        QString rich;
        if (text.startsWith(QLatin1String("{\\rtf")) && RtfReader::readText(text.toUtf8(), rich)) {
            return rich;
        }
    } else {
        if (RtfReader::readText(bytes, text)) {
            return text;
        }
        text = decodeEightBit(bytes);
    }
    // Plain text: every line end ends a paragraph, as setPlainText() splits it.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace nim
