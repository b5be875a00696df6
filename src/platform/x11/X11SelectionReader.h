#pragma once

#include "platform/Clipboard.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QHash>
#include <QObject>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <thread>

namespace nim {

/// Reads the CLIPBOARD selection on its own X connection in a worker thread, so that no other program can
/// block the UI thread. It hears every change of owner through XFixes, asks the new owner for its targets, fetches
/// the few the capture order needs (INCR included) with a timeout per request and a size cap, and reports one
/// snapshot per change through `changeRead`, emitted on the worker thread (connect it queued).
///
/// On CLIPBOARD it can also hold the clipboard-manager role (CLIPBOARD_MANAGER): a program that ends hands its
/// content over through SAVE_TARGETS, which is read whole and reported by `handedOver`; an owner that ends is
/// reported by `ownerGone`. On PRIMARY it reads only when asked (`readNow`), and reports changes of owner by
/// `ownerChanged`, since the mouse selection changes all the time while the user drags.
class X11SelectionReader : public QObject
{
    Q_OBJECT

public:
    enum class Selection
    {
        Clipboard,
        Primary
    };

    /// Opens the connection and selects change events at once, so no change after construction is missed;
    /// `ownIdBase` and `ownIdMask` describe the resource ids of this program's UI connection, so that its own
    /// windows are recognised as owners.
    X11SelectionReader(quint32 ownIdBase, quint32 ownIdMask, Selection selection = Selection::Clipboard,
                       QObject *parent = nullptr);
    ~X11SelectionReader() override;

    /// Starts the worker thread (call once, after connecting to `changeRead`); false when there is no display.
    bool start();
    /// True while the worker runs on a healthy connection.
    bool isRunning() const { return m_running; }
    /// Transfers larger than this many bytes are refused (the format then counts as not obtainable).
    void setSizeLimit(qint64 bytes) { m_sizeLimit = bytes; }
    /// Takes or gives up the clipboard-manager role (CLIPBOARD only). Another manager that holds it keeps it.
    void setManagerEnabled(bool on);
    /// Reads the selection's current content once and reports it by `changeRead` (for PRIMARY).
    void readNow();

    static constexpr qint64 kDefaultSizeLimit = 64 * 1024 * 1024;
    /// How long one request may wait for the owner; after one timeout the rest of that change is skipped.
    static constexpr int kRequestTimeoutMs = 1000;
    /// The same for content this program wrote, which its own UI thread serves.
    static constexpr int kOwnRequestTimeoutMs = 5000;

signals:
    /// One change was read (or given up); `initial` marks the content found at start, which is no change.
    void changeRead(const nim::ClipboardSnapshot &snapshot, bool initial);
    /// The owner of CLIPBOARD ended and nobody owns it now.
    void ownerGone();
    /// A program that ends handed its content over: every target it offered and the bytes read for it.
    void handedOver(const QByteArrayList &targets, const QByteArrayList &data);
    /// The selection has a new owner (reported instead of read for PRIMARY).
    void ownerChanged();

private:
    struct Change
    {
        xcb_window_t owner = XCB_NONE;
        xcb_timestamp_t time = XCB_CURRENT_TIME;
        bool initial = false;
    };
    enum class Fetch
    {
        Ok,
        Refused,
        TimedOut,
        TooLarge,
        Superseded,
        Stopped
    };
    using EventPtr = std::unique_ptr<xcb_generic_event_t, void (*)(void *)>;

