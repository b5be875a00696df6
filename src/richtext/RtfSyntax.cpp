#include "richtext/RtfSyntax.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace nim::rtf {

namespace {

/// The control words the reader knows, in an open-addressed table: a look-up happens for every control word of
/// a document, and hashing a few letters by hand costs a fraction of what std::unordered_map spends.
class KeywordTable
{
public:
    void add(std::string_view word, Keyword meaning)
    {
        std::size_t slot = hash(word) & kMask;
        while (!m_slots[slot].word.empty()) {
            slot = (slot + 1) & kMask;
        }
        m_slots[slot] = {word, meaning};
    }

    Keyword find(std::string_view word) const
    {
        for (std::size_t slot = hash(word) & kMask;; slot = (slot + 1) & kMask) {
            const Slot &s = m_slots[slot];
            if (s.word.empty()) {
                return {};
            }
            if (s.word == word) {
                return s.meaning;
            }
        }
    }

private:
    // More than twice the number of words, so that probes stay short and an empty slot is always found.
    static constexpr std::size_t kSize = 512;
    static constexpr std::size_t kMask = kSize - 1;

    struct Slot
    {
        std::string_view word;
        Keyword meaning;
    };

    static std::size_t hash(std::string_view word)
    {
        std::uint32_t h = 2166136261u; // FNV-1a
        for (const char c : word) {
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        return h ^ (h >> 15);
    }

    std::array<Slot, kSize> m_slots{};
};

} // namespace

Keyword findKeyword(std::string_view word)
{
    // clang-format off
    static const KeywordTable table = [] {
        const std::vector<std::pair<std::string_view, Keyword>> known = {
            {"fonttbl", {KwFonttbl}}, {"colortbl", {KwColortbl}}, {"fldinst", {KwFldinst}},
            {"fldrslt", {KwFldrslt}}, {"field", {KwField}}, {"listtext", {KwListtext}}, {"pntext", {KwPntext}},
            {"upr", {KwUpr}}, {"ud", {KwUd}},
            {"rtf", {KwRtf}}, {"ansi", {KwAnsi}}, {"mac", {KwMac}}, {"pc", {KwPc}}, {"pca", {KwPca}},
            {"ansicpg", {KwAnsicpg}}, {"deff", {KwDeff}},
            {"f", {KwF}}, {"fcharset", {KwFcharset}}, {"cpg", {KwCpg}}, {"red", {KwRed}}, {"green", {KwGreen}},
            {"blue", {KwBlue}},
            {"fs", {KwFs}}, {"b", {KwB}}, {"i", {KwI}}, {"ul", {KwUl}}, {"uld", {KwUl}}, {"uldb", {KwUl}},
            {"ulw", {KwUl}}, {"uldash", {KwUl}}, {"uldashd", {KwUl}}, {"uldashdd", {KwUl}}, {"ulwave", {KwUl}},
            {"ulhwave", {KwUl}}, {"ulth", {KwUl}}, {"ulthd", {KwUl}}, {"ulnone", {KwUlnone}},
            {"strike", {KwStrike}}, {"striked", {KwStrike}}, {"cf", {KwCf}}, {"cb", {KwCb}},
            {"highlight", {KwCb}}, {"chcbpat", {KwCb}}, {"plain", {KwPlain}}, {"v", {KwV}}, {"super", {KwSuper}},
            {"up", {KwSuper}}, {"sub", {KwSub}}, {"dn", {KwSub}}, {"nosupersub", {KwNosupersub}},
            {"u", {KwU}}, {"uc", {KwUc}}, {"bin", {KwBin}}, {"loch", {KwLoch}}, {"hich", {KwHich}},
            {"dbch", {KwDbch}}, {"af", {KwAf}}, {"chftn", {KwChftn}},
            {"tab", {KwChar, u'\t'}}, {"line", {KwChar, 0x2028}}, {"lbr", {KwChar, 0x2028}},
            {"emdash", {KwChar, 0x2014}}, {"endash", {KwChar, 0x2013}}, {"bullet", {KwChar, 0x2022}},
            {"lquote", {KwChar, 0x2018}}, {"rquote", {KwChar, 0x2019}}, {"ldblquote", {KwChar, 0x201C}},
            {"rdblquote", {KwChar, 0x201D}}, {"emspace", {KwChar, 0x2003}}, {"enspace", {KwChar, 0x2002}},
            {"qmspace", {KwChar, 0x2005}}, {"zwj", {KwChar, 0x200D}}, {"zwnj", {KwChar, 0x200C}},
            {"ltrmark", {KwChar, 0x200E}}, {"rtlmark", {KwChar, 0x200F}},
            {"par", {KwPar}}, {"page", {KwPage}}, {"sect", {KwSect}}, {"pard", {KwPard}}, {"ql", {KwQl}},
            {"qc", {KwQc}}, {"qr", {KwQr}}, {"qj", {KwQj}}, {"li", {KwLi}}, {"lin", {KwLi}}, {"ri", {KwRi}},
            {"rin", {KwRi}}, {"fi", {KwFi}}, {"sb", {KwSb}}, {"sa", {KwSa}}, {"ls", {KwLs}}, {"ilvl", {KwIlvl}},
            {"intbl", {KwIntbl}}, {"cell", {KwCell}}, {"nestcell", {KwCell}}, {"row", {KwRow}},
            {"nestrow", {KwRow}},
        };
        KeywordTable t;
        for (const auto &[word, meaning] : known) {
            t.add(word, meaning);
        }
        // Destinations whose content is never text of the document.
        for (const char *word :
             {"stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer", "footerl",
              "footerr", "footerf", "footnote", "annotation", "listtable", "listoverridetable", "revtbl",
              "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping", "latentstyles", "datastore",
              "filetbl", "objdata", "pgdsctbl", "shpinst", "shprslt", "nonshppict", "template", "userprops",
              "docvar", "xe", "tc", "txe", "pn", "nonesttables", "fldtype", "bkmkstart", "bkmkend", "do",
              "object", "private", "comment", "author", "operator", "title", "subject", "keywords", "doccomm",
              "company", "buptim", "creatim", "printim", "revtim", "ftnsep", "ftnsepc", "aftnsep", "aftnsepc",
              "mmathPr", "wgrffmtfilter", "pnseclvl", "fchars", "lchars", "passwordhash", "protusertbl",
              // list definitions, also when they come without the \listtable around them
              "list", "listoverride", "listlevel", "lfolevel", "leveltext", "levelnumbers", "listname",
              "listpicture"}) {
            t.add(word, Keyword{KwSkipDest});
        }
        return t;
    }();
    // clang-format on
    return table.find(word);
}

QString hyperlinkTarget(const QString &instruction)
{
    // Split into words; quoted words keep their blanks, and "\\" inside them stands for one backslash.
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (qsizetype i = 0; i < instruction.size(); ++i) {
        const QChar c = instruction.at(i);
        if (quoted) {
            if (c == u'\\' && i + 1 < instruction.size()) {
                word += instruction.at(++i);
            } else if (c == u'"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == u'"') {
            quoted = true;
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord) {
                words.append(word);
                word.clear();
                inWord = false;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words.append(word);
    }
    if (words.isEmpty() || words.first().compare(QLatin1String("HYPERLINK"), Qt::CaseInsensitive) != 0) {
        return {};
    }
    QString target;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString &w = words.at(i);
        if (w == QLatin1String("\\l") && i + 1 < words.size()) {
            target += u'#' + words.at(++i);
        } else if (w.startsWith(u'\\') && w.size() == 2) {
            ++i; // a switch with an argument we do not use (\o tooltip, \t frame, \m map)
        } else if (target.isEmpty()) {
            target = w;
        }
    }
    return target;
}

} // namespace nim::rtf
