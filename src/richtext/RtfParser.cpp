#include "richtext/RtfParser.h"

#include "richtext/CodePage.h"
#include "richtext/RtfSyntax.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace nim::rtf {

namespace {

constexpr qsizetype kMaxGroupDepth = 1024; // deeper groups share the state of the deepest kept one
constexpr int kMaxWordLength = 32;         // longer control words are read but not recognised
constexpr qsizetype kMaxSideText = 4096;   // field instructions, list text and font names
constexpr qsizetype kMaxFontCount = 4096;

// Characters that end a run of plain text bytes.
constexpr std::array<bool, 256> kSpecialBytes = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c) {
        table[c] = true;
    }
    table['{'] = table['}'] = table['\\'] = true;
    return table;
}();

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

/// The character `c` stands for in a document's text, or 0 for none. Control characters (but the tab) and the
/// object replacement character have no place in text; a paragraph separator inside a paragraph is a line break.
char16_t documentChar(char16_t c)
{
    if (c < 0x20) {
        return c == u'\t' ? c : 0;
    }
    if (c == QChar::ObjectReplacementCharacter) {
        return 0;
    }
    return c == QChar::ParagraphSeparator ? char16_t(QChar::LineSeparator) : c;
}

} // namespace

Parser::Parser(Sink &sink)
    : m_sink(sink)
{}

bool Parser::parse(const QByteArray &rtf)
{
    if (!begin(rtf)) {
        return false;
    }
    step(m_rtf.size());
    return true;
}

bool Parser::begin(const QByteArray &rtf)
{
    const char *p = rtf.constData();
    const char *end = p + rtf.size();
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')) {
        ++p;
    }
    if (end - p < 5 || std::string_view(p, 5) != "{\\rtf") {
        return false;
    }
    m_rtf = rtf;
    m_pos = p - rtf.constData();
    m_groups.clear();
    m_groups.push_back(Group{}); // the state outside the document's own group
    return true;
}

bool Parser::step(qsizetype bytes)
{
    if (m_pos < 0) {
        return true;
    }
    const char *const start = m_rtf.constData();
    const char *p = start + m_pos;
    const char *end = start + m_rtf.size();
    // A step ends between two tokens, or inside a long text, once its bytes are read.
    const char *stop = end - p > bytes ? p + bytes : end;
    while (p < stop && !m_done) {
        const char c = *p;
        if (c == '{') {
            openGroup();
            ++p;
        } else if (c == '}') {
            closeGroup();
            ++p;
        } else if (c == '\\') {
            p = controlWord(p + 1, end);
            m_groupStart = m_ignorableNext; // after "{\\*" until the control word that follows the star
        } else if (c == '\r' || c == '\n' || c == '\0') {
            ++p;
        } else {
            m_groupStart = false;
            const char *text = p;
            if (m_skipCount > 0 || c == '\t' || static_cast<uchar>(c) < 0x20) {
                ++p; // one character: a skipped fallback character or a control byte
            } else {
                while (p < stop && !kSpecialBytes[static_cast<uchar>(*p)]) {
                    ++p;
                }
            }
            textBytes(text, p);
        }
    }
    if (p < end && !m_done) {
        m_pos = p - start;
        return false;
    }
    m_pos = -1;
    m_rtf = QByteArray();
    flushBytes();
    if (m_highSurrogate != 0) {
        m_highSurrogate = 0;
        emitText(u"\uFFFD");
    }
    flushRun();
    if (m_paraHasContent) {
        endParagraph();
    }
    return true;
}

void Parser::openGroup()
{
    flushBytes();
    m_skipCount = 0;
    m_ignorableNext = false;
    m_groupStart = true;
    if (m_overflowDepth > 0 || qsizetype(m_groups.size()) >= kMaxGroupDepth) {
        ++m_overflowDepth;
        return;
    }
    m_groups.push_back(m_groups.back());
}

