#include "app/CommandLine.h"

#include <QCoreApplication>

namespace nim {

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == QLatin1String("--version")) {
            line.action = Action::Version;
        } else if (arg == QLatin1String("--data-dir")) {
            if (i + 1 >= arguments.size()) {
                line.action = Action::Error;
                line.error = QCoreApplication::translate("nim::CommandLine", "--data-dir needs a folder");
                return line;
            }
            line.dataDir = arguments.at(++i);
        } else if (arg.compare(QLatin1String("-LOCAL"), Qt::CaseInsensitive) == 0) {
            line.local = true;
        } else if (arg == QLatin1String("--list")) {
            line.action = Action::List;
            if (i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(QLatin1Char('-'))) {
                bool ok = false;
                const int count = arguments.at(i + 1).toInt(&ok);
                if (!ok || count < 0) {
                    line.action = Action::Error;
                    line.error =
                        QCoreApplication::translate("nim::CommandLine", "--list needs a number of clips, not \"%1\"")
                            .arg(arguments.at(i + 1));
                    return line;
                }
                line.listCount = count;
                ++i;
            }
        } else if (arg == QLatin1String("--minimized")) {
            // Started with the desktop session; the window's start state comes from the settings.
        } else {
            line.action = Action::Error;
            line.error = QCoreApplication::translate("nim::CommandLine", "unknown option \"%1\"").arg(arg);
            return line;
        }
    }
    return line;
}

QString CommandLine::usage()
{
    return QCoreApplication::translate("nim::CommandLine",
                                       "Usage: nimbrelle [--data-dir DIR] [--list [N]] [--version] [-LOCAL]");
}

} // namespace nim
