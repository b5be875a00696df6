#include "app/ClipListing.h"
#include "app/CommandLine.h"

#include <QJsonDocument>
#include <QTest>

using nim::CommandLine;

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void scriptArgumentsRepeatTheAction_data();
    void scriptArgumentsRepeatTheAction();
    void malformedRequestsAreRefused_data();
    void malformedRequestsAreRefused();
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
    QTest::newRow("help") << QStringList{"--help"} << int(CommandLine::Action::Help) << QString() << 20 << false;
    QTest::newRow("add text") << QStringList{"--add", "a b"} << int(CommandLine::Action::Add) << QString() << 20
                              << false;
    QTest::newRow("add from stdin") << QStringList{"--add", "--data-dir", "d"} << int(CommandLine::Action::Add) << "d"
                                    << 20 << false;
    QTest::newRow("copy") << QStringList{"--copy", "7"} << int(CommandLine::Action::Copy) << QString() << 20 << false;
    QTest::newRow("copy without id") << QStringList{"--copy"} << error << QString() << 20 << false;
    QTest::newRow("copy bad id") << QStringList{"--copy", "0"} << error << QString() << 20 << false;
    QTest::newRow("search in url") << QStringList{"--search", "x", "--in", "URL", "--json"}
                                   << int(CommandLine::Action::Search) << QString() << 20 << false;
    QTest::newRow("search bad field") << QStringList{"--search", "x", "--in", "body"} << error << QString() << 20
                                      << false;
    QTest::newRow("search without text") << QStringList{"--search"} << error << QString() << 20 << false;
    QTest::newRow("in without search") << QStringList{"--list", "--in", "name"} << error << QString() << 20 << false;
    QTest::newRow("export") << QStringList{"--export", "1", "2", "--to", "f.csv"} << int(CommandLine::Action::Export)
                            << QString() << 20 << false;
    QTest::newRow("export without to") << QStringList{"--export", "1"} << error << QString() << 20 << false;
    QTest::newRow("export without ids") << QStringList{"--export", "--to", "f"} << error << QString() << 20 << false;
    QTest::newRow("export bad id") << QStringList{"--export", "1", "x", "--to", "f"} << error << QString() << 20
                                   << false;
    QTest::newRow("json with add") << QStringList{"--add", "t", "--json"} << error << QString() << 20 << false;
    QTest::newRow("two actions") << QStringList{"--list", "--add", "t"} << error << QString() << 20 << false;
    QTest::newRow("show") << QStringList{"--show"} << int(CommandLine::Action::Show) << QString() << 20 << false;
    QTest::newRow("toggle capture") << QStringList{"--toggle-capture"} << int(CommandLine::Action::ToggleCapture)
                                    << QString() << 20 << false;
}

void TestCommandLine::scriptArgumentsRepeatTheAction_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("list") << QStringList{"--list", "3", "--json"};
    QTest::newRow("add") << QStringList{"--add", "two\nlines --list"};
    QTest::newRow("add from stdin") << QStringList{"--add"};
    QTest::newRow("copy") << QStringList{"--copy", "12"};
    QTest::newRow("search") << QStringList{"--search", "--weird", "--in", "comments"};
    QTest::newRow("export") << QStringList{"--data-dir", "d", "--export", "3", "1", "--to", "out.html"};
    QTest::newRow("toggle") << QStringList{"--toggle-capture"};
}

void TestCommandLine::scriptArgumentsRepeatTheAction()
{
    QFETCH(QStringList, arguments);
    const CommandLine line = CommandLine::parse(arguments);
    QVERIFY(line.isScriptAction());
    const CommandLine again = CommandLine::fromRequest(line.toRequest());
    QCOMPARE(int(again.action), int(line.action));
    QCOMPARE(again.text, line.text);
    QCOMPARE(again.ids, line.ids);
    QCOMPARE(again.exportFile, line.exportFile);
    QCOMPARE(int(again.searchField), int(line.searchField));
    QCOMPARE(again.json, line.json);
    QCOMPARE(again.listCount, line.listCount);
    QVERIFY(again.dataDir.isEmpty()); // the data folder only chooses which program answers
}

void TestCommandLine::malformedRequestsAreRefused_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("empty") << QByteArray("{}");
    QTest::newRow("run") << QByteArray(R"({"action":0,"count":20,"field":0})");
    QTest::newRow("copy without id") << QByteArray(R"({"action":5,"count":20,"field":0,"ids":[]})");
    QTest::newRow("copy bad id") << QByteArray(R"({"action":5,"count":20,"field":0,"ids":[-3]})");
    QTest::newRow("field out of range") << QByteArray(R"({"action":6,"count":20,"field":9,"text":"x"})");
    QTest::newRow("export without file") << QByteArray(R"({"action":7,"count":20,"field":0,"ids":[1]})");
}

void TestCommandLine::malformedRequestsAreRefused()
{
    QFETCH(QByteArray, request);
    const CommandLine line = CommandLine::fromRequest(QJsonDocument::fromJson(request).object());
    QCOMPARE(int(line.action), int(CommandLine::Action::Error));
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
