#include "platform/x11/X11SelectionReader.h"

#include "platform/x11/ClipboardFormats.h"

#include <QLoggingCategory>

#include <xcb/xfixes.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace nim {

namespace {

Q_LOGGING_CATEGORY(lcSelection, "nimbrelle.x11.selection", QtWarningMsg)

const char *fetchName(int result)
{
    static const char *const names[] = {"ok", "refused", "timed out", "too large", "superseded", "stopped"};
    return names[result];
}

/// A whole change may not take longer than this, however slowly an owner keeps feeding an incremental transfer.
constexpr std::chrono::seconds kChangeBudget{20};
/// Reading what a program hands over when it ends may not take longer than this: it waits only a few seconds.
constexpr std::chrono::milliseconds kHandOverBudget{3500};

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, void (*)(void *)>;

template <typename Reply>
ReplyPtr<Reply> adopt(Reply *reply)
{
    return ReplyPtr<Reply>(reply, std::free);
}

} // namespace

X11SelectionReader::X11SelectionReader(quint32 ownIdBase, quint32 ownIdMask, Selection selection, QObject *parent)
    : QObject(parent)
    , m_ownIdBase(ownIdBase)
    , m_ownIdMask(ownIdMask)
    , m_which(selection)
{
    m_connected = openConnection();
}

bool X11SelectionReader::start()
{
    if (!m_connected || m_thread.joinable())
        return m_running;
    m_running = true;
    m_thread = std::thread([this] {
        run();
        m_running = false;
    });
    return true;
}

void X11SelectionReader::setManagerEnabled(bool on)
{
    m_managerWanted = on;
    wake();
}

void X11SelectionReader::readNow()
{
    m_readWanted = true;
    wake();
}

void X11SelectionReader::wake()
{
    if (m_wakeFd >= 0) {
        const quint64 one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
    }
}

X11SelectionReader::~X11SelectionReader()
{
    m_stop = true;
    wake();
    if (m_thread.joinable())
        m_thread.join();
    if (m_connection)
        xcb_disconnect(m_connection);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

bool X11SelectionReader::openConnection()
{
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection))
        return false;
    const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(m_connection, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return false;
    // XFixes answers nothing until the client has announced the version it speaks.
    auto version = adopt(xcb_xfixes_query_version_reply(
        m_connection, xcb_xfixes_query_version(m_connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
        nullptr));
    if (!version)
        return false;
    m_xfixesEvent = uint8_t(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return false;
    m_window = xcb_generate_id(m_connection);
    const uint32_t eventMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &eventMask);

    m_selection = m_which == Selection::Clipboard ? intern("CLIPBOARD") : xcb_atom_t(XCB_ATOM_PRIMARY);
    m_targets = intern("TARGETS");
    m_incr = intern("INCR");
    m_utf8 = intern("UTF8_STRING");
    // Each change is read into its own property, so a late answer to an abandoned request cannot pass for data.
    for (unsigned i = 0; i < std::size(m_properties); ++i)
        m_properties[i] = intern(QByteArray("NIMBRELLE_SELECTION_" + QByteArray::number(i)).constData());

    uint32_t selectionEvents = XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER;
    if (m_which == Selection::Clipboard) {
        m_manager = intern("CLIPBOARD_MANAGER");
        m_saveTargets = intern("SAVE_TARGETS");
        m_timestamp = intern("TIMESTAMP");
        m_stamp = intern("NIMBRELLE_TIME");
        // An owner that ends leaves the clipboard empty: the manager role offers the content again then.
        selectionEvents |= XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                           XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE;
    }
    xcb_xfixes_select_selection_input(m_connection, m_window, m_selection, selectionEvents);
    auto owner =
        adopt(xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_selection), nullptr));
    if (!owner)
        return false;
    if (owner->owner != XCB_NONE && m_which == Selection::Clipboard)
        m_pending.push_back({owner->owner, XCB_CURRENT_TIME, true});

    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return m_wakeFd >= 0;
}

