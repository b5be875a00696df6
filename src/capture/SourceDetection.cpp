#include "capture/SourceDetection.h"
#include "platform/Log.h"
#include "store/ClipStore.h"
#include "store/DbError.h"
#include "store/Settings.h"

#include <QFileInfo>

namespace nim {

namespace {

bool startsWithAny(const QString &text, std::initializer_list<const char *> prefixes)
{
    for (const char *prefix : prefixes) {
        if (text.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

// An empty text is contained in nothing.
bool titleHas(const QString &title, const QString &text)
{
    return !text.isEmpty() && title.contains(text, Qt::CaseSensitive);
}

} // namespace

BrowserKind browserKind(const QString &windowClass, const QString &executablePath)
{
    const QString name = windowClass.toLower();
    const QString exe = QFileInfo(executablePath).fileName().toLower();
    // Firefox copies name only the site: the full address from the browser replaces it. Opera answers for
    // its whole window the way the document's Opera did.
    if (startsWithAny(name, {"firefox", "navigator"}) || startsWithAny(exe, {"firefox"}) ||
        startsWithAny(name, {"opera"}) || exe == QLatin1String("opera"))
        return BrowserKind::Replaces;
    if (startsWithAny(name, {"chromium", "google-chrome", "brave", "vivaldi", "epiphany", "org.gnome.epiphany"}) ||
        startsWithAny(exe, {"chromium", "chrome", "google-chrome", "brave", "vivaldi", "epiphany"}))
        return BrowserKind::Fills;
    return BrowserKind::None;
}

SourceDetection::SourceDetection(ClipStore &store, const Settings &settings, Desktop &desktop, BrowserAddress &browser,
                                 Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_settings(settings)
    , m_desktop(desktop)
    , m_browser(browser)
    , m_hooks(std::move(hooks))
{
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &SourceDetection::tick);
    connect(&m_browser, &BrowserAddress::addressRead, this, &SourceDetection::addressRead);
    connect(&m_browser, &BrowserAddress::foregroundChanged, this, &SourceDetection::foregroundChanged);
    foregroundChanged(m_desktop.foregroundWindow());
}

SourceDetection::~SourceDetection() = default;

BrowserKind SourceDetection::kindOf(WindowHandle window)
{
    if (!window)
        return BrowserKind::None;
    if (window != m_kindWindow) {
        m_kindWindow = window;
        m_kind = browserKind(m_desktop.windowClass(window), m_desktop.executablePath(window));
    }
    return m_kind;
}

std::optional<AddressRequest> SourceDetection::requestFor(WindowHandle window, const QString &title)
{
    AddressRequest request;
    request.window = window;
    request.title = title;
    if (kindOf(window) != BrowserKind::None || titleHas(title, kIETitle) ||
        titleHas(title, QStringLiteral("Netscape"))) {
        request.query = AddressQuery::Document;
    } else if (titleHas(title, m_settings.value(setting::kAltIE))) {
        // The browser the user named: its address field, found by the address it holds.
        request.query = AddressQuery::AddressText;
        request.lastMatchWins = title.contains(QLatin1String("MyIE2"));
    } else {
        return std::nullopt;
    }
    request.serial = ++m_serial;
    return request;
}

void SourceDetection::foregroundChanged(WindowHandle window)
{
    m_front = window;
    const bool interesting = window && !(m_hooks.isMainWindow && m_hooks.isMainWindow(window)) &&
                             requestFor(window, m_desktop.windowTitle(window)).has_value();
    // Nothing runs while no browser is in front.
    if (!interesting) {
        m_timer.stop();
        return;
    }
    if (!m_paused && !m_timer.isActive())
        m_timer.start();
    tick();
}

void SourceDetection::tick()
{
    if (m_paused || !m_browser.isAvailable())
        return;
    // The answer stored clips wait for is not pushed aside by polling.
    if (!m_awaiting.isEmpty())
        return;
    const WindowHandle front = m_desktop.foregroundWindow();
    if (!front || (m_hooks.isMainWindow && m_hooks.isMainWindow(front)))
        return;
    if (const auto request = requestFor(front, m_desktop.windowTitle(front)))
        m_browser.lookUp(*request);
}

void SourceDetection::captureStarted()
{
    m_paused = true;
    m_timer.stop();
    m_current.reset();
}

void SourceDetection::captureEnded()
{
    m_paused = false;
    if (m_current && m_current->answered && m_current->clipId != 0) {
        correctClip(*m_current);
    } else if (m_current && m_current->serial != 0 && m_current->clipId != 0) {
        if (m_awaiting.size() >= kMaxAwaiting)
            m_awaiting.removeFirst();
        m_awaiting.append(*m_current);
    }
    m_current.reset();
    foregroundChanged(m_desktop.foregroundWindow());
}

QString SourceDetection::decide(const QString &address, const QString &title, WindowHandle front)
{
    // Only an address read from this very window stands for it.
    const QString known = m_browserUrlWindow == front ? m_browserUrl : QString();
    const BrowserKind kind = kindOf(front);
    QString result = address;
    const bool replaces = titleHas(title, QStringLiteral("Netscape")) || kind == BrowserKind::Replaces;
    const bool fills = titleHas(title, kIETitle) || kind == BrowserKind::Fills;
    if (!known.isEmpty() && ((result.isEmpty() && fills) || replaces))
        result = known;
    if (result.isEmpty() && titleHas(title, m_settings.value(setting::kAltIE)) && !known.isEmpty())
        result = known;
    if (result.isEmpty() && m_hooks.isMainWindow && m_hooks.isMainWindow(front) && m_hooks.webPaneAddress) {
        if (const std::optional<QString> pane = m_hooks.webPaneAddress())
            result = *pane;
    }
    return result;
}

QString SourceDetection::SourceAddress(const QString &address, const QString &title, WindowHandle front)
{
    Capture capture;
    capture.address = address;
    capture.title = title;
    capture.front = front;
    // Ask the browser afresh: its answer corrects the clip when the page changed since the last look.
    if (front && !(m_hooks.isMainWindow && m_hooks.isMainWindow(front)) && m_browser.isAvailable()) {
        if (const auto request = requestFor(front, title)) {
            capture.serial = request->serial;
            m_browser.lookUp(*request);
        }
    }
    m_current = capture;
    return decide(address, title, front);
}

void SourceDetection::clipStored(qint64 clipId, qint64 /*categoryId*/, bool appended)
{
    // Only the clip of the capture that asked; an appended text keeps the address of the clip it joined.
    if (!m_current || m_current->clipId != 0)
        return;
    if (appended)
        m_current->serial = 0;
    else
        m_current->clipId = clipId;
}

void SourceDetection::addressRead(const AddressRequest &request, const QString &address)
{
    if (!address.isEmpty() && request.window) {
        m_browserUrl = address;
        m_browserUrlWindow = request.window;
    }
    // Answered while its capture still runs (inside the comments prompt): the clip is corrected at its end.
    if (m_current && m_current->serial != 0 && m_current->serial <= request.serial &&
        m_current->front == request.window)
        m_current->answered = true;
    // An answer about the same window asked at the time of a clip's capture or later is the clip's answer.
    for (qsizetype i = 0; i < m_awaiting.size();) {
        const Capture capture = m_awaiting.at(i);
        if (capture.front != request.window || capture.serial > request.serial) {
            ++i;
            continue;
        }
        m_awaiting.removeAt(i);
        if (!address.isEmpty())
            correctClip(capture);
    }
}

void SourceDetection::correctClip(const Capture &capture)
{
    const QString address = decide(capture.address, capture.title, capture.front);
    if (address.isEmpty())
        return;
    try {
        ClipsTable &clips = m_store.clips();
        const std::optional<Clip> clip = clips.clip(capture.clipId);
        if (!clip || clip->url == address)
            return; // deleted meanwhile, or already right
        clips.setClipUrl(capture.clipId, address);
    } catch (const std::exception &error) {
        qCWarning(lcCapture, "the address of clip %lld could not be corrected: %s", capture.clipId, error.what());
        emit correctionFailed(errorMessage(error));
        return;
    }
    emit clipAddressChanged(capture.clipId, address);
}

} // namespace nim
