#include "richtext/RtfWriter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <cmath>

namespace nim {

namespace {

constexpr double kTwipsPerPixel = 15.0;

QString familyOf(const QTextCharFormat &format, const QString &fallback)
{
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty()) {
        return families.first();
    }
    return fallback;
}

QColor colourOf(const QTextCharFormat &format, QTextFormat::Property property)
{
    if (!format.hasProperty(property)) {
        return {};
    }
    const QBrush brush = format.brushProperty(property);
    return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

void appendEscaped(QByteArray &out, QStringView text)
{
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out.append('\\').append(char(c));
        } else if (c >= 0x20 && c < 0x7F) {
            out.append(char(c));
        } else if (c == u'\t') {
            out.append("\\tab ");
        } else if (c == QChar::LineSeparator || c == u'\n' || c == QChar::ParagraphSeparator) {
            out.append("\\line ");
        } else if (c == 0x00A0) {
            out.append("\\~");
        } else if (c == 0x00AD) {
            out.append("\\-");
        } else if (c == 0x2011) {
            out.append("\\_");
        } else if (c < 0x20 || c == QChar::ObjectReplacementCharacter) {
            continue; // control characters and embedded objects have no text form
        } else {
            out.append("\\u").append(QByteArray::number(static_cast<qint16>(c))).append('?');
        }
    }
}

int twips(qreal pixels)
{
    return int(std::lround(pixels * kTwipsPerPixel));
}

struct ListEntry
{
    const QTextList *list;
    int nfc; // Word's number format code: 0 decimal, 1/2 upper/lower Roman, 3/4 upper/lower letter, 23 bullet
};

int numberFormat(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListDecimal:
        return 0;
    case QTextListFormat::ListUpperRoman:
        return 1;
    case QTextListFormat::ListLowerRoman:
        return 2;
    case QTextListFormat::ListUpperAlpha:
        return 3;
    case QTextListFormat::ListLowerAlpha:
        return 4;
    default:
        return 23;
    }
}

class Writer
{
public:
    explicit Writer(const QTextDocument &document)
        : m_document(document)
        , m_defaultFamily(document.defaultFont().family())
        , m_defaultSize(document.defaultFont().pointSizeF() > 0 ? document.defaultFont().pointSizeF() : 12.0)
    {}

    QByteArray write()
    {
        collect();
        QByteArray body;
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            writeBlock(body, block);
        }
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1";
        writeFontTable(out);
        writeColourTable(out);
        out.append("{\\*\\generator Nimbrelle;}");
        writeListTables(out);
        out.append("\\viewkind4\n");
        out.append(body);
        out.append("}\n");
        return out;
    }