xcb_atom_t X11SelectionReader::intern(const char *name)
{
    auto reply = adopt(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

bool X11SelectionReader::isOwnWindow(xcb_window_t window) const
{
    // Every resource a client creates carries that client's id base.
    return window != XCB_NONE && m_ownIdMask != 0 && (window & ~m_ownIdMask) == m_ownIdBase;
}

void X11SelectionReader::run()
{
    while (!m_stop && !xcb_connection_has_error(m_connection)) {
        if (m_pending.empty()) {
            if (serveDeferred())
                continue;
            if (EventPtr event = waitForEvent(std::chrono::steady_clock::time_point::max(), true))
                takeChangeEvent(event.get());
            continue;
        }
        drainEvents();
        const Change change = m_pending.front();
        m_pending.pop_front();
        if (!m_pending.empty()) {
            // Another owner took over before this change could be read: its content is gone, but the change
            // is still reported.
            if (!change.initial) {
                qCDebug(lcSelection) << "change at" << change.time << "skipped: a newer one is pending";
                ClipboardSnapshot gone;
                gone.canOpen = false;
                gone.ownedByUs = isOwnWindow(change.owner);
                emit changeRead(gone, false);
            }
            continue;
        }
        readChange(change);
    }
}

void X11SelectionReader::readChange(const Change &change)
{
    ClipboardSnapshot snapshot;
    snapshot.ownedByUs = isOwnWindow(change.owner);
    if (change.owner == XCB_NONE) {
        emit changeRead(snapshot, change.initial);
        return;
    }
    m_property = m_properties[m_propertyTurn++ % std::size(m_properties)];
    m_changeDeadline = std::chrono::steady_clock::now() + kChangeBudget;
    m_superseded = false;
    m_keptAfterTakeOver = false;
    m_changeOwner = change.owner;
    // Our own UI thread answers for our own content; it may be busy for a moment, but it will answer, and only
    // this worker waits for it.
    m_requestTimeout = std::chrono::milliseconds(snapshot.ownedByUs ? kOwnRequestTimeoutMs : kRequestTimeoutMs);

    // The text, which nearly every owner offers as UTF8_STRING, is asked for together with the target list: a
    // change another program replaces a moment later still has its text, which the owner answers once asked.
    m_early = {};
    if (m_which == Selection::Clipboard && m_utf8 != XCB_NONE) {
        m_early.property = m_properties[m_propertyTurn++ % std::size(m_properties)];
        // Cleared before either request goes out: some owners (xclip) take any deletion on our window for the
        // end of a piece of their incremental transfer.
        xcb_delete_property(m_connection, m_window, m_early.property);
    }
    const uint16_t listAsked = ask(m_targets, m_property, change.time);
    if (m_early.property != XCB_NONE)
        m_early.asked = ask(m_utf8, m_early.property, change.time, false);
    QByteArray targetList;
    const Fetch listed = answer(m_targets, change.time, listAsked, &targetList, m_early.property != XCB_NONE);
    if (listed == Fetch::Stopped)
        return;
    if (listed != Fetch::Ok) {
        qCDebug(lcSelection) << "change at" << change.time << "targets:" << fetchName(int(listed));
        snapshot.canOpen = false;
        emit changeRead(snapshot, change.initial);
        return;
    }
    QList<xcb_atom_t> atoms(targetList.size() / qsizetype(sizeof(xcb_atom_t)));
    std::memcpy(atoms.data(), targetList.constData(), size_t(atoms.size()) * sizeof(xcb_atom_t));
    const QList<QByteArray> names = atomNames(atoms);
    QHash<QByteArray, xcb_atom_t> atomOf;
    for (qsizetype i = 0; i < atoms.size(); ++i)
        atomOf.insert(names.at(i), atoms.at(i));

    const clipformat::TargetPlan plan = clipformat::planTargets(names);
    clipformat::FetchedTargets fetched;
    // An owner that did not answer once is not asked again for this change, and once another owner took over,
    // any further request would go to that one.
    bool askMore = true;
    if (m_early.property != XCB_NONE && atomOf.value(QByteArrayLiteral("UTF8_STRING")) == m_utf8) {
        QByteArray text;
        const Fetch result = answerEarlyText(change.time, &text);
        if (result == Fetch::Stopped)
            return;
        fetched.insert(QByteArrayLiteral("UTF8_STRING"),
                       result == Fetch::Ok ? std::optional<QByteArray>(std::move(text)) : std::nullopt);
        askMore = result != Fetch::TimedOut && result != Fetch::Superseded;
    }
    m_early = {};
    for (QByteArray next;
         askMore && !m_superseded && !(next = clipformat::nextTargetToFetch(plan, fetched)).isEmpty();) {
        QByteArray data;
        const Fetch result = fetch(atomOf.value(next), change.time, &data, true);
        if (result == Fetch::Stopped)
            return;
        fetched.insert(next, result == Fetch::Ok ? std::optional<QByteArray>(std::move(data)) : std::nullopt);
        if (result != Fetch::Ok)
            qCDebug(lcSelection) << "change at" << change.time << next << fetchName(int(result));
        if (result == Fetch::TimedOut || result == Fetch::Superseded)
            break;
        // The other text targets carry the same text: too large once is too large for all.
        if (result == Fetch::TooLarge && plan.text.contains(next)) {
            for (const QByteArray &text : plan.text)
                fetched.insert(text, std::nullopt);
        }
    }
    // A mouse selection that changed while it was read is read again once it settles.
    if (m_superseded && m_which == Selection::Primary)
        return;
    ClipboardSnapshot read = clipformat::buildSnapshot(plan, fetched);
    read.ownedByUs = snapshot.ownedByUs;
    emit changeRead(read, change.initial);
}

X11SelectionReader::Fetch X11SelectionReader::fetch(xcb_atom_t target, xcb_timestamp_t time, QByteArray *data,
                                                    bool keepAfterTakeOver)
{
    if (target == XCB_NONE)
        return Fetch::Refused;
    return answer(target, time, ask(target, m_property, time), data, keepAfterTakeOver);
}

uint16_t X11SelectionReader::ask(xcb_atom_t target, xcb_atom_t property, xcb_timestamp_t time, bool clear)
{
    if (clear)
        xcb_delete_property(m_connection, m_window, property);
    return uint16_t(xcb_convert_selection(m_connection, m_window, m_selection, target, property, time).sequence);
}

X11SelectionReader::Fetch X11SelectionReader::answerEarlyText(xcb_timestamp_t time, QByteArray *data)
{
    // Asked after a take-over already seen, the request went to the new owner: its answer is not this change's.
    if (m_keptAfterTakeOver && uint16_t(m_takeOverSequence - m_early.asked) >= 0x8000)
        return Fetch::Superseded;
    const xcb_atom_t listProperty = m_property;
    m_property = m_early.property;
    const Fetch result = answer(m_utf8, time, m_early.asked, data, true);
    m_property = listProperty;
    return result;
}

X11SelectionReader::Fetch X11SelectionReader::answer(xcb_atom_t target, xcb_timestamp_t time, uint16_t asked,
                                                     QByteArray *data, bool keepAfterTakeOver)
{
    const auto deadline = requestDeadline();
    bool answeredEarly = target == m_utf8 && m_property == m_early.property && m_early.answered;
    for (;;) {
        xcb_selection_notify_event_t notify{};
        if (answeredEarly) {
            notify = m_early.answer;
            answeredEarly = m_early.answered = false;
        } else {
            EventPtr event = waitForEvent(deadline);
            if (!event)
                return m_stop || xcb_connection_has_error(m_connection) ? Fetch::Stopped : Fetch::TimedOut;
            if (takeChangeEvent(event.get())) {
                // Another client took the selection over. An event carries the number of our last request the
                // server had handled when it made the event: when that is our request or a later one, the request
                // went to the owner being read, which answers it with this change's content. A program that
                // re-takes the selection with new content of its own has dropped the old one, and a request made
                // after the take-over went to the new owner: both end this change.
                const auto *taken = reinterpret_cast<const xcb_xfixes_selection_notify_event_t *>(event.get());
                const bool passedOn = uint16_t(event->sequence - asked) < 0x8000;
                if (!keepAfterTakeOver || m_which != Selection::Clipboard || !passedOn || taken->owner == m_changeOwner)
                    return Fetch::Superseded;
                qCDebug(lcSelection) << "owner" << m_changeOwner << "lost the selection; waiting for its answer";
                // Within the request's own time; the new owner keeps its content meanwhile and is read next.
                keepAfterTakeOver = false;
                m_keptAfterTakeOver = true;
                m_takeOverSequence = event->sequence;
                continue;
            }
            if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                continue;
            notify = *reinterpret_cast<const xcb_selection_notify_event_t *>(event.get());
            if (notify.requestor != m_window || notify.selection != m_selection)
                continue;
            // Answers carry the time of their request: one with another time belongs to an abandoned request.
            if (time != XCB_CURRENT_TIME && notify.time != XCB_CURRENT_TIME && notify.time != time)
                continue;
            if (notify.target != target) {
                // The text asked for with the target list may answer while the list is still awaited.
                if (m_early.property != XCB_NONE && notify.target == m_utf8 &&
                    (notify.property == m_early.property || notify.property == XCB_NONE)) {
                    m_early.answer = notify;
                    m_early.answered = true;
                }
                continue;
            }
        }
        if (notify.property == XCB_NONE)
            return Fetch::Refused;
        if (notify.property != m_property)
            continue;
        xcb_atom_t type = XCB_NONE;
        // While the text asked for with it may be on its way in pieces, the target list stays where it is: its
        // deletion could pass for the end of a piece (see readChange).
        const bool keep = target == m_targets && m_early.property != XCB_NONE;
        const Fetch result = readProperty(data, &type, keep);
        if (result != Fetch::Ok || type != m_incr)
            return result;
        return receiveIncremental(data);
    }
}

X11SelectionReader::Fetch X11SelectionReader::receiveIncremental(QByteArray *data)
{
    // The announcement holds a lower bound of the size; deleting it (done while reading it) starts the transfer.
    quint32 announced = 0;
    if (data->size() >= qsizetype(sizeof announced))
        std::memcpy(&announced, data->constData(), sizeof announced);
    if (announced > quint64(m_sizeLimit.load()))
        return Fetch::TooLarge;
    data->clear();
    data->reserve(qsizetype(announced));
    auto deadline = requestDeadline();
    for (;;) {
        EventPtr event = waitForEvent(deadline);
        if (!event)
            return m_stop || xcb_connection_has_error(m_connection) ? Fetch::Stopped : Fetch::TimedOut;
        if (takeChangeEvent(event.get()))
            return Fetch::Superseded;
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            continue;
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event.get());
        if (notify->window != m_window || notify->atom != m_property || notify->state != XCB_PROPERTY_NEW_VALUE)
            continue;
        QByteArray chunk;
        xcb_atom_t type = XCB_NONE;
        const Fetch result = readProperty(&chunk, &type);
        if (result == Fetch::Refused)
            continue;
        if (result != Fetch::Ok)
            return result;
        if (chunk.isEmpty())
            return Fetch::Ok;
        if (data->size() + chunk.size() > m_sizeLimit)
            return Fetch::TooLarge;
        data->append(chunk);
        deadline = requestDeadline();
    }
}

X11SelectionReader::Fetch X11SelectionReader::readProperty(QByteArray *data, xcb_atom_t *type, bool keepProperty)
{
    auto probe = adopt(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
        nullptr));
    if (!probe || probe->type == XCB_NONE)
        return Fetch::Refused;
    if (qint64(probe->bytes_after) > m_sizeLimit) {
        xcb_delete_property(m_connection, m_window, m_property);
        return Fetch::TooLarge;
    }
    const uint32_t words = (probe->bytes_after + 3) / 4;
    auto reply = adopt(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, keepProperty ? 0 : 1, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, words),
        nullptr));
    if (!reply)
        return Fetch::Refused;
    *type = reply->type;
    *data = QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       xcb_get_property_value_length(reply.get()));
    return Fetch::Ok;
}

