#pragma once

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <optional>
#include <utility>

namespace nim {

/// The text form of a clip's capture time: "MM/dd/yyyy" (always month first, always "/"), a blank, then the
/// time in the locale's long time format reduced to hour, minutes and seconds: the hour with a leading zero
/// when the locale writes one, the locale's time separator, and with a 12-hour clock the locale's morning or
/// afternoon designator before or after the time, one blank apart.
class ClipDateFormat
{
public:
    /// Takes the time format from `locale` (the user's locale at start unless a test passes another).
    explicit ClipDateFormat(const QLocale &locale = QLocale::system());

    /// The date text of a local date and time.
    QString format(const QDateTime &local) const;
    /// Parses a date text written with this locale's time separator and designators; blanks around it are
    /// ignored. A time without designator reads as 24-hour. Empty when the text does not parse.
    std::optional<QDateTime> parse(const QString &text) const;
    /// The same as parse(), as the local date and time of day without making a QDateTime (which looks up the
    /// time zone): for sorting many dates.
    std::optional<std::pair<QDate, QTime>> parseParts(const QString &text) const;

    bool twelveHour() const { return m_twelveHour; }
    QString timeSeparator() const { return m_separator; }

private:
    std::optional<std::pair<QDate, QTime>> parseDigitsOnly(QStringView text) const;

    bool m_twelveHour = false;
    bool m_leadingZeroHour = false;
    bool m_designatorFirst = false;
    QString m_separator = QStringLiteral(":");
    QString m_amText;
    QString m_pmText;
    QRegularExpression m_parser;
};

} // namespace nim