private:
    void collect()
    {
        fontIndex(m_defaultFamily);
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            noteFormat(block.charFormat());
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                noteFormat(it.fragment().charFormat());
            }
            if (const QTextList *list = block.textList()) {
                if (listIndex(list) == 0) {
                    m_lists.append(ListEntry{list, numberFormat(list->format().style())});
                }
            }
        }
    }

    void noteFormat(const QTextCharFormat &format)
    {
        fontIndex(familyOf(format, m_defaultFamily));
        colourIndex(colourOf(format, QTextFormat::ForegroundBrush));
        colourIndex(colourOf(format, QTextFormat::BackgroundBrush));
    }

    int fontIndex(const QString &family)
    {
        qsizetype index = m_fonts.indexOf(family);
        if (index < 0) {
            m_fonts.append(family);
            index = m_fonts.size() - 1;
        }
        return int(index);
    }

    int colourIndex(const QColor &colour)
    {
        if (!colour.isValid()) {
            return 0;
        }
        const QRgb rgb = colour.rgb() | 0xFF000000u;
        qsizetype index = m_colours.indexOf(rgb);
        if (index < 0) {
            m_colours.append(rgb);
            index = m_colours.size() - 1;
        }
        return int(index) + 1; // entry 0 is the automatic colour
    }

    int listIndex(const QTextList *list) const
    {
        for (qsizetype i = 0; i < m_lists.size(); ++i) {
            if (m_lists.at(i).list == list) {
                return int(i) + 1;
            }
        }
        return 0;
    }

    void writeFontTable(QByteArray &out) const
    {
        out.append("{\\fonttbl");
        for (qsizetype i = 0; i < m_fonts.size(); ++i) {
            QString name = m_fonts.at(i);
            name.remove(u';');
            out.append("{\\f").append(QByteArray::number(i)).append("\\fnil\\fcharset0 ");
            appendEscaped(out, name);
            out.append(";}");
        }
        out.append("}\n");
    }

    void writeColourTable(QByteArray &out) const
    {
        out.append("{\\colortbl ;");
        for (const QRgb rgb : m_colours) {
            out.append("\\red").append(QByteArray::number(qRed(rgb)));
            out.append("\\green").append(QByteArray::number(qGreen(rgb)));
            out.append("\\blue").append(QByteArray::number(qBlue(rgb))).append(';');
        }
        out.append("}\n");
    }

    void writeListTables(QByteArray &out) const
    {
        if (m_lists.isEmpty()) {
            return;
        }
        out.append("{\\*\\listtable");
        for (qsizetype i = 0; i < m_lists.size(); ++i) {
            const QByteArray id = QByteArray::number(i + 1);
            const QByteArray nfc = QByteArray::number(m_lists.at(i).nfc);
            out.append("{\\list\\listtemplateid").append(id).append("\\listhybrid");
            for (int level = 0; level < 9; ++level) {
                out.append("{\\listlevel\\levelnfc").append(nfc).append("\\levelnfcn").append(nfc);
                out.append("\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1\\levelspace0\\levelindent0");
                if (m_lists.at(i).nfc == 23) {
                    out.append("{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}");
                } else {
                    out.append("{\\leveltext\\'02\\'").append(QByteArray::number(level, 16).rightJustified(2, '0'));
                    out.append(".;}{\\levelnumbers\\'01;}");
                }
                out.append("\\fi-360\\li").append(QByteArray::number(720 * (level + 1)));
                out.append("\\lin").append(QByteArray::number(720 * (level + 1))).append('}');
            }
            out.append("\\listid").append(id).append('}');
        }
        out.append("}\n{\\*\\listoverridetable");
        for (qsizetype i = 0; i < m_lists.size(); ++i) {
            const QByteArray id = QByteArray::number(i + 1);
            out.append("{\\listoverride\\listid").append(id).append("\\listoverridecount0\\ls").append(id).append('}');
        }
        out.append("}\n");
    }

    void appendCharFormat(QByteArray &out, const QTextCharFormat &format)
    {
        out.append("\\plain\\f").append(QByteArray::number(fontIndex(familyOf(format, m_defaultFamily))));
        const qreal size = format.fontPointSize() > 0 ? format.fontPointSize() : m_defaultSize;
        out.append("\\fs").append(QByteArray::number(std::max(1L, std::lround(size * 2))));
        if (format.fontWeight() >= QFont::DemiBold) {
            out.append("\\b");
        }
        if (format.fontItalic()) {
            out.append("\\i");
        }
        if (format.fontUnderline()) {
            out.append("\\ul");
        }
        if (format.fontStrikeOut()) {
            out.append("\\strike");
        }
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript) {
            out.append("\\super");
        } else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript) {
            out.append("\\sub");
        }
        if (const int fg = colourIndex(colourOf(format, QTextFormat::ForegroundBrush))) {
            out.append("\\cf").append(QByteArray::number(fg));
        }
        if (const int bg = colourIndex(colourOf(format, QTextFormat::BackgroundBrush))) {
            out.append("\\highlight").append(QByteArray::number(bg));
        }
        out.append(' ');
    }

    void writeParagraphFormat(QByteArray &out, const QTextBlock &block)
    {
        const QTextBlockFormat format = block.blockFormat();
        out.append("\\pard");
        const Qt::Alignment align = visualAlignment(format.alignment());
        if (align & Qt::AlignHCenter) {
            out.append("\\qc");
        } else if (align & Qt::AlignJustify) {
            out.append("\\qj");
        } else if (align & Qt::AlignRight) {
            out.append("\\qr");
        } else {
            out.append("\\ql");
        }
        const QTextList *list = block.textList();
        if (list) {
            const int level = std::clamp(list->format().indent() - 1, 0, 8);
            out.append("\\fi-360\\li").append(QByteArray::number(720 * (level + 1)));
            out.append("\\ls").append(QByteArray::number(listIndex(list)));
            out.append("\\ilvl").append(QByteArray::number(level));
        } else {
            appendTwips(out, "\\li", format.leftMargin());
            appendTwips(out, "\\fi", format.textIndent());
        }
        appendTwips(out, "\\ri", format.rightMargin());
        appendTwips(out, "\\sb", format.topMargin());
        appendTwips(out, "\\sa", format.bottomMargin());
        appendCharFormat(out, block.charFormat());
        if (list) {
            out.append("{\\listtext\\plain\\f0 ");
            const QString marker = list->format().style() <= QTextListFormat::ListDisc &&
                                           list->format().style() >= QTextListFormat::ListSquare
                                       ? QString(QChar(0x2022))
                                       : list->itemText(block);
            appendEscaped(out, marker);
            out.append("\\tab}");
        }
    }

    static Qt::Alignment visualAlignment(Qt::Alignment align)
    {
        // Paragraphs are written left to right: leading is left and trailing is right.
        if (align & Qt::AlignTrailing) {
            return Qt::AlignRight;
        }
        return align;
    }

    static void appendTwips(QByteArray &out, const char *word, qreal pixels)
    {
        const int value = twips(pixels);
        if (value != 0) {
            out.append(word).append(QByteArray::number(value));
        }
    }

    void writeBlock(QByteArray &out, const QTextBlock &block)
    {
        writeParagraphFormat(out, block);
        QString href;
        bool inField = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QString fragmentHref = format.isAnchor() ? format.anchorHref() : QString();
            if (inField && fragmentHref != href) {
                out.append("}}}");
                inField = false;
            }
            if (!fragmentHref.isEmpty() && !inField) {
                QString target = fragmentHref;
                target.replace(u'"', QLatin1String("%22"));
                target.replace(u'\\', QLatin1String("\\\\"));
                out.append("{\\field{\\*\\fldinst{HYPERLINK \"");
                appendEscaped(out, target);
                out.append("\"}}{\\fldrslt{");
                inField = true;
                href = fragmentHref;
            }
            out.append('{');
            appendCharFormat(out, format);
            appendEscaped(out, fragment.text());
            out.append('}');
        }
        if (inField) {
            out.append("}}}");
        }
        out.append("\\par\n");
    }

    const QTextDocument &m_document;
    QString m_defaultFamily;
    qreal m_defaultSize;
    QStringList m_fonts;
    QList<QRgb> m_colours;
    QList<ListEntry> m_lists;
};

} // namespace

QByteArray RtfWriter::write(const QTextDocument &document)
{
    return Writer(document).write();
}

} // namespace nim
