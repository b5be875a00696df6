#pragma once

#include "platform/KeyInjector.h"
#include "platform/x11/X11Keymap.h"

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QList>
#include <QTimer>

namespace nim {

class X11Context;
class X11Hotkeys;

/// Key and mouse events through XTest, as if typed on the keyboard; characters the layout lacks are
/// bound to spare keys (keycodes without symbols) while they are needed, two to a key (plain and with Shift).
class X11KeyInjector : public KeyInjector
{
public:
    X11KeyInjector(X11Context &context, X11Hotkeys &hotkeys);
    ~X11KeyInjector() override;

    bool isAvailable() const override { return m_available; }
    void keyDown(quint32 virtualKey) override;
    void keyUp(quint32 virtualKey) override;
    void typeText(const QString &text) override;
    void leftClick() override;
    KeyForChar keyForChar(QChar ch) const override;
    QString keyName(quint32 virtualKey) const override;

    /// Time given to other programs to take in a changed keyboard mapping before a bound key is pressed.
    static constexpr int kRemapSettleMs = 25;
    /// How long a spare key keeps its character after its last use before it may carry another one. A
    /// program that reads the new mapping only after it has fallen behind the keys would type the key's next
    /// character: a busy program (a sanitizer build under load) was seen 150 ms behind.
    static constexpr int kSpareReuseMs = 600;
    /// How long spare keys stay bound after typing ends; then the keyboard mapping is restored.
    static constexpr int kSpareRestoreMs = 2000;
    /// How long to wait for the user to let go of modifier keys before sending keys.
    static constexpr int kModifierWaitMs = 2000;

private:
    struct DownKey
    {
        quint32 virtualKey;
        xcb_keycode_t keycode;
        bool suspendedGrabs;
    };
    /// One place for a character on a spare key: its plain level (column 0) or its Shift level (column 1).
    /// The two places of a key follow each other in m_spares.
    struct Spare
    {
        xcb_keycode_t keycode = 0;
        int column = 0;
        xcb_keysym_t keysym = 0; ///< 0 while free
        QElapsedTimer lastUse;
    };

    /// The keyboard mapping, read again when older than a second.
    const X11Keymap &keymap() const;
    /// Reads the keyboard mapping now and forgets spare keys that a new layout took over.
    void reloadKeymap() const;
    void fakeKey(xcb_keycode_t keycode, bool press);
    /// Waits until no modifier key is held (they are left over from the hotkey that started us), then
    /// releases any that are still down.
    void waitForModifierRelease();
    quint16 injectedState() const;
    bool isSpare(xcb_keycode_t keycode) const;
    /// Collects the keycodes that have no symbol, once.
    void findSpares();
    /// True when the layout has no key for `keysym` (apart from our spare keys).
    bool needsSpare(xcb_keysym_t keysym) const;
    /// The place on a spare key bound to `keysym` now (only plain places when `plainOnly`); null when none is.
    Spare *boundSpare(xcb_keysym_t keysym, bool plainOnly = false);
    /// Where to press for `keysym`: on the layout, or on a spare key bound to it now. `plainOnly` asks for a
    /// key that types it without Shift (a key held down on its own).
    KeyPosition positionOf(xcb_keysym_t keysym, bool plainOnly = false);
    /// Binds the keysyms not yet bound to free places on spare keys in one go; returns false when none was.
    bool bindSpares(const QList<xcb_keysym_t> &keysyms, bool plainOnly = false);
    /// The two keysyms a spare key is given: a free place repeats the other one, so that the key stays a
    /// plain one-character key and the layout does not fill in a capital of its own.
    void spareKeysyms(qsizetype index, xcb_keysym_t (&keysyms)[2]) const;
    /// Sends the bindings of the given spare keys, one mapping change per run of neighbouring keycodes.
    void writeSpares(QList<xcb_keycode_t> keycodes);
    /// Gives every spare key back its empty mapping.
    void releaseSpares();
    void typeKeysym(xcb_keysym_t keysym);

    X11Context &m_context;
    X11Hotkeys &m_hotkeys;
    bool m_available = false;
    mutable X11Keymap m_keymap;
    mutable QElapsedTimer m_keymapAge;
    mutable QList<Spare> m_spares; ///< found at the first need, from the keycodes that had no symbol
    bool m_sparesFound = false;
    QTimer m_restoreTimer;
    QList<DownKey> m_down;
};

} // namespace nim
