#include "capture/CapturePipeline.h"
#include "capture/ClipboardMonitor.h"
#include "capture/RegexReplace.h"
#include "capture/RuleEngine.h"
#include "platform/fake/FakePlatform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Settings.h"
#include "support/TempStore.h"

#include <QSignalSpy>
#include <QTest>

using namespace nim;

namespace {

// One RULES row, columns in table order: Name, Field1, Op1, Val1, Field2, Op2, Val2, Logic, FolderName,
// Prompt, PasteWin, RepSrc, RepNew. "@W" in FolderName stands for the Work category, "@gone" for an id
// that has no row.
using RuleRow = QStringList;

RuleRow rule(const QString &name, const QString &field1, const QString &op1, const QString &val1,
             const QString &logic = QStringLiteral("0"), const QString &folder = QStringLiteral("@W"),
             const QString &field2 = QStringLiteral("0"), const QString &op2 = QStringLiteral("0"),
             const QString &val2 = {}, const QString &paste = {})
{
    return {name, field1, op1, val1, field2, op2, val2, logic, folder, QStringLiteral("0"), paste, {}, {}};
}

void insertRule(test::TempStore &temp, RuleRow row, qint64 work)
{
    row[8].replace(QLatin1String("@W"), QString::number(work));
    row[8].replace(QLatin1String("@gone"), QStringLiteral("987654"));
    Statement insert(temp.side(), u"INSERT INTO RULES (Name, Field1, Op1, Val1, Field2, Op2, Val2, Logic, "
                                  u"FolderName, Prompt, PasteWin, RepSrc, RepNew) "
                                  u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < row.size(); ++i)
        insert.bindText(i + 1, row.at(i));
    insert.run();
}

} // namespace

/// The capture rules on a real store: the evaluator's cases, then rules acting inside the capture pipeline.
class TestRuleEngine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void matchRules_data();
    void matchRules();
    void matchedRuleCarriesItsActions();
    void columnsReadWithoutRegardToCase();
    void storedClipsByType_data();
    void storedClipsByType();
    void splitLinesAtAnyBreak_data();
    void splitLinesAtAnyBreak();
    void captureFilesAndRewrites();
    void captureWithFailingPatternStoresNothing();

private:
    std::unique_ptr<test::TempStore> m_temp;
    qint64 m_default = 0;
    qint64 m_work = 0;
};

void TestRuleEngine::init()
{
    m_temp = std::make_unique<test::TempStore>();
    m_default = m_temp->store.categories().insertCategory(0, QStringLiteral("Nimbrelle"));
    m_work = m_temp->store.categories().insertCategory(0, QStringLiteral("Work"));
}

void TestRuleEngine::cleanup()
{
    m_temp.reset();
}

