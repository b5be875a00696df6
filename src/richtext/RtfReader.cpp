#include "richtext/RtfReader.h"

#include "richtext/RtfParser.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <deque>

namespace nim {

namespace {

using rtf::CharState;
using rtf::ListKind;
using rtf::ParaState;

constexpr double kTwipsPerPixel = 15.0; // 1440 twips per inch at 96 pixels per inch

QTextListFormat::Style listStyle(ListKind kind)
{
    switch (kind) {
    case ListKind::Decimal:
        return QTextListFormat::ListDecimal;
    case ListKind::LowerAlpha:
        return QTextListFormat::ListLowerAlpha;
    case ListKind::UpperAlpha:
        return QTextListFormat::ListUpperAlpha;
    case ListKind::LowerRoman:
        return QTextListFormat::ListLowerRoman;
    case ListKind::UpperRoman:
        return QTextListFormat::ListUpperRoman;
    default:
        return QTextListFormat::ListDisc;
    }
}

/// Builds a QTextDocument. A paragraph's block is created only when something follows its predecessor's end,
/// so the paragraph mark that ends a document does not leave an empty paragraph behind.
class DocumentSink : public rtf::Sink
{
public:
    explicit DocumentSink(QTextDocument &document)
        : m_cursor(&document)
    {}
    void setTables(const rtf::Tables *tables) { m_tables = tables; }

    /// One edit for a whole load, or for each step of one: the cursor does not lay out each paragraph to find
    /// its x position after every insertion, and the document reports one change at the end.
    void beginEdit() { m_cursor.beginEditBlock(); }
    /// Writes the paragraphs gathered so far and ends the edit; the paragraph not yet ended stays gathered.
    void endEdit()
    {
        flushBatch();
        m_cursor.endEditBlock();
    }

    void text(const QString &run, const CharState &chars) override { m_runs.append({run, chars}); }

    void endParagraph(const ParaState &para, const CharState &chars, ListKind list) override
    {
        const QTextBlockFormat block = blockFormat(para, list);
        if (list == ListKind::None && isUniform(chars)) {
            // Paragraphs in one format are gathered and inserted at once: inserting a long text paragraph by
            // paragraph costs several times as much.
            m_list = nullptr;
            if (m_batchOpen && block == m_batchBlock && chars == m_batchChars) {
                m_batchText.append(QChar::ParagraphSeparator);
            } else {
                flushBatch();
                m_batchOpen = true;
                m_batchBlock = block;
                m_batchChars = chars;
            }
            for (const Run &run : std::as_const(m_runs)) {
                m_batchText.append(run.first);
            }
            m_runs.clear();
            return;
        }
        flushBatch();
        startBlock(block, format(chars));
        writeRuns();
        if (list == ListKind::None) {
            m_list = nullptr;
        } else if (m_list && m_listKind == list && m_listLevel == para.listLevel) {
            m_list->add(m_cursor.block());
        } else {
            QTextListFormat listFormat;
            listFormat.setStyle(listStyle(list));
            listFormat.setIndent(para.listLevel + 1);
            m_list = m_cursor.createList(listFormat);
            m_listKind = list;
            m_listLevel = para.listLevel;
        }
        m_needBlock = true;
    }

    /// Writes what is still gathered and ends the edit; called once the parser has finished.
    void finish()
    {
        flushBatch();
        writeRuns();
        m_cursor.endEditBlock();
    }

private:
    using Run = std::pair<QString, CharState>;

