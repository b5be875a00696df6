#include "recall/EngineFixture.h"
#include "recall/PastePicker.h"
#include "recall/TrayClipTools.h"

#include <QGridLayout>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>

using namespace nim;
using nim::test::EngineFixture;

/// The paste picker on the fake desktop (what it lists, where it opens, what a choice pastes) and the tray's
/// recent-clips menu.
class TestPastePicker : public QObject
{
    Q_OBJECT

private slots:
    void listsTheNewestClips_data();
    void listsTheNewestClips();
    void rowImages_data();
    void rowImages();
    void choiceIsPastedIntoTheProgramInFront_data();
    void choiceIsPastedIntoTheProgramInFront();
    void escapePastesNothing();
    void mainWindowInFrontIsAPlainPaste();
    void onePickerAtATime();
    void previewFollowsTheSelection();
    void placement_data();
    void placement();
    void recentClipsMenuBreaksIntoColumns();
    void unreadableStoreIsReported_data();
    void unreadableStoreIsReported();
};

void TestPastePicker::listsTheNewestClips_data()
{
    QTest::addColumn<QString>("showTrash");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("trash left out") << "0" << QStringList{"24", "23", "21", "20"};
    QTest::newRow("trash shown") << "1" << QStringList{"24", "23", "22", "21"};
}

void TestPastePicker::listsTheNewestClips()
{
    QFETCH(QString, showTrash);
    QFETCH(QStringList, expected);
    EngineFixture x;
    for (int i = 0; i < 25; ++i)
        x.addText(QString::number(i), i == 22 ? x.trashId : 2);
    x.f.store().WriteSetting(QStringLiteral("ShowTrash"), showTrash);
    x.f.setSetting(QStringLiteral("NumClips"), QStringLiteral("4"));
    x.desktop().setForegroundWindow(x.addWindow(QStringLiteral("Notes"), QStringLiteral("Gedit")));
    QStringList listed;
    x.picker->setRunner([&listed](TfrmCTRLV &window) {
        for (int row = 0; row < window.list()->count(); ++row)
            listed.append(window.list()->item(row)->text());
        return int(QDialog::Rejected);
    });
    x.picker->run();
    QCOMPARE(listed, expected);
    QCOMPARE(x.mainWindowHidden, 1);
}

void TestPastePicker::rowImages_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("image");
    QTest::newRow("text") << "Text" << QString() << int(TfrmCTRLV::kTextImage);
    QTest::newRow("rtf") << "RTF" << QString() << int(TfrmCTRLV::kTextImage);
    QTest::newRow("unknown type") << "Sound" << QString() << int(TfrmCTRLV::kTextImage);
    QTest::newRow("bitmap") << " Bitmap " << QString() << int(TfrmCTRLV::kBitmapImage);
    QTest::newRow("files") << "Drop Files" << QString() << int(TfrmCTRLV::kFilesImage);
    QTest::newRow("metafile") << "Metafile" << QString() << int(TfrmCTRLV::kMetafileImage);
    QTest::newRow("address wins") << "Bitmap"
                                  << "https://example.org/" << int(TfrmCTRLV::kUrlImage);
    QTest::newRow("blank address") << "Bitmap"
                                   << "  " << int(TfrmCTRLV::kBitmapImage);
}

void TestPastePicker::rowImages()
{
    QFETCH(QString, type);
    QFETCH(QString, url);
    QFETCH(int, image);
    Clip clip;
    clip.type = type;
    clip.url = url;
    QCOMPARE(TfrmCTRLV::imageFor(clip), image);
}

void TestPastePicker::choiceIsPastedIntoTheProgramInFront_data()
{
    QTest::addColumn<bool>("vividPaste");
    QTest::newRow("vividpaste off") << false;
    QTest::newRow("vividpaste on: one paste only") << true;
}

void TestPastePicker::choiceIsPastedIntoTheProgramInFront()
{
    QFETCH(bool, vividPaste);
    EngineFixture x;
    x.addText(QStringLiteral("older"));
    x.addText(QStringLiteral("newest"));
    const WindowHandle editor = x.addWindow(QStringLiteral("Notes"), QStringLiteral("Gedit"));
    x.desktop().setForegroundWindow(editor);
    x.engine->setVividPaste(vividPaste);
    x.engine->TrackVividPasteTarget();
    x.picker->setRunner([&x](TfrmCTRLV &window) {
        // The picker takes the keyboard, as the real one does.
        x.desktop().setForegroundWindow(x.mainWindow);
        QTest::keyClick(window.list(), Qt::Key_Down);
        return int(QDialog::Accepted);
    });
    x.picker->run();
    QCOMPARE(x.clipboard().writes().size(), 1);
    QCOMPARE(x.clipboard().writes().first().plainText, QStringLiteral("older"));
    QCOMPARE(x.desktop().activations(), QList<WindowHandle>{editor});
    int pastes = 0;
    for (const FakeKeyInjector::Event &event : x.keys().events())
        pastes += event.kind == FakeKeyInjector::Event::Kind::KeyDown && event.virtualKey == vk::Control;
    QCOMPARE(pastes, 1);
}

