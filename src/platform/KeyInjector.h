#pragma once

#include <QChar>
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

/// Keyboard and mouse events sent to the window that has the focus.
class KeyInjector
{
public:
    virtual ~KeyInjector() = default;

    /// True when this adapter can inject events.
    virtual bool isAvailable() const = 0;
    /// Presses a key given by its vk:: number. Before the first key of a sequence, waits briefly for the
    /// user to let go of modifier keys still held from a hotkey.
    virtual void keyDown(quint32 virtualKey) = 0;
    /// Releases a key given by its vk:: number.
    virtual void keyUp(quint32 virtualKey) = 0;
    /// Types text as key events; characters the layout lacks are typed all the same. Tab and carriage
    /// return are sent as the Tab and Enter keys; line feeds are dropped.
    virtual void typeText(const QString &text) = 0;
    /// A left mouse button press and release at the pointer.
    virtual void leftClick() = 0;
    /// The key and shift state the current layout uses for a character.
    virtual KeyForChar keyForChar(QChar ch) const = 0;
    /// The layout's display name of a key; empty when the key has none.
    virtual QString keyName(quint32 virtualKey) const = 0;
};

} // namespace nim
