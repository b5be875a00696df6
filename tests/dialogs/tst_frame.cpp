#include "dialogs/HelpWindow.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmSplash.h"
#include "dialogs/UpdateCheck.h"
#include "support/FakeMessageBoxes.h"
#include "support/TempStore.h"
#include "uikit/DialogPlacement.h"
#include "views/TfrmCatProps.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace nim;

namespace {

QString sourceHelpFolder()
{
    return QDir::cleanPath(qEnvironmentVariable("NIM_TEST_DATA") + QStringLiteral("/../../docs/help"));
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const char kMemInfo[] = "MemTotal:       16318480 kB\n"
                        "MemFree:         1200000 kB\n"
                        "MemAvailable:    8318480 kB\n"
                        "Buffers:          500000 kB\n"
                        "SwapCached:            0 kB\n"
                        "SwapTotal:       2097148 kB\n"
                        "SwapFree:        1048576 kB\n"
                        "HugePages_Total:       0\n";

} // namespace

class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void splashWithoutImage();
    void splashWithImage();
    void placement_data();
    void placement();
    void memInfo_data();
    void memInfo();
    void memInfoFileMissing();
    void aboutTogglesSystemInfo();
    void aboutCredits();
    void helpTopicsMapToPages_data();
    void helpTopicsMapToPages();
    void helpTopicOfWindow();
    void helpPagesLinkToExistingPages();
    void helpShowsTopicAndIgnoresMissingFiles();
    void updateUrl_data();
    void updateUrl();
    void checkForUpdateFromSettings();
};

void TestFrame::splashWithoutImage()
{
    QTemporaryDir folder;
    TfrmSplash splash(folder.path());
    QCOMPARE(splash.size(), QSize(404, 212));
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!splash.imageLoaded());
    QCOMPARE(splash.panelText(), QStringLiteral("Error loading splash image"));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY(qAbs(splash.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(splash.geometry().center().y() - screen.center().y()) <= 1);

    auto *bar = splash.findChild<QProgressBar *>();
    QVERIFY(bar);
    QCOMPARE(bar->height(), 16);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);

    splash.showNow();
    QVERIFY(splash.isVisible());
    for (int step : {10, 90, 100}) {
        splash.setProgress(step);
        QCOMPARE(splash.progress(), step);
    }
    splash.setProgress(250);
    QCOMPARE(splash.progress(), 100);
    // The bar sits along the bottom edge, under the picture panel.
    QCOMPARE(bar->geometry().bottom(), splash.rect().bottom());
}

void TestFrame::splashWithImage()
{
    QTemporaryDir folder;
    QImage picture(404, 196, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    if (!picture.save(folder.filePath(QStringLiteral("splash40.jpg")), "JPG"))
        QSKIP("no JPEG writer in this Qt build");
    TfrmSplash splash(folder.path());
    QVERIFY(splash.imageLoaded());
    QVERIFY(splash.panelText().isEmpty());
}

void TestFrame::placement_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QPoint>("expected");
    const QRect screen(0, 0, 1000, 800);
    QTest::addRow("centred over") << QSize(201, 101) << QRect(100, 100, 600, 400) << QPoint(300, 250);
    QTest::addRow("past right edge") << QSize(200, 100) << QRect(700, 100, 600, 400) << QPoint(400, 350);
    QTest::addRow("past bottom edge") << QSize(200, 100) << QRect(100, 600, 600, 400) << QPoint(400, 350);
    QTest::addRow("negative left") << QSize(400, 100) << QRect(-100, 100, 300, 400) << QPoint(300, 350);
    QTest::addRow("negative top") << QSize(200, 300) << QRect(100, -50, 300, 100) << QPoint(400, 250);
    QTest::addRow("exactly fits") << QSize(1000, 800) << QRect(0, 0, 1000, 800) << QPoint(0, 0);
}

void TestFrame::placement()
{
    QFETCH(QSize, size);
    QFETCH(QRect, over);
    QFETCH(QPoint, expected);
    QCOMPARE(centeredPosition(size, over, QRect(0, 0, 1000, 800)), expected);
}