    static QTextBlockFormat blockFormat(const ParaState &para, ListKind list)
    {
        QTextBlockFormat block;
        switch (para.alignment) {
        case ParaState::Left:
            block.setAlignment(Qt::AlignLeft);
            break;
        case ParaState::Centre:
            block.setAlignment(Qt::AlignHCenter);
            break;
        case ParaState::Right:
            block.setAlignment(Qt::AlignRight);
            break;
        case ParaState::Justify:
            block.setAlignment(Qt::AlignJustify);
            break;
        }
        if (list == ListKind::None) {
            // List items take their indentation from the list.
            block.setLeftMargin(para.leftIndent / kTwipsPerPixel);
            block.setTextIndent(para.firstIndent / kTwipsPerPixel);
        }
        block.setRightMargin(para.rightIndent / kTwipsPerPixel);
        block.setTopMargin(para.spaceBefore / kTwipsPerPixel);
        block.setBottomMargin(para.spaceAfter / kTwipsPerPixel);
        return block;
    }

    /// True when every run of the paragraph has the format of its mark and holds no character that would
    /// itself start a paragraph.
    bool isUniform(const CharState &chars) const
    {
        for (const Run &run : m_runs) {
            if (!(run.second == chars)) {
                return false;
            }
            for (const QChar c : run.first) {
                if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) ||
                    c == QChar(0xFDD1)) {
                    return false;
                }
            }
        }
        return true;
    }

    void flushBatch()
    {
        if (!m_batchOpen) {
            return;
        }
        m_batchOpen = false;
        // The separators in the text make new blocks in the format of the current one.
        startBlock(m_batchBlock, format(m_batchChars));
        if (!m_batchText.isEmpty()) {
            m_cursor.insertText(m_batchText, format(m_batchChars));
        }
        m_batchText.clear();
        m_needBlock = true;
    }

    void writeRuns()
    {
        for (const Run &run : std::as_const(m_runs)) {
            startBlockIfNeeded();
            m_cursor.insertText(run.first, format(run.second));
        }
        m_runs.clear();
    }

    /// Starts the paragraph's block in its formats: a new block after an ended paragraph (made in its formats at
    /// once, which costs less than setting them afterwards), else the document's first block.
    void startBlock(const QTextBlockFormat &block, const QTextCharFormat &chars)
    {
        if (m_needBlock) {
            m_cursor.insertBlock(block, chars);
            m_needBlock = false;
        } else {
            m_cursor.setBlockFormat(block);
            m_cursor.setBlockCharFormat(chars);
        }
    }

    void startBlockIfNeeded()
    {
        if (m_needBlock) {
            m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            m_needBlock = false;
        }
    }

    const QTextCharFormat &format(const CharState &chars)
    {
        // Documents switch between a handful of character styles; each is built once.
        for (const auto &[state, made] : m_formats) {
            if (state == chars) {
                return made;
            }
        }
        QTextCharFormat f;
        const auto font = m_tables->fonts.find(chars.font);
        if (font != m_tables->fonts.end() && !font->second.name.isEmpty()) {
            f.setFontFamilies(QStringList{font->second.name});
        }
        f.setFontPointSize(chars.halfPoints / 2.0);
        if (chars.bold) {
            f.setFontWeight(QFont::Bold);
        }
        if (chars.italic) {
            f.setFontItalic(true);
        }
        if (chars.underline) {
            f.setFontUnderline(true);
        }
        if (chars.strike) {
            f.setFontStrikeOut(true);
        }
        if (chars.vertical != 0) {
            f.setVerticalAlignment(chars.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                      : QTextCharFormat::AlignSubScript);
        }
        const QList<QColor> &colours = m_tables->colours;
        if (chars.foreground > 0 && chars.foreground < colours.size() && colours.at(chars.foreground).isValid()) {
            f.setForeground(colours.at(chars.foreground));
        }
        if (chars.background > 0 && chars.background < colours.size() && colours.at(chars.background).isValid()) {
            f.setBackground(colours.at(chars.background));
        }
        if (chars.link >= 0 && chars.link < m_tables->links.size()) {
            f.setAnchor(true);
            f.setAnchorHref(m_tables->links.at(chars.link));
        }
        if (m_formats.size() >= kFormatCacheSize) {
            m_formats.pop_back();
        }
        m_formats.emplace_front(chars, f);
        return m_formats.front().second;
    }