X11SelectionReader::EventPtr X11SelectionReader::waitForEvent(std::chrono::steady_clock::time_point deadline,
                                                              bool returnOnWake)
{
    using namespace std::chrono;
    xcb_flush(m_connection);
    for (;;) {
        if (m_stop)
            return EventPtr(nullptr, std::free);
        if (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            return EventPtr(event, std::free);
        if (xcb_connection_has_error(m_connection))
            return EventPtr(nullptr, std::free);
        int timeout = -1;
        if (deadline != steady_clock::time_point::max()) {
            const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
            if (left < 0)
                return EventPtr(nullptr, std::free);
            timeout = int(left) + 1;
        }
        pollfd fds[2] = {{xcb_get_file_descriptor(m_connection), POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        if (::poll(fds, 2, timeout) < 0 && errno != EINTR)
            return EventPtr(nullptr, std::free);
        if (fds[1].revents & POLLIN) {
            quint64 count = 0;
            [[maybe_unused]] const ssize_t got = ::read(m_wakeFd, &count, sizeof count);
            if (returnOnWake)
                return EventPtr(nullptr, std::free);
        }
    }
}

bool X11SelectionReader::takeChangeEvent(const xcb_generic_event_t *event)
{
    const uint8_t type = event->response_type & 0x7f;
    // Requests to the clipboard manager wait until no change is being read.
    if (type == XCB_SELECTION_REQUEST) {
        m_requests.push_back(*reinterpret_cast<const xcb_selection_request_event_t *>(event));
        return false;
    }
    if (type == XCB_SELECTION_CLEAR) {
        const auto *clear = reinterpret_cast<const xcb_selection_clear_event_t *>(event);
        if (clear->selection == m_manager && m_manager != XCB_NONE)
            m_managerOwned = false;
        return false;
    }
    if (type != m_xfixesEvent)
        return false;
    const auto *notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t *>(event);
    if (notify->selection != m_selection)
        return false;
    if (notify->subtype == XCB_XFIXES_SELECTION_EVENT_SELECTION_WINDOW_DESTROY ||
        notify->subtype == XCB_XFIXES_SELECTION_EVENT_SELECTION_CLIENT_CLOSE) {
        m_ownerGone = true;
        return false;
    }
    if (notify->subtype != XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER)
        return false;
    qCDebug(lcSelection) << "new owner" << notify->owner << "at" << notify->selection_timestamp << "event time"
                         << notify->timestamp;
    m_superseded = true;
    m_ownerGone = false;
    if (m_which == Selection::Primary) {
        emit ownerChanged();
        return true;
    }
    m_pending.push_back({notify->owner, notify->selection_timestamp, false});
    return true;
}

bool X11SelectionReader::serveDeferred()
{
    if (m_managerWanted != m_managerOwned && m_manager != XCB_NONE && !m_managerRefused) {
        updateManagerRole();
        return true;
    }
    if (!m_managerWanted)
        m_managerRefused = false;
    if (!m_requests.empty()) {
        const xcb_selection_request_event_t request = m_requests.front();
        m_requests.pop_front();
        answerManagerRequest(request);
        return true;
    }
    if (m_readWanted.exchange(false)) {
        m_pending.push_back({currentOwner(), XCB_CURRENT_TIME, false});
        return true;
    }
    if (m_ownerGone) {
        m_ownerGone = false;
        // Only when nobody took the clipboard in the meantime.
        if (currentOwner() == XCB_NONE)
            emit ownerGone();
        return true;
    }
    return false;
}

xcb_window_t X11SelectionReader::currentOwner()
{
    auto owner =
        adopt(xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_selection), nullptr));
    return owner ? owner->owner : XCB_NONE;
}

xcb_timestamp_t X11SelectionReader::serverTime()
{
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, m_stamp, XCB_ATOM_STRING, 8, 0, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRequestTimeoutMs);
    while (EventPtr event = waitForEvent(deadline)) {
        takeChangeEvent(event.get());
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            continue;
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event.get());
        if (notify->window == m_window && notify->atom == m_stamp)
            return notify->time;
    }
    return XCB_CURRENT_TIME;
}

