#include "richtext/TextBuffer.h"
#include "support/TempStore.h"

#include "platform/fake/FakeUserSettings.h"
#include "store/ClipStore.h"
#include "store/DbError.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace nim;
using nim::test::TempStore;

namespace {

constexpr int kSqliteBusy = 5;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteNotADb = 26;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/// A file with the table layout of older versions, which relied on the implicit row id.
void buildOldLayoutFile(const QString &path)
{
    Database db;
    db.open(path);
    db.exec(u"CREATE TABLE SETTINGS (NAME TEXT, VALUE TEXT)");
    db.exec(u"CREATE TABLE CATEGORIES (ParentID INT64, CatName TEXT, PurgeOpts TEXT)");
    db.exec(u"CREATE TABLE CLIPDATA (CatID INT64, Name TEXT, Size INTEGER, Date TEXT, Window TEXT, Type TEXT, "
            u"URL TEXT, BlobFile TEXT, Notes TEXT, HotkeyChars TEXT, HotkeyAction INTEGER)");
    db.exec(u"CREATE TABLE BLOBS (ClipID INT64, ITEM BLOB)");
    // Ids with gaps, as a file that has seen deletions has them.
    db.exec(u"INSERT INTO CATEGORIES (ROWID, ParentID, CatName, PurgeOpts) VALUES (3, 0, 'Trash', 'N00000')");
    db.exec(u"INSERT INTO CATEGORIES (ROWID, ParentID, CatName, PurgeOpts) VALUES (7, 0, 'Work', 'D00030')");
    db.exec(u"INSERT INTO CATEGORIES (ROWID, ParentID, CatName, PurgeOpts) VALUES (9, 7, 'Sub', 'L00100')");
    db.exec(u"INSERT INTO CLIPDATA (ROWID, CatID, Name, Size, Date, Window, Type, URL, BlobFile, Notes, HotkeyChars, "
            u"HotkeyAction) VALUES (10, 7, 'first', 12, '07/04/2011 2:05:09 PM', 'Editor', 'Text', '', NULL, "
            u"'a note', 'Ctrl+Alt+A', 1)");
    db.exec(u"INSERT INTO CLIPDATA (ROWID, CatID, Name, Size, Date, Window, Type, URL) VALUES (42, 9, 'second', 3, "
            u"'07/05/2011 9:00:00 AM', 'Browser', 'RTF', 'https://example.org/')");
    db.exec(u"INSERT INTO BLOBS (ClipID, ITEM) VALUES (10, x'0102030405')");
    db.exec(u"INSERT INTO BLOBS (ClipID, ITEM) VALUES (42, x'FF')");
    db.exec(u"INSERT INTO SETTINGS VALUES ('DefCat40', '7')");
    db.exec(u"INSERT INTO SETTINGS VALUES ('TrashCat40', '3')");
}

} // namespace

class TestClipStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // --- Data directory -----------------------------------------------------------------------------------

    void chooseDataDirectory_data()
    {
        QTest::addColumn<bool>("dbBesideProgram");
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("storedDataDir"); // "<existing>" = an existing folder
        QTest::addColumn<QString>("expected");      // "<program>", "<existing>", "<appdata>"
        QTest::addColumn<bool>("dataDirWritten");
        QTest::newRow("database beside the program") << true << "/opt/nim/nimbrelle"
                                                     << "<existing>"
                                                     << "<program>" << false;
        QTest::newRow("database beside the program and -LOCAL") << true << "/opt/nim/nimbrelle -LOCAL"
                                                                << ""
                                                                << "<program>" << false;
        QTest::newRow("-LOCAL switch") << false << "/opt/nim/nimbrelle -LOCAL"
                                       << "<existing>"
                                       << "<program>" << false;
        QTest::newRow("-LOCAL inside the program path") << false << "/opt/my-LOCAL-apps/nimbrelle"
                                                        << ""
                                                        << "<program>" << false;
        QTest::newRow("-local is not the switch") << false << "/opt/nim/nimbrelle -local"
                                                  << ""
                                                  << "<appdata>" << true;
        QTest::newRow("stored folder exists") << false << "nimbrelle"
                                              << "<existing>"
                                              << "<existing>" << false;
        QTest::newRow("stored folder is gone") << false << "nimbrelle"
                                               << "/no/such/folder"
                                               << "<appdata>" << true;
        QTest::newRow("nothing stored") << false << "nimbrelle"
                                        << ""
                                        << "<appdata>" << true;
    }

    void chooseDataDirectory()
    {
        QFETCH(bool, dbBesideProgram);
        QFETCH(QString, commandLine);
        QFETCH(QString, storedDataDir);
        QFETCH(QString, expected);
        QFETCH(bool, dataDirWritten);

        QTemporaryDir root;
        const QString program = root.filePath(QStringLiteral("program"));
        const QString existing = root.filePath(QStringLiteral("chosen"));
        const QString appData = root.filePath(QStringLiteral("share"));
        QVERIFY(QDir().mkpath(program));
        QVERIFY(QDir().mkpath(existing));
        if (dbBesideProgram)
            writeFile(program + QStringLiteral("/nimbrelle.db3"), QByteArray());
        FakeUserSettings userSettings;
        if (!storedDataDir.isEmpty())
            userSettings.preset(QStringLiteral("DataDir"),
                                storedDataDir == QLatin1String("<existing>") ? existing : storedDataDir);

        const DataDirectory chosen =
            ChooseDataDirectory(userSettings, {program + QLatin1Char('/'), commandLine, {}, appData});
        const QString want = expected == QLatin1String("<program>")    ? program
                             : expected == QLatin1String("<existing>") ? existing
                                                                       : appData + QStringLiteral("/Nimbrelle");
        QCOMPARE(chosen.path, want);
        QCOMPARE(userSettings.wasWritten(QStringLiteral("DataDir")), dataDirWritten);
        if (dataDirWritten) {
            QCOMPARE(userSettings.value(QStringLiteral("DataDir")), want);
            QVERIFY(QFileInfo(want).isDir());
        }
    }

    void overrideNeitherReadsNorWritesDataDir()
    {
        QTemporaryDir root;
        FakeUserSettings userSettings;
        userSettings.preset(QStringLiteral("DataDir"), root.path());
        const QString wanted = root.filePath(QStringLiteral("portable/"));
        const DataDirectory chosen =
            ChooseDataDirectory(userSettings, {root.path(), QStringLiteral("nimbrelle"), wanted, {}});
        QCOMPARE(chosen.path, root.filePath(QStringLiteral("portable")));
        QVERIFY(!chosen.remembered);
        QVERIFY(!userSettings.wasWritten(QStringLiteral("DataDir")));
    }

    // --- Schema -------------------------------------------------------------------------------------------

    void firstOpenCreatesSchema()
    {
        TempStore t;
        const QStringList tables = {QStringLiteral("SETTINGS"), QStringLiteral("CATEGORIES"),
                                    QStringLiteral("CLIPDATA"), QStringLiteral("BLOBS"),
                                    QStringLiteral("RULES"),    QStringLiteral("CATS")};
        for (const QString &table : tables)
            QCOMPARE(
                t.count(
                    QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='%1'").arg(table)),
                1);
        QCOMPARE(t.count(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='index' AND "
                                        "name IN ('BLOBS_ClipID','CLIPDATA_CatID')")),
                 2);
        QCOMPARE(t.count(QStringLiteral("SELECT count(*) FROM SETTINGS WHERE NAME='DBVER' AND VALUE='2'")), 1);
        // Column order of RULES is part of the file format.
        Statement rules(t.side(), u"SELECT * FROM RULES");
        QStringList columns;
        for (int i = 0; i < rules.columnCount(); ++i)
            columns << rules.columnName(i);
        QCOMPARE(columns.join(QLatin1Char(',')),
                 QStringLiteral("Name,Field1,Op1,Val1,Field2,Op2,Val2,Logic,FolderName,Prompt,PasteWin,RepSrc,RepNew"));
        QCOMPARE(t.scalar(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
        QCOMPARE(t.scalar(QStringLiteral("PRAGMA encoding")), QStringLiteral("UTF-16le"));
        QVERIFY(!t.store.schema().hasOldLayout());
    }

    void reopenAddsOneDbverRowAndNothingElse()
    {
        TempStore t;
        const QString schema = t.scalar(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_master"));
        t.store.close();
        t.store.open(t.dir.path());
        t.store.schema().PrepareSchema();
        QCOMPARE(t.count(QStringLiteral("SELECT count(*) FROM SETTINGS WHERE NAME='DBVER'")), 2);
        QCOMPARE(t.scalar(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_master")), schema);
    }

    void oldLayoutIsUpgradedOnceKeepingIds()
    {
        QTemporaryDir dir;
        buildOldLayoutFile(dir.filePath(QStringLiteral("nimbrelle.db3")));
        ClipStore store{&TextBuffer::plainTextOf};
        store.open(dir.path());
        QVERIFY(store.schema().hasOldLayout());
        QStringList lines;
        int finished = 0;
        store.schema().PrepareSchema({[&lines](const QString &line) { lines << line; },
                                      [&finished] {
                                          ++finished;
                                      }});
        QCOMPARE(lines, QStringList({QStringLiteral("Modifying Categories Table"),
                                     QStringLiteral("Modifying ClipData Table")}));
        QCOMPARE(finished, 1);
        QVERIFY(!store.schema().hasOldLayout());

        const QList<Category> categories = store.categories().all();
        QCOMPARE(categories.size(), 3);
        QCOMPARE(categories[0].id, 3);
        QCOMPARE(categories[1].id, 7);
        QCOMPARE(categories[2].id, 9);
        QCOMPARE(categories[2].parentId, 7);
        QCOMPARE(categories[2].name, QStringLiteral("Sub"));
        QCOMPARE(categories[2].purgeOpts, QStringLiteral("L00100"));

        const std::optional<Clip> first = store.clips().clip(10);
        QVERIFY(first);
        QCOMPARE(first->categoryId, 7);
        QCOMPARE(first->name, QStringLiteral("first"));
        QCOMPARE(first->size, 12);
        QCOMPARE(first->date, QStringLiteral("07/04/2011 2:05:09 PM"));
        QCOMPARE(first->window, QStringLiteral("Editor"));
        QCOMPARE(first->notes, QStringLiteral("a note"));
        QCOMPARE(first->hotkeyChars, QStringLiteral("Ctrl+Alt+A"));
        QCOMPARE(first->hotkeyAction, HotkeyAction::Paste);
        QCOMPARE(store.clips().clip(42)->url, QStringLiteral("https://example.org/"));
        QCOMPARE(store.clips().ReadBlob(10), QByteArray("\x01\x02\x03\x04\x05"));
        QCOMPARE(store.ReadSetting(QStringLiteral("DefCat40")), QStringLiteral("7"));
        // New rows continue after the highest kept id.
        QCOMPARE(store.categories().insertCategory(0, QStringLiteral("New")), 10);

        // The upgraded tables are declared exactly as those of a new file.
        TempStore fresh;
        for (const char *table : {"CATEGORIES", "CLIPDATA"}) {
            const QString sql =
                QStringLiteral("SELECT sql FROM sqlite_master WHERE name='%1'").arg(QLatin1String(table));
            Database side = test::openSideConnection(store);
            Statement upgraded(side, sql);
            QVERIFY(upgraded.step());
            QCOMPARE(upgraded.text(0), fresh.scalar(sql));
        }

        // The next start finds the current layout.
        store.close();
        store.open(dir.path());
        lines.clear();
        store.schema().PrepareSchema({[&lines](const QString &line) { lines << line; },
                                      [&finished] {
                                          ++finished;
                                      }});
        QVERIFY(lines.isEmpty());
        QCOMPARE(finished, 1);
        QCOMPARE(store.clips().clip(42)->categoryId, 9);
    }

    // --- Settings table -------------------------------------------------------------------------------------

    void settingValuesRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("quotes") << QStringLiteral("say \"hi\" it's");
        QTest::newRow("line breaks") << QStringLiteral("one\r\ntwo\nthree");
        QTest::newRow("column name") << QStringLiteral("Value");
        QTest::newRow("SQL") << QStringLiteral("'); DELETE FROM SETTINGS; --");
        QTest::newRow("empty") << QString();
    }

    void settingValuesRoundTrip()
    {
        QFETCH(QString, value);
        TempStore t;
        t.store.WriteSetting(QStringLiteral("Name"), value);
        QCOMPARE(t.store.ReadSetting(QStringLiteral("Name")), value.isNull() ? QString(QLatin1String("")) : value);
        QCOMPARE(t.count(QStringLiteral("SELECT count(*) FROM SETTINGS WHERE NAME='Name'")), 1);
        QCOMPARE(t.store.ReadSetting(QStringLiteral("name")), QString()); // names are case-sensitive
    }

    void duplicateSettingRows()
    {
        TempStore t;
        t.side().exec(u"INSERT INTO SETTINGS VALUES ('Dup', 'first')");
        t.side().exec(u"INSERT INTO SETTINGS VALUES ('Dup', 'second')");
        QCOMPARE(t.store.ReadSetting(QStringLiteral("Dup")), QStringLiteral("first"));
        t.store.WriteSetting(QStringLiteral("Dup"), QStringLiteral("both"));
        QCOMPARE(t.count(QStringLiteral("SELECT count(*) FROM SETTINGS WHERE NAME='Dup' AND VALUE='both'")), 2);
        QCOMPARE(t.store.ReadSetting(QStringLiteral("Missing")), QString());
    }

    // --- Clips and categories ---------------------------------------------------------------------------------

    void clipsAndContent()
    {
        TempStore t;
        const qint64 work = t.store.categories().insertCategory(0, QStringLiteral("Work"));
        const qint64 other = t.store.categories().insertCategory(0, QStringLiteral("Other"));
        Clip clip;
        clip.categoryId = work;
        clip.name = QStringLiteral("hello");
        clip.size = 5;
        clip.date = QStringLiteral("07/04/2011 14:05:09");
        clip.window = QStringLiteral("Terminal");
        clip.type = QStringLiteral("Text");
        const QByteArray content("{\\rtf1 hello}");
        const qint64 id = t.store.clips().insertClipWithContent(clip, content);
        QCOMPARE(t.store.clips().ReadBlob(id), content);
        QCOMPARE(t.store.clips().clip(id)->url, QString(QLatin1String(""))); // empty text, not NULL
        QCOMPARE(t.scalar(QStringLiteral("SELECT typeof(BlobFile) || typeof(Notes) FROM CLIPDATA")),
                 QStringLiteral("nullnull"));
        QCOMPARE(t.store.clips().ReadBlob(id + 100), QByteArray()); // no row: empty, no error

        const qint64 empty = t.store.clips().insertClip(clip);
        t.store.clips().WriteBlob(empty, QByteArray());
        QCOMPARE(t.store.clips().ReadBlob(empty), QByteArray());
        QCOMPARE(t.count(QStringLiteral("SELECT count(*) FROM BLOBS WHERE ClipID=%1").arg(empty)), 1);

        t.store.clips().replaceBlob(id, QByteArray("new content"));
        QCOMPARE(t.count(QStringLiteral("SELECT count(*) FROM BLOBS WHERE ClipID=%1").arg(id)), 1);
        QCOMPARE(t.store.clips().ReadBlob(id), QByteArray("new content"));
        t.store.clips().setClipSize(id, 11);
        t.store.clips().setClipNotes(id, QStringLiteral("noted"));
        QCOMPARE(t.store.clips().clip(id)->size, 11);
        QCOMPARE(t.store.clips().clip(id)->notes, QStringLiteral("noted"));
        t.store.clips().replaceContent(id, QByteArray("newer"));
        QCOMPARE(t.store.clips().ReadBlob(id), QByteArray("newer"));
        QCOMPARE(t.store.clips().clip(id)->size, 5);

        QCOMPARE(t.store.clips().highestClipId(work), empty);
        QCOMPARE(t.store.clips().highestClipId(other), 0);
        t.store.clips().MoveClipToCategory(other, empty);
        QCOMPARE(t.store.clips().highestClipId(work), id);
        QCOMPARE(t.store.clips().clipsInCategory(other).size(), 1);
        QCOMPARE(t.store.clips().newestClips(1).first().id, empty);
        QCOMPARE(t.store.clips().newestClips(5, other).size(), 1);

        t.store.clips().deleteClip(id);
        QVERIFY(!t.store.clips().clip(id));
        QCOMPARE(t.count(QStringLiteral("SELECT count(*) FROM BLOBS WHERE ClipID=%1").arg(id)), 0);

        t.store.categories().renameCategory(other, QStringLiteral("Renamed"));
        QCOMPARE(t.store.categories().category(other)->name, QStringLiteral("Renamed"));
        t.store.categories().deleteCategory(other);
        QVERIFY(!t.store.categories().category(other));
        QCOMPARE(t.count(QStringLiteral("SELECT count(*) FROM CLIPDATA")), 0);
        QCOMPARE(t.count(QStringLiteral("SELECT count(*) FROM BLOBS")), 0);
    }

    void listReadsLeaveOutNotes()
    {
        // The list reads the columns it shows, newest first; the whole row adds notes and hotkey action.
        TempStore t;
        const qint64 work = t.store.categories().insertCategory(0, QStringLiteral("Work"));
        Clip clip;
        clip.categoryId = work;
        clip.name = QStringLiteral("plain");
        clip.date = QStringLiteral("07/04/2011 14:05:09");
        const qint64 plain = t.store.clips().insertClip(clip);
        clip.id = t.store.clips().insertClip(clip);
        clip.name = QStringLiteral("with hotkey");
        clip.notes = QStringLiteral("long notes");
        clip.hotkeyChars = QStringLiteral("Ctrl+1");
        clip.hotkeyAction = HotkeyAction::SendKeys;
        t.store.clips().updateClipProperties(clip);
        const qint64 hotkey = clip.id;

        QCOMPARE(t.store.clips().clipIdsInCategory(work), (QList<qint64>{hotkey, plain}));
        QCOMPARE(t.store.clips().clipIdsInCategory(work, true), QList<qint64>{hotkey});
        const QList<Clip> listed = t.store.clips().listRowsInCategory(work);
        QCOMPARE(listed.size(), 2);
        QCOMPARE(listed.first().name, QStringLiteral("with hotkey"));
        QCOMPARE(listed.first().hotkeyChars, QStringLiteral("Ctrl+1"));
        QCOMPARE(listed.first().notes, QString());
        QCOMPARE(listed.first().hotkeyAction, HotkeyAction::CopyOnly);
        QCOMPARE(t.store.clips().listRowsWithIds({hotkey, 999}).size(), 1);
        const QList<std::pair<qint64, QString>> dates = t.store.clips().clipDatesInCategory(work, true);
        QCOMPARE(dates.size(), 1);
        QCOMPARE(dates.first().second, QStringLiteral("07/04/2011 14:05:09"));

        const Clip whole = t.store.clips().clipsInCategory(work, true).first();
        QCOMPARE(whole.notes, QStringLiteral("long notes"));
        QCOMPARE(whole.hotkeyAction, HotkeyAction::SendKeys);
        QCOMPARE(t.store.clips().clip(hotkey)->notes, QStringLiteral("long notes"));
    }

    void clipTypeNames_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("kind"); // -1: not a type of this program
        QTest::newRow("Text") << "Text" << int(ClipKind::Text);
        QTest::newRow("RTF") << "RTF" << int(ClipKind::Rtf);
        QTest::newRow("Bitmap") << "Bitmap" << int(ClipKind::Bitmap);
        QTest::newRow("Metafile") << "Metafile" << int(ClipKind::Metafile);
        QTest::newRow("Drop Files") << "Drop Files" << int(ClipKind::DropFiles);
        QTest::newRow("other case") << "text" << -1;
        QTest::newRow("unknown") << "Sound" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void clipTypeNames()
    {
        // The names are part of the file format: CLIPDATA.Type holds them.
        QFETCH(QString, type);
        QFETCH(int, kind);
        const std::optional<ClipKind> read = clipKindOfType(type);
        QCOMPARE(read ? int(*read) : -1, kind);
        if (read)
            QCOMPARE(clipTypeName(*read), type);
    }

    void firstStartCreatesTrashAndDefault()
    {
        TempStore t;
        t.store.treeState().save(QByteArray("\0", 1));
        const CategoriesTable::SpecialCategories first = t.store.categories().bootstrapCategories();
        QVERIFY(first.rebuilt);
        QCOMPARE(first.trashId, 1);
        QCOMPARE(first.defaultId, 2);
        QCOMPARE(t.store.ReadSetting(QStringLiteral("TrashCat40")), QStringLiteral("1"));
        QCOMPARE(t.store.ReadSetting(QStringLiteral("DefCat40")), QStringLiteral("2"));
        const QList<Category> rows = t.store.categories().all();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].name, QStringLiteral("Trash"));
        QCOMPARE(rows[1].name, QStringLiteral("Nimbrelle"));
        QCOMPARE(rows[0].purgeOpts, QStringLiteral("N00000"));
        QCOMPARE(rows[1].purgeOpts, QStringLiteral("N00000"));
        QCOMPARE(rows[1].parentId, 0);
        QCOMPARE(t.count(QStringLiteral("SELECT count(*) FROM CATS")), 0);

        const CategoriesTable::SpecialCategories second = t.store.categories().bootstrapCategories();
        QVERIFY(!second.rebuilt);
        QCOMPARE(second.defaultId, 2);
        QCOMPARE(t.store.categories().all().size(), 2);
    }

    void staleDefaultTakesTheFirstOtherRow()
    {
        TempStore t;
        const qint64 trash = t.store.categories().insertCategory(0, QStringLiteral("Trash"));
        const qint64 work = t.store.categories().insertCategory(0, QStringLiteral("Work"));
        t.store.categories().insertCategory(work, QStringLiteral("Sub"));
        t.store.WriteSetting(QStringLiteral("TrashCat40"), QString::number(trash));
        t.store.WriteSetting(QStringLiteral("DefCat40"), QStringLiteral("99"));
        const CategoriesTable::SpecialCategories ids = t.store.categories().bootstrapCategories();
        QVERIFY(ids.rebuilt);
        QCOMPARE(ids.defaultId, work);
        QCOMPARE(ids.trashId, trash);
        QCOMPARE(t.store.categories().all().size(), 3);
        QCOMPARE(t.store.ReadSetting(QStringLiteral("DefCat40")), QString::number(work));
    }

    void lostTrashSettingAdoptsTheTrashRow()
    {
        TempStore t;
        const qint64 work = t.store.categories().insertCategory(0, QStringLiteral("Work"));
        const qint64 trash = t.store.categories().insertCategory(0, QStringLiteral("Trash"));
        const CategoriesTable::SpecialCategories ids = t.store.categories().bootstrapCategories();
        QCOMPARE(ids.trashId, trash);
        QCOMPARE(ids.defaultId, work);
        QCOMPARE(t.store.categories().all().size(), 2);
        QCOMPARE(t.store.ReadSetting(QStringLiteral("TrashCat40")), QString::number(trash));
    }

    void relocateMovesOnlyTheDatabase()
    {
        TempStore t;
        Clip clip;
        clip.name = QStringLiteral("kept");
        const qint64 id = t.store.clips().insertClipWithContent(clip, QByteArray("payload"));
        QVERIFY(QDir(t.dir.path()).mkdir(QStringLiteral("Backups")));
        writeFile(t.dir.filePath(QStringLiteral("index.html")), "start");
        QTemporaryDir target;
        FakeUserSettings userSettings;
        const QString newFolder = target.filePath(QStringLiteral("moved"));
        const ClipStore::RelocateResult result = t.store.RelocateStore(newFolder, &userSettings);
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(t.store.dataDirectory(), newFolder);
        QCOMPARE(userSettings.value(QStringLiteral("DataDir")), newFolder);
        QVERIFY(!QFile::exists(t.dir.filePath(QStringLiteral("nimbrelle.db3"))));
        QVERIFY(QFile::exists(t.dir.filePath(QStringLiteral("index.html"))));
        QVERIFY(QFileInfo(t.dir.filePath(QStringLiteral("Backups"))).isDir());
        QCOMPARE(t.store.clips().ReadBlob(id), QByteArray("payload"));

        // The moved file alone holds everything: open a copy of it without its log.
        t.store.close();
        QTemporaryDir copy;
        QVERIFY(
            QFile::copy(newFolder + QStringLiteral("/nimbrelle.db3"), copy.filePath(QStringLiteral("nimbrelle.db3"))));
        ClipStore reopened{&TextBuffer::plainTextOf};
        reopened.open(copy.path());
        QCOMPARE(reopened.clips().ReadBlob(id), QByteArray("payload"));
    }

    void relocateRemembersTheNewFolderBeforeRemovingTheOldFile()
    {
        // A process killed between the two steps must start on a whole store, wherever DataDir points.
        struct WatchingSettings : FakeUserSettings
        {
            QString oldFile;
            bool oldFileThere = false;
            PlatformResult setValue(const QString &key, const QString &value) override
            {
                oldFileThere = QFile::exists(oldFile);
                return FakeUserSettings::setValue(key, value);
            }
        } userSettings;
        TempStore t;
        userSettings.oldFile = t.store.databasePath();
        QTemporaryDir target;
        const ClipStore::RelocateResult result = t.store.RelocateStore(target.path(), &userSettings);
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(userSettings.value(QStringLiteral("DataDir")), target.path());
        QVERIFY(userSettings.oldFileThere);
        QVERIFY(!QFile::exists(userSettings.oldFile));
    }

    void relocateRefusesToOverwrite()
    {
        TempStore t;
        QTemporaryDir target;
        writeFile(target.filePath(QStringLiteral("nimbrelle.db3")), "someone else's file");
        const QByteArray before = test::fileDigest(target.filePath(QStringLiteral("nimbrelle.db3")));
        FakeUserSettings userSettings;
        const ClipStore::RelocateResult result = t.store.RelocateStore(target.path(), &userSettings);
        QVERIFY(!result.ok);
        QVERIFY(result.message.contains(target.filePath(QStringLiteral("nimbrelle.db3"))));
        QCOMPARE(test::fileDigest(target.filePath(QStringLiteral("nimbrelle.db3"))), before);
        QVERIFY(t.store.isOpen());
        QCOMPARE(t.store.dataDirectory(), t.dir.path());
        QVERIFY(!userSettings.wasWritten(QStringLiteral("DataDir")));
    }

    void relocateRefusesUnusableFolders_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a file, not a folder") << "file";
        QTest::newRow("below a file") << "below file";
        QTest::newRow("folder without write permission") << "read-only folder";
        QTest::newRow("folder nobody may write in") << "sysfs";
        QTest::newRow("relative path") << "relative";
    }

    void relocateRefusesUnusableFolders()
    {
        QFETCH(QString, kind);
        TempStore t;
        Clip clip;
        clip.name = QStringLiteral("kept");
        const qint64 id = t.store.clips().insertClipWithContent(clip, QByteArray("payload"));
        const QByteArray before = test::fileDigest(t.store.databasePath());
        QTemporaryDir place;
        QString folder;
        if (kind == QLatin1String("file")) {
            folder = place.filePath(QStringLiteral("plain"));
            writeFile(folder, "x");
        } else if (kind == QLatin1String("below file")) {
            writeFile(place.filePath(QStringLiteral("plain")), "x");
            folder = place.filePath(QStringLiteral("plain/sub"));
        } else if (kind == QLatin1String("read-only folder")) {
            if (geteuid() == 0)
                QSKIP("permissions do not bind root; the sysfs row covers it");
            folder = place.filePath(QStringLiteral("locked"));
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else if (kind == QLatin1String("sysfs")) {
            folder = QStringLiteral("/sys");
            if (!QFileInfo(folder).isDir())
                QSKIP("no /sys here");
        } else {
            folder = QStringLiteral("relative/folder");
        }
        FakeUserSettings userSettings;
        const ClipStore::RelocateResult result = t.store.RelocateStore(folder, &userSettings);
        QVERIFY(!result.ok);
        QVERIFY(!result.message.isEmpty());
        QVERIFY(t.store.isOpen());
        QCOMPARE(t.store.dataDirectory(), t.dir.path());
        QCOMPARE(t.store.clips().ReadBlob(id), QByteArray("payload"));
        QCOMPARE(test::fileDigest(t.store.databasePath()), before);
        QVERIFY(!userSettings.wasWritten(QStringLiteral("DataDir")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/nimbrelle.db3.moving")));
    }

    // --- Bad files --------------------------------------------------------------------------------------------

    void badFilesGiveClearErrorsAndStayUntouched_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("words");
        QTest::newRow("not a database") << "garbage" << kSqliteNotADb << "file is not a database";
        QTest::newRow("read-only") << "readonly" << kSqliteReadOnly << "read-only";
        QTest::newRow("locked by another program") << "locked" << kSqliteBusy << "database is locked";
    }

    void badFilesGiveClearErrorsAndStayUntouched()
    {
        QFETCH(QString, kind);
        QFETCH(int, code);
        QFETCH(QString, words);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("nimbrelle.db3"));
        Database locker;
        if (kind == QLatin1String("garbage")) {
            writeFile(path, QByteArray("These are my notes, not a database.\n").repeated(200));
        } else {
            {
                ClipStore store{&TextBuffer::plainTextOf};
                store.open(dir.path());
                store.schema().PrepareSchema();
                store.WriteSetting(QStringLiteral("Mine"), QStringLiteral("precious"));
            }
            if (kind == QLatin1String("readonly")) {
                QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
            } else {
                locker.open(path);
                locker.exec(u"PRAGMA locking_mode = EXCLUSIVE");
                locker.exec(u"BEGIN EXCLUSIVE");
            }
        }
        const QByteArray before = test::fileDigest(path);
        const qint64 sizeBefore = QFileInfo(path).size();

        ClipStore store{&TextBuffer::plainTextOf};
        try {
            store.open(dir.path(), 200);
            store.schema().PrepareSchema();
            QFAIL("the store opened a bad file");
        } catch (const DbError &error) {
            QCOMPARE(error.code() & 0xff, code);
            QVERIFY2(error.message().contains(path), qPrintable(error.message()));
            QVERIFY2(error.message().contains(words), qPrintable(error.message()));
        }
        QVERIFY(!store.isOpen());
        locker.close();
        QCOMPARE(QFileInfo(path).size(), sizeBefore);
        QCOMPARE(test::fileDigest(path), before);
        if (kind != QLatin1String("garbage")) {
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            ClipStore again{&TextBuffer::plainTextOf};
            again.open(dir.path());
            QCOMPARE(again.ReadSetting(QStringLiteral("Mine")), QStringLiteral("precious"));
        }
    }

    void folderThatCannotBeCreated()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("afile")), "x");
        ClipStore store{&TextBuffer::plainTextOf};
        const QString folder = dir.filePath(QStringLiteral("afile/sub"));
        try {
            store.open(folder);
            QFAIL("opened a store in a folder that cannot exist");
        } catch (const DbError &error) {
            QCOMPARE(error.code() & 0xff, kSqliteCantOpen);
            QVERIFY(error.message().contains(folder + QStringLiteral("/nimbrelle.db3")));
            QVERIFY2(error.message().contains(QLatin1String("folder does not exist")), qPrintable(error.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestClipStore)
#include "tst_clipstore.moc"
