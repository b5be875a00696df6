// Differential target for the RTF writer and reader: the input is a recipe for a document (text runs with
// character formats, paragraphs with alignment and lists, hyperlinks); the document is written as RTF and read
// back, and the read document must have the same text and the same formats, character by character.
#include "FuzzSupport.h"

#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

/// Reads the recipe a byte at a time; zeros once it is used up.
class Recipe
{
public:
    Recipe(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {}
    bool atEnd() const { return m_pos >= m_size; }
    uint8_t next() { return m_pos < m_size ? m_data[m_pos++] : 0; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Characters the writer has a form for: ASCII, RTF's own special characters, a tab, a line break inside a
// paragraph, the non-breaking and soft hyphens and space, Latin-1, CJK and a character outside the BMP.
const char16_t *const kPieces[] = {u"a",  u"Z",      u"0",      u" ",      u"\\",     u"{", u"}",      u";",
                                   u"\t", u"\u2028", u"\u00A0", u"\u00AD", u"\u2011", u"é", u"\u00FF", u"ß",
                                   u"日", u"\u20AC", u"😀",      u"?",      u"\"",     u"%", u"-",      u"\u0416"};
const char *const kFamilies[] = {"Arial", "Times New Roman", "DejaVu Sans", "MS Gothic", "Courier New"};
const char *const kLinks[] = {"https://example.org/", "mailto:someone@example.org", "https://example.org/a?b=\"c\"&d",
                              "file:///tmp/a\\b"};
const QTextListFormat::Style kListStyles[] = {QTextListFormat::ListDisc,       QTextListFormat::ListDecimal,
                                              QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperAlpha,
                                              QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman};
const Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};

void build(Recipe &recipe, QTextDocument &document)
{
    QTextCursor cursor(&document);
    QTextCharFormat format;
    QTextList *list = nullptr;
    int steps = 0;
    while (!recipe.atEnd() && ++steps < 400) {
        const uint8_t op = recipe.next();
        switch (op % 12) {
        case 0: {
            QString text;
            for (int n = recipe.next() % 12 + 1; n > 0; --n)
                text += QString::fromUtf16(kPieces[recipe.next() % std::size(kPieces)]);
            cursor.insertText(text, format);
            break;
        }
        case 1:
            format.setFontWeight(format.fontWeight() >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
            break;
        case 2:
            format.setFontItalic(!format.fontItalic());
            break;
        case 3:
            format.setFontUnderline(!format.fontUnderline());
            break;
        case 4:
            format.setFontStrikeOut(!format.fontStrikeOut());
            break;
        case 5:
            format.setVerticalAlignment(QTextCharFormat::VerticalAlignment(recipe.next() % 3));
            break;
        case 6:
        case 10: {
            const auto property = op % 12 == 6 ? QTextFormat::ForegroundBrush : QTextFormat::BackgroundBrush;
            const uint8_t r = recipe.next();
            if (r == 0)
                format.clearProperty(property);
            else
                format.setProperty(property, QBrush(QColor(r, recipe.next(), recipe.next())));
            break;
        }
        case 7: {
            const uint8_t how = recipe.next();
            QTextBlockFormat block;
            block.setAlignment(kAlignments[how % 4]);
            cursor.insertBlock(block, format);
            if (how & 0x10) {
                // Into a list: a new one, or the last one again.
                if (!list || (how & 0x20)) {
                    QTextListFormat listFormat;
                    listFormat.setStyle(kListStyles[(how >> 6) % std::size(kListStyles)]);
                    list = cursor.createList(listFormat);
                } else {
                    list->add(cursor.block());
                }
            }
            break;
        }
        case 8:
            format.setFontPointSize(4 + recipe.next() / 2.0);
            break;
        case 9:
            format.setFontFamilies(QStringList{QString::fromLatin1(kFamilies[recipe.next() % std::size(kFamilies)])});
            break;
        case 11: {
            const uint8_t link = recipe.next();
            if (link % 5 == 4) {
                format.setAnchor(false);
                format.clearProperty(QTextFormat::AnchorHref);
            } else {
                format.setAnchor(true);
                format.setAnchorHref(QString::fromUtf8(kLinks[link % 5]));
            }
            break;
        }
        }
    }
}

/// The formats that matter to the user, of one character or paragraph, as text that compares.
QString describe(const QTextCharFormat &f, const QTextDocument &document)
{
    const auto colour = [&](QTextFormat::Property property) {
        if (!f.hasProperty(property) || f.brushProperty(property).style() == Qt::NoBrush)
            return QStringLiteral("-");
        return f.brushProperty(property).color().name();
    };
    const QStringList families = f.fontFamilies().toStringList();
    const QString family =
        families.isEmpty() || families.first().isEmpty() ? document.defaultFont().family() : families.first();
    const qreal size = f.fontPointSize() > 0 ? f.fontPointSize() : document.defaultFont().pointSizeF();
    // A field instruction cannot hold a quotation mark: the writer percent-encodes it, which is the same address.
    QString href = f.isAnchor() ? f.anchorHref() : QString();
    href.replace(u'"', QLatin1String("%22"));
    return QStringLiteral("%1 %2pt%3%4%5%6 v%7 fg%8 bg%9 href=%10")
        .arg(family)
        .arg(std::lround(size * 2) / 2.0)
        .arg(f.fontWeight() >= QFont::DemiBold ? QStringLiteral(" b") : QString())
        .arg(f.fontItalic() ? QStringLiteral(" i") : QString())
        .arg(f.fontUnderline() ? QStringLiteral(" u") : QString())
        .arg(f.fontStrikeOut() ? QStringLiteral(" s") : QString())
        .arg(int(f.verticalAlignment()))
        .arg(colour(QTextFormat::ForegroundBrush), colour(QTextFormat::BackgroundBrush), href);
}

QString listKind(const QTextBlock &block)
{
    const QTextList *list = block.textList();
    if (!list)
        return QStringLiteral("no list");
    const QTextListFormat::Style style = list->format().style();
    // The writer has one bullet.
    const bool bullet = style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
                        style == QTextListFormat::ListSquare;
    return bullet ? QStringLiteral("bullets") : QStringLiteral("numbered %1").arg(int(style));
}

/// One line per paragraph and one per character: what the comparison sees.
QStringList lines(const QTextDocument &document)
{
    QStringList out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Qt::Alignment align = block.blockFormat().alignment();
        if (!(align & (Qt::AlignHCenter | Qt::AlignRight | Qt::AlignJustify)))
            align = Qt::AlignLeft;
        out.append(
            QStringLiteral("paragraph align %1, %2").arg(int(align & Qt::AlignHorizontal_Mask)).arg(listKind(block)));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString format = describe(fragment.charFormat(), document);
            for (const QChar c : fragment.text())
                out.append(QStringLiteral("U+%1 %2").arg(c.unicode(), 4, 16, QLatin1Char('0')).arg(format));
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    nim::fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Recipe recipe(data, size);
    QTextDocument document;
    build(recipe, document);

    const QByteArray written = nim::RtfWriter::write(document);
    QTextDocument copy;
    if (!nim::RtfReader::read(written, copy)) {
        std::fprintf(stderr, "the reader refuses what the writer wrote:\n%s\n", written.constData());
        std::abort();
    }
    const QStringList before = lines(document);
    const QStringList after = lines(copy);
    if (before != after) {
        qsizetype first = 0;
        while (first < before.size() && first < after.size() && before.at(first) == after.at(first))
            ++first;
        std::fprintf(stderr, "the document does not read back the same, from line %lld:\nwritten: %s\nread:    %s\n",
                     static_cast<long long>(first), before.value(first).toUtf8().constData(),
                     after.value(first).toUtf8().constData());
        std::fprintf(stderr, "RTF:\n%s\n", written.constData());
        std::abort();
    }
    return 0;
}
