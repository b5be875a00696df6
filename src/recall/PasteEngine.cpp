#include "recall/PasteEngine.h"
#include "platform/Clipboard.h"
#include "platform/KeyInjector.h"
#include "platform/Log.h"
#include "platform/VirtualKeys.h"
#include "store/DbError.h"
#include "store/Settings.h"

#include <exception>

namespace nim {

namespace {
constexpr int kTitleLength = 255;
} // namespace

PasteEngine::PasteEngine(Settings &settings, Clipboard &clipboard, Desktop &desktop, KeyInjector &keys,
                         ClipCopier &copier, ClipListHooks list, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clipboard(clipboard)
    , m_desktop(desktop)
    , m_keys(keys)
    , m_copier(copier)
    , m_list(std::move(list))
    , m_vividPaste(settings.value(setting::kVividPaste))
{
    // The status panel as the settings left it at start.
    if (m_vividPaste) {
        m_status = Status::VividPaste;
        m_statusText = tr("VividPaste On");
    }
    m_trackTimer.setSingleShot(true);
    m_trackTimer.setInterval(kTrackIntervalMs);
    connect(&m_trackTimer, &QTimer::timeout, this, &PasteEngine::TrackVividPasteTarget);
    connect(&m_keys, &KeyInjector::finished, this, &PasteEngine::injectionKeysSent);
    // The window in front is looked at once things have settled after a change, as a half-second timer
    // would see it, and not at all while nothing changes or VividPaste is off.
    connect(&m_desktop, &Desktop::activeWindowChanged, this, [this] {
        if (m_tracking && m_vividPaste && !m_trackTimer.isActive())
            m_trackTimer.start();
    });
}

PasteEngine::~PasteEngine()
{
    stopTracking();
    // An injection under way ends here: the key injector lets go of its keys when it goes.
    m_injections.clear();
}

void PasteEngine::startTracking()
{
    m_tracking = true;
    listenToActiveWindow(m_vividPaste);
}

void PasteEngine::stopTracking()
{
    m_tracking = false;
    listenToActiveWindow(false);
}

void PasteEngine::listenToActiveWindow(bool listen)
{
    m_trackTimer.stop();
    // The engine is the desktop's one watcher of the window in front.
    m_desktop.watchActiveWindow(listen);
    if (!listen)
        return;
    // Switched on while another program is in front (the tray menu): that program is the target, as the
    // next timer tick would find it.
    m_trackTimer.start();
}

void PasteEngine::setInjectionGuard(std::function<void()> before, std::function<void()> after)
{
    m_beforeInjection = std::move(before);
    m_afterInjection = std::move(after);
}

void PasteEngine::beginInjection()
{
    if (m_injectionDepth++ == 0 && m_beforeInjection)
        m_beforeInjection();
}

void PasteEngine::endInjection()
{
    if (--m_injectionDepth == 0 && m_afterInjection)
        m_afterInjection();
}

void PasteEngine::setStatusText(Status status, const QString &text)
{
    m_status = status;
    m_statusText = text;
    emit statusTextChanged(text);
}

void PasteEngine::setVividPaste(bool on)
{
    if (m_vividPaste == on)
        return;
    m_vividPaste = on;
    // Switched on, the status panel says so (the main window writes it), and a later VividPaste Off replaces
    // that text.
    if (on) {
        m_status = Status::VividPaste;
        m_statusText = tr("VividPaste On");
    }
    if (m_tracking)
        listenToActiveWindow(on);
    emit vividPasteChanged(on);
}

void PasteEngine::mnuVividPasteClick()
{
    const bool on = !m_vividPaste;
    const bool showsVividPaste = m_status == Status::VividPaste;
    m_settings.setVividPaste(on);
    setVividPaste(on);
    if (on)
        setStatusText(Status::VividPaste, tr("VividPaste On"));
    else if (showsVividPaste)
        setStatusText(Status::VividPaste, tr("VividPaste Off"));
}

void PasteEngine::TrackVividPasteTarget()
{
    const WindowHandle front = m_desktop.foregroundWindow();
    if (front == 0 || !m_vividPaste || front == m_vividPasteTarget)
        return;
    if (m_desktop.isOwnWindow(front))
        return;
    m_vividPasteTarget = front;
    setStatusText(Status::VividPaste, tr("VividPaste : %1").arg(m_desktop.windowTitle(front).left(kTitleLength)));
}

void PasteEngine::reportFailure(const ClipCopier::Result &result)
{
    setStatusText(Status::Failure, tr("Nothing pasted: %1").arg(result.message));
    // A hotkey of a clip deleted since is no error of the program; missing or unreadable content is.
    if (result.status != ClipCopier::Result::Status::NoClip)
        emit failed(result.message);
}

ClipCopier::Result PasteEngine::copyBack(qint64 clipId)
{
    ClipCopier::Result result;
    try {
        result = m_copier.CopyClipToClipboard(clipId);
    } catch (const std::exception &error) {
        qCWarning(lcRecall, "clip %lld cannot be copied back: %s", clipId, error.what());
        result.status = ClipCopier::Result::Status::Failed;
        result.message = errorMessage(error);
    }
    if (!result.canPaste())
        reportFailure(result);
    return result;
}

bool PasteEngine::CopyClipToClipboard(qint64 clipId)
{
    const ClipCopier::Result result = copyBack(clipId);
    if (!result.canPaste())
        return false;
    if (m_vividPaste)
        pasteInto(m_vividPasteTarget, result.text);
    return true;
}

bool PasteEngine::copyAndPasteInto(qint64 clipId, WindowHandle target)
{
    const ClipCopier::Result result = copyBack(clipId);
    return result.canPaste() && pasteInto(target, result.text);
}

bool PasteEngine::isTerminal(WindowHandle window)
{
    if (!window)
        return false;
    const QStringList terminals = m_settings.value(setting::kTerminalClasses);
    const QStringList names = m_desktop.windowClassNames(window);
    for (const QString &name : names) {
        for (const QString &terminal : terminals) {
            if (!terminal.trimmed().isEmpty() && name.compare(terminal.trimmed(), Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

void PasteEngine::MakeWindowActive(WindowHandle window, std::function<void(bool activated)> then)
{
    if (!window) {
        then(true); // nothing to bring forward: the keys go to the window in front
        return;
    }
    m_desktop.activateAsync(window, this, [this, then = std::move(then)](const PlatformResult &activated) {
        if (!activated)
            setStatusText(Status::Failure, tr("Nothing pasted: %1").arg(activated.message()));
        then(activated.isOk());
    });
}

void PasteEngine::sendPasteKeystroke(WindowHandle window, const QString &text)
{
    Injection injection;
    injection.window = window;
    injection.text = text;
    queueInjection(std::move(injection));
}

void PasteEngine::queueInjection(Injection injection)
{
    m_injections.append(std::move(injection));
    if (m_injections.size() == 1)
        startInjection();
}

void PasteEngine::startInjection()
{
    beginInjection();
    const Injection &injection = m_injections.constFirst();
    MakeWindowActive(injection.target, [this](bool activated) {
        if (activated)
            sendInjectionKeys();
        else
            finishInjection();
    });
}

void PasteEngine::sendInjectionKeys()
{
    const Injection &injection = m_injections.constFirst();
    // The keys go to the window in front: if that is ours after all, they would paste into our own editor.
    if (injection.refuseOwnWindow && m_desktop.isOwnWindow(m_desktop.foregroundWindow())) {
        finishInjection();
        return;
    }
    if (injection.typed) {
        m_keys.typeText(injection.text);
    } else if (isTerminal(injection.window)) {
        // Terminals paste the mouse selection on Shift+Insert (xterm reads nothing else): offer the text there.
        if (!injection.text.isEmpty())
            m_clipboard.writeSelection(injection.text);
        m_keys.keyDown(vk::Shift);
        m_keys.keyDown(vk::Insert);
        m_keys.keyUp(vk::Insert);
        m_keys.keyUp(vk::Shift);
    } else {
        m_keys.keyDown(vk::Control);
        m_keys.keyDown(vk::KeyA + ('V' - 'A'));
        m_keys.keyUp(vk::KeyA + ('V' - 'A'));
        m_keys.keyUp(vk::Control);
    }
    m_waitingForKeys = true;
    if (!m_keys.isBusy())
        injectionKeysSent();
}

void PasteEngine::injectionKeysSent()
{
    if (!m_waitingForKeys)
        return;
    m_waitingForKeys = false;
    const WindowHandle giveFocusTo = m_injections.constFirst().giveFocusTo;
    if (!giveFocusTo) {
        finishInjection();
        return;
    }
    m_desktop.activateAsync(giveFocusTo, this, [this](const PlatformResult &) { finishInjection(); });
}

void PasteEngine::finishInjection()
{
    m_injections.removeFirst();
    endInjection();
    if (!m_injections.isEmpty())
        startInjection();
}

QString PasteEngine::keystrokeText(const QString &text)
{
    QString keys = text;
    keys.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    keys.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    keys.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\r'));
    keys.replace(QChar(QChar::LineSeparator), QLatin1Char('\r'));
    return keys;
}

void PasteEngine::typeText(const QString &text)
{
    if (text.isEmpty())
        return;
    Injection injection;
    injection.typed = true;
    injection.text = keystrokeText(text);
    queueInjection(std::move(injection));
}

bool PasteEngine::pasteInto(WindowHandle target, const QString &text, WindowHandle giveFocusTo)
{
    if (target == 0)
        target = m_desktop.foregroundWindow();
    if (target == 0 || m_desktop.isOwnWindow(target))
        return false;
    Injection injection;
    injection.target = target;
    injection.refuseOwnWindow = true;
    injection.window = target;
    injection.text = text;
    injection.giveFocusTo = giveFocusTo;
    queueInjection(std::move(injection));
    return true;
}

void PasteEngine::pasteClipByHotkey(qint64 clipId, HotkeyAction action)
{
    const ClipCopier::Result result = copyBack(clipId);
    if (!result.canPaste())
        return;
    if (action != HotkeyAction::Paste && action != HotkeyAction::SendKeys)
        return;
    // The hotkey was pressed in the window in front; when that is ours, the paste target is meant.
    WindowHandle target = m_desktop.foregroundWindow();
    if (target == 0 || m_desktop.isOwnWindow(target))
        target = m_vividPasteTarget;
    if (action == HotkeyAction::Paste) {
        pasteInto(target, result.text);
        return;
    }
    if (target == 0)
        return;
    Injection injection;
    injection.target = target;
    injection.typed = true;
    injection.text = keystrokeText(result.text);
    queueInjection(std::move(injection));
}

void PasteEngine::pasteNeighbour(int step)
{
    if (!m_list.selectedRow || !m_list.clipIdAt)
        return;
    const int row = m_list.selectedRow();
    const int rows = m_list.rowCount ? m_list.rowCount() : 0;
    if (row < 0 || row >= rows)
        return;
    if (step > 0 && row == rows - 1)
        return; // the oldest clip was given back already
    CopyClipToClipboard(m_list.clipIdAt(row));
    const int next = row + step;
    if (next >= 0 && next < rows && m_list.selectRow)
        m_list.selectRow(next);
}

void PasteEngine::pasteNext()
{
    pasteNeighbour(1);
}

void PasteEngine::pastePrevious()
{
    pasteNeighbour(-1);
}

void PasteEngine::PasteIntoWindow(const QString &title)
{
    if (title.isEmpty())
        return;
    const WindowHandle window = m_desktop.findWindowByTitle(title);
    if (!window)
        return;
    const WindowHandle previous = m_desktop.foregroundWindow();
    const ClipboardSnapshot current = m_clipboard.snapshot();
    pasteInto(window, current.unicodeText.value_or(QString()), previous != window ? previous : 0);
}

} // namespace nim