void Parser::closeGroup()
{
    flushBytes();
    m_skipCount = 0;
    m_ignorableNext = false;
    m_groupStart = false;
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return;
    }
    if (top().dest == Destination::FontTable && m_groups.size() > 1 &&
        m_groups[m_groups.size() - 2].dest == Destination::FontTable) {
        endFont(); // a font entry without its closing semicolon
    }
    m_groups.pop_back();
    if (m_groups.size() <= 1) {
        m_done = true; // the document's group is closed: anything after it is not part of it
        if (m_groups.empty()) {
            m_groups.push_back(Group{});
        }
        return;
    }
    while (!m_fields.empty() && m_fields.back().depth > qsizetype(m_groups.size())) {
        m_fields.pop_back();
    }
}

void Parser::textBytes(const char *begin, const char *end)
{
    if (m_skipCount > 0) {
        --m_skipCount;
        return;
    }
    if (top().dest == Destination::Skip) {
        return;
    }
    if (end - begin == 1 && static_cast<uchar>(*begin) < 0x20) {
        if (*begin == '\t') {
            emitChar(u'\t');
        }
        return;
    }
    m_bytes.append(begin, end - begin);
}

const char *Parser::controlWord(const char *p, const char *end)
{
    if (p >= end) {
        return p;
    }
    if (!isLetter(*p)) {
        return controlSymbol(p, end);
    }
    const char *wordStart = p;
    while (p < end && isLetter(*p)) {
        ++p;
    }
    const std::string_view word(wordStart, std::min<qsizetype>(p - wordStart, kMaxWordLength + 1));
    bool hasParam = false;
    bool negative = false;
    qint64 value = 0;
    if (p < end && *p == '-' && p + 1 < end && isDigit(p[1])) {
        negative = true;
        ++p;
    }
    while (p < end && isDigit(*p)) {
        hasParam = true;
        value = std::min<qint64>(value * 10 + (*p - '0'), qint64(1) << 40);
        ++p;
    }
    if (p < end && *p == ' ') {
        ++p;
    }
    value = std::clamp<qint64>(negative ? -value : value, -2147483647, 2147483647);
    if (m_skipCount > 0) {
        --m_skipCount;
        if (word == "bin" && hasParam && value > 0) {
            p += std::min<qint64>(value, end - p);
        }
        return p;
    }
    keyword(word, hasParam, int(value), p, end);
    return p;
}

const char *Parser::controlSymbol(const char *p, const char *end)
{
    const char c = *p++;
    if (c == '\'') {
        int byte = 0;
        int digits = 0;
        while (digits < 2 && p < end && hexValue(*p) >= 0) {
            byte = byte * 16 + hexValue(*p++);
            ++digits;
        }
        if (digits == 0) {
            return p; // "\'" without hex digits means nothing
        }
        if (m_skipCount > 0) {
            --m_skipCount;
        } else if (top().dest != Destination::Skip && (byte >= 0x20 || byte == '\t')) {
            m_bytes.append(char(byte));
        }
        return p;
    }
    if (m_skipCount > 0) {
        --m_skipCount;
        return p;
    }
    switch (c) {
    case '\\':
    case '{':
    case '}':
        if (top().dest != Destination::Skip) {
            m_bytes.append(c);
        }
        break;
    case '~':
        emitChar(0x00A0);
        break;
    case '-':
        emitChar(0x00AD);
        break;
    case '_':
        emitChar(0x2011);
        break;
    case '*':
        // Only "{\*" marks an optional destination; a star elsewhere (LibreOffice writes "\loch\*\cs7") means
        // nothing.
        m_ignorableNext = m_groupStart;
        break;
    case '\r':
    case '\n':
        flushBytes();
        if (top().dest == Destination::Text) {
            endParagraph();
        }
        break;
    default:
        break;
    }
    return p;
}

void Parser::keyword(std::string_view word, bool hasParam, int param, const char *&p, const char *end)
{
    flushBytes();
    const Keyword found = findKeyword(word);
    const int kw = found.id;
    if (kw == KwChar) {
        m_ignorableNext = false;
        emitChar(found.character);
        return;
    }
    const bool ignorable = m_ignorableNext;
    m_ignorableNext = false;
    if (kw == KwBin) {
        if (hasParam && param > 0) {
            p += std::min<qint64>(param, end - p);
        }
        return;
    }
    if (ignorable && kw != KwFldinst && kw != KwUd) {
        top().dest = Destination::Skip; // an optional destination we do not know
        return;
    }
    if (destinationKeyword(kw, hasParam, param) || characterKeyword(kw, hasParam, param) ||
        fontKeyword(kw, hasParam, param) || paragraphKeyword(kw, hasParam, param)) {
        return;
    }
}

