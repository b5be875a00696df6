#pragma once

#include "tools/ClipSearch.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace nim {

/// What the command line asks for.
struct CommandLine
{
    enum class Action
    {
        Run,           ///< start the program
        Version,       ///< print the version and end
        Help,          ///< print the usage and end
        List,          ///< print the newest clips and end
        Add,           ///< store a text as a new clip
        Copy,          ///< put a clip on the clipboard
        Search,        ///< print the clips a search finds
        Export,        ///< write clips to a file
        Show,          ///< bring up the running program's window (start it when it does not run)
        ToggleCapture, ///< switch capture off when on, on when off
        Error          ///< print `error` and end with a failure
    };

    /// The fields a search may look in: the search dialog's choices.
    using SearchField = ClipSearch::Field;

    Action action = Action::Run;
    QString dataDir;    ///< --data-dir DIR: the data directory for this run only
    bool local = false; ///< -LOCAL: the program folder is the data directory
    int listCount = 20; ///< --list [N]
    bool json = false;  ///< --json: machine-readable output of --list and --search
    /// --add TEXT / --search TEXT; for --add without a text, `readStdin` is set instead.
    QString text;
    bool readStdin = false;
    SearchField searchField = SearchField::Text; ///< --in FIELD
    QList<qint64> ids;                           ///< --copy ID, --export ID...
    QString exportFile;                          ///< --to FILE
    QString error;

    /// Parses the arguments (without the program name).
    static CommandLine parse(const QStringList &arguments);
    /// The short usage line printed for a bad command line.
    static QString usage();
    /// The full help text of --help.
    static QString help();
    /// True for the actions a script runs against the clips (answered by the running program when there is one).
    bool isScriptAction() const;
    /// The script action as a request for the running program (without --data-dir and -LOCAL, which only choose
    /// the program to talk to).
    QJsonObject toRequest() const;
    /// The command line a request stands for; Action::Error for anything but a well-formed script action.
    static CommandLine fromRequest(const QJsonObject &request);
};

} // namespace nim
