#include "app/CommandLine.h"
#include "app/TfrmMain.h"
#include "dialogs/OptionsController.h"
#include "dialogs/TfrmSettings.h"
#include "platform/fake/FakePlatform.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "support/FakeMessageBoxes.h"
#include "views/CategoryTree.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace nim;

/// The options through the main window: the Tools item and the tray item open one dialog at a time.
class TestOptionsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void toolsAndTrayOpenOneDialog();
};

void TestOptionsWindow::toolsAndTrayOpenOneDialog()
{
    QTemporaryDir dir;
    QTemporaryDir moved;
    QTemporaryDir autostart;
    FakeMessageBoxes boxes;
    FakePlatform platform;
    FakeUserSettings userSettings;
    FakeSecretStore secrets;
    TfrmMain window(std::make_unique<Session>(platform, userSettings, secrets));
    CommandLine line;
    line.dataDir = dir.path();
    window.FormCreate(line);
    // The user's own files beside the store go along when it moves.
    const auto writeFile = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(writeFile(dir.filePath(QStringLiteral("_emails")), "ann@example.org\n"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("spelling-words.txt")), "Nimbrelle\n"));
    // One that cannot be copied: the user hears of it.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("index.html")));

    QAction *trayItem = nullptr;
    for (QAction *action : window.actions(Command::Options)) {
        QVERIFY(action->isEnabled());
        if (action->objectName() == QLatin1String("popOptions"))
            trayItem = action;
    }
    QVERIFY(trayItem);
    auto *trayMenu = window.findChild<QMenu *>(QStringLiteral("pop1"));
    QVERIFY(trayMenu);

    int runs = 0;
    const auto drive = [&](TfrmSettings &dialog) {
        if (++runs > 1) {
            dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
            return;
        }
        emit trayMenu->aboutToShow();
        QVERIFY(!trayItem->isVisible());
        // Both items while the dialog is open: still this one dialog.
        trayItem->trigger();
        window.runCommand(Command::Options);
        QCOMPARE(runs, 1);
        dialog.setAutostart(QStringLiteral("/usr/bin/nimbrelle"), autostart.path());
        dialog.findChild<QCheckBox *>(QStringLiteral("chkCloseButton"))->setChecked(false);
        dialog.findChild<QLineEdit *>(QStringLiteral("txtDataLocation"))->setText(moved.path());
        dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    };
    window.options().setRunner([&](TfrmSettings &dialog) {
        drive(dialog);
        return dialog.result();
    });
    window.runCommand(Command::Options);
    QCOMPARE(runs, 1);
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY2(boxes.texts().constFirst().endsWith(QStringLiteral(":\nindex.html")),
             qPrintable(boxes.texts().join(QLatin1Char('\n'))));
    QVERIFY(!window.options().isOpen());
    emit trayMenu->aboutToShow();
    QVERIFY(trayItem->isVisible());
    QCOMPARE(window.store().dataDirectory(), moved.path());
    QCOMPARE(window.store().ReadSetting(QStringLiteral("CloseButton")), QStringLiteral("0"));
    for (const QString &name : {QStringLiteral("_emails"), QStringLiteral("spelling-words.txt")}) {
        QFile original(dir.filePath(name));
        QFile copy(moved.filePath(name));
        QVERIFY2(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly), qPrintable(name));
        QCOMPARE(copy.readAll(), original.readAll());
    }

    // The tray item opens it the same way.
    trayItem->trigger();
    QCOMPARE(runs, 2);
    window.FormCloseQuery();
}

QTEST_MAIN(TestOptionsWindow)
#include "tst_optionswindow.moc"
