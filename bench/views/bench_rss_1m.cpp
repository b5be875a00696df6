// Resident memory with a million clips, ten thousand of them pictures: after the clip list has shown each of ten
// categories of 100,000 clips and the viewer has shown a few hundred pictures, and again after doing all of it a
// second and a fifth time (steady growth from round to round means something is kept that should not be).
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "richtext/PictureBuffer.h"
#include "richtext/TextBuffer.h"
#include "store/ClipDate.h"
#include "store/ClipStore.h"
#include "store/Settings.h"
#include "views/ClipList.h"
#include "views/ClipViewer.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

using namespace nim;

namespace {

constexpr int kCategories = 10;
constexpr int kClipsPerCategory = 100000;
constexpr int kPicturesPerCategory = 1000;
constexpr int kPicturesShown = 300;

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

/// A small picture (a toolbar or a snippet of a screen), different for each `n`, as .bmp bytes the way a capture
/// stores it.
QByteArray pictureBytes(int n)
{
    QImage image(120 + n % 16, 80 + n % 8, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(n % 360, 180, 200));
    QPainter painter(&image);
    painter.drawText(10, 20, QStringLiteral("picture %1").arg(n));
    painter.end();
    PictureBuffer buffer;
    buffer.setBitmap(image);
    return buffer.serialize();
}

/// Writes the clips of one category through a second connection (the store offers no raw SQL); returns the ids
/// of its pictures.
QList<qint64> fill(Database &db, qint64 category, int first)
{
    Statement clip(db, u"INSERT INTO CLIPDATA (CatID, Name, Size, Date, Window, Type, URL, HotkeyChars) "
                       u"VALUES (?,?,?,?,?,?,?,'')");
    Statement blob(db, u"INSERT INTO BLOBS (ClipID, ITEM) VALUES (?, ?)");
    const ClipDateFormat dates;
    const QDateTime start(QDate(2015, 1, 1), QTime(0, 0));
    QList<qint64> pictures;
    for (int i = 0; i < kClipsPerCategory; ++i) {
        const int n = first + i;
        const bool picture = i % (kClipsPerCategory / kPicturesPerCategory) == 0;
        const QByteArray content = picture ? pictureBytes(n) : QStringLiteral("Copied text %1").arg(n).toUtf8();
        clip.bindInt64(1, category)
            .bindText(2, picture ? QStringLiteral("Picture %1").arg(n)
                                 : QStringLiteral("Copied text number %1 from a document").arg(n))
            .bindInt64(3, content.size())
            .bindText(4, dates.format(start.addSecs(qint64(n) * 97)))
            .bindText(5, QStringLiteral("Document %1 - Editor").arg(n % 97))
            .bindText(6, picture ? QStringLiteral("Bitmap") : QStringLiteral("Text"))
            .bindText(7, n % 7 == 0 ? QStringLiteral("https://example.org/page/%1").arg(n) : QString())
            .run();
        clip.reset();
        const qint64 id = db.lastInsertId();
        blob.bindInt64(1, id).bindBlob(2, content).run();
        blob.reset();
        if (picture)
            pictures.append(id);
    }
    return pictures;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ClipStore store{&TextBuffer::plainTextOf};
    store.open(dir.path());
    store.schema().PrepareSchema();
    const CategoriesTable::SpecialCategories special = store.categories().bootstrapCategories();
    QList<qint64> categories;
    QList<qint64> pictures;
    {
        Database db;
        db.open(store.databasePath(), Database::OpenMode::ReadWrite);
        for (int c = 0; c < kCategories; ++c) {
            const qint64 category = store.categories().insertCategory(0, QStringLiteral("Category %1").arg(c));
            categories.append(category);
            Transaction transaction(db);
            pictures += fill(db, category, c * kClipsPerCategory);
            transaction.commit();
        }
    }
    store.close();
    store.open(dir.path());

    FakeUserSettings userSettings;
    FakeSecretStore secrets;
    Settings settings(store, userSettings, secrets);
    settings.LoadSettings();
    QWidget window;
    window.resize(1024, 700);
    ClipList list(store, settings, &window);
    list.setTrashCategoryId(special.trashId);
    list.widget()->setGeometry(0, 0, 1024, 300);
    QWidget viewerPane(&window);
    viewerPane.setGeometry(0, 300, 1024, 400);
    ClipViewer viewer(store, settings, &viewerPane);
    window.show();
    QCoreApplication::processEvents();
    const double started = residentMegabytes();

    // "list" or "viewer" as the argument browses with that view alone, to tell which one holds on to memory.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // No event loop runs here: objects given to deleteLater() go only when asked for, as the loop would do.
    const auto settle = [] {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const auto browse = [&] {
        const QList<qint64> shown = only == QLatin1String("viewer") ? QList<qint64>() : categories;
        for (const qint64 category : shown) {
            list.LoadClipList(category, QString());
            settle();
        }
        for (int i = 0; i < (only == QLatin1String("list") ? 0 : kPicturesShown); ++i) {
            viewer.ShowSelectedClip(pictures.at(qsizetype(i) * pictures.size() / kPicturesShown));
            settle();
        }
    };
    browse();
    const double browsed = residentMegabytes();
    browse();
    const double again = residentMegabytes();
    for (int round = 3; round <= 5; ++round) {
        browse();
        if (!only.isEmpty())
            std::printf("rss_1m_round_%d: %.1f MB\n", round, residentMegabytes());
    }
    const double fifth = residentMegabytes();

    std::printf("rss_1m_started: %.1f MB\n", started);
    std::printf("rss_1m_browsed: %.1f MB\n", browsed);
    std::printf("rss_1m_browsed_twice: %.1f MB\n", again);
    std::printf("rss_1m_browsed_five_times: %.1f MB\n", fifth);
    return 0;
}
