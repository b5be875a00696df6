#include "capture/ClipboardMonitor.h"
#include "capture/CapturePipeline.h"
#include "platform/Clipboard.h"

namespace nim {

ClipboardMonitor::ClipboardMonitor(Clipboard &clipboard, CapturePipeline &pipeline, QObject *parent)
    : QObject(parent)
    , m_clipboard(clipboard)
    , m_pipeline(pipeline)
{}

void ClipboardMonitor::start()
{
    if (m_started)
        return;
    m_started = true;
    m_lastSequence = m_clipboard.sequenceNumber();
    connect(&m_clipboard, &Clipboard::changed, this, &ClipboardMonitor::clipboardChanged);
}

void ClipboardMonitor::clipboardChanged(const ClipboardSnapshot &snapshot)
{
    // A notification for a change already handled only ends a pending self-copy.
    if (snapshot.sequence == m_lastSequence) {
        m_pipeline.clearSelfCopy();
        return;
    }
    m_lastSequence = snapshot.sequence;
    ++m_copyCount;
    m_pipeline.CaptureClipboard(snapshot);
}

} // namespace nim
