#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/TextIndex.h"
#include "store/TextIndexBuilder.h"
#include "support/TempStore.h"
#include "tools/ClipSearch.h"
#include "tools/TfrmFind.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

#include <set>

using namespace nim;
using namespace nim::test;

namespace {

QByteArray richText(const QString &text)
{
    TextBuffer buffer;
    buffer.setMode(TextBuffer::Mode::Rich);
    buffer.setText(text);
    return buffer.serialize();
}

Clip row(qint64 categoryId, const QString &name, const QString &type = QStringLiteral("Text"))
{
    Clip clip;
    clip.categoryId = categoryId;
    clip.name = name;
    clip.type = type;
    clip.date = QStringLiteral("12/31/2024 11:59:00 PM");
    return clip;
}

QStringList names(const QList<Clip> &clips)
{
    QStringList list;
    for (const Clip &clip : clips)
        list.append(clip.name);
    return list;
}

QList<qint64> ids(const QList<Clip> &clips)
{
    QList<qint64> list;
    for (const Clip &clip : clips)
        list.append(clip.id);
    return list;
}

/// Forgets the index as a file written by a build without it would be, then lets the store create it anew:
/// every clip stored so far is left to the background build.
void forgetIndex(TempStore &temp)
{
    for (const char *sql :
         {"DROP TRIGGER CLIPTEXT_BLOB_INSERTED", "DROP TRIGGER CLIPTEXT_BLOB_UPDATED",
          "DROP TRIGGER CLIPTEXT_BLOB_DELETED", "DROP TRIGGER CLIPTEXT_CLIP_DELETED", "DROP TABLE CLIPTEXT",
          "DROP TABLE CLIPTEXT_STATE", "DROP TABLE CLIPTEXT_PENDING", "DROP TABLE CLIPTEXT_LARGE"})
        temp.side().exec(QString::fromLatin1(sql));
    temp.store.textIndex().prepare();
}

void buildAll(TempStore &temp)
{
    Database db = openSideConnection(temp.store);
    TextIndex builder(db, &TextBuffer::plainTextOf);
    for (int guard = 0; guard < 10'000 && !builder.buildBatch(50).finished; ++guard) {
    }
    QVERIFY(temp.store.textIndex().coverage().complete());
}

enum class IndexState
{
    WrittenWithIndex, ///< every clip indexed as it was stored
    NotBuilt,         ///< the index was created after the clips: searches read them
    HalfBuilt,        ///< the background build stopped half-way
    Rebuilt           ///< the background build has finished
};

void bringIndexTo(TempStore &temp, IndexState state)
{
    if (state == IndexState::WrittenWithIndex)
        return;
    forgetIndex(temp);
    if (state == IndexState::HalfBuilt) {
        Database db = openSideConnection(temp.store);
        TextIndex builder(db, &TextBuffer::plainTextOf);
        const TextIndex::BuildProgress progress = builder.buildBatch(3);
        QVERIFY(!progress.finished);
        QVERIFY(progress.done > 0);
    } else if (state == IndexState::Rebuilt) {
        buildAll(temp);
    }
}

} // namespace

class TestClipSearch : public QObject
{
    Q_OBJECT

private:
    /// A small store covering the kinds of clip a search meets.
    void fillFixture(ClipStore &store)
    {
        ClipsTable &clips = store.clips();
        Clip alpha = row(m_current, QStringLiteral("Alpha%Report"));
        alpha.window = QStringLiteral("MAIN WINDOW - Editor");
        alpha.url = QStringLiteral("http://example.com/page");
        const qint64 alphaId = clips.insertClipWithContent(alpha, richText(QStringLiteral("Hello World")));
        clips.setClipNotes(alphaId, QStringLiteral("Call back tomorrow"));
        clips.insertClipWithContent(row(m_current, QStringLiteral("Beta_1")),
                                    QStringLiteral("héllo wörld Ärger").toUtf8());
        clips.insertClipWithContent(row(m_current, QStringLiteral("Picture"), QStringLiteral("Bitmap")),
                                    QByteArray("BM....hello world...."));
        clips.insertClip(row(m_current, QStringLiteral("Empty"))); // no content at all
        clips.insertClipWithContent(row(m_current, QStringLiteral("Quoted")),
                                    richText(QStringLiteral("she said \"hi\" and 100%_done")));
        clips.insertClipWithContent(row(m_other, QStringLiteral("Elsewhere")), richText(QStringLiteral("hello there")));
    }