void TestFrame::memInfo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("physical");
    QTest::addColumn<QString>("swap");
    QTest::addRow("typical") << QString::fromLatin1(kMemInfo) << QStringLiteral("8000000K / 16318480K")
                             << QStringLiteral("1048572K / 2097148K");
    QTest::addRow("old kernel without MemAvailable")
        << QStringLiteral("MemTotal: 1000 kB\nMemFree: 300 kB\nSwapTotal: 0 kB\nSwapFree: 0 kB\n")
        << QStringLiteral("700K / 1000K") << QStringLiteral("0K / 0K");
    QTest::addRow("no swap lines") << QStringLiteral("MemTotal: 2048 kB\nMemAvailable: 2048 kB\n")
                                   << QStringLiteral("0K / 2048K") << QStringLiteral("0K / 0K");
    QTest::addRow("free above total is clamped")
        << QStringLiteral("MemTotal: 100 kB\nMemAvailable: 150 kB\nSwapTotal: 10 kB\nSwapFree: 20 kB\n")
        << QStringLiteral("0K / 100K") << QStringLiteral("0K / 10K");
    QTest::addRow("garbage") << QStringLiteral("not meminfo\n:::\nMemTotal: lots\n") << QStringLiteral("0K / 0K")
                             << QStringLiteral("0K / 0K");
    QTest::addRow("empty") << QString() << QStringLiteral("0K / 0K") << QStringLiteral("0K / 0K");
}

void TestFrame::memInfo()
{
    QFETCH(QString, text);
    QFETCH(QString, physical);
    QFETCH(QString, swap);
    const MemoryUsage usage = parseMemInfo(text);
    QCOMPARE(memoryUsageText(usage.physicalUsed, usage.physicalTotal), physical);
    QCOMPARE(memoryUsageText(usage.swapUsed, usage.swapTotal), swap);
}

void TestFrame::memInfoFileMissing()
{
    const MemoryUsage usage = readMemoryUsage(QStringLiteral("/nonexistent/meminfo"));
    QCOMPARE(usage.physicalTotal, 0);
    QCOMPARE(usage.swapTotal, 0);
    // The real file is readable although it reports a size of 0.
    if (QFile::exists(QStringLiteral("/proc/meminfo")))
        QVERIFY(readMemoryUsage().physicalTotal > 0);
}

