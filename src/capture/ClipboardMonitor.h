#pragma once

#include <QObject>
#include <QString>

namespace nim {

class CapturePipeline;
class Clipboard;
struct ClipboardSnapshot;

/// Hears every change of the system clipboard and hands it to the capture pipeline. The content present
/// when the monitor starts is not captured: only changes after start are. It also tells the clipboard which
/// content may be offered again when its owner ends, and captures the mouse selection when asked to.
class ClipboardMonitor : public QObject
{
    Q_OBJECT

public:
    ClipboardMonitor(Clipboard &clipboard, CapturePipeline &pipeline, QObject *parent = nullptr);
    /// Gives up the clipboard-manager role and stops watching the mouse selection.
    ~ClipboardMonitor() override;

    /// Starts listening; the sequence number of the content already present counts as handled.
    void start();
    /// Number of change notifications handled since start.
    int copyCount() const { return m_copyCount; }
    /// Keeps the clipboard when the program that copied ends (`keepClipboard`), and captures the mouse
    /// selection (`captureSelection`). Called at start and whenever the settings were read again.
    void applySettings(bool keepClipboard, bool captureSelection);

private:
    void clipboardChanged(const ClipboardSnapshot &snapshot);
    void selectionSettled(const ClipboardSnapshot &snapshot);

    Clipboard &m_clipboard;
    CapturePipeline &m_pipeline;
    quint32 m_lastSequence = 0;
    int m_copyCount = 0;
    bool m_started = false;
    bool m_selectionWatched = false;
    qint64 m_selectionClipId = 0; ///< the clip the last captured mouse selection went to
    QString m_selectionText;      ///< that selection's text
};

} // namespace nim
