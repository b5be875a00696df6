#include "capture/RegexReplace.h"

#include <QElapsedTimer>
#include <QTest>

using namespace nim;

/// Search-and-replace with Perl-compatible patterns and our own replacement templates.
class TestRegexReplace : public QObject
{
    Q_OBJECT

private slots:
    void templates_data();
    void templates();
    void linesApplyInOrder_data();
    void linesApplyInOrder();
    void invalidPatternNamesThePosition_data();
    void invalidPatternNamesThePosition();
    void runawayPatternStops();
};

void TestRegexReplace::templates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");

    QTest::newRow("group swap") << "John Smith"
                                << "(\\w+) (\\w+)"
                                << "$2 $1"
                                << "Smith John";
    QTest::newRow("group beyond the count") << "John Smith"
                                            << "(\\w+) (\\w+)"
                                            << "$2 $1 $3"
                                            << "Smith John $3";
    QTest::newRow("multi-digit group number") << "abcdefghijk"
                                              << "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)"
                                              << "$11$10-$1"
                                              << "kj-a";
    QTest::newRow("huge group number") << "ab"
                                       << "(a)"
                                       << "$99999999999999999999"
                                       << "$99999999999999999999b";
    QTest::newRow("whole match") << "cat"
                                 << "a"
                                 << "[$0]"
                                 << "c[a]t";
    QTest::newRow("named group") << "2024-05-17"
                                 << "(?<y>\\d+)-(?<m>\\d+)-(?<d>\\d+)"
                                 << "$<d>.$<m>.$<y>"
                                 << "17.05.2024";
    QTest::newRow("unknown group name stays") << "x"
                                              << "(?<a>x)"
                                              << "$<b>$<a>"
                                              << "$<b>x";
    QTest::newRow("unclosed name is a dollar") << "x"
                                               << "(x)"
                                               << "$<a"
                                               << "$<a";
    QTest::newRow("$name removed") << "x"
                                   << "x"
                                   << "[$name_1 $_x]"
                                   << "[ ]";
    QTest::newRow("lone dollar at the end") << "x"
                                            << "x"
                                            << "cost $"
                                            << "cost $";
    QTest::newRow("dollar before other") << "x"
                                         << "x"
                                         << "$-$ $$1"
                                         << "$-$ $$1";
    QTest::newRow("control escapes") << "x"
                                     << "x"
                                     << "\\a\\b\\e\\f\\n\\r\\t\\v" << QStringLiteral("\a\b\x1b\f\n\r\t\v");
    QTest::newRow("hex escape, two digits") << "x"
                                            << "x"
                                            << "\\x41\\x4a2"
                                            << "AJ2";
    QTest::newRow("hex escape, one digit") << "x"
                                           << "x"
                                           << "\\x9g" << QStringLiteral("\tg");
    QTest::newRow("hex escape above ASCII") << "x"
                                            << "x"
                                            << "\\xe9" << QStringLiteral("é");
    QTest::newRow("other escapes") << "x"
                                   << "x"
                                   << "\\$1\\\\\\q"
                                   << "$1\\q";
    QTest::newRow("backslash at the end") << "x"
                                          << "x"
                                          << "end\\"
                                          << "end\\";
    QTest::newRow("case ignored") << "Apple APPLE apple"
                                  << "apple"
                                  << "pear"
                                  << "pear pear pear";
    QTest::newRow("accented letters fold too") << "ÉTÉ été"
                                               << "été"
                                               << "x"
                                               << "x x";
    QTest::newRow("dot matches line breaks") << "a\nb"
                                             << "a.b"
                                             << "-"
                                             << "-";
    QTest::newRow("every match, scanning forward") << "aaaa"
                                                   << "aa"
                                                   << "b"
                                                   << "bb";
    QTest::newRow("empty matches between characters") << "abc"
                                                      << "x*"
                                                      << "-"
                                                      << "-a-b-c-";
    QTest::newRow("unset group is empty") << "b"
                                          << "(a)?b"
                                          << "[$1]"
                                          << "[]";
    QTest::newRow("no match leaves the text") << "hello"
                                              << "z"
                                              << "y"
                                              << "hello";
    QTest::newRow("text beyond Latin-1") << "日本語テキスト"
                                         << "本(.)"
                                         << "<$1>"
                                         << "日<語>テキスト";
}

void TestRegexReplace::templates()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    QCOMPARE(ReplacePatterns(text, {pattern}, {replacement}), expected);
}

void TestRegexReplace::linesApplyInOrder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("search");
    QTest::addColumn<QStringList>("replace");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a to b, then b to c") << "ab" << QStringList{"a", "b"} << QStringList{"b", "c"} << "cc";
    QTest::newRow("no search lines") << "ab" << QStringList{} << QStringList{"x"} << "ab";
    QTest::newRow("missing replacement removes") << "a-b" << QStringList{"a", "b"} << QStringList{"x"} << "x-";
}

void TestRegexReplace::linesApplyInOrder()
{
    QFETCH(QString, text);
    QFETCH(QStringList, search);
    QFETCH(QStringList, replace);
    QFETCH(QString, expected);
    QCOMPARE(ReplacePatterns(text, search, replace), expected);
}

void TestRegexReplace::invalidPatternNamesThePosition_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("position");
    QTest::newRow("unclosed group") << "(ab" << 3;
    QTest::newRow("nothing to repeat") << "é*+*" << 3;
    QTest::newRow("unclosed class") << "[a" << 2;
}

void TestRegexReplace::invalidPatternNamesThePosition()
{
    QFETCH(QString, pattern);
    QFETCH(int, position);
    try {
        ReplacePatterns(QStringLiteral("text"), {pattern}, {QString()});
        QFAIL("an invalid pattern was accepted");
    } catch (const RegexError &error) {
        QCOMPARE(error.position(), position);
        QCOMPARE(error.pattern(), pattern);
        QVERIFY(!error.engineMessage().isEmpty());
        QVERIFY2(error.message().contains(error.engineMessage()), qPrintable(error.message()));
        QVERIFY2(error.message().contains(QString::number(position)), qPrintable(error.message()));
    }
    const std::optional<RegexError> checked = checkPattern(pattern);
    QVERIFY(checked);
    QCOMPARE(checked->position(), position);
    QVERIFY(!checkPattern(QStringLiteral("(a|b)+")));
}

void TestRegexReplace::runawayPatternStops()
{
    const QString subject = QString(30, QLatin1Char('a')) + QLatin1Char('b');
    QElapsedTimer timer;
    timer.start();
    try {
        ReplacePatterns(subject, {QStringLiteral("(a+)+$")}, {QStringLiteral("x")});
        QFAIL("the runaway pattern finished");
    } catch (const RegexError &error) {
        QCOMPARE(error.position(), -1);
        QVERIFY2(error.engineMessage().contains(QLatin1String("limit")), qPrintable(error.engineMessage()));
    }
    // Generous even for a sanitizer build on a busy machine; without limits this takes minutes.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
}

QTEST_GUILESS_MAIN(TestRegexReplace)
#include "tst_regexreplace.moc"