    QTextCursor m_cursor;
    const rtf::Tables *m_tables = nullptr;
    bool m_needBlock = false;
    QTextList *m_list = nullptr;
    ListKind m_listKind = ListKind::None;
    int m_listLevel = 0;
    static constexpr std::size_t kFormatCacheSize = 32;
    std::deque<std::pair<CharState, QTextCharFormat>> m_formats;
    QList<Run> m_runs;        ///< the text of the paragraph not yet ended
    bool m_batchOpen = false; ///< paragraphs are being gathered
    QString m_batchText;      ///< their text, separated by paragraph separators
    QTextBlockFormat m_batchBlock;
    CharState m_batchChars;
};

/// Collects the plain text: paragraphs joined by "\n", line breaks as "\n".
class TextSink : public rtf::Sink
{
public:
    explicit TextSink(QString &text)
        : m_text(text)
    {}
    void text(const QString &run, const CharState &) override
    {
        if (m_needBreak) {
            m_text.append(u'\n');
            m_needBreak = false;
        }
        m_text.append(run);
    }
    void endParagraph(const ParaState &, const CharState &, ListKind) override
    {
        if (m_needBreak) {
            m_text.append(u'\n');
        }
        m_needBreak = true;
    }

private:
    QString &m_text;
    bool m_needBreak = false;
};

QString notRtf()
{
    return QCoreApplication::translate("nim::RtfReader", "The data is not rich text (RTF).");
}

} // namespace

bool RtfReader::looksLikeRtf(const QByteArray &bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) {
        ++i;
    }
    return bytes.mid(i, 5) == "{\\rtf";
}

bool RtfReader::read(const QByteArray &rtf, QTextDocument &document, QString *error)
{
    if (!looksLikeRtf(rtf)) {
        if (error) {
            *error = notRtf();
        }
        return false;
    }
    // Loading is no edit the user could undo, and recording it would cost time and memory.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    DocumentSink sink(document);
    rtf::Parser parser(sink);
    sink.setTables(&parser.tables());
    sink.beginEdit();
    const bool ok = parser.parse(rtf);
    sink.finish();
    document.setUndoRedoEnabled(undo);
    return ok;
}

struct RtfStepReader::Private
{
    explicit Private(QTextDocument &target)
        : document(&target)
        , sink(target)
        , parser(sink)
    {
        sink.setTables(&parser.tables());
    }

    QPointer<QTextDocument> document;
    DocumentSink sink;
    rtf::Parser parser;
    bool undo = false;
    bool done = false;
};

RtfStepReader::RtfStepReader() = default;
RtfStepReader::~RtfStepReader() = default;

bool RtfStepReader::begin(const QByteArray &rtf, QTextDocument &document)
{
    d.reset();
    if (!RtfReader::looksLikeRtf(rtf)) {
        return false;
    }
    d = std::make_unique<Private>(document);
    // As with a whole read, loading is no edit the user could undo.
    d->undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    d->parser.begin(rtf);
    return true;
}

bool RtfStepReader::step(qsizetype bytes)
{
    if (!d || d->done) {
        return true;
    }
    if (!d->document) {
        // The document went away: nothing is left to read into.
        d->done = true;
        return true;
    }
    d->sink.beginEdit();
    if (!d->parser.step(bytes)) {
        d->sink.endEdit();
        return false;
    }
    d->sink.finish();
    d->document->setUndoRedoEnabled(d->undo);
    d->done = true;
    return true;
}

bool RtfStepReader::isDone() const
{
    return !d || d->done;
}

bool RtfReader::readText(const QByteArray &rtf, QString &text, QString *error)
{
    text.clear();
    if (!looksLikeRtf(rtf)) {
        if (error) {
            *error = notRtf();
        }
        return false;
    }
    TextSink sink(text);
    rtf::Parser parser(sink);
    const bool ok = parser.parse(rtf);
    text.replace(QChar::LineSeparator, u'\n');
    return ok;
}

} // namespace nim
