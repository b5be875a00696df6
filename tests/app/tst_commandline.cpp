#include "app/ClipListing.h"
#include "app/CommandLine.h"

#include <QTest>

using nim::CommandLine;

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void listLineEscapesFields();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<int>("listCount");
    QTest::addColumn<bool>("local");

    const int run = int(CommandLine::Action::Run);
    const int list = int(CommandLine::Action::List);
    const int error = int(CommandLine::Action::Error);
    QTest::newRow("nothing") << QStringList{} << run << QString() << 20 << false;
    QTest::newRow("version") << QStringList{"--version"} << int(CommandLine::Action::Version) << QString() << 20
                             << false;
    QTest::newRow("data dir") << QStringList{"--data-dir", "/tmp/x"} << run << "/tmp/x" << 20 << false;
    QTest::newRow("data dir missing") << QStringList{"--data-dir"} << error << QString() << 20 << false;
    QTest::newRow("list default") << QStringList{"--list"} << list << QString() << 20 << false;
    QTest::newRow("list with count and dir")
        << QStringList{"--data-dir", "d", "--list", "5"} << list << "d" << 5 << false;
    QTest::newRow("list with bad count") << QStringList{"--list", "x5"} << error << QString() << 20 << false;
    QTest::newRow("local any case") << QStringList{"-local"} << run << QString() << 20 << true;
    QTest::newRow("unknown") << QStringList{"--frobnicate"} << error << QString() << 20 << false;
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, dataDir);
    QFETCH(int, listCount);
    QFETCH(bool, local);

    const CommandLine line = CommandLine::parse(arguments);
    QCOMPARE(int(line.action), action);
    if (line.action != CommandLine::Action::Error) {
        QCOMPARE(line.dataDir, dataDir);
        QCOMPARE(line.listCount, listCount);
        QCOMPARE(line.local, local);
    } else {
        QVERIFY(!line.error.isEmpty());
    }
}

void TestCommandLine::listLineEscapesFields()
{
    nim::Clip clip;
    clip.id = 42;
    clip.categoryId = 2;
    clip.type = QStringLiteral("Text");
    clip.size = 300;
    clip.date = QStringLiteral("12/14/2026 07:00:43");
    clip.name = QStringLiteral("a\tb\nc\\d\re");
    clip.window = QStringLiteral("Editor ä");
    const QStringList fields = nim::clipListLine(clip).split(QLatin1Char('\t'));
    QCOMPARE(fields.size(), 8);
    QCOMPARE(fields.at(0), QStringLiteral("42"));
    QCOMPARE(fields.at(5), QStringLiteral("a\\tb\\nc\\\\d\\re"));
    QCOMPARE(fields.at(6), QStringLiteral("Editor ä"));
    QCOMPARE(fields.at(7), QString());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
