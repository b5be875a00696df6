// Helper for tst_killmatrix: repeats one store operation until it is killed, telling on standard output what it
// has committed, or starts on a store the way the program does and reports what it finds there.
//
//   kill_worker OPERATION ROOT   capture, purge, backup, pack, relocate, trash, category or upgrade, in ROOT
//   kill_worker check ROOT       opens the store as the next start would and prints what is in it
//
// The store lives in ROOT/data, except that relocation moves it between ROOT/a and ROOT/b and remembers where
// in the per-user settings (XDG_CONFIG_HOME must point into ROOT). Lines printed while working:
//   ready        the operation starts now (everything before was set up)
//   add ID       clip ID and its content are committed
//   gone ID...   the next step may delete these clips
#include "platform/desktop/DesktopUserSettings.h"
#include "richtext/TextBuffer.h"
#include "store/CategoriesTable.h"
#include "store/ClipStore.h"
#include "store/ClipsTable.h"
#include "store/DataDirectory.h"
#include "store/Database.h"
#include "store/Maintenance.h"
#include "store/Schema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <cstdio>

using namespace nim;

namespace {

QString g_root;

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void sayIds(const char *word, const QList<qint64> &ids)
{
    QByteArray line = word;
    for (const qint64 id : ids)
        line += ' ' + QByteArray::number(id);
    say(line);
}

/// Content whose length and bytes tell whether it is whole: the check compares them with the clip's size.
QByteArray contentFor(qint64 n)
{
    return QByteArray(1024 + int(n % 5000), char('a' + n % 26));
}

qint64 addClip(ClipStore &store, qint64 categoryId, qint64 n)
{
    Clip clip;
    clip.categoryId = categoryId;
    clip.name = QStringLiteral("clip %1").arg(n);
    clip.type = QStringLiteral("Text");
    clip.date = QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy h:mm:ss AP"));
    const QByteArray content = contentFor(n);
    clip.size = content.size();
    const qint64 id = store.clips().insertClipWithContent(clip, content);
    say("add " + QByteArray::number(id));
    return id;
}

QString dataDir()
{
    return g_root + QStringLiteral("/data");
}

/// The file layout of older versions (implicit row ids) with `clips` clips, written in one transaction.
void buildOldLayout(const QString &path, int clips)
{
    Database db;
    db.open(path);
    db.exec(u"BEGIN");
    db.exec(u"CREATE TABLE SETTINGS (NAME TEXT, VALUE TEXT)");
    db.exec(u"CREATE TABLE CATEGORIES (ParentID INT64, CatName TEXT, PurgeOpts TEXT)");
    db.exec(u"CREATE TABLE CLIPDATA (CatID INT64, Name TEXT, Size INTEGER, Date TEXT, Window TEXT, Type TEXT, "
            u"URL TEXT, BlobFile TEXT, Notes TEXT, HotkeyChars TEXT, HotkeyAction INTEGER)");
    db.exec(u"CREATE TABLE BLOBS (ClipID INT64, ITEM BLOB)");
    db.exec(u"INSERT INTO CATEGORIES (ROWID, ParentID, CatName, PurgeOpts) VALUES (3, 0, 'Trash', 'N00000')");
    db.exec(u"INSERT INTO CATEGORIES (ROWID, ParentID, CatName, PurgeOpts) VALUES (7, 0, 'Work', 'N00000')");
    db.exec(u"INSERT INTO SETTINGS VALUES ('DefCat40', '7')");
    db.exec(u"INSERT INTO SETTINGS VALUES ('TrashCat40', '3')");
    for (int i = 1; i <= clips; ++i) {
        // Ids with gaps, as in a file that has seen deletions.
        const qint64 id = 2 * qint64(i) + 5;
        const QByteArray content = contentFor(id);
        Statement clip(db, u"INSERT INTO CLIPDATA (ROWID, CatID, Name, Size, Date, Window, Type, URL) "
                           u"VALUES (?, 7, ?, ?, '07/04/2011 2:05:09 PM', 'Editor', 'Text', '')");
        clip.bindInt64(1, id).bindText(2, QStringLiteral("old %1").arg(id)).bindInt64(3, content.size()).run();
        Statement blob(db, u"INSERT INTO BLOBS (ClipID, ITEM) VALUES (?, ?)");
        blob.bindInt64(1, id).bindBlob(2, content).run();
    }
    db.exec(u"COMMIT");
}

int work(const QString &operation)
{
    if (operation == QLatin1String("upgrade")) {
        // A file big enough for the upgrade to take a while; its clips are committed before the upgrade starts.
        QDir().mkpath(dataDir());
        constexpr int kOldClips = 4000;
        buildOldLayout(dataDir() + QLatin1Char('/') + QLatin1String(ClipStore::kFileName), kOldClips);
        QList<qint64> ids;
        for (int i = 1; i <= kOldClips; ++i)
            ids.append(2 * qint64(i) + 5);
        sayIds("add", ids);
        say("ready");
        ClipStore store{&TextBuffer::plainTextOf};
        store.open(dataDir());
        store.schema().PrepareSchema();
        say("upgraded");
        for (qint64 n = 0;; ++n)
            addClip(store, 7, n);
    }

    DesktopUserSettings userSettings;
    ClipStore store{&TextBuffer::plainTextOf};
    if (operation == QLatin1String("relocate")) {
        DataDirectoryInputs inputs;
        inputs.programFolder = g_root;
        inputs.appDataFolder = g_root + QStringLiteral("/appdata");
        store.open(ChooseDataDirectory(userSettings, inputs).path);
    } else {
        store.open(dataDir());
    }
    store.schema().PrepareSchema();
    const auto special = store.categories().bootstrapCategories();
    Maintenance maintenance(store);

    // Clips that no operation touches, so that each one runs on a store with something in it.
    for (qint64 n = 0; n < 50; ++n)
        addClip(store, special.defaultId, n);
    say("ready");

    // The purge works on one category, kept from the runs killed before: a new one each time would leave the
    // purge of the old ones deleting clips this run never announced.
    qint64 purged = 0;
    if (operation == QLatin1String("purge")) {
        for (const Category &category : store.categories().all()) {
            if (category.name == QLatin1String("Purged"))
                purged = category.id;
        }
        if (purged == 0)
            purged = store.categories().insertCategory(special.defaultId, QStringLiteral("Purged"),
                                                       QStringLiteral("L00005"));
    }
    for (qint64 round = 0;; ++round) {
        const qint64 n = 1000 + round * 100;
        if (operation == QLatin1String("capture")) {
            addClip(store, special.defaultId, n);
        } else if (operation == QLatin1String("purge")) {
            // Keep the newest five of a category that gets twenty new clips each round.
            for (int i = 0; i < 20; ++i)
                addClip(store, purged, n + i);
            sayIds("gone", store.clips().clipIdsInCategory(purged));
            maintenance.AutoPurge();
        } else if (operation == QLatin1String("backup")) {
            addClip(store, special.defaultId, n);
            // A different second each time, so that every round writes a new backup and removes an old one.
            maintenance.BackupDatabase(3, QDateTime::currentDateTime().addSecs(round));
        } else if (operation == QLatin1String("pack")) {
            QList<qint64> added;
            for (int i = 0; i < 40; ++i)
                added.append(addClip(store, special.defaultId, n + i));
            const QList<qint64> doomed = added.mid(0, 30);
            sayIds("gone", doomed);
            store.clips().deleteClips(doomed);
            maintenance.PackDatabase();
        } else if (operation == QLatin1String("relocate")) {
            addClip(store, special.defaultId, n);
            const QString next =
                g_root +
                (store.dataDirectory() == g_root + QStringLiteral("/a") ? QStringLiteral("/b") : QStringLiteral("/a"));
            // A run killed after the copy got its name leaves a whole database there, which a move never
            // overwrites: the user would clear the folder before trying again.
            QDir(next).removeRecursively();
            const ClipStore::RelocateResult result = store.RelocateStore(next, &userSettings);
            if (!result.ok) {
                std::fprintf(stderr, "relocation failed: %s\n", qPrintable(result.message));
                return 1;
            }
        } else if (operation == QLatin1String("trash")) {
            QList<qint64> added;
            for (int i = 0; i < 20; ++i)
                added.append(addClip(store, special.defaultId, n + i));
            // Trash may still hold clips of a run killed before its Empty Trash: they were announced then.
            sayIds("gone", added.mid(0, 10));
            maintenance.applyTrashRule(added.mid(0, 10), special.defaultId, special.trashId);
            maintenance.EmptyTrash(special.trashId);
        } else if (operation == QLatin1String("category")) {
            const qint64 category = store.categories().insertCategory(special.defaultId, QStringLiteral("Doomed"));
            for (int i = 0; i < 20; ++i)
                addClip(store, i % 2 ? category : special.defaultId, n + i);
            sayIds("gone", store.clips().clipIdsInCategory(category));
            store.categories().deleteCategory(category);
        } else {
            std::fprintf(stderr, "unknown operation %s\n", qPrintable(operation));
            return 2;
        }
    }
}

/// Starts on the store as the program does and prints: "dir PATH", "integrity TEXT", "broken N" (clips without
/// their whole content), then "clip ID" for every clip.
int check()
{
    DesktopUserSettings userSettings;
    DataDirectoryInputs inputs;
    inputs.programFolder = g_root;
    inputs.appDataFolder = g_root + QStringLiteral("/appdata");
    const bool remembered = !userSettings.value(QStringLiteral("DataDir")).isEmpty();
    const QString directory = remembered ? ChooseDataDirectory(userSettings, inputs).path : dataDir();
    say("dir " + directory.toUtf8());

    ClipStore store{&TextBuffer::plainTextOf};
    store.open(directory);
    store.schema().PrepareSchema();
    store.categories().bootstrapCategories();

    Database db;
    db.open(store.databasePath(), Database::OpenMode::ReadOnly);
    Statement integrity(db, u"PRAGMA integrity_check");
    say("integrity " + (integrity.step() ? integrity.text(0).toUtf8() : QByteArray("(no answer)")));
    Statement broken(db, u"SELECT count(*) FROM CLIPDATA c LEFT JOIN BLOBS b ON b.ClipID = c.ROWID "
                         u"WHERE b.ITEM IS NULL OR length(b.ITEM) <> c.Size");
    broken.step();
    say("broken " + QByteArray::number(broken.int64(0)));
    Statement clips(db, u"SELECT ROWID FROM CLIPDATA ORDER BY ROWID");
    while (clips.step())
        say("clip " + QByteArray::number(clips.int64(0)));

    // Every whole backup is a sound database of its own.
    const QDir backups(directory + QStringLiteral("/Backups"));
    for (const QString &stamp : backups.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString file = backups.filePath(stamp) + QLatin1Char('/') + QLatin1String(ClipStore::kFileName);
        if (!QFileInfo::exists(file))
            continue;
        Database backup;
        backup.open(file, Database::OpenMode::ReadOnly);
        Statement backupIntegrity(backup, u"PRAGMA integrity_check");
        say("backup " + stamp.toUtf8() + ' ' +
            (backupIntegrity.step() ? backupIntegrity.text(0).toUtf8() : QByteArray("(no answer)")));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    g_root = QString::fromLocal8Bit(argv[2]);
    const QString operation = QString::fromLocal8Bit(argv[1]);
    try {
        return operation == QLatin1String("check") ? check() : work(operation);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
