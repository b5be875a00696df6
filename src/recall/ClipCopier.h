#pragma once

#include "platform/Clipboard.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace nim {

class ClipStore;
class PictureBuffer;
class TextBuffer;

/// Puts stored clips back on the clipboard in the formats of their type, marking each write as the program's
/// own so that the capture does not store it again.
class ClipCopier
{
public:
    /// What a copy-back did.
    struct Result
    {
        enum class Status
        {
            Copied, ///< the clip is on the clipboard
            Kept,   ///< a clip of no known type, or an empty file list: the clipboard keeps what it had
            NoClip, ///< no clip has this id
            Failed  ///< the content is missing or cannot be read, or the clipboard refused it
        };
        Status status = Status::NoClip;
        QString message; ///< why it failed, for the user
        QString text;    ///< the clip's plain text (file lists: the paths, one a line)

        /// True when a paste may follow: the clipboard holds the clip or, for Kept, what it held before.
        bool canPaste() const { return status == Status::Copied || status == Status::Kept; }
    };

    /// The capture's guards: the self-copy flag (set before a write, cleared when a write fails) and the text
    /// the repeat filter compares with.
    struct Hooks
    {
        std::function<void()> setSelfCopy;
        std::function<void()> clearSelfCopy;
        std::function<void(const QString &)> setLastClipText;
    };

    ClipCopier(ClipStore &store, Clipboard &clipboard, TextBuffer &editCache, PictureBuffer &imageCache, Hooks hooks);

    /// Puts the clip on the clipboard in its own formats. Throws what the store throws.
    Result CopyClipToClipboard(qint64 clipId);
    /// Puts a list of file paths on the clipboard; an empty list puts nothing there (and succeeds).
    PlatformResult PutFileListOnClipboard(const QStringList &lines);

    /// Rich text larger than this many bytes is given back without an HTML rendering.
    static constexpr qsizetype kHtmlRenderLimit = 256 * 1024;

    /// The clipboard content of a text or rich-text clip loaded into `buffer` from its stored bytes: the plain
    /// text, the rich text (stored RTF as it is) and, up to kHtmlRenderLimit, an HTML rendering.
    static ClipboardContent textContent(TextBuffer &buffer, const QByteArray &stored);

private:
    PlatformResult write(const ClipboardContent &content);

    ClipStore &m_store;
    Clipboard &m_clipboard;
    TextBuffer &m_editCache;
    PictureBuffer &m_imageCache;
    Hooks m_hooks;
};

} // namespace nim