void X11SelectionReader::updateManagerRole()
{
    if (!m_managerWanted) {
        xcb_set_selection_owner(m_connection, XCB_NONE, m_manager, m_managerTime);
        xcb_flush(m_connection);
        m_managerOwned = false;
        return;
    }
    // Only one clipboard manager can run; one that is already there keeps its role.
    auto managerOwner =
        adopt(xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_manager), nullptr));
    if (!managerOwner || managerOwner->owner != XCB_NONE) {
        m_managerRefused = true;
        return;
    }
    m_managerTime = serverTime();
    xcb_set_selection_owner(m_connection, m_window, m_manager, m_managerTime);
    auto owner =
        adopt(xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_manager), nullptr));
    if (!owner || owner->owner != m_window) {
        m_managerRefused = true;
        return;
    }
    m_managerOwned = true;
    // Announce the new manager to whoever waits for one (ICCCM: MANAGER client message on the root).
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = screen->root;
    message.type = intern("MANAGER");
    message.data.data32[0] = m_managerTime;
    message.data.data32[1] = m_manager;
    message.data.data32[2] = m_window;
    xcb_send_event(m_connection, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(m_connection);
}

void X11SelectionReader::answerManagerRequest(const xcb_selection_request_event_t &request)
{
    // Very old clients leave the property out: the target names it then.
    const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
    bool answered = false;
    if (request.selection == m_manager && m_managerOwned && request.owner == m_window) {
        if (request.target == m_targets) {
            const xcb_atom_t targets[] = {m_targets, m_saveTargets, m_timestamp};
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                                uint32_t(std::size(targets)), targets);
            answered = true;
        } else if (request.target == m_timestamp) {
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_INTEGER, 32,
                                1, &m_managerTime);
            answered = true;
        } else if (request.target == m_saveTargets) {
            answered = saveTargets(request);
        }
    }
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = answered ? property : XCB_NONE;
    xcb_send_event(m_connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&notify));
    xcb_flush(m_connection);
}

