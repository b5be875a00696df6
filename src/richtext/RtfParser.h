#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

namespace nim::rtf {

/// Character properties of a run of text, as the control words of the current group set them.
struct CharState
{
    int font = -1;       ///< font number of the font table; -1 when none is set
    int halfPoints = 24; ///< size in half-points (\fsN)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false; ///< \v: hidden text is not shown
    qint8 vertical = 0;  ///< 1 superscript, -1 subscript
    int foreground = 0;  ///< colour table index; 0 is the automatic colour
    int background = 0;  ///< colour table index; 0 is none
    int link = -1;       ///< index into Tables::links, -1 when the text is no link
    bool operator==(const CharState &) const = default;
};

/// Paragraph properties (\pard resets them).
struct ParaState
{
    enum Alignment : quint8
    {
        Left,
        Centre,
        Right,
        Justify
    };
    Alignment alignment = Left;
    int leftIndent = 0; ///< twips
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int listOverride = 0; ///< \lsN; 0 when the paragraph is no list item
    int listLevel = 0;    ///< \ilvlN
    bool inTable = false;
};

enum class ListKind : quint8
{
    None,
    Disc,
    Decimal,
    LowerAlpha,
    UpperAlpha,
    LowerRoman,
    UpperRoman
};

struct Font
{
    QString name;
    int codePage = 0;  ///< from \fcharsetN or \cpgN; 0: the document's code page
    bool ansi = false; ///< \fcharset0: Windows Western, or Mac Roman in a Mac document
};

/// The document-wide tables a sink needs to turn states into formats.
struct Tables
{
    std::map<int, Font> fonts;
    QList<QColor> colours; ///< an invalid colour is an automatic entry
    QStringList links;
    int defaultFont = -1;
};

/// Receives the content the parser finds, in document order.
class Sink
{
public:
    virtual ~Sink() = default;
    /// A run of text in one character format.
    virtual void text(const QString &run, const CharState &chars) = 0;
    /// The end of a paragraph; `chars` are the character properties of the paragraph mark.
    virtual void endParagraph(const ParaState &para, const CharState &chars, ListKind list) = 0;
};

/// A tolerant RTF tokenizer and interpreter that reports text and paragraphs to a sink. Memory and time are
/// bounded by the input size: groups nest to any depth without recursion, counts in control words are clamped.
class Parser
{
public:
    explicit Parser(Sink &sink);
    /// Parses a whole document; returns false only when `rtf` does not start as RTF.
    bool parse(const QByteArray &rtf);
    /// Starts parsing a document in steps (see step()); false when `rtf` does not start as RTF.
    bool begin(const QByteArray &rtf);
    /// Parses about `bytes` more bytes of the document begun; true once the whole document is parsed and its
    /// end reported to the sink.
    bool step(qsizetype bytes);
    const Tables &tables() const { return m_tables; }

private:
    enum class Destination : quint8
    {
        Text,
        Skip,
        FontTable,
        ColorTable,
        FieldInst,
        ListText
    };
    /// Which of a character's fonts 8-bit text is in (\loch, \hich, \dbch).
    enum class CharType : quint8
    {
        Low,
        High,
        DoubleByte
    };
    struct Group
    {
        CharState chars;
        CharType charType = CharType::Low;
        int highFont = -1;   ///< the font of \hich text, -1 for the current font
        int doubleFont = -1; ///< the font of \dbch text, -1 for the current font
        ParaState para;
        Destination dest = Destination::Text;
        Destination uprOuter = Destination::Text;
        bool inUpr = false;
        int ucSkip = 1;
    };
    struct Field
    {
        qsizetype depth = 0;
        QString instruction;
    };

    const char *controlWord(const char *p, const char *end);
    const char *controlSymbol(const char *p, const char *end);
    void keyword(std::string_view word, bool hasParam, int param, const char *&p, const char *end);
    bool destinationKeyword(int kw, bool hasParam, int param);
    bool documentKeyword(int kw, bool hasParam, int param);
    bool tableKeyword(int kw, bool hasParam, int param);
    bool characterKeyword(int kw, bool hasParam, int param);
    bool fontKeyword(int kw, bool hasParam, int param);
    bool paragraphKeyword(int kw, bool hasParam, int param);
    bool structureKeyword(int kw);
    void textBytes(const char *begin, const char *end);
    void openGroup();
    void closeGroup();
    void flushBytes();
    void flushRun();
    void emitText(QStringView text);
    bool startRun();
    void emitChar(char16_t c);
    void emitUnicode(int value);
    void endParagraph();
    void endFont();
    int codePageFor(const Group &group) const;
    QString fontNameOf(int font) const;
    ListKind listKind();
    ListKind listTextKind() const;
    void startFieldResult();

    Group &top() { return m_groups.back(); }

    Sink &m_sink;
    Tables m_tables;
    QByteArray m_rtf;     ///< the document parsed in steps
    qsizetype m_pos = -1; ///< how far it is parsed; -1 when no document is begun or it is done
    std::vector<Group> m_groups;
    qsizetype m_overflowDepth = 0; ///< groups opened beyond the depth kept on the stack
    bool m_done = false;
    bool m_ignorableNext = false;
    bool m_groupStart = false; ///< nothing but line ends since the last '{'; only there may \* stand
    int m_skipCount = 0;       ///< characters still to skip after \uN
    char16_t m_highSurrogate = 0;
    int m_docCodePage = 1252;
    int m_footnotes = 0; ///< footnote reference marks shown so far

    QByteArray m_bytes; ///< 8-bit text not yet decoded
    int m_tableCodePage = -1;
    const std::array<char16_t, 256> *m_table = nullptr; ///< decoding table of m_tableCodePage
    QString m_decoded;
    QString m_run;
    CharState m_runState;

    int m_currentFont = -1;
    bool m_fontNameDone = true;
    QString m_fontName;
    int m_red = -1, m_green = -1, m_blue = -1;
    std::vector<Field> m_fields;
    std::map<int, ListKind> m_listKinds; ///< by list override number

    bool m_paraHasContent = false;
    bool m_listMarker = false; ///< the paragraph carried list text (\listtext, \pntext)
    QString m_listText;
    int m_pendingTabs = 0; ///< cells ended since the last text of the row
    bool m_pendingSpace = false;
};

} // namespace nim::rtf
