#pragma once

#include "platform/Clipboard.h"

#include <memory>

namespace nim {

class X11Context;
class X11SelectionReader;

/// The CLIPBOARD selection of the X server. Reads go through our own selection reader in a worker thread, so a
/// slow or dead owner never blocks the UI thread; writes go through QClipboard on the UI thread.
class X11Clipboard : public Clipboard
{
    Q_OBJECT

public:
    explicit X11Clipboard(X11Context &context, QObject *parent = nullptr);
    ~X11Clipboard() override;

    bool isAvailable() const override;
    ClipboardSnapshot snapshot() const override { return m_current; }
    quint32 sequenceNumber() const override { return m_sequence; }
    PlatformResult write(const ClipboardContent &content) override;
    PlatformResult writeSelection(const QString &text) override;

    /// Transfers larger than this many bytes count as "cannot be obtained" (default 64 MiB).
    void setSizeLimit(qint64 bytes);

private:
    void takeSnapshot(const nim::ClipboardSnapshot &snapshot, bool initial);

    std::unique_ptr<X11SelectionReader> m_reader;
    ClipboardSnapshot m_current;
    quint32 m_sequence = 0;
};

} // namespace nim
