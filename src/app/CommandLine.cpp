#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace nim {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("nim::CommandLine", text);
}

struct FieldName
{
    const char *name;
    CommandLine::SearchField field;
};

constexpr FieldName kFieldNames[] = {{"text", CommandLine::SearchField::Text},
                                     {"name", CommandLine::SearchField::Name},
                                     {"window", CommandLine::SearchField::Window},
                                     {"url", CommandLine::SearchField::Url},
                                     {"comments", CommandLine::SearchField::Comments}};

bool isOption(const QString &arg)
{
    return arg.startsWith(QLatin1String("--")) || arg.compare(QLatin1String("-LOCAL"), Qt::CaseInsensitive) == 0;
}

// Reads one clip id: decimal digits, greater than zero.
bool parseId(const QString &text, qint64 &id)
{
    bool ok = false;
    id = text.toLongLong(&ok);
    return ok && id > 0 && !text.startsWith(QLatin1Char('+'));
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine line;
    const auto fail = [&line](const QString &message) {
        line.action = Action::Error;
        line.error = message;
        return line;
    };
    // Only one action per command line; a second one is a mistake rather than silently ignored.
    const auto setAction = [&line](Action action) {
        if (line.action != Action::Run && line.action != action)
            return false;
        line.action = action;
        return true;
    };
    bool inGiven = false;
    bool toGiven = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size() && !isOption(arguments.at(i + 1));
        bool single = true; // false when the option may not be combined with another action
        if (arg == QLatin1String("--version")) {
            single = setAction(Action::Version);
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            single = setAction(Action::Help);
        } else if (arg == QLatin1String("--data-dir")) {
            if (i + 1 >= arguments.size())
                return fail(tr("--data-dir needs a folder"));
            line.dataDir = arguments.at(++i);
        } else if (arg.compare(QLatin1String("-LOCAL"), Qt::CaseInsensitive) == 0) {
            line.local = true;
        } else if (arg == QLatin1String("--list")) {
            single = setAction(Action::List);
            if (hasValue) {
                bool ok = false;
                const int count = arguments.at(i + 1).toInt(&ok);
                if (!ok || count < 0)
                    return fail(tr("--list needs a number of clips, not \"%1\"").arg(arguments.at(i + 1)));
                line.listCount = count;
                ++i;
            }
        } else if (arg == QLatin1String("--add")) {
            single = setAction(Action::Add);
            if (hasValue)
                line.text = arguments.at(++i);
            else
                line.readStdin = true;
        } else if (arg == QLatin1String("--copy")) {
            single = setAction(Action::Copy);
            qint64 id = 0;
            if (!hasValue || !parseId(arguments.at(i + 1), id))
                return fail(tr("--copy needs the number of a clip"));
            line.ids = {id};
            ++i;
        } else if (arg == QLatin1String("--search")) {
            single = setAction(Action::Search);
            if (i + 1 >= arguments.size())
                return fail(tr("--search needs a text to look for"));
            line.text = arguments.at(++i);
        } else if (arg == QLatin1String("--in")) {
            if (!hasValue)
                return fail(tr("--in needs one of text, name, window, url, comments"));
            const QString name = arguments.at(++i).toLower();
            const auto found = std::find_if(std::begin(kFieldNames), std::end(kFieldNames),
                                            [&name](const FieldName &f) { return name == QLatin1String(f.name); });
            if (found == std::end(kFieldNames))
                return fail(tr("--in needs one of text, name, window, url, comments, not \"%1\"").arg(name));
            line.searchField = found->field;
            inGiven = true;
        } else if (arg == QLatin1String("--export")) {
            single = setAction(Action::Export);
            while (i + 1 < arguments.size() && !isOption(arguments.at(i + 1))) {
                qint64 id = 0;
                if (!parseId(arguments.at(i + 1), id))
                    return fail(tr("--export needs clip numbers, not \"%1\"").arg(arguments.at(i + 1)));
                line.ids.append(id);
                ++i;
            }
            if (line.ids.isEmpty())
                return fail(tr("--export needs the numbers of the clips to export"));
        } else if (arg == QLatin1String("--to")) {
            if (!hasValue)
                return fail(tr("--to needs a file name"));
            line.exportFile = arguments.at(++i);
            toGiven = true;
        } else if (arg == QLatin1String("--show")) {
            single = setAction(Action::Show);
        } else if (arg == QLatin1String("--toggle-capture")) {
            single = setAction(Action::ToggleCapture);
        } else if (arg == QLatin1String("--json")) {
            line.json = true;
        } else if (arg == QLatin1String("--minimized")) {
            // Started with the desktop session; the window's start state comes from the settings.
        } else {
            return fail(tr("unknown option \"%1\"").arg(arg));
        }
        if (!single)
            return fail(tr("\"%1\" cannot be combined with another action").arg(arg));
    }
    if (inGiven && line.action != Action::Search)
        return fail(tr("--in belongs to --search"));
    if (line.action == Action::Export && !toGiven)
        return fail(tr("--export needs --to FILE"));
    if (toGiven && line.action != Action::Export)
        return fail(tr("--to belongs to --export"));
    if (line.json && line.action != Action::List && line.action != Action::Search)
        return fail(tr("--json belongs to --list and --search"));
    return line;
}