bool Parser::destinationKeyword(int kw, bool hasParam, int param)
{
    Group &g = top();
    switch (kw) {
    case KwFonttbl:
        g.dest = Destination::FontTable;
        return true;
    case KwColortbl:
        g.dest = Destination::ColorTable;
        m_red = m_green = m_blue = -1;
        return true;
    case KwSkipDest:
        g.dest = Destination::Skip;
        return true;
    case KwField:
        m_fields.push_back(Field{qsizetype(m_groups.size()), {}});
        return true;
    case KwFldinst:
        g.dest = g.dest == Destination::Skip ? Destination::Skip : Destination::FieldInst;
        return true;
    case KwFldrslt:
        startFieldResult();
        return true;
    case KwListtext:
    case KwPntext:
        if (g.dest == Destination::Text) {
            g.dest = Destination::ListText;
            m_listMarker = true;
            m_listText.clear();
        }
        return true;
    case KwUpr:
        g.uprOuter = g.dest;
        g.inUpr = true;
        g.dest = Destination::Skip; // the 8-bit form; the Unicode form follows in \ud
        return true;
    case KwUd:
        if (g.inUpr) {
            g.dest = g.uprOuter;
            g.inUpr = false;
        }
        return true;
    default:
        return documentKeyword(kw, hasParam, param) || tableKeyword(kw, hasParam, param);
    }
}

bool Parser::documentKeyword(int kw, bool hasParam, int param)
{
    switch (kw) {
    case KwAnsi:
        m_docCodePage = 1252;
        return true;
    case KwMac:
        m_docCodePage = CodePage::kMacRoman;
        return true;
    case KwPc:
        m_docCodePage = 437;
        return true;
    case KwPca:
        m_docCodePage = 850;
        return true;
    case KwAnsicpg:
        if (hasParam && param > 0 && param < 100000) {
            m_docCodePage = param;
        }
        return true;
    case KwDeff:
        if (hasParam) {
            m_tables.defaultFont = param;
            m_groups.front().chars.font = param;
            top().chars.font = param;
        }
        return true;
    default:
        return false;
    }
}

bool Parser::tableKeyword(int kw, bool hasParam, int param)
{
    const Group &g = top();
    if (g.dest == Destination::FontTable) {
        if (kw == KwF && hasParam) {
            endFont();
            if (qsizetype(m_tables.fonts.size()) < kMaxFontCount || m_tables.fonts.count(param)) {
                m_currentFont = param;
                m_tables.fonts[param] = Font{};
                m_fontNameDone = false;
                m_fontName.clear();
            }
            return true;
        }
        if (kw == KwFcharset || kw == KwCpg) {
            const auto font = m_tables.fonts.find(m_currentFont);
            if (hasParam && font != m_tables.fonts.end()) {
                font->second.codePage = kw == KwCpg ? std::max(param, 0) : CodePage::forCharset(param);
                font->second.ansi = kw == KwFcharset && param == 0;
            }
            return true;
        }
    }
    if (g.dest == Destination::ColorTable && (kw == KwRed || kw == KwGreen || kw == KwBlue)) {
        const int component = std::clamp(param, 0, 255);
        (kw == KwRed ? m_red : kw == KwGreen ? m_green : m_blue) = component;
        return true;
    }
    return false;
}

