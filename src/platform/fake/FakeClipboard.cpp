#include "platform/fake/FakeClipboard.h"
#include "platform/CfHtml.h"

namespace nim {

FakeClipboard::FakeClipboard(bool available, QObject *parent)
    : Clipboard(parent)
    , m_available(available)
{}

PlatformResult FakeClipboard::write(const ClipboardContent &content)
{
    if (!m_writeFailure.isEmpty())
        return PlatformResult::failed(m_writeFailure);
    m_writes.append(content);
    ClipboardSnapshot snapshot = snapshotOf(content);
    snapshot.ownedByUs = true;
    publish(snapshot);
    return PlatformResult::ok();
}

PlatformResult FakeClipboard::writeSelection(const QString &text)
{
    if (!m_writeFailure.isEmpty())
        return PlatformResult::failed(m_writeFailure);
    m_selectionWrites.append(text);
    return PlatformResult::ok();
}

void FakeClipboard::simulateCopy(ClipboardSnapshot snapshot)
{
    snapshot.ownedByUs = false;
    publish(std::move(snapshot));
}

void FakeClipboard::simulateCopy(const ClipboardContent &content)
{
    simulateCopy(snapshotOf(content));
}

ClipboardSnapshot FakeClipboard::snapshotOf(const ClipboardContent &content)
{
    ClipboardSnapshot snapshot;
    if (!content.plainText.isEmpty()) {
        snapshot.setOffered(ClipFormat::UnicodeText);
        snapshot.setOffered(ClipFormat::Text);
        snapshot.unicodeText = content.plainText;
    }
    if (!content.richText.isEmpty()) {
        snapshot.setOffered(ClipFormat::RichText);
        snapshot.richText = content.richText;
    }
    if (!content.html.isEmpty()) {
        snapshot.setOffered(ClipFormat::Html);
        snapshot.html = makeCfHtml(content.html, QString());
    }
    if (!content.bitmap.isNull()) {
        snapshot.setOffered(ClipFormat::Bitmap);
        snapshot.bitmap = content.bitmap;
    }
    if (!content.enhMetafile.isEmpty()) {
        snapshot.setOffered(ClipFormat::EnhMetafile);
        snapshot.setOffered(ClipFormat::MetafilePict);
        snapshot.enhMetafile = content.enhMetafile;
    }
    if (!content.files.isEmpty()) {
        snapshot.setOffered(ClipFormat::HDrop);
        snapshot.files = content.files;
    }
    return snapshot;
}

void FakeClipboard::keepForReoffer(quint32 sequence)
{
    if (sequence == m_sequence)
        m_kept = sequence;
}

bool FakeClipboard::simulateOwnerGone()
{
    if (!m_managerEnabled || m_kept == 0 || m_kept != m_sequence || m_current.ownedByUs)
        return false;
    ClipboardSnapshot again = m_current;
    again.ownedByUs = true;
    again.reoffered = true;
    publish(again);
    m_kept = m_sequence;
    return true;
}

void FakeClipboard::simulateSelection(const QString &text)
{
    if (!m_selectionWatched)
        return;
    ClipboardContent content;
    content.plainText = text;
    emit selectionSettled(snapshotOf(content));
}

void FakeClipboard::publish(ClipboardSnapshot snapshot)
{
    snapshot.sequence = ++m_sequence;
    m_current = snapshot;
    emit changed(m_current);
}

} // namespace nim
