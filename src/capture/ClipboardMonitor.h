#pragma once

#include <QObject>

namespace nim {

class CapturePipeline;
class Clipboard;
struct ClipboardSnapshot;

/// Hears every change of the system clipboard and hands it to the capture pipeline. The content present
/// when the monitor starts is not captured: only changes after start are.
class ClipboardMonitor : public QObject
{
    Q_OBJECT

public:
    ClipboardMonitor(Clipboard &clipboard, CapturePipeline &pipeline, QObject *parent = nullptr);

    /// Starts listening; the sequence number of the content already present counts as handled.
    void start();
    /// Number of change notifications handled since start.
    int copyCount() const { return m_copyCount; }

private:
    void clipboardChanged(const ClipboardSnapshot &snapshot);

    Clipboard &m_clipboard;
    CapturePipeline &m_pipeline;
    quint32 m_lastSequence = 0;
    int m_copyCount = 0;
    bool m_started = false;
};

} // namespace nim
