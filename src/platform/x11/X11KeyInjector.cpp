#include "platform/x11/X11KeyInjector.h"
#include "platform/VirtualKeys.h"
#include "platform/x11/X11Context.h"
#include "platform/x11/X11Hotkeys.h"
#include "platform/x11/XcbUtil.h"

#include <xcb/xcbext.h>
#include <xcb/xtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace nim {

namespace {

constexpr int kPollMs = 20;
constexpr int kSyncEvery = 32; ///< characters typed between round trips, so the server keeps up
constexpr int kSyncPollMs = 1; ///< how often to look for the server's answer

} // namespace

X11KeyInjector::X11KeyInjector(X11Context &context, X11Hotkeys &hotkeys)
    : m_context(context)
    , m_hotkeys(hotkeys)
{
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(context.connection(), &xcb_test_id);
    m_available = xtest && xtest->present;
    m_restoreTimer.setSingleShot(true);
    m_restoreTimer.setInterval(kSpareRestoreMs);
    connect(&m_restoreTimer, &QTimer::timeout, this, [this] {
        if (!m_queue.isEmpty())
            m_restoreTimer.start(); // typing again: its end starts the wait anew
        else if (m_down.isEmpty())
            releaseSpares();
    });
    m_pumpTimer.setSingleShot(true);
    connect(&m_pumpTimer, &QTimer::timeout, this, &X11KeyInjector::pump);
}

X11KeyInjector::~X11KeyInjector()
{
    // Qt closes its connection with the application: after that the server has dropped our keys.
    if (!m_available || !QCoreApplication::instance())
        return;
    // Never leave a key held down, Caps Lock switched off or a character bound to a spare key; events not
    // sent yet are dropped.
    m_pumpTimer.stop();
    if (m_sync)
        xcb_discard_reply(m_context.connection(), *m_sync);
    for (const DownKey &key : std::as_const(m_down))
        fakeKey(key.keycode, false);
    if (m_progress.capsLock) {
        fakeKey(m_progress.capsLock, true);
        fakeKey(m_progress.capsLock, false);
    }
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
    for (qsizetype i = m_spares.size() - 2; i >= 0; i -= 2) {
        xcb_keysym_t bound[2];
        spareKeysyms(i, bound);
        const xcb_keycode_t keycode = m_spares.at(i).keycode;
        const xcb_keysym_t plain = m_keymap.keysym(keycode, 0);
        const xcb_keysym_t shifted = m_keymap.keysym(keycode, 1);
        // A key with one character may read back without its repeat in the Shift column.
        if (plain == bound[0] && (shifted == bound[1] || (shifted == 0 && bound[1] == bound[0])))
            continue;
        if (plain == 0 && shifted == 0) {
            m_spares[i].keysym = 0;
            m_spares[i + 1].keysym = 0;
        } else {
            m_spares.remove(i, 2);
        }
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

int X11KeyInjector::checkModifiers()
{
    xcb_connection_t *connection = m_context.connection();
    XcbReply<xcb_query_keymap_reply_t> keys(xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr));
    if (!keys)
        return kDone;
    QList<xcb_keycode_t> held;
    for (xcb_keycode_t keycode : m_keymap.heldModifierKeycodes()) {
        if (keys->keys[keycode / 8] & (1 << (keycode % 8)))
            held.append(keycode);
    }
    if (held.isEmpty())
        return kDone;
    if (m_progress.modifierWait.elapsed() < kModifierWaitMs)
        return kPollMs;
    // Still held: a Ctrl+V sent now would arrive as Ctrl+Alt+V. Let go of them for the user.
    for (xcb_keycode_t keycode : std::as_const(held))
        fakeKey(keycode, false);
    xcbSync(connection);
    return kDone;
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
    // Every mapping change costs each program (the window manager first) a new reading of the whole keyboard,
    // and one change covers a run of neighbouring keycodes only: take keys from the longest runs first.
    const QList<xcb_keycode_t> keycodes = m_keymap.spareKeycodes();
    QList<int> runLength(keycodes.size(), 1);
    for (qsizetype i = 0, start = 0; i < keycodes.size(); ++i) {
        if (i > 0 && keycodes.at(i) != keycodes.at(i - 1) + 1)
            start = i;
        for (qsizetype j = start; j <= i; ++j)
            runLength[j] = int(i - start + 1);
    }
    QList<qsizetype> order(keycodes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&runLength](qsizetype a, qsizetype b) { return runLength.at(a) > runLength.at(b); });
    for (qsizetype index : std::as_const(order)) {
        const xcb_keycode_t keycode = keycodes.at(index);
        m_spares.append(Spare{keycode, 0, 0, {}});
        m_spares.append(Spare{keycode, 1, 0, {}});
    }
}