bool Parser::characterKeyword(int kw, bool hasParam, int param)
{
    CharState &c = top().chars;
    const bool on = !hasParam || param != 0;
    switch (kw) {
    case KwFs:
        if (hasParam && param > 0) {
            c.halfPoints = std::min(param, 3276);
        }
        return true;
    case KwB:
        c.bold = on;
        return true;
    case KwI:
        c.italic = on;
        return true;
    case KwUl:
        c.underline = on;
        return true;
    case KwUlnone:
        c.underline = false;
        return true;
    case KwStrike:
        c.strike = on;
        return true;
    case KwV:
        c.hidden = on;
        return true;
    case KwSuper:
        c.vertical = on ? 1 : 0;
        return true;
    case KwSub:
        c.vertical = on ? -1 : 0;
        return true;
    case KwNosupersub:
        c.vertical = 0;
        return true;
    case KwCf:
        c.foreground = hasParam ? std::max(param, 0) : 0;
        return true;
    case KwCb:
        c.background = hasParam ? std::max(param, 0) : 0;
        return true;
    case KwPlain: {
        const int link = c.link;
        c = CharState{};
        c.font = m_tables.defaultFont;
        c.link = link;
        top().charType = CharType::Low;
        top().highFont = top().doubleFont = -1;
        return true;
    }
    case KwUc:
        top().ucSkip = hasParam ? std::clamp(param, 0, 64) : 1;
        return true;
    case KwChftn:
        // An automatic footnote number; the footnote itself is not part of the text.
        if (top().dest == Destination::Text && !c.hidden) {
            emitText(QString::number(++m_footnotes));
        }
        return true;
    case KwU:
        if (hasParam) {
            emitUnicode(param);
            m_skipCount = top().ucSkip;
        }
        return true;
    default:
        return false;
    }
}

bool Parser::fontKeyword(int kw, bool hasParam, int param)
{
    Group &g = top();
    // \f names the font of the current kind of characters, \af (after \hich or \dbch) the font of that kind
    // only: Word writes "\hich\af1\dbch\af1\loch\f0".
    int *typeFont = g.charType == CharType::High         ? &g.highFont
                    : g.charType == CharType::DoubleByte ? &g.doubleFont
                                                         : nullptr;
    switch (kw) {
    case KwF:
        if (hasParam) {
            g.chars.font = param;
            if (typeFont) {
                *typeFont = param;
            }
        }
        return true;
    case KwAf:
        if (hasParam && typeFont) {
            *typeFont = param;
        }
        return true;
    case KwLoch:
        g.charType = CharType::Low;
        return true;
    case KwHich:
        g.charType = CharType::High;
        return true;
    case KwDbch:
        g.charType = CharType::DoubleByte;
        return true;
    default:
        return false;
    }
}

bool Parser::paragraphKeyword(int kw, bool hasParam, int param)
{
    ParaState &para = top().para;
    const int twips = std::clamp(param, -31680, 31680); // 22 inches either way
    switch (kw) {
    case KwPard:
        para = ParaState{};
        return true;
    case KwQl:
        para.alignment = ParaState::Left;
        return true;
    case KwQc:
        para.alignment = ParaState::Centre;
        return true;
    case KwQr:
        para.alignment = ParaState::Right;
        return true;
    case KwQj:
        para.alignment = ParaState::Justify;
        return true;
    case KwLi:
        para.leftIndent = twips;
        return true;
    case KwRi:
        para.rightIndent = twips;
        return true;
    case KwFi:
        para.firstIndent = twips;
        return true;
    case KwSb:
        para.spaceBefore = std::max(twips, 0);
        return true;
    case KwSa:
        para.spaceAfter = std::max(twips, 0);
        return true;
    case KwLs:
        para.listOverride = hasParam ? std::max(param, 0) : 0;
        return true;
    case KwIlvl:
        para.listLevel = std::clamp(param, 0, 8);
        return true;
    case KwIntbl:
        para.inTable = true;
        return true;
    default:
        return structureKeyword(kw);
    }
}

bool Parser::structureKeyword(int kw)
{
    const ParaState &para = top().para;
    const bool inText = top().dest == Destination::Text;
    switch (kw) {
    case KwPar:
        if (inText) {
            if (para.inTable) {
                m_pendingSpace = m_paraHasContent; // a paragraph inside a table cell
            } else {
                endParagraph();
            }
        }
        return true;
    case KwPage:
    case KwSect:
        if (inText && m_paraHasContent) {
            endParagraph();
        }
        return true;
    case KwCell:
        if (inText) {
            ++m_pendingTabs;
            m_pendingSpace = false;
        }
        return true;
    case KwRow:
        if (inText) {
            m_pendingTabs = 0;
            endParagraph();
        }
        return true;
    default:
        return false;
    }
}

