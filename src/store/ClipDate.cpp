#include "store/ClipDate.h"

#include <QRegularExpression>

namespace nim {

namespace {

QString pad2(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString designatorPattern(const QStringList &texts)
{
    QStringList alternatives;
    for (const QString &text : texts) {
        if (!text.isEmpty() && !alternatives.contains(text, Qt::CaseInsensitive))
            alternatives.append(QRegularExpression::escape(text));
    }
    return alternatives.join(QLatin1Char('|'));
}

} // namespace

ClipDateFormat::ClipDateFormat(const QLocale &locale)
    : m_amText(locale.amText())
    , m_pmText(locale.pmText())
{
    // Reduce the locale's long time format to its hour form, separator and designator position; quoted
    // literals and time-zone fields are left out.
    const QString pattern = locale.timeFormat(QLocale::LongFormat);
    qsizetype hourAt = -1;
    qsizetype designatorAt = -1;
    bool hour24 = false;
    bool inQuote = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar ch = pattern.at(i);
        if (ch == QLatin1Char('\'')) {
            inQuote = !inQuote;
            continue;
        }
        if (inQuote)
            continue;
        if ((ch == QLatin1Char('h') || ch == QLatin1Char('H')) && hourAt < 0) {
            hourAt = i;
            hour24 = ch == QLatin1Char('H');
            m_leadingZeroHour = i + 1 < pattern.size() && pattern.at(i + 1) == ch;
            qsizetype j = i;
            while (j < pattern.size() && pattern.at(j) == ch)
                ++j;
            QString separator;
            while (j < pattern.size() && !pattern.at(j).isLetter() && pattern.at(j) != QLatin1Char('\'')) {
                separator += pattern.at(j);
                ++j;
            }
            if (!separator.trimmed().isEmpty())
                m_separator = separator.trimmed();
        } else if ((ch == QLatin1Char('a') || ch == QLatin1Char('A')) && designatorAt < 0) {
            designatorAt = i;
        }
    }
    m_twelveHour = !hour24 && designatorAt >= 0 && !m_amText.isEmpty() && !m_pmText.isEmpty();
    m_designatorFirst = m_twelveHour && designatorAt < hourAt;

    const QString designator =
        QStringLiteral("(%1)").arg(designatorPattern({m_amText, m_pmText, QStringLiteral("AM"), QStringLiteral("PM")}));
    m_parser = QRegularExpression(
        QStringLiteral(
            "^\\s*([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})\\s+(?:%1\\s*)?([0-9]{1,2})%2([0-9]{1,2})(?:%2([0-9]{1,2}))?"
            "(?:\\s*%1)?\\s*$")
            .arg(designator, QRegularExpression::escape(m_separator)),
        QRegularExpression::CaseInsensitiveOption);
}

QString ClipDateFormat::format(const QDateTime &local) const
{
    const QDate date = local.date();
    const QTime time = local.time();
    const QString datePart = pad2(date.month()) + QLatin1Char('/') + pad2(date.day()) + QLatin1Char('/') +
                             QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
    int hour = time.hour();
    if (m_twelveHour)
        hour = hour % 12 == 0 ? 12 : hour % 12;
    QString timePart = (m_leadingZeroHour ? pad2(hour) : QString::number(hour)) + m_separator + pad2(time.minute()) +
                       m_separator + pad2(time.second());
    if (m_twelveHour) {
        const QString &designator = time.hour() < 12 ? m_amText : m_pmText;
        timePart =
            m_designatorFirst ? designator + QLatin1Char(' ') + timePart : timePart + QLatin1Char(' ') + designator;
    }
    return datePart + QLatin1Char(' ') + timePart;
}

std::optional<QDateTime> ClipDateFormat::parse(const QString &text) const
{
    const std::optional<std::pair<QDate, QTime>> parts = parseParts(text);
    if (!parts)
        return std::nullopt;
    return QDateTime(parts->first, parts->second);
}

std::optional<std::pair<QDate, QTime>> ClipDateFormat::parseParts(const QString &text) const
{
    // The form the program writes with a 24-hour clock, "MM/DD/YYYY HH:MM:SS", is read by hand; anything else
    // (designators, blanks, short forms) by the full pattern.
    if (std::optional<std::pair<QDate, QTime>> quick = parseDigitsOnly(text))
        return quick;
    const QRegularExpressionMatch match = m_parser.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(3).toInt(), match.captured(1).toInt(), match.captured(2).toInt());
    int hour = match.captured(5).toInt();
    const int minute = match.captured(6).toInt();
    const int second = match.captured(7).isEmpty() ? 0 : match.captured(7).toInt();
    QString designator = match.captured(4);
    if (designator.isEmpty())
        designator = match.captured(8);
    if (!designator.isEmpty()) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        const bool pm = designator.compare(m_pmText, Qt::CaseInsensitive) == 0 ||
                        designator.compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0;
        hour = hour % 12 + (pm ? 12 : 0);
    }
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return std::pair{date, time};
}

std::optional<std::pair<QDate, QTime>> ClipDateFormat::parseDigitsOnly(QStringView text) const
{
    if (m_separator.size() != 1)
        return std::nullopt;
    const QChar separator = m_separator.at(0);
    qsizetype at = 0;
    // Reads 1 to `most` digits (exactly `most` when `exact`), then expects `end` (or the end of the text).
    const auto number = [&](int most, bool exact, QChar end, bool last) -> int {
        int value = 0;
        int digits = 0;
        while (at < text.size() && digits < most && text.at(at) >= u'0' && text.at(at) <= u'9') {
            value = value * 10 + (text.at(at).unicode() - u'0');
            ++digits;
            ++at;
        }
        if (digits == 0 || (exact && digits != most))
            return -1;
        if (last)
            return at == text.size() ? value : -1;
        if (at >= text.size() || text.at(at) != end)
            return -1;
        ++at;
        return value;
    };
    const int month = number(2, false, u'/', false);
    const int day = month < 0 ? -1 : number(2, false, u'/', false);
    const int year = day < 0 ? -1 : number(4, true, u' ', false);
    const int hour = year < 0 ? -1 : number(2, false, separator, false);
    const int minute = hour < 0 ? -1 : number(2, false, separator, false);
    const int second = minute < 0 ? -1 : number(2, false, separator, true);
    if (second < 0)
        return std::nullopt;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return std::pair{date, time};
}

} // namespace nim