    bool openConnection();
    void wake();
    void run();
    void readChange(const Change &change);
    /// Asks the owner for one target and waits for its answer. With `keepAfterTakeOver`, a request that the
    /// server had already passed on to the owner when another client took the selection over is still waited
    /// for: that owner answers it with the content of the change being read.
    Fetch fetch(xcb_atom_t target, xcb_timestamp_t time, QByteArray *data, bool keepAfterTakeOver = false);
    /// Sends a request for one target into `property` (cleared first unless `clear` is false); returns its
    /// sequence number.
    uint16_t ask(xcb_atom_t target, xcb_atom_t property, xcb_timestamp_t time, bool clear = true);
    /// Waits for the answer to the request `asked` and reads it from m_property.
    Fetch answer(xcb_atom_t target, xcb_timestamp_t time, uint16_t asked, QByteArray *data, bool keepAfterTakeOver);
    /// Reads the answer to the text request sent together with the target list.
    Fetch answerEarlyText(xcb_timestamp_t time, QByteArray *data);
    Fetch receiveIncremental(QByteArray *data);
    /// Reads m_property, and deletes it unless `keepProperty`.
    Fetch readProperty(QByteArray *data, xcb_atom_t *type, bool keepProperty = false);
    /// The next event, or null at the deadline, on stop or when the connection broke.
    EventPtr waitForEvent(std::chrono::steady_clock::time_point deadline, bool returnOnWake = false);
    /// Queues a change when the event is a new owner of CLIPBOARD; true when it was.
    bool takeChangeEvent(const xcb_generic_event_t *event);
    void drainEvents();
    /// Does one piece of work that events or the UI thread asked for; false when there was none.
    bool serveDeferred();
    void updateManagerRole();
    void answerManagerRequest(const xcb_selection_request_event_t &request);
    bool saveTargets(const xcb_selection_request_event_t &request);
    /// A server timestamp, from a property change on our window.
    xcb_timestamp_t serverTime();
    xcb_window_t currentOwner();
    QList<QByteArray> atomNames(const QList<xcb_atom_t> &atoms);
    xcb_atom_t intern(const char *name);
    bool isOwnWindow(xcb_window_t window) const;
    std::chrono::steady_clock::time_point requestDeadline() const;

    const quint32 m_ownIdBase;
    const quint32 m_ownIdMask;
    const Selection m_which;
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window = XCB_NONE;
    xcb_atom_t m_selection = XCB_NONE;
    xcb_atom_t m_targets = XCB_NONE;
    xcb_atom_t m_incr = XCB_NONE;
    xcb_atom_t m_utf8 = XCB_NONE;
    xcb_atom_t m_properties[8] = {};
    xcb_atom_t m_property = XCB_NONE; ///< the property of the change being read
    unsigned m_propertyTurn = 0;
    std::chrono::steady_clock::time_point m_changeDeadline;
    std::chrono::milliseconds m_requestTimeout{kRequestTimeoutMs};
    uint8_t m_xfixesEvent = 0;
    int m_wakeFd = -1;
    std::deque<Change> m_pending;
    QHash<xcb_atom_t, QByteArray> m_atomNames;
    bool m_superseded = false;        ///< a newer owner came while the current change was read
    bool m_keptAfterTakeOver = false; ///< a request was still waited for after a take-over...
    uint16_t m_takeOverSequence = 0;  ///< ...which came after the server had handled this request
    /// The text asked for together with the target list, so that a change replaced quickly still has its text.
    struct EarlyText
    {
        xcb_atom_t property = XCB_NONE; ///< none: not asked
        uint16_t asked = 0;
        bool answered = false;                 ///< its answer came while another one was waited for:
        xcb_selection_notify_event_t answer{}; ///< this one
    };
    EarlyText m_early;
    xcb_window_t m_changeOwner = XCB_NONE; ///< the owner of the change being read

    // The clipboard-manager role.
    xcb_atom_t m_manager = XCB_NONE;
    xcb_atom_t m_saveTargets = XCB_NONE;
    xcb_atom_t m_timestamp = XCB_NONE;
    xcb_atom_t m_stamp = XCB_NONE;
    bool m_managerOwned = false;
    bool m_managerRefused = false; ///< another manager held the role when we asked for it
    xcb_timestamp_t m_managerTime = XCB_CURRENT_TIME;
    bool m_ownerGone = false;
    std::deque<xcb_selection_request_event_t> m_requests;
    std::atomic<bool> m_managerWanted{false};
    std::atomic<bool> m_readWanted{false};

    bool m_connected = false;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_sizeLimit{kDefaultSizeLimit};
    std::thread m_thread;
};

} // namespace nim