void TestRuleEngine::matchRules_data()
{
    QTest::addColumn<QList<RuleRow>>("rules");
    QTest::addColumn<QString>("ruleSeq");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("window");
    QTest::addColumn<ClipKind>("kind");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("outcome"); // "work", "default" or "drop"
    QTest::addColumn<QString>("pasteWindow");

    const QString window = QStringLiteral("1");
    const QString url = QStringLiteral("2");
    const QString name = QStringLiteral("3");
    const QString contains = QStringLiteral("0");
    const QString notContains = QStringLiteral("1");
    const QString equals = QStringLiteral("2");
    const QString differs = QStringLiteral("3");
    const ClipKind text = ClipKind::Text;
    const ClipKind picture = ClipKind::Bitmap;

    const QList<RuleRow> notepad = {rule("r1", window, contains, "notepad")};
    QTest::newRow("capitals in the window title") << notepad << "r1" << true << "n"
                                                  << "Untitled - NOTEPAD" << text << ""
                                                  << ""
                                                  << "work"
                                                  << "";
    QTest::newRow("rules switched off") << notepad << "r1" << false << "n"
                                        << "Untitled - NOTEPAD" << text << ""
                                        << ""
                                        << "default"
                                        << "";
    QTest::newRow("empty RuleSeq") << notepad << "" << true << "n"
                                   << "notepad" << text << ""
                                   << ""
                                   << "default"
                                   << "";
    QTest::newRow("name looked up exactly") << notepad << "R1" << true << "n"
                                            << "notepad" << text << ""
                                            << ""
                                            << "default"
                                            << "";
    QTest::newRow("missing names skipped, CR breaks") << notepad << "gone\rr1\r\n"
                                                      << true << "n"
                                                      << "notepad" << text << ""
                                                      << ""
                                                      << "work"
                                                      << "";
    QTest::newRow("accented letters are not folded")
        << QList<RuleRow>{rule("r1", window, contains, "café")} << "r1" << true << "n"
        << "CAFÉ" << text << ""
        << ""
        << "default"
        << "";

    const QList<RuleRow> abc = {rule("r1", name, equals, " \tabc ")};
    QTest::newRow("value trimmed, case folded") << abc << "r1" << true << "ABC"
                                                << "w" << text << ""
                                                << ""
                                                << "work"
                                                << "";
    QTest::newRow("name not trimmed") << abc << "r1" << true << " ABC"
                                      << "w" << text << ""
                                      << ""
                                      << "default"
                                      << "";

    const QList<RuleRow> twoMatch = {rule("first", window, contains, "mail", "0", "@W", "0", "0", "", "One"),
                                     rule("second", window, contains, "mail", "0", "", "0", "0", "", "Two")};
    QTest::newRow("two matches: the first in RuleSeq acts") << twoMatch << "first\nsecond" << true << "n"
                                                            << "Mail" << text << ""
                                                            << ""
                                                            << "work"
                                                            << "One";
    QTest::newRow("two matches, order swapped") << twoMatch << "second\nfirst" << true << "n"
                                                << "Mail" << text << ""
                                                << ""
                                                << "drop"
                                                << "Two";
    QTest::newRow("no match: no paste either") << twoMatch << "first\nsecond" << true << "n"
                                               << "Editor" << text << ""
                                               << ""
                                               << "default"
                                               << "";

    const QList<RuleRow> andRule = {rule("r", window, contains, "browser", "1", "@W", url, notContains, "example")};
    QTest::newRow("And, address lacks the value") << andRule << "r" << true << "n"
                                                  << "Web Browser" << text << ""
                                                  << "https://other.org"
                                                  << "work"
                                                  << "";
    QTest::newRow("And, address holds the value") << andRule << "r" << true << "n"
                                                  << "Web Browser" << text << ""
                                                  << "https://EXAMPLE.com"
                                                  << "default"
                                                  << "";
    QTest::newRow("And, first condition fails") << andRule << "r" << true << "n"
                                                << "Editor" << text << ""
                                                << "https://other.org"
                                                << "default"
                                                << "";

    const QList<RuleRow> orRule = {rule("r", window, equals, "a", "2", "@W", name, equals, "b")};
    QTest::newRow("Or, second holds") << orRule << "r" << true << "B"
                                      << "x" << text << ""
                                      << ""
                                      << "work"
                                      << "";
    QTest::newRow("Or, neither holds") << orRule << "r" << true << "c"
                                       << "x" << text << ""
                                       << ""
                                       << "default"
                                       << "";
    for (const char *logic : {"3", "", " 0"}) {
        QTest::newRow(qPrintable(QStringLiteral("unknown Logic '%1'").arg(QLatin1String(logic))))
            << QList<RuleRow>{rule("r", window, contains, "x", QLatin1String(logic))} << "r" << true << "n"
            << "x" << text << ""
            << ""
            << "default"
            << "";
    }

    // "does not contain" holds here whenever the indexes are valid, so a match shows they were not.
    for (const auto &[field, op] :
         {std::pair{"8", "1"}, std::pair{"1", "4"}, std::pair{"x", "1"}, std::pair{"-1", "1"}, std::pair{"1", " 1"}}) {
        QTest::newRow(
            qPrintable(QStringLiteral("index out of range %1/%2").arg(QLatin1String(field), QLatin1String(op))))
            << QList<RuleRow>{rule("r", QLatin1String(field), QLatin1String(op), "zzz")} << "r" << true << "n"
            << "w" << text << ""
            << ""
            << "default"
            << "";
    }

    QTest::newRow("empty value occurs nowhere")
        << QList<RuleRow>{rule("r", window, contains, "  ")} << "r" << true << "n"
        << "w" << text << ""
        << ""
        << "default"
        << "";
    QTest::newRow("empty value: does not contain holds")
        << QList<RuleRow>{rule("r", window, notContains, "")} << "r" << true << "n"
        << "w" << text << ""
        << ""
        << "work"
        << "";
    QTest::newRow("does not equal") << QList<RuleRow>{rule("r", window, differs, "W")} << "r" << true << "n"
                                    << "w" << text << ""
                                    << ""
                                    << "default"
                                    << "";
    QTest::newRow("Text tests the content") << QList<RuleRow>{rule("r", "0", contains, "SECRET")} << "r" << true << "n"
                                            << "w" << text << "a secret word"
                                            << ""
                                            << "work"
                                            << "";

    const QList<RuleRow> image = {rule("r", "6", "3", "anything at all")};
    QTest::newRow("Is Image on a picture") << image << "r" << true << "Image 4 x 3"
                                           << "w" << picture << ""
                                           << ""
                                           << "work"
                                           << "";
    QTest::newRow("Is Image on a metafile") << image << "r" << true << "Image 4 x 3"
                                            << "w" << ClipKind::Metafile << ""
                                            << ""
                                            << "work"
                                            << "";
    QTest::newRow("Is Image on text") << image << "r" << true << "n"
                                      << "w" << text << ""
                                      << ""
                                      << "default"
                                      << "";
    QTest::newRow("Is DropFile") << QList<RuleRow>{rule("r", "7", "9", "")} << "r" << true << "n"
                                 << "w" << ClipKind::DropFiles << ""
                                 << ""
                                 << "work"
                                 << "";

    QTest::newRow("blank FolderName ignores the clip")
        << QList<RuleRow>{rule("r", window, contains, "w", "0", " \t")} << "r" << true << "n"
        << "w" << text << ""
        << ""
        << "drop"
        << "";
    QTest::newRow("FolderName of a deleted category")
        << QList<RuleRow>{rule("r", window, contains, "w", "0", "@gone")} << "r" << true << "n"
        << "w" << text << ""
        << ""
        << "default"
        << "";
}

