#include "tools/TextTransforms.h"

#include <algorithm>

namespace nim {

namespace {

bool isSmall(char16_t c)
{
    return c >= u'a' && c <= u'z';
}

bool isCapital(char16_t c)
{
    return c >= u'A' && c <= u'Z';
}

char16_t upper(char16_t c)
{
    return isSmall(c) ? char16_t(c - u'a' + u'A') : c;
}

char16_t lower(char16_t c)
{
    return isCapital(c) ? char16_t(c - u'A' + u'a') : c;
}

bool isWordCharacter(QChar c)
{
    return !c.isNull() && (c.isLetterOrNumber() || c == QLatin1Char('_'));
}

} // namespace

QString changeCase(QStringView text, CaseChange change)
{
    QString result(text.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    bool afterLetter = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        switch (change) {
        case CaseChange::Upper:
            out[i] = upper(c);
            break;
        case CaseChange::Lower:
            out[i] = lower(c);
            break;
        case CaseChange::Mixed: {
            const char16_t small = lower(c);
            out[i] = afterLetter ? small : upper(small);
            afterLetter = isSmall(small);
            break;
        }
        case CaseChange::Toggle:
            out[i] = isSmall(c) ? upper(c) : lower(c);
            break;
        }
    }
    return result;
}

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

QList<qsizetype> reformatRemovals(QStringView text)
{
    // Removing the character at a place brings the next one there, and the place is looked at again: so
    // whether a character goes depends only on it and the character after it in the original text.
    QList<qsizetype> removals;
    const qsizetype size = text.size();
    const QChar blank = QLatin1Char(' ');
    for (qsizetype i = 0; i + 1 < size; ++i) {
        const QChar c = text[i];
        const QChar next = text[i + 1];
        if ((c == blank || isLineEnd(c)) && next == blank) {
            removals.append(i);
        } else if (c == QLatin1Char('\r') && next == QLatin1Char('\n') && i + 2 < size && text[i + 2] == blank) {
            // One line end written as two characters goes as a whole.
            removals.append(i);
            removals.append(i + 1);
            ++i;
        }
    }
    return removals;
}

QString reformatted(QStringView text)
{
    const QList<qsizetype> removals = reformatRemovals(text);
    QString result;
    result.reserve(text.size() - removals.size());
    qsizetype start = 0;
    for (qsizetype position : removals) {
        result += text.sliced(start, position - start);
        start = position + 1;
    }
    result += text.sliced(start);
    return result;
}

qsizetype longestLine(QStringView text, const QList<qsizetype> &removals)
{
    qsizetype longest = 0;
    qsizetype current = 0;
    qsizetype next = 0; // the next removal to skip
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (next < removals.size() && removals[next] == i) {
            ++next;
            continue;
        }
        if (isLineEnd(text[i])) {
            current = 0;
        } else {
            ++current;
            longest = std::max(longest, current);
        }
    }
    return longest;
}

TextFinder::TextFinder(QStringView text, const QString &needle, FindOptions options)
    : m_text(text)
    , m_needle(needle)
    , m_options(options)
{
    if (!options.matchCase) {
        m_folded = changeCase(text, CaseChange::Upper);
        m_needle = changeCase(needle, CaseChange::Upper);
    }
}

qsizetype TextFinder::find(qsizetype from) const
{
    return find(from, from > 0 && from <= m_text.size() ? m_text[from - 1] : QChar());
}

qsizetype TextFinder::find(qsizetype from, QChar before) const
{
    if (m_needle.isEmpty() || from < 0 || from > m_text.size())
        return -1;
    const QStringView haystack = m_options.matchCase ? m_text : QStringView(m_folded);
    for (qsizetype at = haystack.indexOf(m_needle, from); at >= 0; at = haystack.indexOf(m_needle, at + 1)) {
        if (!m_options.wholeWord || wholeWordAt(at, at == from ? before : m_text[at - 1]))
            return at;
    }
    return -1;
}

bool TextFinder::wholeWordAt(qsizetype position, QChar before) const
{
    const qsizetype end = position + m_needle.size();
    const QChar after = end < m_text.size() ? m_text[end] : QChar();
    return !isWordCharacter(before) && !isWordCharacter(after);
}

QList<qsizetype> replaceAllPositions(QStringView text, const QString &needle, const QString &replacement,
                                     qsizetype from, FindOptions options)
{
    const TextFinder finder(text, needle, options);
    QList<qsizetype> positions;
    QChar before = from > 0 && from <= text.size() ? text[from - 1] : QChar();
    for (qsizetype at = finder.find(from, before); at >= 0; at = finder.find(from, before)) {
        positions.append(at);
        // What stands before the next search: the end of the replacement, or what stood before the match.
        if (!replacement.isEmpty())
            before = replacement.back();
        else if (at > from)
            before = text[at - 1];
        from = at + finder.needleLength();
    }
    return positions;
}

} // namespace nim
