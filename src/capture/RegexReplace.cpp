#include "capture/RegexReplace.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <QByteArray>
#include <QCoreApplication>

#include <variant>
#include <vector>

namespace nim {

namespace {

// Bounds for one search: a pattern that backtracks without end, such as (a+)+$ on a long run of "a"
// followed by something else, hits the match limit after some 50 ms and fails instead of freezing the
// capture. Ordinary patterns stay far below both, also on texts of a few hundred kilobytes.
constexpr uint32_t kMatchLimit = 2000000;
constexpr uint32_t kDepthLimit = 1000000;

QString engineMessage(int code)
{
    PCRE2_UCHAR buffer[256];
    const int length = pcre2_get_error_message(code, buffer, sizeof buffer);
    if (length < 0)
        return QStringLiteral("error %1").arg(code);
    return QString::fromUtf8(reinterpret_cast<const char *>(buffer), length);
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int hexValue(QChar c)
{
    if (isDigit(c))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

// One piece of an expanded replacement template.
struct NumberedGroup
{
    uint32_t number;
};
struct NamedGroup
{
    QByteArray name; // UTF-8, zero-terminated by QByteArray
};
using TemplatePiece = std::variant<QByteArray, NumberedGroup, NamedGroup>;

} // namespace

RegexError::RegexError(const QString &pattern, const QString &engineMessage, int position)
    : TranslatedError((position >= 0
                           ? QStringLiteral("Invalid regular expression \"%1\": %2 at offset %3")
                                 .arg(pattern, engineMessage)
                                 .arg(position)
                           : QStringLiteral("Regular expression \"%1\" failed: %2").arg(pattern, engineMessage))
                          .toStdString())
    , m_pattern(pattern)
    , m_engineMessage(engineMessage)
    , m_position(position)
{}

QString RegexError::message() const
{
    // One arg() call: the pattern is the user's text and may hold "%1" itself.
    return m_position >= 0
               ? QCoreApplication::translate("nim::RegexError", "Invalid regular expression \"%1\": %2 at offset %3")
                     .arg(m_pattern, m_engineMessage, QString::number(m_position))
               : QCoreApplication::translate("nim::RegexError", "Regular expression \"%1\" failed: %2")
                     .arg(m_pattern, m_engineMessage);
}

struct RegexPattern::Compiled
{
    pcre2_code *code = nullptr;
    pcre2_match_context *context = nullptr;

    ~Compiled()
    {
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }

    std::vector<TemplatePiece> parseTemplate(const QString &replacement) const;
    void appendGroup(QByteArray &out, const TemplatePiece &piece, const QByteArray &subject,
                     pcre2_match_data *match) const;
};

RegexPattern::RegexPattern(const QString &pattern)
    : m_compiled(std::make_unique<Compiled>())
    , m_pattern(pattern)
{
    const QByteArray utf8 = pattern.toUtf8();
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    m_compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(utf8.constData()), PCRE2_SIZE(utf8.size()),
                                     PCRE2_UTF | PCRE2_CASELESS | PCRE2_DOTALL, &errorCode, &errorOffset, nullptr);
    if (!m_compiled->code) {
        // The engine counts bytes of UTF-8; the user counts characters.
        const int position = int(QString::fromUtf8(utf8.left(qsizetype(errorOffset))).size());
        throw RegexError(pattern, engineMessage(errorCode), position);
    }
    m_compiled->context = pcre2_match_context_create(nullptr);
    if (!m_compiled->context)
        throw std::bad_alloc();
    pcre2_set_match_limit(m_compiled->context, kMatchLimit);
    pcre2_set_depth_limit(m_compiled->context, kDepthLimit);
}

RegexPattern::~RegexPattern() = default;

int RegexPattern::groupCount() const
{
    uint32_t count = 0;
    pcre2_pattern_info(m_compiled->code, PCRE2_INFO_CAPTURECOUNT, &count);
    return int(count);
}

std::vector<TemplatePiece> RegexPattern::Compiled::parseTemplate(const QString &replacement) const
{
    uint32_t groups = 0;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &groups);

