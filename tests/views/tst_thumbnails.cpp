#include "richtext/PictureBuffer.h"
#include "store/Clip.h"
#include "store/ClipsTable.h"
#include "support/Pictures.h"
#include "support/TempStore.h"
#include "views/ClipThumbnails.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

using namespace nim;

class TestThumbnails : public QObject
{
    Q_OBJECT

private slots:
    void madeOffTheInterfaceThread_data();
    void madeOffTheInterfaceThread();
    void tipShowsOnlyForPictureRows();
    void followsTheStoreWhenItMoves();

private:
    qint64 addPicture(test::TempStore &t, const QImage &image);
    qint64 addText(test::TempStore &t);
};

qint64 TestThumbnails::addPicture(test::TempStore &t, const QImage &image)
{
    PictureBuffer picture;
    picture.setBitmap(image);
    Clip clip;
    clip.categoryId = 1;
    clip.name = QStringLiteral("Image");
    clip.type = clipTypeName(ClipKind::Bitmap);
    return t.store.clips().insertClipWithContent(clip, picture.serialize());
}

qint64 TestThumbnails::addText(test::TempStore &t)
{
    Clip clip;
    clip.categoryId = 1;
    clip.name = QStringLiteral("words");
    clip.type = clipTypeName(ClipKind::Text);
    return t.store.clips().insertClipWithContent(clip, QByteArrayLiteral("words"));
}

void TestThumbnails::madeOffTheInterfaceThread_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("large and wide") << 1600 << 400 << QSize(160, 40);
    QTest::newRow("tall") << 300 << 1200 << QSize(40, 160);
    QTest::newRow("small stays as it is") << 50 << 20 << QSize(50, 20);
}

void TestThumbnails::madeOffTheInterfaceThread()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, expected);
    test::TempStore t;
    const qint64 picture = addPicture(t, test::testImage(width, height, Qt::red));
    const qint64 text = addText(t);

    ClipThumbnails thumbnails(t.store.dataDirectory());
    QSignalSpy ready(&thumbnails, &ClipThumbnails::ready);
    QVERIFY(thumbnails.thumbnail(picture).isNull()); // not made yet: the caller does not wait
    QVERIFY(thumbnails.thumbnail(picture).isNull()); // asked twice, made once
    QVERIFY(thumbnails.thumbnail(text).isNull());
    QVERIFY(thumbnails.thumbnail(987654).isNull()); // no such clip
    QTRY_COMPARE(ready.size(), 3);

    const QImage made = thumbnails.thumbnail(picture);
    QCOMPARE(made.size(), expected);
    QCOMPARE(made.pixelColor(made.width() / 2, made.height() / 2), QColor(Qt::red));
    QVERIFY(thumbnails.thumbnail(text).isNull());
    QVERIFY(thumbnails.thumbnail(987654).isNull());
    QCOMPARE(ready.size(), 3); // answered from the cache

    // A changed picture is made again.
    thumbnails.forget(picture);
    QVERIFY(thumbnails.thumbnail(picture).isNull());
    QTRY_COMPARE(ready.size(), 4);
}

void TestThumbnails::tipShowsOnlyForPictureRows()
{
    test::TempStore t;
    const qint64 picture = addPicture(t, test::testImage(400, 400, Qt::blue));
    const qint64 text = addText(t);

    QStandardItemModel model(0, 2);
    model.appendRow({new QStandardItem(QString::number(text)), new QStandardItem(clipTypeName(ClipKind::Text))});
    model.appendRow({new QStandardItem(QString::number(picture)), new QStandardItem(clipTypeName(ClipKind::Bitmap))});
    QTreeView view;
    view.setModel(&model);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    ClipThumbnails thumbnails(t.store.dataDirectory());
    new ThumbnailTips(&view, thumbnails, 0, 1);

    const auto hover = [&view](int row) {
        const QPoint at = view.visualRect(view.model()->index(row, 0)).center();
        QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &help);
    };
    const auto popup = []() -> QLabel * {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("clipThumbnail") && widget->isVisible())
                return qobject_cast<QLabel *>(widget);
        return nullptr;
    };

    hover(0);
    QTest::qWait(200);
    QVERIFY(!popup()); // a text row has no thumbnail

    hover(1);
    QTRY_VERIFY(popup()); // shown once made
    QCOMPARE(popup()->pixmap().size(), QSize(160, 160));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view.viewport(), &leave);
    QVERIFY(!popup());
}

void TestThumbnails::followsTheStoreWhenItMoves()
{
    test::TempStore before;
    test::TempStore after;
    const qint64 picture = addPicture(before, test::testImage(40, 40, Qt::red));
    QCOMPARE(addPicture(after, test::testImage(40, 40, Qt::green)), picture);

    ClipThumbnails thumbnails(before.store.dataDirectory());
    QSignalSpy ready(&thumbnails, &ClipThumbnails::ready);
    QVERIFY(thumbnails.thumbnail(picture).isNull());
    QTRY_COMPARE(ready.size(), 1);
    QCOMPARE(thumbnails.thumbnail(picture).pixelColor(20, 20), QColor(Qt::red));

    // Asked for once more just before the move: that answer comes from the old store and is not kept.
    thumbnails.forget(picture);
    QVERIFY(thumbnails.thumbnail(picture).isNull());
    thumbnails.setDataDirectory(after.store.dataDirectory());
    QVERIFY(thumbnails.thumbnail(picture).isNull());
    QTRY_COMPARE(ready.size(), 2);
    QTRY_VERIFY(!thumbnails.thumbnail(picture).isNull());
    QCOMPARE(thumbnails.thumbnail(picture).pixelColor(20, 20), QColor(Qt::green));
}

QTEST_MAIN(TestThumbnails)
#include "tst_thumbnails.moc"