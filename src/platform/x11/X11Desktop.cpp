#include "platform/x11/X11Desktop.h"
#include "platform/x11/AtspiCaret.h"
#include "platform/x11/AtspiWorker.h"
#include "platform/x11/X11Context.h"
#include "platform/x11/XcbUtil.h"

#include <xcb/res.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <unistd.h>

#include <climits>

namespace nim {

namespace {

constexpr int kActivatePollMs = 20;
constexpr int kActivateRetryMs = 100;
constexpr quint32 kSourcePager = 2; ///< EWMH source indication: a tool acting for the user
constexpr quint32 kIconicState = 3;

/// Window names in COMPOUND_TEXT: ASCII and Latin-1 parts and UTF-8 segments are read; text in other
/// character sets shows as '?'.
QString decodeCompoundText(const QByteArray &data)
{
    QString text;
    QByteArray utf8;
    bool inUtf8 = false;
    bool latin1Right = true;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto byte = quint8(data.at(i));
        if (byte == 0x1b) {
            qsizetype end = i + 1;
            while (end < data.size() && quint8(data.at(end)) >= 0x20 && quint8(data.at(end)) <= 0x2f)
                ++end;
            if (end >= data.size())
                break;
            const QByteArray sequence = data.mid(i + 1, end - i);
            if (sequence == "%G") {
                inUtf8 = true;
            } else if (sequence == "%@") {
                text += QString::fromUtf8(utf8);
                utf8.clear();
                inUtf8 = false;
            } else if (sequence.startsWith('-')) {
                latin1Right = sequence == "-A";
            } else if (sequence.startsWith("%/") && end + 2 < data.size()) {
                // An extended segment of known length in a character set we do not read.
                const int length = (quint8(data.at(end + 1)) - 128) * 128 + (quint8(data.at(end + 2)) - 128);
                end += 2 + qMax(0, length);
                text += QLatin1Char('?');
            }
            i = end;
            continue;
        }
        if (inUtf8)
            utf8 += char(byte);
        else if (byte < 0x80)
            text += QLatin1Char(char(byte));
        else if (byte >= 0xa0)
            text += latin1Right ? QChar(byte) : QChar(u'?');
    }
    return text + QString::fromUtf8(utf8);
}

} // namespace

/// Hears the window manager change _NET_ACTIVE_WINDOW on the root window through Qt's event stream: the
/// root's property changes are selected once, so nothing runs while the desktop is idle.
class X11ActiveWindowWatch : public QAbstractNativeEventFilter
{
public:
    X11ActiveWindowWatch(X11Context &context, std::function<void()> changed)
        : m_context(context)
        , m_activeAtom(context.atom("_NET_ACTIVE_WINDOW"))
        , m_changed(std::move(changed))
    {
        // Qt selects events on the root window through the same connection: add to its mask, never replace it.
        xcb_connection_t *connection = context.connection();
        XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, context.root()), nullptr));
        const quint32 mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection, context.root(), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~X11ActiveWindowWatch() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (property->window == m_context.root() && property->atom == m_activeAtom && m_changed)
            m_changed();
        return false; // Qt needs the event too
    }

private:
    X11Context &m_context;
    xcb_atom_t m_activeAtom;
    std::function<void()> m_changed;
};

X11Desktop::X11Desktop(X11Context &context, AtspiWorker *accessibility)
    : m_context(context)
    , m_accessibility(accessibility)
{}

X11Desktop::~X11Desktop() = default;

xcb_atom_t X11Desktop::atom(const char *name) const
{
    return m_context.atom(name);
}

bool X11Desktop::exists(xcb_window_t window) const
{
    if (!window)
        return false;
    xcb_connection_t *connection = m_context.connection();
    xcb_generic_error_t *error = nullptr;
    XcbReply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), &error));
    std::free(error);
    return bool(reply);
}

bool X11Desktop::supports(const char *atomName) const
{
    const XcbProperty supported = readProperty(m_context.connection(), m_context.root(), atom("_NET_SUPPORTED"));
    return supported.values32().contains(atom(atomName));
}