void TestRuleEngine::matchRules()
{
    QFETCH(QList<RuleRow>, rules);
    QFETCH(QString, ruleSeq);
    QFETCH(bool, enabled);
    QFETCH(QString, name);
    QFETCH(QString, window);
    QFETCH(ClipKind, kind);
    QFETCH(QString, content);
    QFETCH(QString, address);
    QFETCH(QString, outcome);
    QFETCH(QString, pasteWindow);

    for (const RuleRow &row : rules)
        insertRule(*m_temp, row, m_work);
    m_temp->store.WriteSetting(QStringLiteral("RuleSeq"), ruleSeq);
    RuleEngine engine(m_temp->store);
    engine.setEnabled(enabled);

    const RuleDecision decision = engine.MatchRules(name, window, kind, content, address, m_default);
    QCOMPARE(decision.drop, outcome == QLatin1String("drop"));
    if (!decision.drop)
        QCOMPARE(decision.target, outcome == QLatin1String("work") ? m_work : m_default);
    QCOMPARE(decision.pasteWindow, pasteWindow);
}

void TestRuleEngine::matchedRuleCarriesItsActions()
{
    RuleRow row = rule("r", "1", "0", "term");
    row[9] = QStringLiteral("1");
    row[10] = QStringLiteral("Target Window");
    row[11] = QStringLiteral("a\r\nb\nc\r");
    row[12] = QStringLiteral("x\r\ny\r\nz\r\n");
    insertRule(*m_temp, row, m_work);
    m_temp->store.WriteSetting(QStringLiteral("RuleSeq"), QStringLiteral("r"));

    RuleEngine engine(m_temp->store);
    RuleDecision decision = engine.MatchRules({}, QStringLiteral("Terminal"), ClipKind::Text, {}, {}, m_default);
    QCOMPARE(decision.target, m_work);
    QVERIFY(decision.prompt);
    QCOMPARE(decision.pasteWindow, QStringLiteral("Target Window"));
    QCOMPARE(decision.searchLines, QStringList({"a", "b", "c"}));
    QCOMPARE(decision.replaceLines, QStringList({"x", "y", "z"}));

    // Prompt counts only as "1".
    Statement update(m_temp->side(), u"UPDATE RULES SET Prompt = 'yes'");
    update.run();
    decision = engine.MatchRules({}, QStringLiteral("Terminal"), ClipKind::Text, {}, {}, m_default);
    QVERIFY(!decision.prompt);
}

