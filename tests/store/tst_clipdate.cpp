#include "store/ClipDate.h"

#include <QTest>

using namespace nim;

class TestClipDate : public QObject
{
    Q_OBJECT

private slots:
    void format_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("text");
        const QDate day(2011, 7, 4);
        QTest::newRow("12-hour afternoon") << "en_US" << QDateTime(day, QTime(14, 5, 9)) << "07/04/2011 2:05:09 PM";
        QTest::newRow("12-hour midnight") << "en_US" << QDateTime(day, QTime(0, 0, 0)) << "07/04/2011 12:00:00 AM";
        QTest::newRow("12-hour noon") << "en_US" << QDateTime(day, QTime(12, 0, 1)) << "07/04/2011 12:00:01 PM";
        QTest::newRow("12-hour morning") << "en_US" << QDateTime(day, QTime(9, 30, 0)) << "07/04/2011 9:30:00 AM";
        QTest::newRow("24-hour, leading zero") << "de_DE" << QDateTime(day, QTime(9, 5, 9)) << "07/04/2011 09:05:09";
        QTest::newRow("24-hour afternoon") << "de_DE" << QDateTime(day, QTime(14, 5, 9)) << "07/04/2011 14:05:09";
        QTest::newRow("24-hour, dot separator") << "fi_FI" << QDateTime(day, QTime(9, 5, 9)) << "07/04/2011 9.05.09";
        QTest::newRow("designator first")
            << "ko_KR" << QDateTime(day, QTime(14, 5, 9)) << QStringLiteral("07/04/2011 \uC624\uD6C4 2:05:09");
        QTest::newRow("month first whatever the locale")
            << "en_GB" << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)) << "12/31/2024 23:59:59";
    }

    void format()
    {
        QFETCH(QString, locale);
        QFETCH(QDateTime, time);
        QFETCH(QString, text);
        const ClipDateFormat dateFormat{QLocale(locale)};
        QCOMPARE(dateFormat.format(time), text);
        QCOMPARE(dateFormat.parse(text), std::optional<QDateTime>(time));
    }

    void parse_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected"); // invalid: does not parse
        const QDate day(2011, 7, 4);
        const QDateTime none;
        QTest::newRow("blanks around, designator lower case")
            << "en_US"
            << "  07/04/2011 2:05:09 pm " << QDateTime(day, QTime(14, 5, 9));
        QTest::newRow("12 AM is midnight") << "en_US"
                                           << "07/04/2011 12:10:00 AM" << QDateTime(day, QTime(0, 10));
        QTest::newRow("24-hour text in a 12-hour locale") << "en_US"
                                                          << "07/04/2011 14:05:09" << QDateTime(day, QTime(14, 5, 9));
        QTest::newRow("single-digit month and day") << "de_DE"
                                                    << "7/4/2011 14:05:09" << QDateTime(day, QTime(14, 5, 9));
        QTest::newRow("without seconds") << "de_DE"
                                         << "07/04/2011 14:05" << QDateTime(day, QTime(14, 5));
        QTest::newRow("English designator in another 12-hour locale")
            << "ko_KR"
            << "07/04/2011 2:05:09 PM" << QDateTime(day, QTime(14, 5, 9));
        QTest::newRow("hour 13 with designator") << "en_US"
                                                 << "07/04/2011 13:05:09 PM" << none;
        QTest::newRow("month 13") << "en_US"
                                  << "13/01/2011 1:00:00 PM" << none;
        QTest::newRow("February 30") << "de_DE"
                                     << "02/30/2011 10:00:00" << none;
        QTest::newRow("two-digit year") << "de_DE"
                                        << "07/04/11 14:05:09" << none;
        QTest::newRow("other time separator") << "fi_FI"
                                              << "07/04/2011 9:05:09" << none;
        QTest::newRow("day first with dots") << "de_DE"
                                             << "04.07.2011 14:05:09" << none;
        QTest::newRow("date only") << "de_DE"
                                   << "07/04/2011" << none;
        QTest::newRow("empty") << "de_DE"
                               << "" << none;
        QTest::newRow("hour 24") << "de_DE"
                                 << "07/04/2011 24:05:09" << none;
        QTest::newRow("three-digit minute") << "de_DE"
                                            << "07/04/2011 14:005:09" << none;
        QTest::newRow("trailing text") << "de_DE"
                                       << "07/04/2011 14:05:09 x" << none;
    }

    void parse()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const std::optional<QDateTime> parsed = ClipDateFormat(QLocale(locale)).parse(text);
        if (!expected.isValid()) {
            QVERIFY2(!parsed, qPrintable(parsed ? parsed->toString(Qt::ISODate) : QString()));
            return;
        }
        QVERIFY(parsed);
        QCOMPARE(*parsed, expected);
    }

    void everyHourRoundTrips_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *name : {"en_US", "de_DE", "fi_FI", "ko_KR", "zh_CN", "ar_EG"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyHourRoundTrips()
    {
        QFETCH(QString, locale);
        const ClipDateFormat dateFormat{QLocale(locale)};
        for (int hour = 0; hour < 24; ++hour) {
            const QDateTime time(QDate(2026, 2, 28), QTime(hour, 7, 3));
            const QString text = dateFormat.format(time);
            QVERIFY(text.startsWith(QLatin1String("02/28/2026 ")));
            QCOMPARE(dateFormat.parse(text), std::optional<QDateTime>(time));
        }
    }
};

QTEST_GUILESS_MAIN(TestClipDate)
#include "tst_clipdate.moc"
