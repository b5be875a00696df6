#include "Version.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/ScriptCommands.h"
#include "app/ScriptSession.h"
#include "app/Session.h"
#include "app/StartupTrace.h"
#include "app/TfrmMain.h"
#include "app/Translations.h"
#include "app/UnixSignalWatcher.h"
#include "dialogs/TfrmSplash.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopSecretStore.h"
#include "platform/desktop/DesktopUserSettings.h"
#include "platform/desktop/SingleInstance.h"
#include "store/ClipStore.h"
#include "store/DataDirectory.h"
#include "store/DbError.h"
#include "store/SettingsKeys.h"
#include "uikit/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QTextStream>
#include <QTimer>

namespace {

void setApplicationNames()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(nim::kProgramName));
    QCoreApplication::setOrganizationName(QStringLiteral("ZEPHLO"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(nim::kProgramVersion));
}

// Reads the whole standard input as UTF-8 text.
QString readStandardInput()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(in.readAll());
}

// Runs an action for scripts: the running program answers it when there is one, else it runs on the store
// here. Prints what the action gives and returns its exit status.
int runScript(nim::CommandLine line)
{
    using nim::CommandLine;
    if (line.readStdin) {
        line.text = readStandardInput();
        line.readStdin = false;
        if (line.text.isEmpty()) {
            QTextStream(stderr) << "nimbrelle: "
                                << QCoreApplication::translate("main", "there is no text on standard input")
                                << Qt::endl;
            return 2;
        }
    }

    nim::ScriptCommands::Result result;
    nim::SingleInstance instance(line.dataDir);
    const QByteArray request = QJsonDocument(line.toRequest()).toJson(QJsonDocument::Compact);
    if (const std::optional<QByteArray> reply = instance.request(request, 60000)) {
        result = nim::ScriptCommands::decode(*reply);
    } else {
        nim::DesktopUserSettings userSettings;
        nim::DataDirectoryInputs inputs;
        inputs.programFolder = QCoreApplication::applicationDirPath();
        inputs.commandLine = QCoreApplication::arguments().join(QLatin1Char(' '));
        inputs.overrideDir = line.dataDir;
        try {
            const QString folder = nim::ChooseDataDirectory(userSettings, inputs).path;
            const bool creates =
                line.action == CommandLine::Action::Add || line.action == CommandLine::Action::ToggleCapture;
            if (!creates && !QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(nim::ClipStore::kFileName)))) {
                // Nothing is stored yet: an empty list, and nothing to find, copy or export. The store is not
                // created for a question.
                if (line.action == CommandLine::Action::List)
                    result.out = line.json ? QStringLiteral("[]\n") : QString();
                else
                    result = {1, {}, QCoreApplication::translate("main", "no clips are stored yet") + u'\n'};
            } else {
                nim::ScriptSession session(folder, userSettings,
                                           creates ? nim::ScriptSession::Access::Write
                                                   : nim::ScriptSession::Access::Read);
                result = nim::ScriptCommands(session.store(), session.hooks()).run(line);
            }
        } catch (const std::exception &error) {
            result = {1, {}, nim::errorMessage(error) + u'\n'};
        }
    }
    QTextStream(stdout) << result.out;
    if (!result.err.isEmpty())
        QTextStream(stderr) << "nimbrelle: " << result.err;
    return result.exitCode;
}

// Answers the actions that later copies send to the running program.
QByteArray answerScript(nim::TfrmMain &mainWindow, const QByteArray &request)
{
    const nim::CommandLine line = nim::CommandLine::fromRequest(QJsonDocument::fromJson(request).object());
    nim::ScriptCommands::Result result;
    if (line.action == nim::CommandLine::Action::Error)
        result = {2, {}, line.error + u'\n'};
    else
        result = mainWindow.runScript(line);
    return nim::ScriptCommands::encode(result);
}

// In a Wayland session the program runs through XWayland: the clipboard, windows and keys it works with are
// X11's. An explicit QT_QPA_PLATFORM is left as it is.
bool preferXWayland()
{
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                         qgetenv("XDG_SESSION_TYPE").compare("wayland", Qt::CaseInsensitive) == 0;
    if (!wayland || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    nim::markStartup("main");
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
    case nim::CommandLine::Action::Help:
        QTextStream(stdout) << nim::CommandLine::help() << Qt::endl;
        return 0;
    case nim::CommandLine::Action::Show:
        // Starting the program shows the copy that runs, or starts one.
        break;
    case nim::CommandLine::Action::List:
    case nim::CommandLine::Action::Add:
    case nim::CommandLine::Action::Copy:
    case nim::CommandLine::Action::Search:
    case nim::CommandLine::Action::Export:
    case nim::CommandLine::Action::ToggleCapture: {
        QCoreApplication app(argc, argv);
        nim::installTranslations(app, QLocale::system(), nim::translationsFolder());
        return runScript(line);
    }
    case nim::CommandLine::Action::Run:
        break;
    }

    const bool onXWayland = preferXWayland();
    nim::Application app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the program lives on in the tray
    nim::installTranslations(app, QLocale::system(), nim::translationsFolder());
    nim::markStartup("application and translations");

    // A second copy wakes the first and ends without touching the data. Copies on different data folders
    // (--data-dir) may run side by side.
    nim::SingleInstance instance(line.dataDir);
    if (!instance.claim()) {
        instance.wakeFirst();
        return 0;
    }

    const std::unique_ptr<nim::Platform> platform = nim::createPlatform();
    nim::markStartup("platform");
    nim::DesktopUserSettings userSettings;
    nim::DesktopSecretStore secrets;
    auto session = std::make_unique<nim::Session>(*platform, userSettings, secrets);
    nim::markStartup("session built");
    nim::TfrmMain mainWindow(std::move(session));
    nim::markStartup("window built");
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
        nim::markStartup("FormCreate done");
    } catch (const std::exception &error) {
        nim::MessageBoxes::current().critical(
            nullptr, QString::fromLatin1(nim::kProgramName),
            QCoreApplication::translate("main", "Nimbrelle cannot start:\n%1").arg(nim::errorMessage(error)));
        return 1;
    }
    instance.setRequestHandler([&mainWindow](const QByteArray &request) { return answerScript(mainWindow, request); });
    mainWindow.setSplash(nullptr);
    splash.reset();
    mainWindow.show();
    nim::markStartup("window shown");
    // What can wait starts once the window has had its first turn of the event loop.
    QTimer::singleShot(0, &mainWindow, [&mainWindow] {
        nim::markStartup("first event loop turn");
        mainWindow.startBackgroundWork();
    });
    if (onXWayland)
        mainWindow.noticeXWayland();
    return app.exec();
}