bool CommandLine::isScriptAction() const
{
    switch (action) {
    case Action::List:
    case Action::Add:
    case Action::Copy:
    case Action::Search:
    case Action::Export:
    case Action::Show:
    case Action::ToggleCapture:
        return true;
    case Action::Run:
    case Action::Version:
    case Action::Help:
    case Action::Error:
        return false;
    }
    return false;
}

QJsonObject CommandLine::toRequest() const
{
    QJsonArray idArray;
    for (qint64 id : ids)
        idArray.append(id);
    return QJsonObject{{QStringLiteral("action"), int(action)},
                       {QStringLiteral("count"), listCount},
                       {QStringLiteral("json"), json},
                       {QStringLiteral("text"), text},
                       {QStringLiteral("field"), int(searchField)},
                       {QStringLiteral("ids"), idArray},
                       {QStringLiteral("file"), exportFile}};
}

CommandLine CommandLine::fromRequest(const QJsonObject &request)
{
    CommandLine line;
    line.action = Action(request.value(QStringLiteral("action")).toInt(int(Action::Error)));
    line.listCount = request.value(QStringLiteral("count")).toInt(-1);
    line.json = request.value(QStringLiteral("json")).toBool();
    line.text = request.value(QStringLiteral("text")).toString();
    const int field = request.value(QStringLiteral("field")).toInt(-1);
    for (const QJsonValue &value : request.value(QStringLiteral("ids")).toArray()) {
        const qint64 id = value.toInteger(0);
        if (id <= 0)
            line.action = Action::Error;
        line.ids.append(id);
    }
    line.exportFile = request.value(QStringLiteral("file")).toString();
    const bool wellFormed =
        line.isScriptAction() && line.listCount >= 0 && field >= 0 && field <= int(SearchField::Comments);
    if (!wellFormed || (line.action == Action::Copy && line.ids.size() != 1) ||
        (line.action == Action::Export && (line.ids.isEmpty() || line.exportFile.isEmpty()))) {
        line.action = Action::Error;
        line.error = tr("not a request for the running program");
        return line;
    }
    line.searchField = SearchField(field);
    return line;
}

QString CommandLine::usage()
{
    return tr("Usage: nimbrelle [--data-dir DIR] [--list [N] | --add [TEXT] | --copy ID | --search TEXT [--in "
              "FIELD] | --export ID... --to FILE | --show | --toggle-capture] [--json] [--help] [--version]");
}

QString CommandLine::help()
{
    return tr("Usage: nimbrelle [OPTION]...\n"
              "Without an action, starts Nimbrelle (or shows the copy that is running).\n"
              "\n"
              "Actions for scripts (answered by the running program, or on the store when it does not run):\n"
              "  --list [N]             print the N newest clips (20 when N is not given)\n"
              "  --add [TEXT]           store TEXT (standard input when no text is given) as a new clip in the\n"
              "                         default category, through the capture rules; prints its number\n"
              "  --copy ID              put clip ID on the clipboard\n"
              "  --search TEXT          print the clips that hold TEXT\n"
              "  --in FIELD             where --search looks: text (default), name, window, url, comments\n"
              "  --export ID... --to FILE\n"
              "                         write the clips to FILE: .csv, .html or .htm, else plain text\n"
              "  --show                 show the main window\n"
              "  --toggle-capture       switch capturing off when it is on, on when it is off\n"
              "  --json                 print --list and --search as JSON\n"
              "\n"
              "Other options:\n"
              "  --data-dir DIR         use DIR as the data folder for this run\n"
              "  -LOCAL                 use the program's folder as the data folder\n"
              "  --version              print the version\n"
              "  --help                 print this help\n"
              "\n"
              "Exit status: 0 done, 1 not found or failed, 2 bad use.");
}

} // namespace nim
