#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nim {

/// What the command line asks for.
struct CommandLine
{
    enum class Action
    {
        Run,     ///< start the program
        Version, ///< print the version and end
        List,    ///< print the newest clips and end
        Error    ///< print `error` and end with a failure
    };

    Action action = Action::Run;
    QString dataDir;    ///< --data-dir DIR: the data directory for this run only
    bool local = false; ///< -LOCAL: the program folder is the data directory
    int listCount = 20; ///< --list [N]
    QString error;

    /// Parses the arguments (without the program name).
    static CommandLine parse(const QStringList &arguments);
    /// The usage text printed for a bad command line.
    static QString usage();
};

} // namespace nim
