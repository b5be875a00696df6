#include "platform/x11/X11KeyInjector.h"
#include "platform/VirtualKeys.h"
#include "platform/x11/X11Context.h"
#include "platform/x11/X11Hotkeys.h"
#include "platform/x11/XcbUtil.h"

#include <xcb/xtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace nim {

namespace {

constexpr int kPollMs = 20;
constexpr int kSyncEvery = 32; ///< characters typed between round trips, so the server keeps up

} // namespace

X11KeyInjector::X11KeyInjector(X11Context &context, X11Hotkeys &hotkeys)
    : m_context(context)
    , m_hotkeys(hotkeys)
{
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(context.connection(), &xcb_test_id);
    m_available = xtest && xtest->present;
    m_restoreTimer.setSingleShot(true);
    m_restoreTimer.setInterval(kSpareRestoreMs);
    QObject::connect(&m_restoreTimer, &QTimer::timeout, &m_restoreTimer, [this] {
        if (m_down.isEmpty())
            releaseSpares();
    });
}

X11KeyInjector::~X11KeyInjector()
{
    // Qt closes its connection with the application: after that the server has dropped our keys.
    if (!m_available || !QCoreApplication::instance())
        return;
    // Never leave a key held down or a character bound to a spare key.
    for (const DownKey &key : std::as_const(m_down))
        fakeKey(key.keycode, false);
    releaseSpares();
    xcb_flush(m_context.connection());
}

const X11Keymap &X11KeyInjector::keymap() const
{
    // Lookups come in bursts (a shortcut text is matched against every key): read the mapping at most
    // every second.
    if (!m_keymapAge.isValid() || m_keymapAge.elapsed() > 1000)
        reloadKeymap();
    return m_keymap;
}

void X11KeyInjector::reloadKeymap() const
{
    m_keymap = X11Keymap::load(m_context.connection());
    m_keymapAge.start();
    // A new layout (setxkbmap, a desktop's layout switch) replaces our bindings and may use keys that
    // were free: keep only spare keys that still carry what we bound, or nothing.
    for (qsizetype i = m_spares.size() - 1; i >= 0; --i) {
        Spare &spare = m_spares[i];
        const xcb_keysym_t now = m_keymap.keysym(spare.keycode, 0);
        if (now == spare.keysym)
            continue;
        if (now == 0 && m_keymap.keysym(spare.keycode, 1) == 0)
            spare.keysym = 0;
        else
            m_spares.removeAt(i);
    }
}

void X11KeyInjector::fakeKey(xcb_keycode_t keycode, bool press)
{
    xcb_test_fake_input(m_context.connection(), press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
}

quint16 X11KeyInjector::injectedState() const
{
    quint16 state = 0;
    for (const DownKey &key : m_down) {
        if (m_keymap.isModifierKeycode(key.keycode))
            state |= m_keymap.modifierMask(m_keymap.keysym(key.keycode, 0));
    }
    return state;
}

void X11KeyInjector::waitForModifierRelease()
{
    xcb_connection_t *connection = m_context.connection();
    const QList<xcb_keycode_t> modifiers = m_keymap.heldModifierKeycodes();
    QList<xcb_keycode_t> held;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        held.clear();
        XcbReply<xcb_query_keymap_reply_t> keys(
            xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr));
        if (!keys)
            return;
        for (xcb_keycode_t keycode : modifiers) {
            if (keys->keys[keycode / 8] & (1 << (keycode % 8)))
                held.append(keycode);
        }
        if (held.isEmpty() || timer.elapsed() >= kModifierWaitMs)
            break;
        QThread::msleep(kPollMs);
    }
    if (held.isEmpty())
        return;
    // Still held: a Ctrl+V sent now would arrive as Ctrl+Alt+V. Let go of them for the user.
    for (xcb_keycode_t keycode : std::as_const(held))
        fakeKey(keycode, false);
    xcbSync(connection);
}

bool X11KeyInjector::isSpare(xcb_keycode_t keycode) const
{
    for (const Spare &spare : m_spares) {
        if (spare.keycode == keycode)
            return true;
    }
    return false;
}

void X11KeyInjector::findSpares()
{
    if (m_sparesFound)
        return;
    m_sparesFound = true;
    for (xcb_keycode_t keycode : m_keymap.spareKeycodes())
        m_spares.append(Spare{keycode, 0, {}});
}

bool X11KeyInjector::needsSpare(xcb_keysym_t keysym) const
{
    const KeyPosition position = m_keymap.find(keysym);
    return !position.isValid() || isSpare(position.keycode);
}

