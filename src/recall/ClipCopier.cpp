#include "recall/ClipCopier.h"
#include "richtext/PictureBuffer.h"
#include "richtext/RtfReader.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"

#include <QCoreApplication>
#include <QTextDocument>

#include <algorithm>

namespace nim {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("nim::ClipCopier", text);
}

bool isRtf(const QByteArray &bytes)
{
    return bytes.startsWith("{\\rtf");
}

} // namespace

ClipCopier::ClipCopier(ClipStore &store, Clipboard &clipboard, TextBuffer &editCache, PictureBuffer &imageCache,
                       Hooks hooks)
    : m_store(store)
    , m_clipboard(clipboard)
    , m_editCache(editCache)
    , m_imageCache(imageCache)
    , m_hooks(std::move(hooks))
{}

ClipboardContent ClipCopier::textContent(TextBuffer &buffer, const QByteArray &stored)
{
    if (stored.size() > kHtmlRenderLimit && RtfReader::looksLikeRtf(stored)) {
        // A large document goes back as its own RTF and its text; building the whole document for an HTML
        // rendering would keep the user waiting for a paste.
        ClipboardContent content;
        if (RtfReader::readText(stored, content.plainText)) {
            content.richText = stored;
            return content;
        }
    }
    buffer.setMode(TextBuffer::Mode::Rich);
    buffer.clear();
    buffer.load(stored);
    ClipboardContent content;
    content.plainText = buffer.text();
    // Stored rich text goes back exactly as it came; plain text gets the rendering the editor would copy.
    content.richText = isRtf(stored) ? stored : buffer.serialize();
    content.html = buffer.document().toHtml();
    buffer.setMode(TextBuffer::Mode::Plain);
    return content;
}

PlatformResult ClipCopier::write(const ClipboardContent &content)
{
    if (m_hooks.setSelfCopy)
        m_hooks.setSelfCopy();
    const PlatformResult written = m_clipboard.write(content);
    // A write that did not happen brings no change notification: the flag would swallow the user's next copy.
    if (!written && m_hooks.clearSelfCopy)
        m_hooks.clearSelfCopy();
    return written;
}

PlatformResult ClipCopier::PutFileListOnClipboard(const QStringList &lines)
{
    QStringList files;
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty())
            files.append(line);
    }
    if (files.isEmpty())
        return PlatformResult::ok();
    ClipboardContent content;
    content.files = files;
    return write(content);
}

ClipCopier::Result ClipCopier::CopyClipToClipboard(qint64 clipId)
{
    Result result;
    const std::optional<Clip> clip = m_store.clips().clip(clipId);
    if (!clip) {
        result.message = tr("The clip no longer exists.");
        return result;
    }
    const std::optional<QByteArray> stored = m_store.clips().content(clipId);
    if (!stored) {
        result.status = Result::Status::Failed;
        result.message = tr("The content of the clip \"%1\" is missing from the database.").arg(clip->name);
        return result;
    }
    const QString type = clip->type.trimmed();
    const auto failed = [&](const QString &message) {
        result.status = Result::Status::Failed;
        result.message = message;
        return result;
    };

    PlatformResult written = PlatformResult::ok();
    if (type == clipTypeName(ClipKind::Bitmap) || type == clipTypeName(ClipKind::Metafile)) {
        const bool bitmap = type == clipTypeName(ClipKind::Bitmap);
        const bool loaded = bitmap ? m_imageCache.loadBitmap(*stored) : m_imageCache.loadMetafile(*stored);
        if (!loaded || m_imageCache.isEmpty())
            return failed(tr("The picture of the clip \"%1\" cannot be read.").arg(clip->name));
        ClipboardContent content;
        content.bitmap = m_imageCache.image(); // a metafile's rendering, for programs without metafiles
        if (!bitmap)
            content.enhMetafile = *stored;
        if (content.bitmap.isNull() && content.enhMetafile.isEmpty())
            return failed(tr("The picture of the clip \"%1\" cannot be read.").arg(clip->name));
        written = write(content);
        result.status = Result::Status::Copied;
    } else if (type == clipTypeName(ClipKind::Text) || type == clipTypeName(ClipKind::Rtf)) {
        const ClipboardContent content = textContent(m_editCache, *stored);
        result.text = content.plainText;
        if (m_hooks.setLastClipText)
            m_hooks.setLastClipText(result.text);
        if (content.plainText.isEmpty() && content.richText.isEmpty())
            return failed(tr("The clip \"%1\" has no content.").arg(clip->name));
        written = write(content);
        result.status = Result::Status::Copied;
    } else {
        m_editCache.setMode(TextBuffer::Mode::Rich);
        m_editCache.clear();
        m_editCache.load(*stored);
        result.text = m_editCache.text();
        m_editCache.setMode(TextBuffer::Mode::Plain);
        if (m_hooks.setLastClipText)
            m_hooks.setLastClipText(result.text);
        result.status = Result::Status::Kept;
        if (type == clipTypeName(ClipKind::DropFiles)) {
            const QStringList lines = result.text.split(QLatin1Char('\n'));
            written = PutFileListOnClipboard(lines);
            const bool any =
                std::any_of(lines.begin(), lines.end(), [](const QString &l) { return !l.trimmed().isEmpty(); });
            if (any)
                result.status = Result::Status::Copied;
        }
    }
    if (!written)
        return failed(written.message());
    return result;
}

} // namespace nim