void TestPastePicker::escapePastesNothing()
{
    EngineFixture x;
    x.addText(QStringLiteral("never"));
    x.desktop().setForegroundWindow(x.addWindow(QStringLiteral("Notes"), QStringLiteral("Gedit")));
    x.picker->setRunner([](TfrmCTRLV &window) {
        QTimer::singleShot(0, &window, [&window] { QTest::keyClick(window.list(), Qt::Key_Escape); });
        return window.exec();
    });
    x.picker->run();
    QVERIFY(x.clipboard().writes().isEmpty());
    QVERIFY(!x.anyKeys());
}

void TestPastePicker::mainWindowInFrontIsAPlainPaste()
{
    EngineFixture x;
    x.addText(QStringLiteral("clip"));
    x.desktop().setForegroundWindow(x.mainWindow);
    bool opened = false;
    x.picker->setRunner([&opened](TfrmCTRLV &) {
        opened = true;
        return int(QDialog::Rejected);
    });
    x.picker->run();
    QVERIFY(!opened);
    QVERIFY(x.pastedWithCtrlV());
    QVERIFY(x.clipboard().writes().isEmpty());
}

void TestPastePicker::onePickerAtATime()
{
    EngineFixture x;
    x.addText(QStringLiteral("clip"));
    x.desktop().setForegroundWindow(x.addWindow(QStringLiteral("Notes"), QStringLiteral("Gedit")));
    QStringList calls;
    x.engine->setInjectionGuard([&calls] { calls << QStringLiteral("release"); },
                                [&calls] { calls << QStringLiteral("register"); });
    int runs = 0;
    x.picker->setRunner([&](TfrmCTRLV &) {
        ++runs;
        x.picker->run(); // the hotkey again while the picker is open
        return int(QDialog::Rejected);
    });
    x.picker->run();
    QCOMPARE(runs, 1);
    QCOMPARE(calls, (QStringList{"release", "register"}));
}

void TestPastePicker::previewFollowsTheSelection()
{
    EngineFixture x;
    x.addText(QStringLiteral("second text"));
    x.addText(QStringLiteral("first text"));
    x.desktop().setForegroundWindow(x.addWindow(QStringLiteral("Notes"), QStringLiteral("Gedit")));
    QStringList popupTexts;
    QStringList shown;
    x.picker->setRunner([&](TfrmCTRLV &window) {
        const QList<QAction *> items = window.popupMenu()->actions();
        for (QAction *item : items)
            popupTexts.append(item->text());
        items.value(1)->trigger();
        if (window.preview()) {
            shown.append(window.preview()->shownText());
            window.list()->setCurrentRow(1);
            shown.append(window.preview()->shownText());
        }
        return int(QDialog::Rejected);
    });
    x.picker->run();
    QCOMPARE(popupTexts, (QStringList{QStringLiteral("Paste &Item"), QStringLiteral("Item &Preview")}));
    QCOMPARE(shown, (QStringList{QStringLiteral("first text"), QStringLiteral("second text")}));
}

void TestPastePicker::placement_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<int>("edge");
    QTest::addColumn<QRect>("taskbar");
    QTest::addColumn<QPoint>("expected");
    const int none = int(TaskbarInfo::Edge::None);
    const int bottom = int(TaskbarInfo::Edge::Bottom);
    const int right = int(TaskbarInfo::Edge::Right);
    const int top = int(TaskbarInfo::Edge::Top);
    const int left = int(TaskbarInfo::Edge::Left);
    // Screen 1280 × 1024, window 263 × 119.
    QTest::newRow("at the caret") << QPoint(100, 200) << none << QRect() << QPoint(100, 200);
    QTest::newRow("right screen edge") << QPoint(1200, 200) << none << QRect() << QPoint(1017, 200);
    QTest::newRow("bottom screen edge") << QPoint(100, 1000) << none << QRect() << QPoint(100, 905);
    QTest::newRow("above a bottom panel") << QPoint(100, 950) << bottom << QRect(0, 994, 1280, 30) << QPoint(100, 875);
    QTest::newRow("left of a right panel") << QPoint(1100, 10) << right << QRect(1230, 0, 50, 1024) << QPoint(967, 10);
    QTest::newRow("below a top panel") << QPoint(10, 5) << top << QRect(0, 0, 1280, 30) << QPoint(10, 30);
    QTest::newRow("right of a left panel") << QPoint(0, 300) << left << QRect(0, 0, 48, 1024) << QPoint(48, 300);
    QTest::newRow("off screen to the top left") << QPoint(-50, -20) << none << QRect() << QPoint(0, 0);
}