void TestRuleEngine::columnsReadWithoutRegardToCase()
{
    // A file whose RULES table spells the columns differently and orders them differently.
    m_temp->side().exec(u"DROP TABLE RULES");
    m_temp->side().exec(u"CREATE TABLE RULES (logic TEXT, NAME TEXT PRIMARY KEY, fIeLd1 TEXT, op1 TEXT, "
                        u"VAL1 TEXT, field2 TEXT, op2 TEXT, val2 TEXT, foldername TEXT, prompt TEXT, "
                        u"pastewin TEXT, repsrc TEXT, repnew TEXT)");
    Statement insert(m_temp->side(),
                     u"INSERT INTO RULES (NAME, logic, fIeLd1, op1, VAL1, foldername) VALUES ('r', '0', '1', '0', "
                     u"'term', ?)");
    insert.bindText(1, QString::number(m_work));
    insert.run();
    m_temp->store.WriteSetting(QStringLiteral("RuleSeq"), QStringLiteral("r"));

    RuleEngine engine(m_temp->store);
    QCOMPARE(engine.MatchRules({}, QStringLiteral("Terminal"), ClipKind::Text, {}, {}, m_default).target, m_work);
}

void TestRuleEngine::storedClipsByType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("image");
    QTest::newRow("Bitmap") << "Bitmap" << true;
    QTest::newRow("Metafile") << "Metafile" << true;
    QTest::newRow("Text") << "Text" << false;
    QTest::newRow("unknown type") << "Sound" << false;
}

void TestRuleEngine::storedClipsByType()
{
    QFETCH(QString, type);
    QFETCH(bool, image);
    insertRule(*m_temp, rule("img", "6", "0", ""), m_work);
    // A "does not contain" on the content: stored clips are tested with the content they are given.
    insertRule(*m_temp, rule("text", "0", "1", "x", "0", ""), m_work);
    m_temp->store.WriteSetting(QStringLiteral("RuleSeq"), QStringLiteral("img\r\ntext"));

    Clip clip;
    clip.name = QStringLiteral("Image 1 x 1");
    clip.type = type;
    RuleEngine engine(m_temp->store);
    const RuleDecision decision = engine.matchStoredClip(clip, m_default);
    QCOMPARE(decision.drop, !image);
    if (image)
        QCOMPARE(decision.target, m_work);
    if (!image) {
        const RuleDecision withContent = engine.matchStoredClip(clip, m_default, QStringLiteral("has x"));
        QVERIFY(!withContent.drop);
        QCOMPARE(withContent.target, m_default);
    }
}

void TestRuleEngine::splitLinesAtAnyBreak_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("one line") << "a" << QStringList{"a"};
    QTest::newRow("final break") << "a\r\n" << QStringList{"a"};
    QTest::newRow("mixed breaks") << "a\r\nb\nc\rd" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("empty lines kept") << "\r\n\r\n" << QStringList{"", ""};
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
}

void TestRuleEngine::splitLinesAtAnyBreak()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(splitLines(text), lines);
}

namespace {

/// The capture pipeline on the fake desktop, with the rule engine over the given store.
struct CaptureRig
{
    explicit CaptureRig(ClipStore &store, qint64 defaultCategory)
        : settings(store, userSettings, secrets)
        , rules(store)
        , pipeline(store, settings, editCache, imageCache, platform.desktop(), rules, {})
        , monitor(platform.clipboard(), pipeline)
    {
        settings.LoadSettings();
        pipeline.setDefaultCategoryId(defaultCategory);
        monitor.start();
    }