    std::vector<TemplatePiece> pieces;
    QString literal;
    const auto flush = [&] {
        if (!literal.isEmpty())
            pieces.emplace_back(literal.toUtf8());
        literal.clear();
    };
    const qsizetype length = replacement.size();
    qsizetype i = 0;
    while (i < length) {
        const QChar c = replacement.at(i);
        if (c == QLatin1Char('$')) {
            const QChar next = i + 1 < length ? replacement.at(i + 1) : QChar();
            if (isDigit(next)) {
                qsizetype end = i + 1;
                while (end < length && isDigit(replacement.at(end)))
                    ++end;
                const QStringView digits = QStringView(replacement).mid(i + 1, end - i - 1);
                bool ok = false;
                const qulonglong number = digits.toULongLong(&ok);
                if (ok && number <= groups) {
                    flush();
                    pieces.emplace_back(NumberedGroup{uint32_t(number)});
                } else {
                    literal += QLatin1Char('$');
                    literal += digits;
                }
                i = end;
                continue;
            }
            if (next == QLatin1Char('<')) {
                const qsizetype close = replacement.indexOf(QLatin1Char('>'), i + 2);
                if (close >= 0) {
                    const QString name = replacement.mid(i + 2, close - i - 2);
                    const QByteArray utf8 = name.toUtf8();
                    // Duplicate names (?J) are looked up when a match is there; anything else must exist now.
                    const int number = pcre2_substring_number_from_name(code, PCRE2_SPTR(utf8.constData()));
                    if (number > 0 || number == PCRE2_ERROR_NOUNIQUESUBSTRING) {
                        flush();
                        pieces.emplace_back(NamedGroup{utf8});
                    } else {
                        literal += replacement.mid(i, close - i + 1);
                    }
                    i = close + 1;
                    continue;
                }
            }
            if (isAsciiLetter(next) || next == QLatin1Char('_')) {
                // A variable reference that means nothing here: it is dropped.
                qsizetype end = i + 2;
                while (end < length) {
                    const QChar d = replacement.at(end);
                    if (!isAsciiLetter(d) && !isDigit(d) && d != QLatin1Char('_'))
                        break;
                    ++end;
                }
                i = end;
                continue;
            }
            literal += QLatin1Char('$');
            ++i;
            continue;
        }
        if (c == QLatin1Char('\\')) {
            if (i + 1 >= length) {
                literal += c;
                ++i;
                continue;
            }
            const QChar next = replacement.at(i + 1);
            static constexpr struct
            {
                char letter;
                char16_t code;
            } kEscapes[] = {{'a', 7}, {'b', 8}, {'e', 27}, {'f', 12}, {'n', 10}, {'r', 13}, {'t', 9}, {'v', 11}};
            bool escaped = false;
            for (const auto &escape : kEscapes) {
                if (next == QLatin1Char(escape.letter)) {
                    literal += QChar(escape.code);
                    escaped = true;
                    break;
                }
            }
            if (escaped) {
                i += 2;
                continue;
            }
            if (next == QLatin1Char('x') && i + 2 < length && hexValue(replacement.at(i + 2)) >= 0) {
                int value = hexValue(replacement.at(i + 2));
                qsizetype end = i + 3;
                if (end < length && hexValue(replacement.at(end)) >= 0) {
                    value = value * 16 + hexValue(replacement.at(end));
                    ++end;
                }
                literal += QChar(char16_t(value));
                i = end;
                continue;
            }
            literal += next;
            i += 2;
            continue;
        }
        literal += c;
        ++i;
    }
    flush();
    return pieces;
}

void RegexPattern::Compiled::appendGroup(QByteArray &out, const TemplatePiece &piece, const QByteArray &subject,
                                         pcre2_match_data *match) const
{
    if (const auto *literal = std::get_if<QByteArray>(&piece)) {
        out += *literal;
        return;
    }
    const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer(match);
    uint32_t number = 0;
    if (const auto *numbered = std::get_if<NumberedGroup>(&piece)) {
        number = numbered->number;
    } else {
        // With duplicate names the first group of that name that took part in the match counts.
        PCRE2_SPTR first = nullptr;
        PCRE2_SPTR last = nullptr;
        const QByteArray &name = std::get<NamedGroup>(piece).name;
        const int entrySize = pcre2_substring_nametable_scan(code, PCRE2_SPTR(name.constData()), &first, &last);
        if (entrySize <= 0)
            return;
        for (PCRE2_SPTR entry = first; entry <= last; entry += entrySize) {
            const uint32_t candidate = (uint32_t(entry[0]) << 8) | entry[1];
            if (candidate < pcre2_get_ovector_count(match) && ovector[2 * candidate] != PCRE2_UNSET) {
                number = candidate;
                break;
            }
        }
        if (number == 0)
            return;
    }
    if (number >= pcre2_get_ovector_count(match))
        return;
    const PCRE2_SIZE start = ovector[2 * number];
    const PCRE2_SIZE end = ovector[2 * number + 1];
    if (start == PCRE2_UNSET || end < start)
        return;
    out += QByteArrayView(subject).sliced(qsizetype(start), qsizetype(end - start));
}

QString RegexPattern::replaceAll(const QString &text, const QString &replacement) const
{
    const std::vector<TemplatePiece> pieces = m_compiled->parseTemplate(replacement);
    const QByteArray subject = text.toUtf8();
    const auto *data = reinterpret_cast<PCRE2_SPTR>(subject.constData());
    const auto length = PCRE2_SIZE(subject.size());

    pcre2_match_data *match = pcre2_match_data_create_from_pattern(m_compiled->code, nullptr);
    if (!match)
        throw std::bad_alloc();
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> matchOwner(match, &pcre2_match_data_free);

    QByteArray out;
    PCRE2_SIZE copied = 0;
    PCRE2_SIZE offset = 0;
    uint32_t options = 0;
    while (offset <= length) {
        // The subject came from a QString, so it is valid UTF-8 and needs no checking on every call.
        const int rc = pcre2_match(m_compiled->code, data, length, offset, options | PCRE2_NO_UTF_CHECK, match,
                                   m_compiled->context);
        if (rc == PCRE2_ERROR_NOMATCH) {
            if (options == 0)
                break;
            // No non-empty match where the last empty one was: step over one character and search on.
            options = 0;
            if (offset >= length)
                break;
            ++offset;
            while (offset < length && (subject.at(qsizetype(offset)) & 0xC0) == 0x80)
                ++offset;
            continue;
        }
        if (rc < 0)
            throw RegexError(m_pattern, engineMessage(rc), -1);
        const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer(match);
        const PCRE2_SIZE start = ovector[0];
        const PCRE2_SIZE end = qMax(ovector[0], ovector[1]);
        if (start > copied)
            out += QByteArrayView(subject).sliced(qsizetype(copied), qsizetype(start - copied));
        for (const TemplatePiece &piece : pieces)
            m_compiled->appendGroup(out, piece, subject, match);
        copied = qMax(copied, end);
        offset = end;
        options = start == end ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
    }
    if (copied < length)
        out += QByteArrayView(subject).sliced(qsizetype(copied));
    return QString::fromUtf8(out);
}

QString ReplacePatterns(const QString &text, const QStringList &searchLines, const QStringList &replaceLines)
{
    QString current = text;
    for (qsizetype i = 0; i < searchLines.size(); ++i) {
        const RegexPattern pattern(searchLines.at(i));
        current = pattern.replaceAll(current, i < replaceLines.size() ? replaceLines.at(i) : QString());
    }
    return current;
}

std::optional<RegexError> checkPattern(const QString &pattern)
{
    try {
        const RegexPattern compiled(pattern);
    } catch (const RegexError &error) {
        return error;
    }
    return std::nullopt;
}

} // namespace nim