bool X11SelectionReader::saveTargets(const xcb_selection_request_event_t &request)
{
    // The program that ends waits for our answer only a few seconds (Qt: 5 s), and it must still be there while
    // we read.
    m_property = m_properties[m_propertyTurn++ % std::size(m_properties)];
    m_changeDeadline = std::chrono::steady_clock::now() + kHandOverBudget;
    m_requestTimeout = std::chrono::milliseconds(kRequestTimeoutMs);
    m_superseded = false;
    m_keptAfterTakeOver = false;
    m_early = {};

    // The targets to keep are named in the request's property; without one, all the owner offers.
    QList<xcb_atom_t> atoms;
    if (request.property != XCB_NONE) {
        auto listed = adopt(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, request.requestor, request.property, XCB_ATOM_ATOM, 0, 4096), nullptr));
        if (listed && listed->type == XCB_ATOM_ATOM && listed->format == 32) {
            const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(listed.get()));
            atoms = QList<xcb_atom_t>(values, values + xcb_get_property_value_length(listed.get()) / 4);
        }
    }
    if (atoms.isEmpty()) {
        QByteArray targetList;
        if (fetch(m_targets, XCB_CURRENT_TIME, &targetList) != Fetch::Ok)
            return false;
        atoms = QList<xcb_atom_t>(targetList.size() / qsizetype(sizeof(xcb_atom_t)));
        std::memcpy(atoms.data(), targetList.constData(), size_t(atoms.size()) * sizeof(xcb_atom_t));
    }
    const QList<QByteArray> names = atomNames(atoms);

    // A secret is never kept: nothing of it is read.
    const clipformat::TargetPlan plan = clipformat::planTargets(names);
    if (!plan.secretHint.isEmpty()) {
        QByteArray hint;
        const Fetch result = fetch(atoms.at(names.indexOf(plan.secretHint)), XCB_CURRENT_TIME, &hint);
        if (result != Fetch::Ok || clipformat::isSecretHint(hint))
            return false;
    }

    QByteArrayList targets;
    QByteArrayList data;
    qint64 total = 0;
    for (qsizetype i = 0; i < atoms.size(); ++i) {
        const QByteArray &name = names.at(i);
        if (name.isEmpty() || clipformat::isMetaTarget(name) || targets.contains(name))
            continue;
        QByteArray bytes;
        const Fetch result = fetch(atoms.at(i), XCB_CURRENT_TIME, &bytes);
        if (result == Fetch::Stopped || result == Fetch::Superseded || result == Fetch::TimedOut)
            break;
        if (result != Fetch::Ok || total + bytes.size() > m_sizeLimit)
            continue;
        total += bytes.size();
        targets.append(name);
        data.append(std::move(bytes));
    }
    if (targets.isEmpty() || m_superseded)
        return false;
    emit handedOver(targets, data);
    return true;
}

