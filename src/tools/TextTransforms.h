#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace nim {

/// The four case conversions of the clip text. Only the letters a to z and A to Z change; every other
/// character (digits, punctuation, accented and other non-ASCII letters) stays as it is.
enum class CaseChange
{
    Upper,
    Lower,
    Mixed, ///< lower case, then a capital for each a to z not preceded by another a to z
    Toggle ///< a to z become capitals and A to Z small letters
};

/// `text` converted; the length never changes.
QString changeCase(QStringView text, CaseChange change);

/// True for the characters that end a line in a text: "\n", "\r" and the Unicode line and paragraph
/// separators (the editor's paragraph ends).
bool isLineEnd(QChar c);

/// The positions of the characters that reformatting removes, ascending. A blank followed by a blank goes,
/// so every run of blanks keeps one; a line end followed by a blank goes, joining its line to the next one
/// (the blank stays between them; a "\r\n" pair goes as a whole). Line ends not followed by a blank stay.
QList<qsizetype> reformatRemovals(QStringView text);
/// `text` without the characters reformatRemovals() names.
QString reformatted(QStringView text);
/// The length of the longest line of `text` (between line ends) once the characters at `removals`
/// (ascending positions) are gone.
qsizetype longestLine(QStringView text, const QList<qsizetype> &removals = {});

/// How a text is looked for in the clip.
struct FindOptions
{
    bool matchCase = false; ///< off: a to z match A to Z (no other letter is folded)
    bool wholeWord = false; ///< a match must not have a letter, digit or "_" right before or after it
};

/// Looks for a text in a text that stays the same while it is searched several times.
class TextFinder
{
public:
    TextFinder(QStringView text, const QString &needle, FindOptions options);

    /// The first occurrence at or after `from`, or -1. An empty needle occurs nowhere.
    qsizetype find(qsizetype from) const;
    /// Like find(), but a match starting exactly at `from` takes `before` as the character before it (the
    /// text in front of `from` has been replaced meanwhile); a null `before` means the start of the text.
    qsizetype find(qsizetype from, QChar before) const;
    qsizetype needleLength() const { return m_needle.size(); }

private:
    bool wholeWordAt(qsizetype position, QChar before) const;

    QStringView m_text;
    QString m_folded; ///< the text with a to z folded, when case does not matter
    QString m_needle;
    FindOptions m_options;
};

/// Where Replace All replaces, starting with the search at `from`: each match after the end of the one
/// before, as the replaced text is never searched again. The positions are those of `text` before any
/// replacement.
QList<qsizetype> replaceAllPositions(QStringView text, const QString &needle, const QString &replacement,
                                     qsizetype from, FindOptions options);

} // namespace nim
