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
    return QDateTime(date, time);
}

} // namespace nim
