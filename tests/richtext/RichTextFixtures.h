#pragma once

#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace nim::test {

/// One line per paragraph with what a reader sees: alignment, list style and the runs of text with their
/// font, size, styles, colours and link. Adjacent runs that look the same are merged, so documents that differ
/// only in how their runs are split describe the same.
inline QStringList describeDocument(const QTextDocument &document)
{
    const QFont defaultFont = document.defaultFont();
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QStringList runs;
        QString lastLook;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QStringList families = f.fontFamilies().toStringList();
            const QString look =
                QString("<%1 %2 %3%4%5%6 fg%7 bg%8 %9>")
                    .arg(families.isEmpty() ? defaultFont.family() : families.first())
                    .arg(f.fontPointSize() > 0 ? f.fontPointSize() : defaultFont.pointSizeF())
                    .arg(f.fontWeight() >= QFont::DemiBold ? "b" : "")
                    .arg(f.fontItalic() ? "i" : "")
                    .arg(f.fontUnderline() ? "u" : "")
                    .arg(f.fontStrikeOut() ? "s" : "")
                    .arg(f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name() : "-")
                    .arg(f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color().name() : "-")
                    .arg(f.isAnchor() ? f.anchorHref() : QString());
            if (look == lastLook) {
                runs.last() += it.fragment().text();
            } else {
                runs << look + it.fragment().text();
                lastLook = look;
            }
        }
        QString line = QString("[align %1").arg(int(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask));
        if (const QTextList *list = block.textList()) {
            line += QString(" list %1").arg(int(list->format().style()));
        }
        lines << line + "] " + runs.join(u' ');
    }
    return lines;
}

inline QTextCharFormat charFormat(const QString &family, qreal size)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{family});
    f.setFontPointSize(size);
    f.setForeground(QColor(Qt::black));
    return f;
}

/// A document with every format the engine keeps: fonts, sizes, bold, italic, underline, strike-out, colours,
/// the four alignments, a bulleted and a numbered list, a link and an empty last paragraph.
inline void fillFormattedSample(QTextDocument &document)
{
    QTextCursor cursor(&document);
    const QTextCharFormat base = charFormat("Arial", 10);
    cursor.insertText("Plain ", base);
    QTextCharFormat bold = base;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText("bold ", bold);
    QTextCharFormat italic = base;
    italic.setFontItalic(true);
    italic.setFontUnderline(true);
    cursor.insertText("italic underlined ", italic);
    QTextCharFormat big = charFormat("DejaVu Serif", 18.5);
    big.setForeground(QColor(200, 10, 30));
    big.setBackground(QColor(255, 255, 0));
    big.setFontStrikeOut(true);
    cursor.insertText("big red", big);

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred, base);
    cursor.insertText("centred", base);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    cursor.insertBlock(right, base);
    cursor.insertText("right", base);
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    cursor.insertBlock(justified, base);
    cursor.insertText("justified", base);

    QTextBlockFormat left;
    left.setAlignment(Qt::AlignLeft);
    cursor.insertBlock(left, base);
    cursor.insertText("first bullet", base);
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    QTextList *bulletList = cursor.createList(bullets);
    cursor.insertBlock(left, base);
    bulletList->add(cursor.block());
    cursor.insertText("second bullet", bold);
    cursor.insertBlock(left, base);
    cursor.insertText("between", base);
    cursor.insertBlock(left, base);
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListDecimal);
    QTextList *numberList = cursor.createList(numbers);
    cursor.insertText("one", base);
    cursor.insertBlock(left, base);
    numberList->add(cursor.block());
    cursor.insertText("two", base);

    cursor.insertBlock(left, base);
    cursor.insertText("Visit ", base);
    QTextCharFormat link = base;
    link.setAnchor(true);
    link.setAnchorHref("https://example.org/path?a=1&b=2#x\\y");
    link.setFontUnderline(true);
    link.setForeground(QColor(0, 0, 255));
    cursor.insertText("the ", link);
    link.setFontWeight(QFont::Bold);
    cursor.insertText("site", link);
    cursor.insertText(" today", base);
    cursor.insertBlock(left, base); // an empty last paragraph
}

} // namespace nim::test