void TestPastePicker::placement()
{
    QFETCH(QPoint, wanted);
    QFETCH(int, edge);
    QFETCH(QRect, taskbar);
    QFETCH(QPoint, expected);
    TaskbarInfo info;
    info.edge = TaskbarInfo::Edge(edge);
    info.rect = taskbar;
    QCOMPARE(placeClearOfTaskbar(wanted, QSize(263, 119), QRect(0, 0, 1280, 1024), info), expected);
}

void TestPastePicker::recentClipsMenuBreaksIntoColumns()
{
    EngineFixture x;
    for (int i = 0; i < 25; ++i)
        x.addText(QStringLiteral("clip %1").arg(i));
    x.f.setSetting(QStringLiteral("NumClips"), QStringLiteral("30"));
    TrayClipTools tools(x.f.store(), x.f.settings, *x.engine, x.desktop(), {});
    tools.fillRecentClipsMenu();
    auto *columns = qobject_cast<QWidgetAction *>(tools.recentClipsMenu()->actions().value(0));
    QVERIFY(columns);
    auto *grid = qobject_cast<QGridLayout *>(columns->defaultWidget()->layout());
    QCOMPARE(grid->rowCount(), TrayClipTools::kColumnLength);
    QCOMPARE(grid->columnCount(), 2);
    auto *first = qobject_cast<QToolButton *>(grid->itemAtPosition(0, 0)->widget());
    auto *last = qobject_cast<QToolButton *>(grid->itemAtPosition(3, 1)->widget());
    QCOMPARE(first->text(), QStringLiteral("clip 24"));
    QCOMPARE(last->text(), QStringLiteral("clip 0"));
    QTest::mouseClick(last, Qt::LeftButton);
    QCOMPARE(x.clipboard().writes().last().plainText, QStringLiteral("clip 0"));

    // Refilled at every opening, with the columns gone for a short list.
    x.f.setSetting(QStringLiteral("NumClips"), QStringLiteral("5"));
    tools.fillRecentClipsMenu();
    QCOMPARE(tools.recentClipsMenu()->actions().size(), 5);
}

void TestPastePicker::unreadableStoreIsReported_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("told");
    // The store goes away before the picker lists its clips, while its preview is shown, or before the tray's
    // recent-clips menu is filled: each time the user asked for something and hears why it is not there.
    QTest::newRow("picker") << "picker"
                            << "The clips cannot be listed: ";
    QTest::newRow("picker preview") << "preview"
                                    << "The clip cannot be read: ";
    QTest::newRow("recent clips menu") << "menu"
                                       << "The recent clips cannot be listed: ";
}

void TestPastePicker::unreadableStoreIsReported()
{
    QFETCH(QString, where);
    QFETCH(QString, told);
    EngineFixture x;
    x.addText(QStringLiteral("a clip"));
    x.desktop().setForegroundWindow(x.addWindow(QStringLiteral("Notes"), QStringLiteral("Gedit")));
    int runs = 0;
    QString preview;
    x.picker->setRunner([&](TfrmCTRLV &window) {
        ++runs;
        x.f.store().close();
        window.showPreview();
        preview = window.preview()->shownText();
        return int(QDialog::Rejected);
    });
    TrayClipTools tools(x.f.store(), x.f.settings, *x.engine, x.desktop(), {});
    connect(&tools, &TrayClipTools::failed, this, [&x](const QString &message) { x.errors.append(message); });
    if (where == QLatin1String("preview")) {
        x.picker->run();
        QCOMPARE(runs, 1);
        QVERIFY2(preview.startsWith(told), qPrintable(preview));
        QVERIFY2(preview.contains(QLatin1String("not open")), qPrintable(preview));
        QVERIFY(x.errors.isEmpty()); // the preview says it; a paste of the clip would report it again
        return;
    }
    x.f.store().close();
    if (where == QLatin1String("picker")) {
        x.picker->run();
        QCOMPARE(runs, 0); // no picker opens
    } else {
        QVERIFY(!tools.fillRecentClipsMenu());
        QVERIFY(tools.recentClipsMenu()->actions().isEmpty());
    }
    QCOMPARE(x.errors.size(), 1);
    QVERIFY2(x.errors.first().startsWith(told), qPrintable(x.errors.first()));
    QVERIFY2(x.errors.first().contains(QLatin1String("not open")), qPrintable(x.errors.first()));
}

QTEST_MAIN(TestPastePicker)
#include "tst_pastepicker.moc"