bool X11KeyInjector::needsSpare(xcb_keysym_t keysym) const
{
    const KeyPosition position = m_keymap.find(keysym);
    return !position.isValid() || isSpare(position.keycode);
}

X11KeyInjector::Spare *X11KeyInjector::boundSpare(xcb_keysym_t keysym, bool plainOnly)
{
    for (Spare &spare : m_spares) {
        if (spare.keysym == keysym && (spare.column == 0 || !plainOnly))
            return &spare;
    }
    return nullptr;
}

void X11KeyInjector::spareKeysyms(qsizetype index, xcb_keysym_t (&keysyms)[2]) const
{
    const qsizetype first = index - index % 2;
    keysyms[0] = m_spares.at(first).keysym;
    keysyms[1] = m_spares.at(first + 1).keysym;
    if (!keysyms[0])
        keysyms[0] = keysyms[1];
    if (!keysyms[1])
        keysyms[1] = keysyms[0];
}

void X11KeyInjector::writeSpares(QList<xcb_keycode_t> keycodes)
{
    std::sort(keycodes.begin(), keycodes.end());
    keycodes.erase(std::unique(keycodes.begin(), keycodes.end()), keycodes.end());
    // Every change makes every program read the keyboard mapping again: change neighbouring keys together.
    QList<xcb_keysym_t> run;
    xcb_keycode_t first = 0;
    const auto send = [&] {
        if (!run.isEmpty())
            xcb_change_keyboard_mapping(m_context.connection(), quint8(run.size() / 2), first, 2, run.constData());
        run.clear();
    };
    for (xcb_keycode_t keycode : std::as_const(keycodes)) {
        qsizetype index = 0;
        while (index < m_spares.size() && m_spares.at(index).keycode != keycode)
            index += 2;
        if (index >= m_spares.size())
            continue;
        if (!run.isEmpty() && keycode != xcb_keycode_t(first + run.size() / 2))
            send();
        if (run.isEmpty())
            first = keycode;
        xcb_keysym_t keysyms[2];
        spareKeysyms(index, keysyms);
        run.append(keysyms[0]);
        run.append(keysyms[1]);
    }
    send();
}

X11KeyInjector::Binding X11KeyInjector::bindSpares(const QList<xcb_keysym_t> &keysyms, bool plainOnly)
{
    findSpares();
    // Each character gets a place of its own, so that a program that reads the mapping late still sees
    // every character typed so far; a place is reused only once its last character was surely read.
    // Free places are taken key by key, plain then Shift, so that few neighbouring keys change.
    QList<std::pair<Spare *, xcb_keysym_t>> batch;
    const auto inBatch = [&batch](const Spare &spare) {
        return std::any_of(batch.cbegin(), batch.cend(), [&spare](const auto &entry) { return entry.first == &spare; });
    };
    qint64 wait = 0;
    for (xcb_keysym_t keysym : keysyms) {
        if (boundSpare(keysym, plainOnly))
            continue;
        Spare *target = nullptr;
        for (Spare &spare : m_spares) {
            if ((plainOnly && spare.column != 0) || inBatch(spare) || keysyms.contains(spare.keysym))
                continue; // taken just now, or holding a character still to come
            if (!target || (target->keysym && (!spare.keysym || spare.lastUse.elapsed() > target->lastUse.elapsed())))
                target = &spare;
        }
        if (!target)
            break; // every place is taken by this batch: the rest is bound when it is typed
        if (target->keysym)
            wait = qMax(wait, kSpareReuseMs - target->lastUse.elapsed());
        batch.append({target, keysym});
    }
    if (batch.isEmpty())
        return {Binding::Outcome::NoPlace};
    if (wait > 0)
        return {Binding::Outcome::Wait, int(wait)};
    QList<xcb_keycode_t> changed;
    for (const auto &[spare, keysym] : std::as_const(batch)) {
        spare->keysym = keysym;
        spare->lastUse.start();
        changed.append(spare->keycode);
    }
    writeSpares(changed);
    xcbSync(m_context.connection());
    return {Binding::Outcome::Bound};
}

