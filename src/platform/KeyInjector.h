#pragma once

#include <QChar>
#include <QObject>
#include <QString>

namespace nim {

/// The key and shift state that type a character on the current keyboard layout.
struct KeyForChar
{
    quint32 virtualKey = 0; ///< 0 when the layout has no key for the character
    bool shift = false;
    bool control = false;
    bool alt = false;
};

/// Keyboard and mouse events sent to the window that has the focus. The events are queued and sent in order
/// from the event loop, so that the caller never waits: an adapter that must wait (for the user to let go of
/// a modifier, for other programs to take in a changed keyboard mapping) does so between events.
class KeyInjector : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// True when this adapter can inject events.
    virtual bool isAvailable() const = 0;
    /// Queues the press of a key given by its vk:: number. Before the first key of a sequence, the adapter
    /// waits briefly for the user to let go of modifier keys still held from a hotkey.
    virtual void keyDown(quint32 virtualKey) = 0;
    /// Queues the release of a key given by its vk:: number.
    virtual void keyUp(quint32 virtualKey) = 0;
    /// Queues text to be typed as key events; characters the layout lacks are typed all the same. Tab and
    /// carriage return are sent as the Tab and Enter keys; line feeds are dropped.
    virtual void typeText(const QString &text) = 0;
    /// Queues a left mouse button press and release at the pointer.
    virtual void leftClick() = 0;
    /// True while queued events are still to be sent.
    virtual bool isBusy() const = 0;
    /// The key and shift state the current layout uses for a character.
    virtual KeyForChar keyForChar(QChar ch) const = 0;
    /// The layout's display name of a key; empty when the key has none.
    virtual QString keyName(quint32 virtualKey) const = 0;

signals:
    /// Every queued event has been sent (isBusy() turned false).
    void finished();
};

} // namespace nim