WindowHandle X11Desktop::foregroundWindow() const
{
    xcb_connection_t *connection = m_context.connection();
    const XcbProperty active = readProperty(connection, m_context.root(), atom("_NET_ACTIVE_WINDOW"));
    if (active.isValid())
        return active.values32().value(0);
    // No EWMH window manager: the focus window, or its ancestor that is a client window.
    XcbReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_window_t window = focus ? focus->focus : XCB_NONE;
    const xcb_atom_t wmState = atom("WM_STATE");
    while (window != XCB_NONE && window != XCB_INPUT_FOCUS_POINTER_ROOT && window != m_context.root()) {
        if (readProperty(connection, window, wmState, 8).isValid())
            return window;
        XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree || tree->parent == m_context.root())
            return window;
        window = tree->parent;
    }
    return 0;
}

QString X11Desktop::windowTitle(WindowHandle window) const
{
    xcb_connection_t *connection = m_context.connection();
    const XcbProperty netName = readProperty(connection, xcb_window_t(window), atom("_NET_WM_NAME"));
    if (netName.isValid() && netName.type == atom("UTF8_STRING"))
        return QString::fromUtf8(netName.data);
    const XcbProperty name = readProperty(connection, xcb_window_t(window), XCB_ATOM_WM_NAME);
    if (!name.isValid())
        return {};
    if (name.type == XCB_ATOM_STRING)
        return QString::fromLatin1(name.data);
    if (name.type == atom("UTF8_STRING"))
        return QString::fromUtf8(name.data);
    if (name.type == atom("COMPOUND_TEXT"))
        return decodeCompoundText(name.data);
    return {};
}

QStringList X11Desktop::windowClassNames(WindowHandle window) const
{
    const XcbProperty wmClass = readProperty(m_context.connection(), xcb_window_t(window), XCB_ATOM_WM_CLASS, 4096);
    QStringList names;
    for (const QByteArray &part : wmClass.data.split('\0')) {
        if (!part.isEmpty())
            names.append(QString::fromLocal8Bit(part));
    }
    return names;
}

void X11Desktop::watchActiveWindow(bool on)
{
    m_activeWatch.reset();
    if (!on)
        return;
    m_activeWatch =
        std::make_unique<X11ActiveWindowWatch>(m_context, [this] { emit activeWindowChanged(foregroundWindow()); });
}

QString X11Desktop::windowClass(WindowHandle window) const
{
    // WM_CLASS is "instance\0class\0".
    const XcbProperty wmClass = readProperty(m_context.connection(), xcb_window_t(window), XCB_ATOM_WM_CLASS, 4096);
    const QList<QByteArray> parts = wmClass.data.split('\0');
    return parts.size() >= 2 ? QString::fromLocal8Bit(parts.at(1)) : QString();
}

bool X11Desktop::isWindowVisible(WindowHandle window) const
{
    if (!window)
        return false;
    xcb_connection_t *connection = m_context.connection();
    xcb_generic_error_t *error = nullptr;
    XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, xcb_window_t(window)), &error));
    std::free(error);
    if (!attributes)
        return false;
    // Mapped, even when on another workspace; a minimised window counts as shown.
    return attributes->map_state != XCB_MAP_STATE_UNMAPPED || isMinimized(window);
}

bool X11Desktop::isOwnWindow(WindowHandle window) const
{
    if (!window)
        return false;
    const QList<QWindow *> windows = QGuiApplication::allWindows();
    for (QWindow *own : windows) {
        if (own->handle() && own->winId() == window)
            return true;
    }
    return windowPid(xcb_window_t(window)) == qint64(::getpid());
}

bool X11Desktop::isMinimized(WindowHandle window) const
{
    if (!window)
        return false;
    xcb_connection_t *connection = m_context.connection();
    const XcbProperty state = readProperty(connection, xcb_window_t(window), atom("_NET_WM_STATE"));
    if (state.values32().contains(atom("_NET_WM_STATE_HIDDEN")))
        return true;
    const XcbProperty wmState = readProperty(connection, xcb_window_t(window), atom("WM_STATE"), 8);
    return wmState.values32().value(0) == kIconicState;
}

void X11Desktop::enumWindows(const std::function<bool(WindowHandle)> &visit) const
{
    const XcbProperty stacking =
        readProperty(m_context.connection(), m_context.root(), atom("_NET_CLIENT_LIST_STACKING"));
    const QList<quint32> windows = stacking.values32(); // bottom to top
    for (qsizetype i = windows.size() - 1; i >= 0; --i) {
        if (!visit(windows.at(i)))
            return;
    }
}

