#include "app/ScriptCommands.h"
#include "app/ClipListing.h"
#include "recall/HotkeyText.h"
#include "store/ClipStore.h"
#include "store/DbError.h"
#include "tools/ClipExport.h"
#include "tools/ClipSearch.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace nim {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("nim::ScriptCommands", text);
}

QJsonObject clipObject(const Clip &clip)
{
    return QJsonObject{{QStringLiteral("id"), clip.id},         {QStringLiteral("category"), clip.categoryId},
                       {QStringLiteral("type"), clip.type},     {QStringLiteral("size"), clip.size},
                       {QStringLiteral("date"), clip.date},     {QStringLiteral("name"), clip.name},
                       {QStringLiteral("window"), clip.window}, {QStringLiteral("url"), clip.url}};
}

// The clips as the clip list's export writes its rows.
ExportList exportRows(const QList<Clip> &clips)
{
    ExportList list;
    for (const char *caption : {"Name", "Size", "Date", "Window", "Type", "URL", "Hotkey"})
        list.captions.append(QCoreApplication::translate("nim::ClipListModel", caption));
    list.captions.append(QString());
    list.widths = {200, 50, 75, 100, 50, 200, 50, 0};
    for (const Clip &clip : clips) {
        ExportList::Row row;
        row.cells = {clip.name,
                     QString::number(clip.size),
                     clip.date,
                     clip.window,
                     clip.type,
                     clip.url,
                     HotkeyDisplayText(clip.hotkeyChars),
                     QString::number(clip.id)};
        list.rows.append(row);
    }
    return list;
}

ScriptCommands::Result failure(int exitCode, const QString &message)
{
    ScriptCommands::Result result;
    result.exitCode = exitCode;
    result.err = message + QLatin1Char('\n');
    return result;
}

ScriptCommands::Result unavailable()
{
    return failure(1, tr("this action needs the running program"));
}

} // namespace

ScriptCommands::ScriptCommands(ClipStore &store, Hooks hooks)
    : m_store(store)
    , m_hooks(std::move(hooks))
{}

bool ScriptCommands::exists(qint64 clipId) const
{
    return m_store.clips().clip(clipId).has_value();
}

ScriptCommands::Result ScriptCommands::run(const CommandLine &line)
{
    try {
        switch (line.action) {
        case CommandLine::Action::List:
            return list(line);
        case CommandLine::Action::Add: {
            if (line.text.isEmpty())
                return failure(2, tr("there is no text to add"));
            if (!m_hooks.addText)
                return unavailable();
            const qint64 id = m_hooks.addText(line.text);
            if (id <= 0)
                return failure(1, tr("the text was not stored (a repeat of the last clip, too large, or dropped "
                                     "by a capture rule)"));
            return Result{0, QString::number(id) + QLatin1Char('\n'), {}};
        }
        case CommandLine::Action::Copy: {
            const qint64 id = line.ids.value(0);
            if (!exists(id))
                return failure(1, tr("there is no clip %1").arg(id));
            if (!m_hooks.copyClip)
                return unavailable();
            const PlatformResult copied = m_hooks.copyClip(id);
            if (!copied)
                return failure(1, copied.message());
            return {};
        }
        case CommandLine::Action::Search: {
            const QList<Clip> found = ClipSearch(m_store).find({line.text, line.searchField, kAllCategories});
            QList<qint64> ids;
            for (const Clip &clip : found)
                ids.append(clip.id);
            Result result = printClips(ids, line.json);
            if (ids.isEmpty())
                result.exitCode = 1;
            return result;
        }
        case CommandLine::Action::Export: {
            QList<Clip> clips;
            for (qint64 id : line.ids) {
                std::optional<Clip> clip = m_store.clips().clip(id);
                if (!clip)
                    return failure(1, tr("there is no clip %1").arg(id));
                clips.append(*clip);
            }
            const ExportList rows = exportRows(clips);
            QByteArray bytes;
            switch (ClipExport::formatOf(line.exportFile)) {
            case ClipExport::Format::Text:
                bytes = ClipExport::toText(rows);
                break;
            case ClipExport::Format::Csv:
                bytes = ClipExport::toCsv(rows);
                break;
            case ClipExport::Format::Html:
                bytes = ClipExport::toHtml(rows, true, QColor(Qt::lightGray));
                break;
            case ClipExport::Format::None:
                return failure(2, tr("the file name must end in .txt, .csv, .htm or .html"));
            }
            QString error;
            if (!ClipExport::writeFile(line.exportFile, bytes, &error))
                return failure(1, error);
            return {};
        }
        case CommandLine::Action::Show:
            if (!m_hooks.show)
                return unavailable();
            m_hooks.show();
            return {};
        case CommandLine::Action::ToggleCapture: {
            if (!m_hooks.toggleCapture)
                return unavailable();
            const bool on = m_hooks.toggleCapture();
            return Result{0, (on ? tr("capture is on") : tr("capture is off")) + QLatin1Char('\n'), {}};
        }
        case CommandLine::Action::Run:
        case CommandLine::Action::Version:
        case CommandLine::Action::Help:
        case CommandLine::Action::Error:
            break;
        }
        return failure(2, tr("not an action for scripts"));
    } catch (const std::exception &error) {
        return failure(1, errorMessage(error));
    }
}

ScriptCommands::Result ScriptCommands::list(const CommandLine &line)
{
    QList<qint64> ids;
    for (const Clip &clip : m_store.clips().newestClips(line.listCount))
        ids.append(clip.id);
    return printClips(ids, line.json);
}

ScriptCommands::Result ScriptCommands::printClips(const QList<qint64> &ids, bool json)
{
    Result result;
    QJsonArray array;
    for (qint64 id : ids) {
        const std::optional<Clip> clip = m_store.clips().clip(id);
        if (!clip)
            continue;
        if (json)
            array.append(clipObject(*clip));
        else
            result.out += clipListLine(*clip) + QLatin1Char('\n');
    }
    if (json)
        result.out = QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
    return result;
}

QByteArray ScriptCommands::encode(const Result &result)
{
    const QJsonObject object{{QStringLiteral("exit"), result.exitCode},
                             {QStringLiteral("out"), result.out},
                             {QStringLiteral("err"), result.err}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

ScriptCommands::Result ScriptCommands::decode(const QByteArray &reply)
{
    const QJsonObject object = QJsonDocument::fromJson(reply).object();
    if (!object.contains(QStringLiteral("exit")))
        return failure(1, tr("the running program gave no answer"));
    return Result{object.value(QStringLiteral("exit")).toInt(1), object.value(QStringLiteral("out")).toString(),
                  object.value(QStringLiteral("err")).toString()};
}

} // namespace nim
