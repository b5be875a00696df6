#include "Version.h"
#include "app/Application.h"
#include "app/ClipListing.h"
#include "app/CommandLine.h"
#include "app/TfrmMain.h"
#include "app/Translations.h"
#include "app/UnixSignalWatcher.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/TfrmSplash.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopSecretStore.h"
#include "platform/desktop/DesktopUserSettings.h"
#include "platform/desktop/SingleInstance.h"
#include "store/ClipStore.h"
#include "store/DbError.h"
#include "store/SettingsKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

namespace {

void setApplicationNames()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(nim::kProgramName));
    QCoreApplication::setOrganizationName(QStringLiteral("ZEPHLO"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(nim::kProgramVersion));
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
        QTextStream(stderr) << "nimbrelle: " << nim::errorMessage(error) << Qt::endl;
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
        QTextStream(stdout) << nim::kProgramName << ' ' << nim::kProgramVersion << Qt::endl;
        return 0;
    case nim::CommandLine::Action::Error:
        QTextStream(stderr) << "nimbrelle: " << line.error << Qt::endl << nim::CommandLine::usage() << Qt::endl;
        return 2;
    case nim::CommandLine::Action::List: {
        QCoreApplication app(argc, argv);
        nim::installTranslations(app, QLocale::system(), nim::translationsFolder());
        return listClips(line);
    }
    case nim::CommandLine::Action::Run:
        break;
    }

    nim::Application app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the program lives on in the tray
    nim::installTranslations(app, QLocale::system(), nim::translationsFolder());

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
    if (nim::setting::kSplashScreen4.read(userSettings)) {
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
        nim::MessageBoxes::current().critical(
            nullptr, QString::fromLatin1(nim::kProgramName),
            QCoreApplication::translate("main", "Nimbrelle cannot start:\n%1").arg(nim::errorMessage(error)));
        return 1;
    }
    mainWindow.setSplash(nullptr);
    splash.reset();
    mainWindow.show();
    return app.exec();
}
