#pragma once

#include "platform/Clipboard.h"

#include <QByteArrayList>
#include <QTimer>

#include <memory>

class QMimeData;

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

    void setManagerEnabled(bool on) override;
    void keepForReoffer(quint32 sequence) override;
    void setSelectionWatched(bool on) override;

    /// Transfers larger than this many bytes count as "cannot be obtained" (default 64 MiB).
    void setSizeLimit(qint64 bytes);

    /// How long the mouse selection must stay unchanged, with the buttons up, before it is read.
    static constexpr int kSelectionSettleMs = 300;

private:
    void takeSnapshot(const nim::ClipboardSnapshot &snapshot, bool initial);
    void ownerGone();
    void takeHandOver(const QByteArrayList &targets, const QByteArrayList &data);
    void selectionOwnerChanged();
    void checkSelectionSettled();
    bool pointerButtonDown() const;

    X11Context &m_context;
    std::unique_ptr<X11SelectionReader> m_reader;
    ClipboardSnapshot m_current;
    quint32 m_sequence = 0;

    // The clipboard-manager role.
    bool m_managerEnabled = false;
    quint32 m_kept = 0;           ///< the change whose content capture kept
    quint32 m_handOverChange = 0; ///< the change whose content was handed over (0 = none)
    QByteArrayList m_handOverTargets;
    QByteArrayList m_handOverData;
    bool m_reofferPending = false; ///< our next own change is content offered again

    // The mouse selection.
    std::unique_ptr<X11SelectionReader> m_selectionReader;
    QTimer m_settle;
    bool m_buttonWasDown = false;
};

} // namespace nim