void TestFrame::aboutTogglesSystemInfo()
{
    QTemporaryDir folder;
    const QString fixture = folder.filePath(QStringLiteral("meminfo"));
    {
        QFile file(fixture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kMemInfo);
    }
    QWidget owner;
    owner.setGeometry(100, 100, 813, 479);
    TfrmAbout about(42, &owner, fixture);
    QCOMPARE(about.windowTitle(), QStringLiteral("About Nimbrelle"));
    QVERIFY(about.isModal());
    auto *product = about.findChild<QLabel *>(QStringLiteral("lblProduct"));
    QVERIFY(product);
    QCOMPARE(product->text(), QStringLiteral("Nimbrelle"));
    QVERIFY(product->font().italic());
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 4.1"));

    const auto check = [&](bool shown, int height, int buttonTop) {
        QCOMPARE(about.systemInfoShown(), shown);
        QCOMPARE(about.height(), height);
        QCOMPARE(about.systemInfoGroup()->isVisibleTo(&about), shown);
        for (QPushButton *button : {about.okButton(), about.systemInfoButton(), about.creditsButton()})
            QCOMPARE(button->y(), buttonTop);
        // Centred again over the owner after each change of size.
        QCOMPARE(about.pos(),
                 centeredPosition(about.frameGeometry().size(), owner.frameGeometry(), owner.screen()->geometry()));
    };
    QCOMPARE(about.height(), TfrmAbout::kHeight);
    QVERIFY(!about.systemInfoGroup()->isVisibleTo(&about));
    QCOMPARE(about.okButton()->y(), 252);

    QTest::mouseClick(about.systemInfoButton(), Qt::LeftButton);
    check(true, 423, 364);
    QCOMPARE(about.systemInfoGroup()->title(), QStringLiteral("System Info : "));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblVirtual"))->text(), QStringLiteral("1048572K / 2097148K"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblPhysical"))->text(), QStringLiteral("8000000K / 16318480K"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblBrowser"))->text(), QStringLiteral("None, or < 4"));
    about.setBrowserVersion(QStringLiteral("6.4.2"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblBrowser"))->text(), QStringLiteral("6.4.2"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblBrowser"))->toolTip(), QStringLiteral("6.4.2"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblCopies"))->text(), QStringLiteral("42"));

    QTest::mouseClick(about.systemInfoButton(), Qt::LeftButton);
    check(false, 315, 252);

    QSignalSpy accepted(&about, &QDialog::accepted);
    QTest::mouseClick(about.okButton(), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
}

void TestFrame::aboutCredits()
{
    TfrmAbout about(0);
    QString text;
    bool hasOk = false;
    bool modal = false;
    about.setCreditsRunner([&](QDialog &box) {
        modal = box.isModal() || box.parentWidget() == &about;
        const QList<QLabel *> labels = box.findChildren<QLabel *>();
        for (const QLabel *label : labels)
            text += label->text();
        if (auto *buttons = box.findChild<QDialogButtonBox *>())
            hasOk = buttons->button(QDialogButtonBox::Ok) != nullptr;
    });
    QTest::mouseClick(about.creditsButton(), Qt::LeftButton);
    QVERIFY(modal);
    QVERIFY(hasOk);
    for (const char *name : {"Qt", "SQLite", "PCRE2", "Hunspell", "libemf2svg", "QtKeychain"})
        QVERIFY2(text.contains(QLatin1String(name)), name);
    // Nothing that the program does not use: mail is not sent yet.
    QVERIFY2(!text.contains(QLatin1String("libcurl")), qPrintable(text));
}

void TestFrame::helpTopicsMapToPages_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("page");
    QTest::addRow("contents") << 10 << QStringLiteral("index.html");
    QTest::addRow("main window") << 50 << QStringLiteral("mainwindow.html");
    QTest::addRow("category tree") << 60 << QStringLiteral("categories.html");
    QTest::addRow("clip list") << 70 << QStringLiteral("cliplist.html");
    QTest::addRow("viewer") << 80 << QStringLiteral("viewer.html");
    QTest::addRow("capture rules") << 90 << QStringLiteral("rules.html");
    QTest::addRow("hotkeys") << 100 << QStringLiteral("hotkeys.html");
    QTest::addRow("options") << 110 << QStringLiteral("options.html");
    QTest::addRow("unknown topic") << 12345 << QStringLiteral("index.html");
}

void TestFrame::helpTopicsMapToPages()
{
    QFETCH(int, topic);
    QFETCH(QString, page);
    const QString mapped = HelpWindow::topicPage(topic);
    QCOMPARE(mapped.section(u'#', 0, 0), page);
    // Each page exists in the sources and in the copy next to the built program.
    const QStringList folders = {sourceHelpFolder(),
                                 QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/help")};
    for (const QString &folder : folders) {
        const QString html = readText(QDir(folder).filePath(page));
        QVERIFY2(!html.isEmpty(), qPrintable(folder + u'/' + page));
        if (mapped.contains(u'#'))
            QVERIFY(html.contains(QStringLiteral("id=\"%1\"").arg(mapped.section(u'#', 1))));
    }
}

void TestFrame::helpTopicOfWindow()
{
    TfrmCatProps props;
    QWidget plain;
    QCOMPARE(HelpWindow::topicForWindow(&props), 60);
    QCOMPARE(HelpWindow::topicForWindow(&plain), 50);
    QCOMPARE(HelpWindow::topicForWindow(nullptr), 50);
}

void TestFrame::helpPagesLinkToExistingPages()
{
    const QDir folder(sourceHelpFolder());
    const QStringList pages = folder.entryList({QStringLiteral("*.html")}, QDir::Files);
    QVERIFY(pages.size() >= 8);
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)(?:#([^\"]+))?\""));
    for (const QString &page : pages) {
        const QString html = readText(folder.filePath(page));
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QString target = readText(folder.filePath(match.captured(1)));
            QVERIFY2(!target.isEmpty(), qPrintable(page + u" -> " + match.captured(1)));
            if (match.hasCaptured(2))
                QVERIFY2(target.contains(QStringLiteral("id=\"%1\"").arg(match.captured(2))),
                         qPrintable(page + u" -> " + match.captured(0)));
        }
    }
}

void TestFrame::helpShowsTopicAndIgnoresMissingFiles()
{
    QTemporaryDir empty;
    HelpWindow missing(empty.path());
    QVERIFY(!missing.showTopic(HelpTopic::Contents));
    QVERIFY(!missing.isVisible());

    HelpWindow help(sourceHelpFolder());
    QVERIFY(help.showTopic(HelpTopic::MainWindow));
    QVERIFY(help.isVisible());
    QCOMPARE(help.currentSource().fileName(), QStringLiteral("mainwindow.html"));
    QVERIFY(help.showTopic(HelpTopic::Contents));
    QCOMPARE(help.currentSource().fileName(), QStringLiteral("index.html"));
}

void TestFrame::updateUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");
    QTest::addRow("not configured") << QString() << QString();
    QTest::addRow("blank") << QStringLiteral("   ") << QString();
    QTest::addRow("server") << QStringLiteral("https://updates.example.org")
                            << QStringLiteral("https://updates.example.org/vercheck.php?v=4.1");
    QTest::addRow("trailing slash") << QStringLiteral("https://updates.example.org/")
                                    << QStringLiteral("https://updates.example.org/vercheck.php?v=4.1");
    QTest::addRow("folder, port, spaces") << QStringLiteral("  http://example.org:8080/nim  ")
                                          << QStringLiteral("http://example.org:8080/nim/vercheck.php?v=4.1");
    QTest::addRow("query replaced") << QStringLiteral("https://example.org/?x=1#top")
                                    << QStringLiteral("https://example.org/vercheck.php?v=4.1");
    QTest::addRow("no scheme") << QStringLiteral("example.org") << QString();
    QTest::addRow("local file") << QStringLiteral("file:///etc") << QString();
    QTest::addRow("script") << QStringLiteral("javascript:alert(1)") << QString();
}

