#include "platform/x11/X11Hotkeys.h"
#include "platform/Log.h"
#include "platform/VirtualKeys.h"
#include "platform/x11/X11Context.h"
#include "platform/x11/XcbUtil.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <QCoreApplication>
#include <QMetaObject>

#include <cstring>

namespace nim {

namespace {

constexpr quint8 kBadAccess = 10;
constexpr quint8 kXkbNewKeyboardNotify = 0;
constexpr quint8 kXkbMapNotify = 1;

quint8 xkbFirstEvent(xcb_connection_t *connection)
{
    const char name[] = "XKEYBOARD";
    XcbReply<xcb_query_extension_reply_t> reply(xcb_query_extension_reply(
        connection, xcb_query_extension(connection, quint16(std::strlen(name)), name), nullptr));
    return reply && reply->present ? reply->first_event : 0;
}

} // namespace

X11Hotkeys::X11Hotkeys(X11Context &context, QObject *parent)
    : Hotkeys(parent)
    , m_context(context)
    , m_keymap(X11Keymap::load(context.connection()))
    , m_xkbFirstEvent(xkbFirstEvent(context.connection()))
{
    updateIgnoredState();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11Hotkeys::~X11Hotkeys()
{
    // Qt closes its connection with the application: after that there is nothing left to release.
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    for (Hotkey &hotkey : m_hotkeys)
        ungrab(hotkey);
    xcb_flush(m_context.connection());
}

QList<quint16> X11Hotkeys::lockVariants() const
{
    // Every combination of the lock keys, so that a hotkey works whatever lock is on.
    QList<quint16> bits{XCB_MOD_MASK_LOCK};
    for (xcb_keysym_t lock : {xcb_keysym_t(XKB_KEY_Num_Lock), xcb_keysym_t(XKB_KEY_Scroll_Lock)}) {
        const quint16 mask = m_keymap.modifierMask(lock);
        if (mask && !bits.contains(mask))
            bits.append(mask);
    }
    QList<quint16> variants{0};
    for (quint16 bit : std::as_const(bits)) {
        const qsizetype count = variants.size();
        for (qsizetype i = 0; i < count; ++i)
            variants.append(quint16(variants.at(i) | bit));
    }
    return variants;
}

quint16 X11Hotkeys::stateFor(quint32 modifiers) const
{
    quint16 state = 0;
    if (modifiers & mod::Shift)
        state |= XCB_MOD_MASK_SHIFT;
    if (modifiers & mod::Control)
        state |= XCB_MOD_MASK_CONTROL;
    if (modifiers & mod::Alt) {
        const quint16 alt = m_keymap.modifierMask(XKB_KEY_Alt_L);
        state |= alt ? alt : quint16(XCB_MOD_MASK_1);
    }
    if (modifiers & mod::Win) {
        const quint16 super = m_keymap.modifierMask(XKB_KEY_Super_L);
        state |= super ? super : quint16(XCB_MOD_MASK_4);
    }
    return state;
}

PlatformResult X11Hotkeys::grab(Hotkey &hotkey)
{
    xcb_connection_t *connection = m_context.connection();
    struct Request
    {
        xcb_keycode_t keycode;
        quint16 state;
        xcb_void_cookie_t cookie;
    };
    QList<Request> requests;
    const QList<quint16> variants = lockVariants();
    for (xcb_keycode_t keycode : std::as_const(hotkey.keycodes)) {
        for (quint16 variant : variants) {
            const quint16 state = quint16(hotkey.state | variant);
            requests.append({keycode, state,
                             xcb_grab_key_checked(connection, 1, m_context.root(), state, keycode, XCB_GRAB_MODE_ASYNC,
                                                  XCB_GRAB_MODE_ASYNC)});
        }
    }
    quint8 errorCode = 0;
    for (const Request &request : std::as_const(requests)) {
        XcbReply<xcb_generic_error_t> error(xcb_request_check(connection, request.cookie));
        if (!error)
            hotkey.grabs.append({request.keycode, request.state});
        else if (!errorCode || error->error_code == kBadAccess)
            errorCode = error->error_code;
    }
    if (!errorCode)
        return PlatformResult::ok();
    // Give back what we did get, so that the program holding the combination keeps working.
    ungrab(hotkey);
    xcb_flush(connection);
    if (errorCode == kBadAccess)
        return PlatformResult::failed(
            QCoreApplication::translate("nim::X11Hotkeys", "The key combination is in use by another program."));
    return PlatformResult::failed(
        QCoreApplication::translate("nim::X11Hotkeys", "The key combination could not be registered (X error %1).")
            .arg(errorCode));
}

void X11Hotkeys::ungrab(Hotkey &hotkey)
{
    for (const auto &[keycode, state] : std::as_const(hotkey.grabs))
        xcb_ungrab_key(m_context.connection(), keycode, m_context.root(), state);
    hotkey.grabs.clear();
}

QList<xcb_keycode_t> X11Hotkeys::keycodesFor(quint32 virtualKey) const
{
    const xcb_keysym_t keysym = X11Keymap::keysymForVirtualKey(virtualKey);
    QList<xcb_keycode_t> keycodes = m_keymap.keycodesOf(keysym);
    if (keycodes.isEmpty()) {
        if (const xcb_keycode_t keycode = m_keymap.keycodeForVirtualKey(virtualKey))
            keycodes.append(keycode);
    }
    return keycodes;
}

void X11Hotkeys::updateIgnoredState()
{
    m_ignoredState = quint16(XCB_MOD_MASK_LOCK | m_keymap.modifierMask(XKB_KEY_Num_Lock) |
                             m_keymap.modifierMask(XKB_KEY_Scroll_Lock));
}

PlatformResult X11Hotkeys::registerHotkey(int id, quint32 modifiers, quint32 virtualKey)
{
    Hotkey hotkey;
    hotkey.modifiers = modifiers;
    hotkey.virtualKey = virtualKey;
    hotkey.state = stateFor(modifiers);
    hotkey.keycodes = keycodesFor(virtualKey);
    if (hotkey.keycodes.isEmpty())
        return PlatformResult::failed(QCoreApplication::translate("nim::X11Hotkeys", "This keyboard has no such key."));
    for (auto it = m_hotkeys.cbegin(); it != m_hotkeys.cend(); ++it) {
        if (it.key() != id && it->modifiers == modifiers && it->virtualKey == virtualKey)
            return PlatformResult::failed(
                QCoreApplication::translate("nim::X11Hotkeys", "The key combination is already registered."));
    }
    unregisterHotkey(id);
    const PlatformResult result = grab(hotkey);
    if (!result)
        return result;
    m_hotkeys.insert(id, hotkey);
    xcb_flush(m_context.connection());
    return result;
}

void X11Hotkeys::unregisterHotkey(int id)
{
    auto it = m_hotkeys.find(id);
    if (it == m_hotkeys.end())
        return;
    ungrab(*it);
    m_hotkeys.erase(it);
    xcb_flush(m_context.connection());
}

bool X11Hotkeys::suspendGrabs(xcb_keycode_t keycode, quint16 state)
{
    const quint16 pressed = quint16(state & 0xff & ~m_ignoredState);
    bool changed = false;
    for (Hotkey &hotkey : m_hotkeys) {
        if (!hotkey.grabs.isEmpty() && hotkey.state == pressed && hotkey.keycodes.contains(keycode)) {
            ungrab(hotkey);
            hotkey.suspended = true;
            changed = true;
        }
    }
    if (changed)
        xcb_flush(m_context.connection());
    return changed;
}

void X11Hotkeys::resumeGrabs()
{
    bool changed = false;
    for (Hotkey &hotkey : m_hotkeys) {
        if (!hotkey.suspended)
            continue;
        hotkey.suspended = false;
        if (!grab(hotkey))
            qCWarning(lcPlatform, "a hotkey could not be taken again after sending a keystroke");
        changed = true;
    }
    if (changed)
        xcb_flush(m_context.connection());
}

void X11Hotkeys::keyboardMappingChanged()
{
    // Our own binding of spare keys while typing also lands here: only hotkeys whose keys really
    // moved are grabbed again.
    const QList<quint16> oldVariants = lockVariants();
    m_keymap = X11Keymap::load(m_context.connection());
    updateIgnoredState();
    const bool variantsChanged = lockVariants() != oldVariants;
    for (Hotkey &hotkey : m_hotkeys) {
        const QList<xcb_keycode_t> keycodes = keycodesFor(hotkey.virtualKey);
        const quint16 state = stateFor(hotkey.modifiers);
        if (!variantsChanged && keycodes == hotkey.keycodes && state == hotkey.state)
            continue;
        ungrab(hotkey);
        hotkey.keycodes = keycodes;
        hotkey.state = state;
        hotkey.heldKeycode = 0;
        if (!hotkey.suspended && (hotkey.keycodes.isEmpty() || !grab(hotkey)))
            qCWarning(lcPlatform, "a hotkey is lost after a keyboard layout change");
    }
    xcb_flush(m_context.connection());
}

bool X11Hotkeys::handleKey(const xcb_generic_event_t *event)
{
    const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
    const bool press = (event->response_type & 0x7f) == XCB_KEY_PRESS;
    const quint16 state = quint16(key->state & 0xff & ~m_ignoredState);
    bool handled = false;
    for (auto it = m_hotkeys.begin(); it != m_hotkeys.end(); ++it) {
        Hotkey &hotkey = *it;
        if (!press) {
            // Releases are matched by key only: the user may let go of the modifiers first.
            if (hotkey.heldKeycode == key->detail) {
                hotkey.heldKeycode = 0;
                hotkey.releaseTime = key->time;
                handled = true;
            }
            continue;
        }
        if (hotkey.grabs.isEmpty() || hotkey.state != state || !hotkey.keycodes.contains(key->detail))
            continue;
        handled = true;
        m_context.setLastUserTime(key->time);
        // A held key repeats: either as further presses, or as release + press with the same time.
        const bool repeat =
            hotkey.heldKeycode == key->detail || (hotkey.releaseTime && hotkey.releaseTime == key->time);
        hotkey.heldKeycode = key->detail;
        if (repeat)
            continue;
        const int id = it.key();
        // Handlers may open menus or send keys: let them run from the event loop, not inside Qt's
        // event dispatch.
        QMetaObject::invokeMethod(
            this,
            [this, id] {
                if (m_hotkeys.contains(id))
                    emit activated(id);
            },
            Qt::QueuedConnection);
    }
    return handled;
}

bool X11Hotkeys::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result)
{
    Q_UNUSED(result);
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const quint8 type = event->response_type & 0x7f;
    switch (type) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
        return !m_hotkeys.isEmpty() && handleKey(event);
    case XCB_MAPPING_NOTIFY: {
        const auto *mapping = reinterpret_cast<const xcb_mapping_notify_event_t *>(event);
        if (mapping->request == XCB_MAPPING_KEYBOARD || mapping->request == XCB_MAPPING_MODIFIER)
            keyboardMappingChanged();
        return false;
    }
    default:
        break;
    }
    if (m_xkbFirstEvent && type == m_xkbFirstEvent) {
        // The XKB event's own type is in the second byte.
        const quint8 xkbType = reinterpret_cast<const quint8 *>(event)[1];
        if (xkbType == kXkbNewKeyboardNotify || xkbType == kXkbMapNotify)
            keyboardMappingChanged();
    }
    return false;
}

} // namespace nim
