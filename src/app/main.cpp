#include "app/CommandLine.h"
#include "app/TfrmMain.h"
#include "app/UnixSignalWatcher.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const nim::CommandLine line = nim::CommandLine::parse(arguments);

    QTextStream out(stdout);
    switch (line.action) {
    case nim::CommandLine::Action::Version:
        out << "Nimbrelle " << NIM_VERSION << Qt::endl;
        return 0;
    case nim::CommandLine::Action::Error:
        QTextStream(stderr) << "nimbrelle: " << line.error << Qt::endl << nim::CommandLine::usage() << Qt::endl;
        return 2;
    case nim::CommandLine::Action::List:
        QTextStream(stderr) << "nimbrelle: --list is not available yet" << Qt::endl;
        return 1;
    case nim::CommandLine::Action::Run:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nimbrelle"));
    QApplication::setOrganizationName(QStringLiteral("ZEPHLO"));
    QApplication::setApplicationVersion(QStringLiteral(NIM_VERSION));

    nim::UnixSignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &nim::UnixSignalWatcher::terminationRequested, &app, &QApplication::quit);

    const std::unique_ptr<nim::Platform> platform = nim::createPlatform();
    nim::TfrmMain mainWindow(*platform);
    mainWindow.show();
    return app.exec();
}
