#include "recall/HotkeyDisplayText.h"

#include <QTest>

using namespace nim;

class TestHotkeyDisplayText : public QObject
{
    Q_OBJECT

private slots:
    void hotkeyDisplayText_data();
    void hotkeyDisplayText();
};

void TestHotkeyDisplayText::hotkeyDisplayText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << QString() << QString();
    QTest::newRow("ctrl-alt") << "1A"
                              << "CTRL-ALT-A";
    QTest::newRow("shift-alt") << "2B"
                               << "SHIFT-ALT-B";
    QTest::newRow("ctrl-shift digit") << "37"
                                      << "CTRL-SHIFT-7";
    QTest::newRow("alt") << "4Z"
                         << "ALT-Z";
    QTest::newRow("ctrl") << "5Q"
                          << "CTRL-Q";
    QTest::newRow("shift") << "6K"
                           << "SHIFT-K";
    QTest::newRow("function key") << "F5"
                                  << "F5-";
    QTest::newRow("function key 12") << "F12"
                                     << "F12-";
    QTest::newRow("one character") << "Q"
                                   << "CTRL-ALT-Q";
    QTest::newRow("letter F alone") << "F"
                                    << "CTRL-ALT-F";
    QTest::newRow("no such function key") << "F13"
                                          << "F13";
    QTest::newRow("no such modifier") << "7A"
                                      << "7A";
}

void TestHotkeyDisplayText::hotkeyDisplayText()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(HotkeyDisplayText(stored), shown);
}

QTEST_GUILESS_MAIN(TestHotkeyDisplayText)
#include "tst_hotkeydisplaytext.moc"
