#include "tools/TextTransforms.h"

#include <QRegularExpression>
#include <QTest>

using namespace nim;

/// The text work behind reformat, the case conversions and find and replace, without an editor.
class TestTextTransforms : public QObject
{
    Q_OBJECT

private slots:
    void reformat_data();
    void reformat();
    void caseChanges_data();
    void caseChanges();
    void find_data();
    void find();
    void replaceAll_data();
    void replaceAll();
};

void TestTextTransforms::reformat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("three blanks between words") << "two   words"
                                                << "two words";
    QTest::newRow("indented second line joins the first") << "first line\n  second line"
                                                          << "first line second line";
    QTest::newRow("two blanks at the start") << "  starts indented"
                                             << " starts indented";
    QTest::newRow("line end without a blank stays") << "one\ntwo\n"
                                                    << "one\ntwo\n";
    QTest::newRow("editor paragraphs") << QStringLiteral("one\u2029 two\u2029three")
                                       << QStringLiteral("one two\u2029three");
    QTest::newRow("soft line break") << QStringLiteral("one\u2028   two") << QStringLiteral("one two");
    QTest::newRow("blank line before an indented one") << "a\n\n  b"
                                                       << "a\n b";
    QTest::newRow("blank before a line end is passed already") << "x \n y"
                                                               << "x  y";
    QTest::newRow("CR LF as one line end") << "a\r\n   b\r\nc"
                                           << "a b\r\nc";
    QTest::newRow("tabs are no blanks") << "a\t\tb \t c"
                                        << "a\t\tb \t c";
    QTest::newRow("blanks only") << "    "
                                 << " ";
    QTest::newRow("trailing blanks") << "end  "
                                     << "end ";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("non-ASCII kept") << QStringLiteral("Grüße  \u00e0\n  \u4e16\u754c")
                                    << QStringLiteral("Grüße \u00e0 \u4e16\u754c");
}

void TestTextTransforms::reformat()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(reformatted(text), expected);
    QCOMPARE(text.size() - reformatRemovals(text).size(), expected.size());
    // The longest line is known before anything is removed.
    qsizetype longest = 0;
    for (const QString &line : expected.split(QRegularExpression(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]"))))
        longest = std::max(longest, line.size());
    QCOMPARE(longestLine(text, reformatRemovals(text)), longest);
}

void TestTextTransforms::caseChanges_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const int upper = int(CaseChange::Upper);
    const int lower = int(CaseChange::Lower);
    const int mixed = int(CaseChange::Mixed);
    const int toggle = int(CaseChange::Toggle);
    QTest::newRow("upper, only a to z") << upper << QStringLiteral("Grüße, émile ß 123abc")
                                        << QStringLiteral("GRüßE, éMILE ß 123ABC");
    QTest::newRow("lower, only A to Z") << lower << QStringLiteral("ÄBC STRASSE ÉCOLE Ω")
                                        << QStringLiteral("Äbc strasse École Ω");
    QTest::newRow("mixed, words") << mixed << QStringLiteral("hello WORLD, o'NEIL")
                                  << QStringLiteral("Hello World, O'Neil");
    QTest::newRow("mixed, digit ends a word") << mixed << QStringLiteral("123abc 4U") << QStringLiteral("123Abc 4U");
    QTest::newRow("mixed, accented letter ends a word")
        << mixed << QStringLiteral("élan ÉLAN naïve") << QStringLiteral("éLan ÉLan NaïVe");
    QTest::newRow("mixed, across lines") << mixed << QStringLiteral("one\u2029TWO\nthree")
                                         << QStringLiteral("One\u2029Two\nThree");
    QTest::newRow("toggle") << toggle << QStringLiteral("MiXeD éÉ 9z") << QStringLiteral("mIxEd éÉ 9Z");
    QTest::newRow("surrogate pairs untouched")
        << upper << QStringLiteral("a\U0001D41Aa") << QStringLiteral("A\U0001D41AA");
    QTest::newRow("empty") << toggle << QString() << QString();
}

void TestTextTransforms::caseChanges()
{
    QFETCH(int, change);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(changeCase(text, CaseChange(change)), expected);
}

void TestTextTransforms::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<int>("expected");

    QTest::newRow("any case") << "Apple apple"
                              << "apple" << 0 << false << false << 0;
    QTest::newRow("match case") << "Apple apple"
                                << "apple" << 0 << true << false << 6;
    QTest::newRow("from after the first") << "Apple apple"
                                          << "APPLE" << 1 << false << false << 6;
    QTest::newRow("accented capitals are not folded")
        << QStringLiteral("Äpfel äpfel") << QStringLiteral("äpfel") << 0 << false << false << 6;
    QTest::newRow("inside a word") << "cat concat cat"
                                   << "cat" << 1 << false << false << 7;
    QTest::newRow("whole word") << "cat concat cat"
                                << "cat" << 1 << false << true << 11;
    QTest::newRow("underscore belongs to the word") << "snake_case case"
                                                    << "case" << 0 << false << true << 11;
    QTest::newRow("letters beyond ASCII belong to the word")
        << QStringLiteral("écat cat") << QStringLiteral("cat") << 0 << false << true << 5;
    QTest::newRow("at the very end") << "ab"
                                     << "b" << 1 << false << false << 1;
    QTest::newRow("not found") << "abc"
                               << "x" << 0 << false << false << -1;
    QTest::newRow("empty text to find") << "abc"
                                        << "" << 0 << false << false << -1;
    QTest::newRow("start past the end") << "abc"
                                        << "c" << 4 << false << false << -1;
}

void TestTextTransforms::find()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(int, from);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(int, expected);
    const TextFinder finder(text, needle, FindOptions{matchCase, wholeWord});
    QCOMPARE(finder.find(from), qsizetype(expected));
}

void TestTextTransforms::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QList<qsizetype>>("expected");

    QTest::newRow("longer text holding the word") << "word, word"
                                                  << "word"
                                                  << "a word" << 0 << false << QList<qsizetype>{0, 6};
    QTest::newRow("runs do not overlap") << "aaaaa"
                                         << "aa"
                                         << "b" << 0 << false << QList<qsizetype>{0, 2};
    QTest::newRow("from the caret") << "x x x"
                                    << "x"
                                    << "y" << 1 << false << QList<qsizetype>{2, 4};
    QTest::newRow("replacement makes the next a whole word") << "-x-x"
                                                             << "-x"
                                                             << "-" << 0 << true << QList<qsizetype>{0, 2};
    QTest::newRow("replacement keeps the next inside a word") << "-x-x"
                                                              << "-x"
                                                              << "y" << 0 << true << QList<qsizetype>{0};
    QTest::newRow("empty replacement") << "a  b"
                                       << " "
                                       << "" << 0 << false << QList<qsizetype>{1, 2};
    QTest::newRow("nothing to find") << "abc"
                                     << ""
                                     << "x" << 0 << false << QList<qsizetype>{};
}

void TestTextTransforms::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(QString, replacement);
    QFETCH(int, from);
    QFETCH(bool, wholeWord);
    QFETCH(QList<qsizetype>, expected);
    QCOMPARE(replaceAllPositions(text, needle, replacement, from, FindOptions{false, wholeWord}), expected);
}

QTEST_APPLESS_MAIN(TestTextTransforms)
#include "tst_texttransforms.moc"