void X11KeyInjector::releaseSpares()
{
    QList<xcb_keycode_t> changed;
    for (Spare &spare : m_spares) {
        if (!spare.keysym)
            continue;
        spare.keysym = 0;
        changed.append(spare.keycode);
    }
    if (changed.isEmpty())
        return;
    writeSpares(changed);
    xcbSync(m_context.connection());
}

KeyPosition X11KeyInjector::positionOf(xcb_keysym_t keysym, bool plainOnly)
{
    if (!keysym)
        return {};
    const KeyPosition position = m_keymap.find(keysym);
    if (position.isValid() && !isSpare(position.keycode))
        return position;
    if (Spare *spare = boundSpare(keysym, plainOnly)) {
        spare->lastUse.start();
        return {spare->keycode, spare->column == 1};
    }
    return {};
}

void X11KeyInjector::keyDown(quint32 virtualKey)
{
    enqueue({Event::Kind::KeyDown, virtualKey, {}});
}

void X11KeyInjector::keyUp(quint32 virtualKey)
{
    enqueue({Event::Kind::KeyUp, virtualKey, {}});
}

void X11KeyInjector::typeText(const QString &text)
{
    if (!text.isEmpty())
        enqueue({Event::Kind::Text, 0, text});
}

void X11KeyInjector::leftClick()
{
    enqueue({Event::Kind::Click, 0, {}});
}

void X11KeyInjector::enqueue(Event event)
{
    if (!m_available)
        return;
    m_queue.append(std::move(event));
    // Waiting already, or sending now (a receiver of finished() queueing more): the timer comes back.
    if (m_queue.size() == 1 && !m_pumpTimer.isActive())
        m_pumpTimer.start(0);
}

void X11KeyInjector::pump()
{
    QElapsedTimer slice;
    slice.start();
    while (!m_queue.isEmpty()) {
        const int wait = sendHead(slice);
        if (wait != kDone) {
            m_pumpTimer.start(wait);
            return;
        }
        m_queue.removeFirst();
        m_progress = {};
        if (!m_queue.isEmpty() && slice.elapsed() >= kSliceMs) {
            m_pumpTimer.start(0);
            return;
        }
    }
    emit finished();
}

int X11KeyInjector::sendHead(const QElapsedTimer &slice)
{
    const Event &event = m_queue.constFirst();
    const bool sendsKeys = event.kind == Event::Kind::KeyDown || event.kind == Event::Kind::Text;
    if (!m_progress.started) {
        m_progress.started = true;
        // The first key of a sequence waits for the user to let go of the hotkey's modifiers.
        if (sendsKeys && (m_down.isEmpty() || event.kind == Event::Kind::Text))
            reloadKeymap();
        if (sendsKeys && m_down.isEmpty())
            m_progress.modifierWait.start();
    }
    if (m_progress.modifierWait.isValid()) {
        if (const int wait = checkModifiers(); wait != kDone)
            return wait;
        m_progress.modifierWait.invalidate();
    }
    switch (event.kind) {
    case Event::Kind::KeyDown:
        return sendKeyDown(event.virtualKey);
    case Event::Kind::KeyUp:
        sendKeyUp(event.virtualKey);
        return kDone;
    case Event::Kind::Text:
        return sendText(slice);
    case Event::Kind::Click:
        sendClick();
        return kDone;
    }
    return kDone;
}

int X11KeyInjector::sendKeyDown(quint32 virtualKey)
{
    DownKey key{virtualKey, m_keymap.keycodeForVirtualKey(virtualKey), false};
    if (!key.keycode || isSpare(key.keycode)) {
        m_restoreTimer.stop();
        const xcb_keysym_t keysym = X11Keymap::keysymForVirtualKey(virtualKey);
        if (keysym && !positionOf(keysym, true).isValid()) {
            const Binding binding = bindSpares({keysym}, true);
            if (binding.outcome == Binding::Outcome::Wait)
                return binding.waitMs;
            // Every client must read the new mapping before the key arrives, or it types the old meaning.
            if (binding.outcome == Binding::Outcome::Bound)
                return kRemapSettleMs;
        }
        key.keycode = positionOf(keysym, true).keycode;
        if (!key.keycode)
            return kDone;
    }
    if (!m_keymap.isModifierKeycode(key.keycode))
        key.suspendedGrabs = m_hotkeys.suspendGrabs(key.keycode, injectedState());
    m_down.append(key);
    fakeKey(key.keycode, true);
    xcb_flush(m_context.connection());
    return kDone;
}

