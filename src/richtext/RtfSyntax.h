#pragma once

#include <QString>

#include <string_view>

namespace nim::rtf {

// clang-format off
enum Kw : int {
    KwUnknown,
    // destinations
    KwFonttbl, KwColortbl, KwFldinst, KwFldrslt, KwField, KwListtext, KwPntext, KwUpr, KwUd, KwSkipDest,
    // document
    KwRtf, KwAnsi, KwMac, KwPc, KwPca, KwAnsicpg, KwDeff,
    // font and colour tables
    KwF, KwFcharset, KwCpg, KwRed, KwGreen, KwBlue,
    // characters
    KwFs, KwB, KwI, KwUl, KwUlnone, KwStrike, KwCf, KwCb, KwPlain, KwV, KwSuper, KwSub, KwNosupersub,
    KwU, KwUc, KwBin, KwChar, KwChftn, KwLoch, KwHich, KwDbch, KwAf,
    // paragraphs
    KwPar, KwPage, KwSect, KwPard, KwQl, KwQc, KwQr, KwQj, KwLi, KwRi, KwFi, KwSb, KwSa, KwLs, KwIlvl, KwIntbl,
    KwCell, KwRow,
};
// clang-format on

/// What a control word means to the reader.
struct Keyword
{
    int id = KwUnknown;
    char16_t character = 0; ///< for KwChar: the character the word stands for
};

/// The meaning of the control word `word` (letters only); KwUnknown for words the reader ignores.
Keyword findKeyword(std::string_view word);

/// The target of a HYPERLINK field instruction ("#name" for a bookmark), or an empty string for other fields.
QString hyperlinkTarget(const QString &instruction);

} // namespace nim::rtf