bool X11Desktop::visitChildren(xcb_window_t parent, const std::function<bool(WindowHandle)> &visit) const
{
    xcb_connection_t *connection = m_context.connection();
    xcb_generic_error_t *error = nullptr;
    XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), &error));
    std::free(error);
    if (!tree)
        return true;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const QList<xcb_window_t> list(children, children + xcb_query_tree_children_length(tree.get()));
    tree.reset();
    // The tree lists children bottom to top; visit the topmost first, as for top-level windows.
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (!visit(list.at(i)) || !visitChildren(list.at(i), visit))
            return false;
    }
    return true;
}

void X11Desktop::enumChildWindows(WindowHandle parent, const std::function<bool(WindowHandle)> &visit) const
{
    if (parent)
        visitChildren(xcb_window_t(parent), visit);
}

qint64 X11Desktop::windowPid(xcb_window_t window) const
{
    xcb_connection_t *connection = m_context.connection();
    // _NET_WM_PID means nothing for a program on another machine.
    const XcbProperty machine = readProperty(connection, window, XCB_ATOM_WM_CLIENT_MACHINE, 1024);
    bool local = true;
    if (machine.isValid()) {
        QByteArray name = machine.data;
        while (name.endsWith('\0'))
            name.chop(1);
        char host[HOST_NAME_MAX + 1] = {};
        local = ::gethostname(host, sizeof host) != 0 || name == host || name == "localhost";
    }
    if (local) {
        const XcbProperty pid = readProperty(connection, window, atom("_NET_WM_PID"));
        if (const quint32 value = pid.values32().value(0))
            return value;
    }
    // The X server knows the process of local clients (X-Resource extension). xcb closes the connection
    // on a request to an extension the server lacks, so ask only when it is there.
    const xcb_query_extension_reply_t *resource = xcb_get_extension_data(connection, &xcb_res_id);
    if (!resource || !resource->present)
        return 0;
    xcb_res_client_id_spec_t spec{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    xcb_generic_error_t *error = nullptr;
    XcbReply<xcb_res_query_client_ids_reply_t> ids(
        xcb_res_query_client_ids_reply(connection, xcb_res_query_client_ids(connection, 1, &spec), &error));
    std::free(error);
    if (!ids)
        return 0;
    for (auto it = xcb_res_query_client_ids_ids_iterator(ids.get()); it.rem; xcb_res_client_id_value_next(&it)) {
        if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) &&
            xcb_res_client_id_value_value_length(it.data) >= 1)
            return *xcb_res_client_id_value_value(it.data);
    }
    return 0;
}

QString X11Desktop::executablePath(WindowHandle window) const
{
    if (!window)
        return {};
    const qint64 pid = windowPid(xcb_window_t(window));
    if (pid <= 0)
        return {};
    QString path = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    const QLatin1String deleted(" (deleted)"); // the file was replaced while the program runs
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path;
}

void X11Desktop::sendToRoot(xcb_window_t window, xcb_atom_t type, const quint32 (&data)[5])
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    for (int i = 0; i < 5; ++i)
        event.data.data32[i] = data[i];
    xcb_send_event(m_context.connection(), 0, m_context.root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
}

void X11Desktop::restore(WindowHandle window)
{
    if (!isMinimized(window))
        return;
    // Mapping an iconic window asks the window manager to show it again.
    xcb_map_window(m_context.connection(), xcb_window_t(window));
    xcb_flush(m_context.connection());
}

void X11Desktop::raise(WindowHandle window)
{
    if (!exists(xcb_window_t(window)))
        return;
    if (supports("_NET_RESTACK_WINDOW")) {
        sendToRoot(xcb_window_t(window), atom("_NET_RESTACK_WINDOW"),
                   {kSourcePager, XCB_NONE, XCB_STACK_MODE_ABOVE, 0, 0});
    } else {
        const quint32 above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(m_context.connection(), xcb_window_t(window), XCB_CONFIG_WINDOW_STACK_MODE, &above);
    }
    xcb_flush(m_context.connection());
}

