#include "capture/ClipboardMonitor.h"
#include "capture/CapturePipeline.h"
#include "platform/Clipboard.h"

namespace nim {

ClipboardMonitor::ClipboardMonitor(Clipboard &clipboard, CapturePipeline &pipeline, QObject *parent)
    : QObject(parent)
    , m_clipboard(clipboard)
    , m_pipeline(pipeline)
{
    connect(&m_clipboard, &Clipboard::selectionSettled, this, &ClipboardMonitor::selectionSettled);
}

ClipboardMonitor::~ClipboardMonitor()
{
    m_clipboard.setManagerEnabled(false);
    m_clipboard.setSelectionWatched(false);
}

void ClipboardMonitor::start()
{
    if (m_started)
        return;
    m_started = true;
    m_lastSequence = m_clipboard.sequenceNumber();
    connect(&m_clipboard, &Clipboard::changed, this, &ClipboardMonitor::clipboardChanged);
}

void ClipboardMonitor::applySettings(bool keepClipboard, bool captureSelection)
{
    m_clipboard.setManagerEnabled(keepClipboard);
    m_selectionWatched = captureSelection;
    m_clipboard.setSelectionWatched(captureSelection);
    if (!captureSelection) {
        m_selectionClipId = 0;
        m_selectionText.clear();
    }
}

void ClipboardMonitor::clipboardChanged(const ClipboardSnapshot &snapshot)
{
    // Content we offered again after its owner ended is the clip it was: not a change to capture, and it
    // leaves a pending self-copy alone.
    if (snapshot.reoffered) {
        m_lastSequence = snapshot.sequence;
        return;
    }
    // A notification for a change already handled only ends a pending self-copy.
    if (snapshot.sequence == m_lastSequence) {
        m_pipeline.clearSelfCopy();
        return;
    }
    m_lastSequence = snapshot.sequence;
    ++m_copyCount;
    if (m_pipeline.CaptureClipboard(snapshot))
        m_clipboard.keepForReoffer(snapshot.sequence);
}

void ClipboardMonitor::selectionSettled(const ClipboardSnapshot &snapshot)
{
    if (!m_selectionWatched || !snapshot.unicodeText)
        return;
    const QString &text = *snapshot.unicodeText;
    // A selection that only grew (dragged further, or extended at its start) replaces the clip of its shorter
    // form, as long as that clip is still the newest one.
    qint64 replace = 0;
    if (m_selectionClipId != 0 && m_pipeline.lastStoredClipId() == m_selectionClipId && text != m_selectionText &&
        (text.startsWith(m_selectionText) || text.endsWith(m_selectionText)))
        replace = m_selectionClipId;
    if (const qint64 stored = m_pipeline.CaptureSelection(snapshot, replace)) {
        m_selectionClipId = stored;
        m_selectionText = text;
    }
}

} // namespace nim