    void copyText(const QString &window, const QString &text)
    {
        platform.fakeDesktop().setForeground(window);
        ClipboardContent content;
        content.plainText = text;
        platform.fakeClipboard().simulateCopy(content);
    }

    FakeUserSettings userSettings;
    FakeSecretStore secrets;
    Settings settings;
    FakePlatform platform;
    TextBuffer editCache;
    PictureBuffer imageCache;
    RuleEngine rules;
    CapturePipeline pipeline;
    ClipboardMonitor monitor;
};

} // namespace

void TestRuleEngine::captureFilesAndRewrites()
{
    RuleRow row = rule("terminal", "1", "0", "konsole");
    row[11] = QStringLiteral("(\\w+)@(\\w+)\r\nsecret");
    row[12] = QStringLiteral("$2 at $1\r\n***\r\n");
    insertRule(*m_temp, row, m_work);
    m_temp->store.WriteSetting(QStringLiteral("RuleSeq"), QStringLiteral("terminal\r\n"));

    CaptureRig rig(m_temp->store, m_default);
    rig.copyText(QStringLiteral("~ : bash — Konsole"), QStringLiteral("user@host Secret"));
    rig.copyText(QStringLiteral("Editor"), QStringLiteral("user@host elsewhere"));

    const QList<Clip> work = m_temp->store.clips().clipsInCategory(m_work);
    QCOMPARE(work.size(), 1);
    QCOMPARE(work.first().name, QStringLiteral("host at user ***"));
    QCOMPARE(work.first().window, QStringLiteral("~ : bash — Konsole"));
    TextBuffer stored;
    stored.load(m_temp->store.clips().ReadBlob(work.first().id));
    QCOMPARE(stored.text(), QStringLiteral("host at user ***"));

    const QList<Clip> others = m_temp->store.clips().clipsInCategory(m_default);
    QCOMPARE(others.size(), 1);
    QCOMPARE(others.first().name, QStringLiteral("user@host elsewhere"));
}

void TestRuleEngine::captureWithFailingPatternStoresNothing()
{
    RuleRow row = rule("runaway", "1", "0", "konsole");
    row[11] = QStringLiteral("x\r\n(a+)+$");
    row[12] = QStringLiteral("y\r\nc");
    insertRule(*m_temp, row, m_work);
    RuleRow broken = rule("broken", "1", "0", "editor");
    broken[11] = QStringLiteral("(unclosed");
    broken[12] = QStringLiteral("x");
    insertRule(*m_temp, broken, m_work);
    m_temp->store.WriteSetting(QStringLiteral("RuleSeq"), QStringLiteral("runaway\nbroken"));

    CaptureRig rig(m_temp->store, m_default);
    QSignalSpy failed(&rig.pipeline, &CapturePipeline::captureFailed);
    rig.copyText(QStringLiteral("Konsole"), QString(30, QLatin1Char('a')) + QLatin1Char('b'));
    rig.copyText(QStringLiteral("Editor"), QStringLiteral("some text"));

    QCOMPARE(failed.size(), 2);
    QVERIFY2(failed.at(0).at(0).toString().contains(QLatin1String("limit")), qPrintable(failed.at(0).at(0).toString()));
    QVERIFY2(failed.at(1).at(0).toString().contains(QLatin1String("(unclosed")),
             qPrintable(failed.at(1).at(0).toString()));
    QCOMPARE(m_temp->count(QStringLiteral("SELECT COUNT(*) FROM CLIPDATA")), 0);
    QCOMPARE(m_temp->count(QStringLiteral("SELECT COUNT(*) FROM BLOBS")), 0);

    // The capture goes on with the next item.
    rig.copyText(QStringLiteral("Other"), QStringLiteral("fine"));
    QCOMPARE(m_temp->store.clips().clipsInCategory(m_default).size(), 1);
}

QTEST_MAIN(TestRuleEngine)
#include "tst_ruleengine.moc"