void TestFrame::updateUrl()
{
    QFETCH(QString, address);
    QFETCH(QString, expected);
    QCOMPARE(updateCheckUrl(address).toString(), expected);
}

void TestFrame::checkForUpdateFromSettings()
{
    test::TempStore temp;
    FakeMessageBoxes boxes;

    QVERIFY(CheckforUpdateUrl(temp.store, nullptr).isEmpty());
    QCOMPARE(boxes.texts().size(), 1);
    QVERIFY(boxes.texts().first().contains(QStringLiteral("UpdateURL")));
    QCOMPARE(boxes.boxes().first().kind, FakeMessageBoxes::Kind::Information);
    QCOMPARE(boxes.boxes().first().title, QStringLiteral("Check for Update"));

    temp.store.WriteSetting(QStringLiteral("UpdateURL"), QStringLiteral("ftp://example.org"));
    QVERIFY(CheckforUpdateUrl(temp.store, nullptr).isEmpty());
    QCOMPARE(boxes.texts().size(), 2);

    temp.store.WriteSetting(QStringLiteral("UpdateURL"), QStringLiteral("https://example.org/nimbrelle"));
    QCOMPARE(CheckforUpdateUrl(temp.store, nullptr),
             QUrl(QStringLiteral("https://example.org/nimbrelle/vercheck.php?v=4.1")));
    QCOMPARE(boxes.texts().size(), 2);
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