void Parser::startFieldResult()
{
    Group &g = top();
    if (g.dest == Destination::Skip) {
        return;
    }
    g.dest = Destination::Text;
    if (m_fields.empty()) {
        return;
    }
    const QString target = hyperlinkTarget(m_fields.back().instruction.trimmed());
    if (!target.isEmpty()) {
        m_tables.links.append(target);
        g.chars.link = int(m_tables.links.size() - 1);
    }
}

int Parser::codePageFor(const Group &group) const
{
    int font = group.chars.font;
    if (group.dest == Destination::FontTable) {
        font = m_currentFont;
    } else if (group.charType == CharType::High && group.highFont >= 0) {
        font = group.highFont;
    } else if (group.charType == CharType::DoubleByte && group.doubleFont >= 0) {
        font = group.doubleFont;
    }
    const auto it = m_tables.fonts.find(font);
    if (it == m_tables.fonts.end()) {
        return m_docCodePage;
    }
    if (it->second.ansi) {
        // The "ANSI" character set is Windows Western, whatever the document's own code page; Mac programs
        // write it for their Roman script.
        return CodePage::isMac(m_docCodePage) ? CodePage::kMacRoman : CodePage::kWindows1252;
    }
    if (it->second.codePage != 0) {
        if (it->second.codePage == CodePage::kSymbol && group.dest == Destination::FontTable) {
            return CodePage::kWindows1252;
        }
        return it->second.codePage;
    }
    return m_docCodePage;
}

QString Parser::fontNameOf(int font) const
{
    const auto it = m_tables.fonts.find(font);
    return it == m_tables.fonts.end() ? QString() : it->second.name;
}

void Parser::flushBytes()
{
    if (m_bytes.isEmpty()) {
        return;
    }
    if (m_highSurrogate != 0) {
        m_highSurrogate = 0;
        emitText(u"\uFFFD");
    }
    const Group &g = top();
    const int codePage = codePageFor(g);
    if (codePage != m_tableCodePage) {
        m_tableCodePage = codePage;
        m_table = CodePage::singleByteTable(codePage);
    }
    if (m_table && g.dest == Destination::Text) {
        // The common case: decode straight into the run.
        if (startRun()) {
            const qsizetype start = m_run.size();
            m_run.resize(start + m_bytes.size());
            QChar *dest = m_run.data() + start;
            for (qsizetype i = 0; i < m_bytes.size(); ++i) {
                dest[i] = QChar((*m_table)[static_cast<uchar>(m_bytes[i])]);
            }
        }
        m_bytes.resize(0); // keeps the capacity
        return;
    }
    m_decoded.resize(0);
    if (codePage == CodePage::kSymbol) {
        const QString font = fontNameOf(g.chars.font);
        m_decoded.reserve(m_bytes.size());
        for (const char byte : std::as_const(m_bytes)) {
            m_decoded.append(CodePage::symbolChar(font, static_cast<uchar>(byte)));
        }
    } else {
        CodePage::decode(codePage, m_bytes.constData(), m_bytes.size(), m_decoded);
        // Multi-byte code pages (UTF-8 among them) can name characters the document keeps for itself.
        for (QChar &c : m_decoded) {
            c = documentChar(c.unicode());
        }
        m_decoded.removeIf([](QChar c) { return c.unicode() == 0; });
    }
    m_bytes.resize(0); // keeps the capacity
    emitText(m_decoded);
}

void Parser::emitChar(char16_t c)
{
    flushBytes();
    if (m_highSurrogate != 0) {
        m_highSurrogate = 0;
        emitText(u"\uFFFD");
    }
    emitText(QStringView(&c, 1));
}