    const qint64 m_current = 5;
    const qint64 m_other = 6;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void findsWhatTheRulesSay_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QStringList>("expected");

        const auto rows = [](const char *tag, ClipSearch::Field field, const QString &text, bool all,
                             const QStringList &expected) {
            for (const auto &[name, state] :
                 {std::pair{"with index", IndexState::WrittenWithIndex},
                  std::pair{"index not built", IndexState::NotBuilt}, std::pair{"half built", IndexState::HalfBuilt},
                  std::pair{"rebuilt", IndexState::Rebuilt}})
                QTest::addRow("%s, %s", tag, name) << int(state) << int(field) << text << all << expected;
        };
        using F = ClipSearch::Field;
        rows("text, current category", F::Text, QStringLiteral("hello"), false, {QStringLiteral("Alpha%Report")});
        rows("text, all categories", F::Text, QStringLiteral("hello"), true,
             {QStringLiteral("Alpha%Report"), QStringLiteral("Elsewhere")});
        rows("text, capitals fold a to z only", F::Text, QStringLiteral("HÉLLO"), false, {});
        rows("text, accented letter as written", F::Text, QStringLiteral("HéLLO"), false, {QStringLiteral("Beta_1")});
        rows("text, non-ASCII capital kept", F::Text, QStringLiteral("ärger"), false, {});
        rows("text, short", F::Text, QStringLiteral("o"), false,
             {QStringLiteral("Alpha%Report"), QStringLiteral("Beta_1"), QStringLiteral("Quoted")});
        rows("text, across a blank", F::Text, QStringLiteral("o w"), false,
             {QStringLiteral("Alpha%Report"), QStringLiteral("Beta_1")});
        rows("text, empty finds nothing", F::Text, QString(), true, {});
        rows("text, not trimmed", F::Text, QStringLiteral(" hello"), true, {});
        rows("text, quotes are text", F::Text, QStringLiteral("\"hi\""), false, {QStringLiteral("Quoted")});
        rows("text, wildcards are text", F::Text, QStringLiteral("%_d"), false, {QStringLiteral("Quoted")});
        rows("text, query syntax is text", F::Text, QStringLiteral("hello OR NEAR(x"), true, {});
        rows("name, empty lists the category", F::Name, QString(), false,
             {QStringLiteral("Alpha%Report"), QStringLiteral("Beta_1"), QStringLiteral("Picture"),
              QStringLiteral("Empty"), QStringLiteral("Quoted")});
        rows("name, % is a wildcard", F::Name, QStringLiteral("ph%po"), false, {QStringLiteral("Alpha%Report")});
        rows("name, _ is a wildcard", F::Name, QStringLiteral("_1"), false, {QStringLiteral("Beta_1")});
        rows("window, either case", F::Window, QStringLiteral("main window"), false, {QStringLiteral("Alpha%Report")});
        rows("URL", F::Url, QStringLiteral("EXAMPLE.com"), true, {QStringLiteral("Alpha%Report")});
        rows("comments", F::Comments, QStringLiteral("call BACK"), false, {QStringLiteral("Alpha%Report")});
    }

    void findsWhatTheRulesSay()
    {
        QFETCH(int, state);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(bool, all);
        QFETCH(QStringList, expected);

        TempStore temp;
        fillFixture(temp.store);
        bringIndexTo(temp, IndexState(state));
        ClipSearch search(temp.store);
        const ClipSearch::Query query{text, ClipSearch::Field(field), all ? kAllCategories : m_current};
        QCOMPARE(names(search.find(query)), expected);
        if (ClipSearch::Field(field) == ClipSearch::Field::Text)
            QCOMPARE(names(search.scanText(query)), expected);
    }

    void resultsShowTheStoredColumnsTrimmed()
    {
        TempStore temp;
        Clip clip = row(m_current, QStringLiteral("  padded name  "));
        clip.date = QStringLiteral(" 1/2/2003 4:05:06 AM ");
        clip.window = QStringLiteral(" Window ");
        temp.store.clips().insertClipWithContent(clip, richText(QStringLiteral("needle")));
        const QList<Clip> found =
            ClipSearch(temp.store).find({QStringLiteral("needle"), ClipSearch::Field::Text, m_current});
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].name, QStringLiteral("padded name"));
        QCOMPARE(found[0].date, QStringLiteral("1/2/2003 4:05:06 AM"));
        QCOMPARE(found[0].window, QStringLiteral("Window"));
    }

    void indexFollowsEveryWrite()
    {
        TempStore temp;
        ClipsTable &clips = temp.store.clips();
        ClipSearch search(temp.store);
        const auto find = [&search](const QString &text) {
            return names(search.find({text, ClipSearch::Field::Text, kAllCategories}));
        };
        const qint64 first =
            clips.insertClipWithContent(row(1, QStringLiteral("first")), richText(QStringLiteral("apple pie")));
        clips.insertClipWithContent(row(1, QStringLiteral("second")), richText(QStringLiteral("apple tart")));
        clips.insertClipWithContent(row(2, QStringLiteral("third")), richText(QStringLiteral("apple cake")));
        QCOMPARE(find(QStringLiteral("apple")).size(), 3);

        clips.replaceContent(first, richText(QStringLiteral("banana bread")));
        QCOMPARE(find(QStringLiteral("apple pie")), QStringList());
        QCOMPARE(find(QStringLiteral("banana")), QStringList{QStringLiteral("first")});

        clips.deleteClip(first);
        QCOMPARE(find(QStringLiteral("banana")), QStringList());
        clips.deleteCategoryClips(2);
        QCOMPARE(find(QStringLiteral("apple")), QStringList{QStringLiteral("second")});
        // A clip id used again after the newest clip was deleted finds only its own text.
        const qint64 reused =
            clips.insertClipWithContent(row(1, QStringLiteral("fourth")), richText(QStringLiteral("cherry")));
        QCOMPARE(find(QStringLiteral("cherry")), QStringList{QStringLiteral("fourth")});
        QCOMPARE(
            temp.count(QStringLiteral("SELECT count(*) FROM CLIPTEXT WHERE rowid NOT IN (SELECT ROWID FROM CLIPDATA)")),
            0);
        Q_UNUSED(reused);
        QVERIFY(temp.store.textIndex().coverage().complete());
        QCOMPARE(temp.count(QStringLiteral("SELECT count(*) FROM CLIPTEXT_PENDING")), 0);
    }

    void writesOfAProgramWithoutTheIndexAreFound()
    {
        // Another build writes the file with plain statements, knowing nothing of the index.
        TempStore temp;
        temp.store.clips().insertClipWithContent(row(1, QStringLiteral("ours")), richText(QStringLiteral("kiwi")));
        Database &other = temp.side();
        other.exec(u"INSERT INTO CLIPDATA (CatID, Name, Type) VALUES (1, 'theirs', 'Text')");
        Statement blob(other, u"INSERT INTO BLOBS (ClipID, ITEM) VALUES (?, ?)");
        blob.bindInt64(1, other.lastInsertId()).bindBlob(2, QByteArray("kiwi from elsewhere")).run();
        other.exec(u"DELETE FROM BLOBS WHERE ClipID = 1");
        other.exec(u"DELETE FROM CLIPDATA WHERE ROWID = 1");

        const QList<Clip> found =
            ClipSearch(temp.store).find({QStringLiteral("kiwi"), ClipSearch::Field::Text, kAllCategories});
        QCOMPARE(names(found), QStringList{QStringLiteral("theirs")});
        // The background build picks the pending clip up.
        buildAll(temp);
        QCOMPARE(temp.count(QStringLiteral("SELECT count(*) FROM CLIPTEXT_PENDING")), 0);
        QCOMPARE(names(ClipSearch(temp.store).find({QStringLiteral("kiwi"), ClipSearch::Field::Text, kAllCategories})),
                 QStringList{QStringLiteral("theirs")});
    }

    void indexAnswersAsTheScanDoes()
    {
        // Clips of mixed scripts and letter cases, and queries cut from them, changed in case, or made up.
        QRandomGenerator random(20240611);
        const QStringList words = {QStringLiteral("apple"),  QStringLiteral("Äpfel"),    QStringLiteral("café"),
                                   QStringLiteral("CAFÉ"),   QStringLiteral("Москва"),   QStringLiteral("москва"),
                                   QStringLiteral("東京都"), QStringLiteral("北京"),     QStringLiteral("naïve"),
                                   QStringLiteral("ß"),      QStringLiteral("İstanbul"), QStringLiteral("x"),
                                   QStringLiteral("QUICK"),  QStringLiteral("quick"),    QStringLiteral("😀"),
                                   QStringLiteral("a\"b"),   QStringLiteral("50%"),      QStringLiteral("under_score")};
        TempStore temp;
        ClipsTable &clips = temp.store.clips();
        QStringList texts;
        struct Reference
        {
            qint64 id;
            qint64 category;
            QString folded; ///< the scan's text; empty for pictures
        };
        QList<Reference> reference;
        {
            Transaction transaction = temp.store.transaction();
            for (int i = 0; i < 3000; ++i) {
                QString text;
                const int count = 1 + int(random.bounded(8));
                for (int w = 0; w < count; ++w)
                    text += words[random.bounded(words.size())] +
                            (random.bounded(4) == 0 ? QStringLiteral("\n") : QStringLiteral(" "));
                texts.append(text);
                const int kind = int(random.bounded(10));
                const QString type = kind == 0   ? QStringLiteral("Bitmap")
                                     : kind == 1 ? QStringLiteral("RTF")
                                                 : QStringLiteral("Text");
                const QByteArray content = kind == 2 ? text.toUtf8() : richText(text);
                const qint64 category = 1 + random.bounded(3);
                const qint64 id = clips.insertClipWithContent(row(category, QString::number(i), type), content);
                reference.append({id, category, TextIndex::fold(temp.store.textIndex().searchableText(type, content))});
            }
            transaction.commit();
        }
        QStringList queries = {QStringLiteral("a"), QStringLiteral("é"), QStringLiteral("ÄP"), QStringLiteral("\n")};
        for (int q = 0; q < 120; ++q) {
            const QString &text = texts[random.bounded(texts.size())];
            const int from = int(random.bounded(qsizetype(text.size())));
            QString query = text.mid(from, 1 + random.bounded(7));
            if (q % 3 == 0)
                query = query.toUpper();
            else if (q % 3 == 1)
                query = query.toLower();
            queries.append(query);
        }
        ClipSearch search(temp.store);
        const auto scanned = [&reference](const QString &query, qint64 category) {
            QList<qint64> found;
            const QString needle = TextIndex::fold(query);
            for (const Reference &clip : reference) {
                if ((category == kAllCategories || clip.category == category) && !needle.isEmpty() &&
                    clip.folded.contains(needle))
                    found.append(clip.id);
            }
            return found;
        };
        // The reference above is the scan's rule applied to each clip once; the scan itself agrees with it.
        for (int q = 0; q < 5; ++q) {
            const ClipSearch::Query query{queries[q * 20], ClipSearch::Field::Text, kAllCategories};
            QCOMPARE(ids(search.scanText(query)), scanned(query.text, kAllCategories));
        }
        // A build part-way leaves most clips to be read at each search: fewer queries there.
        const auto compareAll = [&](const char *when, qsizetype queryCount) {
            for (const QString &query : queries.first(std::min(queryCount, queries.size()))) {
                for (const qint64 category : {kAllCategories, qint64(2)}) {
                    const QList<qint64> indexed = ids(search.find({query, ClipSearch::Field::Text, category}));
                    const QList<qint64> expected = scanned(query, category);
                    QVERIFY2(indexed == expected, qPrintable(QStringLiteral("%1: \"%2\": %3 found, the scan %4")
                                                                 .arg(QLatin1String(when), query)
                                                                 .arg(indexed.size())
                                                                 .arg(expected.size())));
                }
            }
        };
        compareAll("indexed at capture", queries.size());
        forgetIndex(temp);
        {
            Database db = openSideConnection(temp.store);
            TextIndex builder(db, &TextBuffer::plainTextOf);
            for (int i = 0; i < 5; ++i)
                builder.buildBatch(200);
        }
        compareAll("build part-way", 25);
        buildAll(temp);
        compareAll("built in the background", queries.size());
    }

    void backgroundBuildRunsInItsOwnThreadAndResumes()
    {
        TempStore temp;
        for (int i = 0; i < 500; ++i)
            temp.store.clips().insertClipWithContent(row(1, QString::number(i)),
                                                     richText(QStringLiteral("clip %1").arg(i)));
        forgetIndex(temp);
        {
            // A build stopped after a few batches (the program ended)...
            Database db = openSideConnection(temp.store);
            TextIndex builder(db, &TextBuffer::plainTextOf);
            builder.buildBatch(100);
            builder.buildBatch(100);
        }
        const TextIndex::BuildProgress stopped = temp.store.textIndex().buildProgress();
        QVERIFY(!stopped.finished);
        QVERIFY(stopped.done >= 200);

        // ... goes on from there at the next start, while the store keeps taking clips.
        temp.store.close();
        temp.store.open(temp.dir.path());
        temp.store.schema().PrepareSchema();
        // The builder reports from its thread; a receiver here gets the reports queued.
        QObject receiver;
        QList<qint64> progress;
        int finished = 0;
        connect(&temp.store.textIndexBuilder(), &TextIndexBuilder::progressChanged, &receiver,
                [&progress](qint64 done, qint64) { progress.append(done); });
        connect(&temp.store.textIndexBuilder(), &TextIndexBuilder::finished, &receiver, [&finished] { ++finished; });
        temp.store.startTextIndexBuild();
        const qint64 during = temp.store.clips().insertClipWithContent(row(1, QStringLiteral("during")),
                                                                       richText(QStringLiteral("clip during")));
        QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 60'000);
        QVERIFY(!progress.isEmpty());
        QVERIFY(progress.first() > stopped.done);
        QVERIFY(temp.store.textIndex().coverage().complete());
        const QList<Clip> found =
            ClipSearch(temp.store).find({QStringLiteral("clip 49"), ClipSearch::Field::Text, kAllCategories});
        QCOMPARE(names(found), (QStringList{QStringLiteral("49")} + [] {
                     QStringList tens;
                     for (int i = 490; i < 500; ++i)
                         tens.append(QString::number(i));
                     return tens;
                 }()));
        QCOMPARE(ids(ClipSearch(temp.store).find({QStringLiteral("during"), ClipSearch::Field::Text, kAllCategories})),
                 QList<qint64>{during});
        // Closing the store stops a build that runs; closing twice is harmless.
        temp.store.close();
        QVERIFY(!temp.store.textIndexBuilder().isRunning());
    }

    void badInputGivesAnswersNotHangs_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("found");

        QByteArray huge(20 * 1024 * 1024, 'a');
        huge.append(" needle at the end");
        QTest::newRow("20 MB of text") << huge << QStringLiteral("NEEDLE AT THE END") << true;
        QTest::newRow("rich text that does not parse")
            << QByteArray("{\\rtf1\\ansi needle {\\*\\unknown {{{ \\u99999999 \\bin999999999")
            << QStringLiteral("needle") << true;
        QByteArray binary;
        QRandomGenerator random(7);
        for (int i = 0; i < 100'000; ++i)
            binary.append(char(random.bounded(256)));
        QTest::newRow("binary under a text type") << binary << QStringLiteral("needle") << false;
        QTest::newRow("10,000 characters to find") << QByteArray("short text") << QString(10'000, u'x') << false;
        QTest::newRow("only wildcard characters") << QByteArray("100%_ done") << QStringLiteral("%_") << true;
    }

    void badInputGivesAnswersNotHangs()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, query);
        QFETCH(bool, found);

        TempStore temp;
        temp.store.clips().insertClipWithContent(row(1, QStringLiteral("odd")), content);
        for (const bool index : {true, false}) {
            ClipSearch search(temp.store);
            const ClipSearch::Query q{query, ClipSearch::Field::Text, kAllCategories};
            qint64 rows = 0;
            const QList<Clip> result = index ? search.find(q, [&rows](qint64) { ++rows; }) : search.scanText(q);
            QCOMPARE(result.size(), found ? 1 : 0);
            // Only a clip too large for the index is read at search time, and that shows progress.
            if (index)
                QCOMPARE(rows, content.size() > TextIndex::kLargeText ? 1 : 0);
        }
    }

    void nameSearchWithOnlyWildcardsOrAHugeText()
    {
        TempStore temp;
        temp.store.clips().insertClipWithContent(row(1, QStringLiteral("ab")), QByteArray("x"));
        temp.store.clips().insertClipWithContent(row(1, QStringLiteral("abcd")), QByteArray("x"));
        ClipSearch search(temp.store);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(names(search.find({QStringLiteral("___"), ClipSearch::Field::Name, 1})),
                 QStringList{QStringLiteral("abcd")});
        QCOMPARE(search.find({QString(1000, u'%') + QStringLiteral("z"), ClipSearch::Field::Name, 1}).size(), 0);
        QCOMPARE(search.find({QStringLiteral("%_").repeated(5000), ClipSearch::Field::Window, kAllCategories}).size(),
                 0);
        QVERIFY(timer.elapsed() < 5000);
    }

    void dialogShowsResultsOrSaysNothingMatched()
    {
        TempStore temp;
        fillFixture(temp.store);
        QList<Clip> shown;
        QString status;
        QStringList messages;
        bool commentsShown = false;
        TfrmFind::Hooks hooks;
        hooks.currentCategory = [this] {
            return m_current;
        };
        hooks.showResults = [&](const QList<Clip> &clips, const QString &text) {
            shown = clips;
            status = text;
        };
        hooks.message = [&messages](const QString &message) {
            messages.append(message);
        };
        hooks.showComments = [&commentsShown] {
            commentsShown = true;
        };
        TfrmFind dialog(temp.store, hooks, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Find"));
        QCOMPARE(dialog.rgSrch()->checkedId(), 0);
        QCOMPARE(dialog.rgCat()->checkedId(), 0);
        QCOMPARE(dialog.rgSrch()->button(3)->text(), QStringLiteral("URL     "));

        dialog.show();
        dialog.txtFind()->setText(QStringLiteral("no such text"));
        dialog.btnFindClick();
        QCOMPARE(messages, QStringList{QStringLiteral("No details match your criteria.")});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.txtFind()->text(), QStringLiteral("no such text"));
        QCOMPARE(status, QStringLiteral("Search Results - 0 items        "));

        dialog.txtFind()->setText(QStringLiteral("call"));
        dialog.rgSrch()->button(4)->setChecked(true);
        dialog.rgCat()->button(1)->setChecked(true);
        dialog.btnFindClick();
        QCOMPARE(names(shown), QStringList{QStringLiteral("Alpha%Report")});
        QCOMPARE(status, QStringLiteral("Search Results - 1 items        "));
        QVERIFY(commentsShown);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void dialogSaysWhenTheSearchFails_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("text") << int(ClipSearch::Field::Text);
        QTest::newRow("name") << int(ClipSearch::Field::Name);
    }

    void dialogSaysWhenTheSearchFails()
    {
        // A database that cannot answer is no "no match": the error is shown and the list keeps what it has.
        QFETCH(int, field);
        TempStore temp;
        fillFixture(temp.store);
        int resultsShown = 0;
        QStringList messages;
        QStringList errors;
        TfrmFind::Hooks hooks;
        hooks.showResults = [&resultsShown](const QList<Clip> &, const QString &) {
            ++resultsShown;
        };
        hooks.message = [&messages](const QString &message) {
            messages.append(message);
        };
        hooks.showError = [&errors](const QString &message) {
            errors.append(message);
        };
        TfrmFind dialog(temp.store, hooks, nullptr);
        dialog.show();
        dialog.txtFind()->setText(QStringLiteral("call"));
        dialog.rgSrch()->button(field)->setChecked(true);
        dialog.rgCat()->button(1)->setChecked(true);
        temp.store.close();
        dialog.btnFindClick();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(QLatin1String("The search failed: ")), qPrintable(errors.first()));
        QVERIFY2(errors.first().contains(QLatin1String("not open")), qPrintable(errors.first()));
        QVERIFY(messages.isEmpty());
        QCOMPARE(resultsShown, 0);
        QVERIFY(dialog.isVisible());
    }
};

QTEST_MAIN(TestClipSearch)
#include "tst_clipsearch.moc"