void X11Desktop::requestActivation(xcb_window_t window)
{
    const xcb_timestamp_t time = m_context.lastUserTime() ? m_context.lastUserTime() : XCB_CURRENT_TIME;
    if (supports("_NET_ACTIVE_WINDOW")) {
        const WindowHandle current = foregroundWindow();
        const quint32 ours = isOwnWindow(current) ? quint32(current) : 0;
        sendToRoot(window, atom("_NET_ACTIVE_WINDOW"), {kSourcePager, time, ours, 0, 0});
    } else {
        xcb_map_window(m_context.connection(), window);
        const quint32 above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(m_context.connection(), window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_set_input_focus(m_context.connection(), XCB_INPUT_FOCUS_PARENT, window, time);
    }
    xcb_flush(m_context.connection());
}

PlatformResult X11Desktop::activate(WindowHandle window)
{
    if (!exists(xcb_window_t(window)))
        return PlatformResult::failed(QCoreApplication::translate("nim::X11Desktop", "The window does not exist."));
    // Asked even when the window looks active already: the window manager may be about to focus another
    // one (a window just mapped), and it handles our request after that. The same request restores a
    // minimised window and raises one that others cover.
    requestActivation(xcb_window_t(window));
    QElapsedTimer clock;
    clock.start();
    bool retried = false;
    int pause = kActivatePollMs / 4; // an idle window manager answers within a few milliseconds
    for (;;) {
        QThread::msleep(pause);
        pause = kActivatePollMs;
        if (const std::optional<PlatformResult> outcome = checkActivation(window, clock.elapsed(), retried))
            return *outcome;
    }
}

void X11Desktop::activateAsync(WindowHandle window, QObject *context, std::function<void(PlatformResult)> done)
{
    if (!exists(xcb_window_t(window))) {
        done(PlatformResult::failed(QCoreApplication::translate("nim::X11Desktop", "The window does not exist.")));
        return;
    }
    requestActivation(xcb_window_t(window));
    // The same looks as activate() takes, from a timer that goes with the context.
    auto *poll = new QTimer(context);
    poll->setInterval(kActivatePollMs / 4);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto retried = std::make_shared<bool>(false);
    QObject::connect(poll, &QTimer::timeout, poll, [this, window, poll, clock, retried, done = std::move(done)] {
        poll->setInterval(kActivatePollMs);
        const std::optional<PlatformResult> outcome = checkActivation(window, clock->elapsed(), *retried);
        if (!outcome)
            return;
        poll->stop();
        poll->deleteLater();
        done(*outcome);
    });
    poll->start();
}

std::optional<PlatformResult> X11Desktop::checkActivation(WindowHandle window, qint64 elapsedMs, bool &retried)
{
    if (foregroundWindow() == window)
        return PlatformResult::ok();
    if (elapsedMs >= kActivateTimeoutMs)
        return PlatformResult::failed(QCoreApplication::translate(
            "nim::X11Desktop", "The window manager did not bring the window to the front."));
    if (!retried && elapsedMs >= kActivateRetryMs) {
        retried = true;
        raise(window);
        requestActivation(xcb_window_t(window));
    }
    return std::nullopt;
}

CaretPosition X11Desktop::caretPosition() const
{
    if (AtspiWorker::busAvailable()) {
        if (!m_caret) {
            if (!m_accessibility) {
                m_ownAccessibility = std::make_unique<AtspiWorker>();
                m_accessibility = m_ownAccessibility.get();
            }
            m_caret = std::make_unique<AtspiCaret>(*m_accessibility);
        }
        const WindowHandle front = foregroundWindow();
        const qint64 pid = front ? windowPid(xcb_window_t(front)) : 0;
        if (const auto caret = m_caret->caret(pid, kCaretTimeoutMs))
            return {caret->topLeft(), true};
    }
    return {QCursor::pos(), false};
}

TaskbarInfo X11Desktop::taskbar() const
{
    TaskbarInfo info;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return info;
    const QRect full = screen->geometry();
    const QRect available = screen->availableGeometry();
    // The panel is the widest strip that the work area leaves out.
    const int top = available.top() - full.top();
    const int bottom = full.bottom() - available.bottom();
    const int left = available.left() - full.left();
    const int right = full.right() - available.right();
    const int widest = qMax(qMax(top, bottom), qMax(left, right));
    if (widest <= 0)
        return info;
    if (bottom == widest) {
        info.edge = TaskbarInfo::Edge::Bottom;
        info.rect = QRect(full.left(), available.bottom() + 1, full.width(), bottom);
    } else if (top == widest) {
        info.edge = TaskbarInfo::Edge::Top;
        info.rect = QRect(full.left(), full.top(), full.width(), top);
    } else if (right == widest) {
        info.edge = TaskbarInfo::Edge::Right;
        info.rect = QRect(available.right() + 1, full.top(), right, full.height());
    } else {
        info.edge = TaskbarInfo::Edge::Left;
        info.rect = QRect(full.left(), full.top(), left, full.height());
    }
    return info;
}

} // namespace nim
