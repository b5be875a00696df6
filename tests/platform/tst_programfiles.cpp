#include "Version.h"
#include "platform/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace nim;

/// The program's installed files as the program finds them, and the autostart entry made from its desktop entry.
class TestProgramFiles : public QObject
{
    Q_OBJECT

private slots:
    void autostartEntryIsTheDesktopEntry_data();
    void autostartEntryIsTheDesktopEntry();
    void dataFolderNextToTheProgramFirst();
    void installedDesktopEntryPath();
};

void TestProgramFiles::autostartEntryIsTheDesktopEntry_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QByteArray>("exec");
    QTest::newRow("plain path") << QStringLiteral("/usr/bin/nimbrelle") << QByteArray("Exec=/usr/bin/nimbrelle");
    QTest::newRow("field code sign") << QStringLiteral("/opt/100%/nimbrelle")
                                     << QByteArray("Exec=/opt/100%%/nimbrelle");
    QTest::newRow("space") << QStringLiteral("/opt/My Apps/nimbrelle") << QByteArray("Exec=\"/opt/My Apps/nimbrelle\"");
    // Reserved characters are escaped inside the quotes, and every backslash once more for the file.
    QTest::newRow("reserved characters") << QStringLiteral("/opt/a$b\"c`d\\e/nimbrelle")
                                         << QByteArray("Exec=\"/opt/a\\\\$b\\\\\"c\\\\`d\\\\\\\\e/nimbrelle\"");
}

void TestProgramFiles::autostartEntryIsTheDesktopEntry()
{
    QFETCH(QString, executable);
    QFETCH(QByteArray, exec);
    QFile installed(QStringLiteral(NIM_SOURCE_DIR "/desktop/") + QString::fromLatin1(kDesktopId) +
                    QStringLiteral(".desktop"));
    QVERIFY(installed.open(QIODevice::ReadOnly));
    const QList<QByteArray> expected = installed.readAll().split('\n');
    const QList<QByteArray> lines = desktopEntry(executable).split('\n');
    QCOMPARE(lines.size(), expected.size());
    int execLines = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (expected[i].startsWith("Exec=")) {
            QCOMPARE(lines[i], exec);
            ++execLines;
        } else {
            QCOMPARE(lines[i], expected[i]);
        }
    }
    QCOMPARE(execLines, 1);
}

void TestProgramFiles::dataFolderNextToTheProgramFirst()
{
    const QDir here(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral("tst_programfiles_data");
    QVERIFY(here.mkpath(name));
    const QString found = programDataFolder(name);
    here.rmdir(name);
    QCOMPARE(found, here.filePath(name));

    // Without it there, the installed place: <prefix>/share/nimbrelle beside <prefix>/bin.
    const QString installed = programDataFolder(name);
    QCOMPARE(installed,
             QDir::cleanPath(here.filePath(QString::fromLatin1(kInstalledDataFromProgram) + QLatin1Char('/') + name)));
    QVERIFY(installed.endsWith(QStringLiteral("/nimbrelle/") + name));
}

void TestProgramFiles::installedDesktopEntryPath()
{
    const QString path = nim::installedDesktopEntryPath();
    QVERIFY2(
        path.endsWith(QStringLiteral("/applications/") + QString::fromLatin1(kDesktopId) + QStringLiteral(".desktop")),
        qPrintable(path));
    QVERIFY(QDir::isAbsolutePath(path));
}

QTEST_GUILESS_MAIN(TestProgramFiles)
#include "tst_programfiles.moc"