void X11SelectionReader::drainEvents()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        takeChangeEvent(event);
        std::free(event);
    }
}

std::chrono::steady_clock::time_point X11SelectionReader::requestDeadline() const
{
    const auto request = std::chrono::steady_clock::now() + m_requestTimeout;
    return std::min(request, m_changeDeadline);
}

QList<QByteArray> X11SelectionReader::atomNames(const QList<xcb_atom_t> &atoms)
{
    QHash<xcb_atom_t, xcb_get_atom_name_cookie_t> asked;
    for (const xcb_atom_t atom : atoms) {
        if (atom != XCB_NONE && !m_atomNames.contains(atom) && !asked.contains(atom))
            asked.insert(atom, xcb_get_atom_name(m_connection, atom));
    }
    for (auto it = asked.cbegin(); it != asked.cend(); ++it) {
        auto reply = adopt(xcb_get_atom_name_reply(m_connection, it.value(), nullptr));
        m_atomNames.insert(it.key(), reply ? QByteArray(xcb_get_atom_name_name(reply.get()),
                                                        xcb_get_atom_name_name_length(reply.get()))
                                           : QByteArray());
    }
    QList<QByteArray> names;
    names.reserve(atoms.size());
    for (const xcb_atom_t atom : atoms)
        names.append(m_atomNames.value(atom));
    return names;
}

} // namespace nim