void X11KeyInjector::sendKeyUp(quint32 virtualKey)
{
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

int X11KeyInjector::sendText(const QElapsedTimer &slice)
{
    xcb_connection_t *connection = m_context.connection();
    Progress &progress = m_progress;
    if (!progress.prepared) {
        progress.prepared = true;
        XcbReply<xcb_query_pointer_reply_t> pointer(
            xcb_query_pointer_reply(connection, xcb_query_pointer(connection, m_context.root()), nullptr));
        // Caps Lock would turn the case of letters, also of those bound to spare keys: switch it off while
        // typing.
        progress.capsLock = pointer && (pointer->mask & XCB_MOD_MASK_LOCK) ? m_keymap.find(XKB_KEY_Caps_Lock).keycode
                                                                           : xcb_keycode_t(0);
        if (progress.capsLock) {
            fakeKey(progress.capsLock, true);
            fakeKey(progress.capsLock, false);
        }
        m_restoreTimer.stop();
        findSpares();
        for (const uint code : m_queue.constFirst().text.toUcs4()) {
            // A line feed is dropped: a line break is the carriage return before it.
            if (code != U'\n')
                progress.keysyms.append(X11Keymap::keysymForChar(char32_t(code)));
        }
    }
    const QList<xcb_keysym_t> &keysyms = progress.keysyms;
    for (; progress.next < keysyms.size(); ++progress.next) {
        const xcb_keysym_t keysym = keysyms.at(progress.next);
        if (!keysym)
            continue;
        if (slice.elapsed() >= kSliceMs)
            return 0; // the event loop's turn
        if (needsSpare(keysym) && !boundSpare(keysym)) {
            // Bind the characters the layout lacks in batches: one mapping change for as many of the
            // coming ones as there are spare keys.
            QList<xcb_keysym_t> coming;
            for (qsizetype j = progress.next; j < keysyms.size() && coming.size() < m_spares.size(); ++j) {
                const xcb_keysym_t next = keysyms.at(j);
                if (next && needsSpare(next) && !coming.contains(next))
                    coming.append(next);
            }
            const Binding binding = bindSpares(coming);
            if (binding.outcome == Binding::Outcome::Wait)
                return binding.waitMs;
            // Every client must read the new mapping before the key arrives, or it types the old meaning.
            if (binding.outcome == Binding::Outcome::Bound)
                return kRemapSettleMs;
        }
        // Keep no more than a run of keys ahead of the server, without waiting for it on the event loop.
        if (progress.sent > 0 && progress.sent % kSyncEvery == 0) {
            if (!synced())
                return kSyncPollMs;
            requestSync();
        }
        typeKeysym(keysym);
        ++progress.sent;
        xcb_flush(connection);
    }
    if (progress.capsLock) {
        fakeKey(progress.capsLock, true);
        fakeKey(progress.capsLock, false);
        progress.capsLock = 0;
    }
    // Done once the server has taken in every key.
    if (!progress.endAsked) {
        progress.endAsked = true;
        if (!synced())
            xcb_discard_reply(connection, *std::exchange(m_sync, std::nullopt));
        requestSync();
    }
    if (!synced())
        return kSyncPollMs;
    // The receiver reads the mapping when it gets to our keys: keep the characters bound a while.
    if (m_down.isEmpty())
        m_restoreTimer.start();
    return kDone;
}

void X11KeyInjector::requestSync()
{
    m_sync = xcb_get_input_focus(m_context.connection()).sequence;
    xcb_flush(m_context.connection());
}

bool X11KeyInjector::synced()
{
    if (!m_sync)
        return true;
    void *reply = nullptr;
    xcb_generic_error_t *error = nullptr;
    if (!xcb_poll_for_reply(m_context.connection(), *m_sync, &reply, &error))
        return false;
    std::free(reply);
    std::free(error);
    m_sync.reset();
    return true;
}

void X11KeyInjector::sendClick()
{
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