xcb_keycode_t X11KeyInjector::boundSpare(xcb_keysym_t keysym) const
{
    for (const Spare &spare : m_spares) {
        if (spare.keysym == keysym)
            return spare.keycode;
    }
    return 0;
}

bool X11KeyInjector::bindSpares(const QList<xcb_keysym_t> &keysyms)
{
    findSpares();
    // Each character gets a key of its own, so that a program that reads the mapping late still
    // sees every character typed so far; a key is reused only once its last character was surely read.
    QList<xcb_keycode_t> batch;
    for (xcb_keysym_t keysym : keysyms) {
        bool known = false;
        Spare *target = nullptr;
        for (Spare &spare : m_spares) {
            known = known || spare.keysym == keysym;
            if (batch.contains(spare.keycode) || keysyms.contains(spare.keysym))
                continue; // bound just now, or holding a character still to come
            if (!target || (target->keysym && (!spare.keysym || spare.lastUse.elapsed() > target->lastUse.elapsed())))
                target = &spare;
        }
        if (known)
            continue;
        if (!target)
            break; // every spare key is taken by this batch: the rest is bound when it is typed
        if (target->keysym) {
            const qint64 wait = kSpareReuseMs - target->lastUse.elapsed();
            if (wait > 0)
                QThread::msleep(quint64(wait));
        }
        const xcb_keysym_t pair[2] = {keysym, keysym};
        xcb_change_keyboard_mapping(m_context.connection(), 1, target->keycode, 2, pair);
        target->keysym = keysym;
        target->lastUse.start();
        batch.append(target->keycode);
    }
    const bool bound = !batch.isEmpty();
    if (bound) {
        xcbSync(m_context.connection());
        // Every client must read the new mapping before the key arrives, or it types the old meaning.
        QThread::msleep(kRemapSettleMs);
    }
    return bound;
}

void X11KeyInjector::releaseSpares()
{
    bool changed = false;
    for (Spare &spare : m_spares) {
        if (!spare.keysym)
            continue;
        const xcb_keysym_t none[2] = {0, 0};
        xcb_change_keyboard_mapping(m_context.connection(), 1, spare.keycode, 2, none);
        spare.keysym = 0;
        changed = true;
    }
    if (changed)
        xcbSync(m_context.connection());
}

KeyPosition X11KeyInjector::positionOf(xcb_keysym_t keysym)
{
    if (!keysym)
        return {};
    const KeyPosition position = m_keymap.find(keysym);
    if (position.isValid() && !isSpare(position.keycode))
        return position;
    for (Spare &spare : m_spares) {
        if (spare.keysym == keysym) {
            spare.lastUse.start();
            return {spare.keycode, false};
        }
    }
    if (!bindSpares({keysym}))
        return {};
    return positionOf(keysym);
}

void X11KeyInjector::keyDown(quint32 virtualKey)
{
    if (!m_available)
        return;
    if (m_down.isEmpty()) {
        reloadKeymap();
        waitForModifierRelease();
    }
    DownKey key{virtualKey, m_keymap.keycodeForVirtualKey(virtualKey), false};
    if (!key.keycode || isSpare(key.keycode)) {
        m_restoreTimer.stop();
        key.keycode = positionOf(X11Keymap::keysymForVirtualKey(virtualKey)).keycode;
        if (!key.keycode)
            return;
    }
    if (!m_keymap.isModifierKeycode(key.keycode))
        key.suspendedGrabs = m_hotkeys.suspendGrabs(key.keycode, injectedState());
    m_down.append(key);
    fakeKey(key.keycode, true);
    xcb_flush(m_context.connection());
}

void X11KeyInjector::keyUp(quint32 virtualKey)
{
    if (!m_available)
        return;
    qsizetype index = m_down.size() - 1;
    while (index >= 0 && m_down.at(index).virtualKey != virtualKey)
        --index;
    if (index < 0) {
        // Not pressed by us: the key may still be held from a hotkey; let go of it all the same.
        if (const xcb_keycode_t keycode = keymap().keycodeForVirtualKey(virtualKey)) {
            fakeKey(keycode, false);
            xcb_flush(m_context.connection());
        }
        return;
    }
    const DownKey key = m_down.takeAt(index);
    fakeKey(key.keycode, false);
    if (key.suspendedGrabs) {
        xcbSync(m_context.connection());
        m_hotkeys.resumeGrabs();
    }
    xcb_flush(m_context.connection());
    if (m_down.isEmpty() && isSpare(key.keycode))
        m_restoreTimer.start();
}