void Parser::emitUnicode(int value)
{
    flushBytes();
    if (value < -32768 || value > 65535) {
        return;
    }
    const auto c = static_cast<char16_t>(value < 0 ? value + 65536 : value);
    if (QChar::isLowSurrogate(c) && m_highSurrogate != 0) {
        const char16_t pair[2] = {m_highSurrogate, c};
        m_highSurrogate = 0;
        emitText(QStringView(pair, 2));
        return;
    }
    if (m_highSurrogate != 0) {
        m_highSurrogate = 0;
        emitText(u"\uFFFD");
    }
    if (QChar::isHighSurrogate(c)) {
        m_highSurrogate = c;
    } else if (QChar::isLowSurrogate(c)) {
        emitText(u"\uFFFD");
    } else if (const char16_t kept = documentChar(c)) {
        emitText(QStringView(&kept, 1));
    }
}

bool Parser::startRun()
{
    const Group &g = top();
    if (g.chars.hidden) {
        return false;
    }
    if (g.chars != m_runState) {
        flushRun();
        m_runState = g.chars;
    }
    if (m_pendingTabs > 0) {
        m_run.append(QString(m_pendingTabs, u'\t'));
        m_pendingTabs = 0;
    } else if (m_pendingSpace) {
        m_run.append(u' ');
    }
    m_pendingSpace = false;
    m_paraHasContent = true;
    return true;
}

void Parser::emitText(QStringView text)
{
    Group &g = top();
    switch (g.dest) {
    case Destination::Text:
        if (!text.isEmpty() && startRun()) {
            m_run.append(text);
        }
        return;
    case Destination::FontTable:
        for (const QChar c : text) {
            if (c == u';') {
                endFont();
            } else if (!m_fontNameDone && m_fontName.size() < kMaxSideText) {
                m_fontName.append(c);
            }
        }
        return;
    case Destination::ColorTable:
        for (const QChar c : text) {
            if (c == u';') {
                const bool automatic = m_red < 0 && m_green < 0 && m_blue < 0;
                m_tables.colours.append(
                    automatic ? QColor() : QColor(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0)));
                m_red = m_green = m_blue = -1;
            }
        }
        return;
    case Destination::FieldInst:
        if (!m_fields.empty() && m_fields.back().instruction.size() < kMaxSideText) {
            m_fields.back().instruction.append(text);
        }
        return;
    case Destination::ListText:
        if (m_listText.size() < kMaxSideText) {
            m_listText.append(text);
        }
        return;
    case Destination::Skip:
        return;
    }
}

void Parser::endFont()
{
    if (m_fontNameDone) {
        return;
    }
    m_fontNameDone = true;
    const auto it = m_tables.fonts.find(m_currentFont);
    if (it != m_tables.fonts.end()) {
        it->second.name = m_fontName.trimmed();
    }
    m_fontName.clear();
}

void Parser::flushRun()
{
    if (!m_run.isEmpty()) {
        m_sink.text(m_run, m_runState);
        m_run.resize(0);
    }
}

ListKind Parser::listKind()
{
    const int override = top().para.listOverride;
    if (override > 0) {
        // Every paragraph of one list takes the kind its first item's list text showed.
        const auto known = m_listKinds.find(override);
        if (known != m_listKinds.end()) {
            return known->second;
        }
        if (m_listKinds.size() < 1024) {
            m_listKinds[override] = listTextKind();
        }
        return listTextKind();
    }
    return m_listMarker ? listTextKind() : ListKind::None;
}

ListKind Parser::listTextKind() const
{
    if (m_listMarker) {
        for (const QChar c : m_listText) {
            if (c.isDigit()) {
                return ListKind::Decimal;
            }
            if (c == u'i' || c == u'v' || c == u'x') {
                return ListKind::LowerRoman;
            }
            if (c == u'I' || c == u'V' || c == u'X') {
                return ListKind::UpperRoman;
            }
            if (c >= u'a' && c <= u'z') {
                return ListKind::LowerAlpha;
            }
            if (c >= u'A' && c <= u'Z') {
                return ListKind::UpperAlpha;
            }
        }
    }
    return ListKind::Disc;
}

void Parser::endParagraph()
{
    flushBytes();
    flushRun();
    const Group &g = top();
    m_sink.endParagraph(g.para, g.chars, listKind());
    m_paraHasContent = false;
    m_listMarker = false;
    m_listText.clear();
    m_pendingTabs = 0;
    m_pendingSpace = false;
}

} // namespace nim::rtf
