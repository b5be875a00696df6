#pragma once

#include "app/CommandLine.h"
#include "platform/PlatformResult.h"

#include <QList>
#include <QString>

#include <functional>

namespace nim {

class ClipStore;

/// Runs the command line's script actions (--list, --add, --copy, --search, --export, --show,
/// --toggle-capture) against one store: in the running program for a request from another copy, or in the
/// command's own process when the program does not run. What only a part of the program can do comes in as a
/// hook; an action whose hook is missing fails with a message.
class ScriptCommands
{
public:
    struct Hooks
    {
        /// Stores a text as a new clip through the capture rules; the new clip's id, 0 when nothing was stored.
        std::function<qint64(const QString &text)> addText;
        /// Puts the clip on the clipboard.
        std::function<PlatformResult(qint64 clipId)> copyClip;
        /// Brings up the main window.
        std::function<void()> show;
        /// Switches capture over; true when it is on afterwards.
        std::function<bool()> toggleCapture;
    };

    /// What the action printed and how it ended (0 done, 1 not found or failed, 2 bad use).
    struct Result
    {
        int exitCode = 0;
        QString out;
        QString err;
    };

    ScriptCommands(ClipStore &store, Hooks hooks);

    Result run(const CommandLine &line);

    /// A result sent between copies of the program and back.
    static QByteArray encode(const Result &result);
    static Result decode(const QByteArray &reply);

private:
    Result list(const CommandLine &line);
    Result printClips(const QList<qint64> &ids, bool json);
    bool exists(qint64 clipId) const;

    ClipStore &m_store;
    Hooks m_hooks;
};

} // namespace nim
