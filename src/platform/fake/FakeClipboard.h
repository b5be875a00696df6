#pragma once

#include "platform/Clipboard.h"

#include <QList>

namespace nim {

/// In-memory clipboard for tests: copies are simulated, writes are recorded, and every change is notified
/// at once on the calling thread.
class FakeClipboard : public Clipboard
{
    Q_OBJECT

public:
    explicit FakeClipboard(bool available = true, QObject *parent = nullptr);

    bool isAvailable() const override { return m_available; }
    ClipboardSnapshot snapshot() const override { return m_current; }
    quint32 sequenceNumber() const override { return m_sequence; }
    PlatformResult write(const ClipboardContent &content) override;
    PlatformResult writeSelection(const QString &text) override;

    /// Another program copies: the snapshot gets the next sequence number and `changed` is emitted.
    void simulateCopy(ClipboardSnapshot snapshot);
    /// Another program copies the given content (every member that is set is offered and obtainable).
    void simulateCopy(const ClipboardContent &content);
    /// Everything written by the program, oldest first.
    const QList<ClipboardContent> &writes() const { return m_writes; }
    /// Every text offered as the mouse selection, oldest first.
    const QStringList &selectionWrites() const { return m_selectionWrites; }
    /// Makes the next writes fail with a message (empty = succeed again).
    void setWriteFailure(const QString &message) { m_writeFailure = message; }

    /// The snapshot that a copy of `content` gives: formats offered as the desktop would announce them.
    static ClipboardSnapshot snapshotOf(const ClipboardContent &content);

    void setManagerEnabled(bool on) override { m_managerEnabled = on; }
    void keepForReoffer(quint32 sequence) override;
    void setSelectionWatched(bool on) override { m_selectionWatched = on; }
    bool managerEnabled() const { return m_managerEnabled; }
    bool selectionWatched() const { return m_selectionWatched; }
    /// The sequence number of the content capture kept for offering again (0 = none).
    quint32 keptSequence() const { return m_kept; }
    /// The program that owns the clipboard ends: with the role on and the content kept, the content is offered
    /// again as the X11 adapter does (a change marked `reoffered`). True when it was offered again.
    bool simulateOwnerGone();
    /// The user selects text with the mouse and lets go: `selectionSettled` is emitted while watched.
    void simulateSelection(const QString &text);

private:
    void publish(ClipboardSnapshot snapshot);

    bool m_available;
    quint32 m_sequence = 0;
    ClipboardSnapshot m_current;
    QList<ClipboardContent> m_writes;
    QStringList m_selectionWrites;
    QString m_writeFailure;
    bool m_managerEnabled = false;
    bool m_selectionWatched = false;
    quint32 m_kept = 0;
};

} // namespace nim