void X11KeyInjector::typeKeysym(xcb_keysym_t keysym)
{
    const KeyPosition position = positionOf(keysym);
    if (!position.isValid())
        return;
    const bool shift = position.shift;
    const quint16 state = quint16(injectedState() | (shift ? XCB_MOD_MASK_SHIFT : 0));
    const bool suspended = m_hotkeys.suspendGrabs(position.keycode, state);
    const xcb_keycode_t shiftKey = m_keymap.find(XKB_KEY_Shift_L).keycode;
    const bool pressShift = shift && shiftKey && !(injectedState() & XCB_MOD_MASK_SHIFT);
    if (pressShift)
        fakeKey(shiftKey, true);
    fakeKey(position.keycode, true);
    fakeKey(position.keycode, false);
    if (pressShift)
        fakeKey(shiftKey, false);
    if (suspended) {
        xcbSync(m_context.connection());
        m_hotkeys.resumeGrabs();
    }
}

void X11KeyInjector::typeText(const QString &text)
{
    if (!m_available || text.isEmpty())
        return;
    xcb_connection_t *connection = m_context.connection();
    reloadKeymap();
    if (m_down.isEmpty())
        waitForModifierRelease();
    XcbReply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, m_context.root()), nullptr));
    // Caps Lock would turn the case of letters, also of those bound to spare keys: switch it off while
    // typing.
    const xcb_keycode_t capsLock =
        pointer && (pointer->mask & XCB_MOD_MASK_LOCK) ? m_keymap.find(XKB_KEY_Caps_Lock).keycode : xcb_keycode_t(0);
    if (capsLock) {
        fakeKey(capsLock, true);
        fakeKey(capsLock, false);
    }
    m_restoreTimer.stop();
    findSpares();
    QList<xcb_keysym_t> keysyms;
    for (const uint code : text.toUcs4()) {
        // A line feed is dropped: a line break is the carriage return before it.
        if (code != U'\n')
            keysyms.append(X11Keymap::keysymForChar(char32_t(code)));
    }
    int sent = 0;
    for (qsizetype i = 0; i < keysyms.size(); ++i) {
        const xcb_keysym_t keysym = keysyms.at(i);
        if (!keysym)
            continue;
        if (needsSpare(keysym) && !boundSpare(keysym)) {
            // Bind the characters the layout lacks in batches: one mapping change for as many of the
            // coming ones as there are spare keys.
            QList<xcb_keysym_t> coming;
            for (qsizetype j = i; j < keysyms.size() && coming.size() < m_spares.size(); ++j) {
                const xcb_keysym_t next = keysyms.at(j);
                if (next && needsSpare(next) && !coming.contains(next))
                    coming.append(next);
            }
            bindSpares(coming);
        }
        typeKeysym(keysym);
        if (++sent % kSyncEvery == 0)
            xcbSync(connection);
        else
            xcb_flush(connection);
    }
    if (capsLock) {
        fakeKey(capsLock, true);
        fakeKey(capsLock, false);
    }
    xcbSync(connection);
    // The receiver reads the mapping when it gets to our keys: keep the characters bound a while.
    if (m_down.isEmpty())
        m_restoreTimer.start();
}

void X11KeyInjector::leftClick()
{
    if (!m_available)
        return;
    xcb_connection_t *connection = m_context.connection();
    xcb_test_fake_input(connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection);
}

KeyForChar X11KeyInjector::keyForChar(QChar ch) const
{
    if (ch.isSurrogate())
        return {};
    const xcb_keysym_t keysym = X11Keymap::keysymForChar(ch.unicode());
    const X11Keymap &map = keymap();
    KeyPosition position = map.find(keysym);
    KeyForChar result;
    if (!position.isValid()) {
        // Third level (AltGr), which the Windows side reports as Ctrl+Alt.
        for (int keycode = 8; keycode < 256 && keysym && !position.isValid(); ++keycode) {
            for (int column = 4; column < 6; ++column) {
                if (map.keysym(xcb_keycode_t(keycode), column) == keysym) {
                    position = {xcb_keycode_t(keycode), column == 5};
                    result.control = result.alt = true;
                    break;
                }
            }
        }
    }
    if (!position.isValid() || isSpare(position.keycode))
        return {};
    result.virtualKey = map.virtualKeyForKeycode(position.keycode);
    if (!result.virtualKey)
        return {};
    result.shift = position.shift;
    return result;
}

QString X11KeyInjector::keyName(quint32 virtualKey) const
{
    return keymap().keyName(virtualKey);
}

} // namespace nim
