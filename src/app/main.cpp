#include "app/ClipListing.h"
#include "app/CommandLine.h"
#include "app/TfrmMain.h"
#include "app/UnixSignalWatcher.h"
#include "dialogs/TfrmSplash.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopSecretStore.h"
#include "platform/desktop/DesktopUserSettings.h"
#include "platform/desktop/SingleInstance.h"
#include "store/ClipStore.h"
#include "store/DbError.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextStream>

namespace {

void setApplicationNames()
{
    QCoreApplication::setApplicationName(QStringLiteral("Nimbrelle"));
    QCoreApplication::setOrganizationName(QStringLiteral("ZEPHLO"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NIM_VERSION));
}

// Prints the newest clips without starting the program's window; a missing store is listed as empty and is
// not created.
int listClips(const nim::CommandLine &line)
{
    nim::DesktopUserSettings userSettings;
    nim::DataDirectoryInputs inputs;
    inputs.programFolder = QCoreApplication::applicationDirPath();
    inputs.commandLine = QCoreApplication::arguments().join(QLatin1Char(' '));
    inputs.overrideDir = line.dataDir;
    try {
        const QString folder = nim::ChooseDataDirectory(userSettings, inputs).path;
        if (!QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(nim::ClipStore::kFileName))))
            return 0;
        nim::ClipStore store;
        store.open(folder);
        QTextStream out(stdout);
        const QList<nim::Clip> clips = store.clips().newestClips(line.listCount);
        for (const nim::Clip &clip : clips)
            out << nim::clipListLine(clip) << '\n';
        return 0;
    } catch (const std::exception &error) {
        QTextStream(stderr) << "nimbrelle: " << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const nim::CommandLine line = nim::CommandLine::parse(arguments);
    setApplicationNames();

    switch (line.action) {
    case nim::CommandLine::Action::Version:
        QTextStream(stdout) << "Nimbrelle " << NIM_VERSION << Qt::endl;
        return 0;
    case nim::CommandLine::Action::Error:
        QTextStream(stderr) << "nimbrelle: " << line.error << Qt::endl << nim::CommandLine::usage() << Qt::endl;
        return 2;
    case nim::CommandLine::Action::List: {
        QCoreApplication app(argc, argv);
        return listClips(line);
    }
    case nim::CommandLine::Action::Run:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the program lives on in the tray

    // A second copy wakes the first and ends without touching the data. Copies on different data folders
    // (--data-dir) may run side by side.
    nim::SingleInstance instance(line.dataDir);
    if (!instance.claim()) {
        instance.wakeFirst();
        return 0;
    }

    const std::unique_ptr<nim::Platform> platform = nim::createPlatform();
    nim::DesktopUserSettings userSettings;
    nim::DesktopSecretStore secrets;
    nim::TfrmMain mainWindow(*platform, userSettings, secrets);
    std::unique_ptr<nim::TfrmSplash> splash;
    if (userSettings.value(QStringLiteral("SplashScreen4")) != QLatin1String("N")) {
        splash = std::make_unique<nim::TfrmSplash>(QCoreApplication::applicationDirPath());
        splash->showNow();
        mainWindow.setSplash(splash.get());
    }
    // A termination request ends the program as File > Exit does, with the whole shut-down.
    nim::UnixSignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &nim::UnixSignalWatcher::terminationRequested, &mainWindow,
                     &nim::TfrmMain::mnuExitClick);
    QObject::connect(&instance, &nim::SingleInstance::activationRequested, &mainWindow,
                     &nim::TfrmMain::systrayDefaultFunction);
    try {
        mainWindow.FormCreate(line);
    } catch (const std::exception &error) {
        QMessageBox::critical(nullptr, QStringLiteral("Nimbrelle"),
                              QStringLiteral("Nimbrelle cannot start:\n%1").arg(QString::fromUtf8(error.what())));
        return 1;
    }
    mainWindow.setSplash(nullptr);
    splash.reset();
    mainWindow.show();
    return app.exec();
}
