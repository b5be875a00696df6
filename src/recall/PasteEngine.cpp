#include "recall/PasteEngine.h"
#include "platform/Clipboard.h"
#include "platform/KeyInjector.h"
#include "platform/VirtualKeys.h"
#include "recall/PastePicker.h"
#include "store/ClipStore.h"
#include "store/Settings.h"

#include <QScopeGuard>

#include <exception>

namespace nim {

namespace {
constexpr int kTitleLength = 255;
} // namespace

PasteEngine::PasteEngine(ClipStore &store, Settings &settings, Clipboard &clipboard, Desktop &desktop,
                         KeyInjector &keys, ClipCopier &copier, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_settings(settings)
    , m_clipboard(clipboard)
    , m_desktop(desktop)
    , m_keys(keys)
    , m_copier(copier)
    , m_hooks(std::move(hooks))
    , m_vividPaste(settings.value(setting::kVividPaste))
{
    // The status panel as the settings left it at start.
    if (m_vividPaste)
        m_statusText = tr("VividPaste On");
    m_trackTimer.setSingleShot(true);
    m_trackTimer.setInterval(kTrackIntervalMs);
    connect(&m_trackTimer, &QTimer::timeout, this, &PasteEngine::TrackVividPasteTarget);
}

PasteEngine::~PasteEngine()
{
    stopTracking();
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
    if (!listen) {
        m_desktop.setActiveWindowListener({});
        return;
    }
    // The window in front is looked at once things have settled after a change, as a half-second timer
    // would see it, and not at all while nothing changes or VividPaste is off.
    m_desktop.setActiveWindowListener([this](WindowHandle) {
        if (!m_trackTimer.isActive())
            m_trackTimer.start();
    });
    // Switched on while another program is in front (the tray menu): that program is the target, as the
    // next timer tick would find it.
    m_trackTimer.start();
}

PastePicker &PasteEngine::picker()
{
    if (!m_picker)
        m_picker = std::make_unique<PastePicker>(*this);
    return *m_picker;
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

void PasteEngine::setStatusText(const QString &text)
{
    m_statusText = text;
    emit statusTextChanged(text);
}

void PasteEngine::setVividPaste(bool on)
{
    if (m_vividPaste == on)
        return;
    m_vividPaste = on;
    if (m_tracking)
        listenToActiveWindow(on);
    emit vividPasteChanged(on);
}

void PasteEngine::mnuVividPasteClick()
{
    const bool on = !m_vividPaste;
    m_settings.setVividPaste(on);
    setVividPaste(on);
    if (on)
        setStatusText(tr("VividPaste On"));
    else if (m_statusText.contains(QLatin1String("VividPaste")))
        setStatusText(tr("VividPaste Off"));
}

void PasteEngine::TrackVividPasteTarget()
{
    const WindowHandle front = m_desktop.foregroundWindow();
    if (front == 0 || !m_vividPaste || front == m_vividPasteTarget)
        return;
    if ((m_hooks.isMainWindow && m_hooks.isMainWindow(front)) || m_desktop.isOwnWindow(front))
        return;
    m_vividPasteTarget = front;
    setStatusText(tr("VividPaste : %1").arg(m_desktop.windowTitle(front).left(kTitleLength)));
}

void PasteEngine::reportFailure(const ClipCopier::Result &result)
{
    setStatusText(tr("Nothing pasted: %1").arg(result.message));
    // A hotkey of a clip deleted since is no error of the program; missing or unreadable content is.
    if (result.status != ClipCopier::Result::Status::NoClip && m_hooks.showError)
        m_hooks.showError(result.message);
}

ClipCopier::Result PasteEngine::copyBack(qint64 clipId)
{
    ClipCopier::Result result;
    try {
        result = m_copier.CopyClipToClipboard(clipId);
    } catch (const std::exception &error) {
        result.status = ClipCopier::Result::Status::Failed;
        result.message = QString::fromLocal8Bit(error.what());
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

bool PasteEngine::MakeWindowActive(WindowHandle window)
{
    if (!window)
        return true; // nothing to bring forward: the keys go to the window in front
    const PlatformResult activated = m_desktop.activate(window);
    if (!activated)
        setStatusText(tr("Nothing pasted: %1").arg(activated.message()));
    return activated.isOk();
}

void PasteEngine::sendPasteKeystroke(WindowHandle window, const QString &text)
{
    beginInjection();
    const auto end = qScopeGuard([this] { endInjection(); });
    if (isTerminal(window)) {
        // Terminals paste the mouse selection on Shift+Insert (xterm reads nothing else): offer the text there.
        if (!text.isEmpty())
            m_clipboard.writeSelection(text);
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
    beginInjection();
    const auto end = qScopeGuard([this] { endInjection(); });
    m_keys.typeText(keystrokeText(text));
}

bool PasteEngine::pasteInto(WindowHandle target, const QString &text)
{
    const auto ours = [this](WindowHandle window) {
        return (m_hooks.isMainWindow && m_hooks.isMainWindow(window)) || m_desktop.isOwnWindow(window);
    };
    if (target == 0)
        target = m_desktop.foregroundWindow();
    if (target == 0 || ours(target))
        return false;
    beginInjection();
    if (m_hooks.setEditorsReadOnly)
        m_hooks.setEditorsReadOnly(true);
    const auto end = qScopeGuard([this] {
        if (m_hooks.setEditorsReadOnly)
            m_hooks.setEditorsReadOnly(false);
        endInjection();
    });
    if (!MakeWindowActive(target))
        return false;
    // The keys go to the window in front: if that is ours after all, they would paste into our own editor.
    if (ours(m_desktop.foregroundWindow()))
        return false;
    sendPasteKeystroke(target, text);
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
    if (target == 0 || (m_hooks.isMainWindow && m_hooks.isMainWindow(target)) || m_desktop.isOwnWindow(target))
        target = m_vividPasteTarget;
    if (action == HotkeyAction::Paste) {
        pasteInto(target, result.text);
        return;
    }
    if (target == 0)
        return;
    beginInjection();
    const auto end = qScopeGuard([this] { endInjection(); });
    if (!MakeWindowActive(target))
        return;
    typeText(result.text);
}

void PasteEngine::pasteNeighbour(int step)
{
    if (!m_hooks.selectedRow || !m_hooks.clipIdAt)
        return;
    const int row = m_hooks.selectedRow();
    const int rows = m_hooks.rowCount ? m_hooks.rowCount() : 0;
    if (row < 0 || row >= rows)
        return;
    if (step > 0 && row == rows - 1)
        return; // the oldest clip was given back already
    CopyClipToClipboard(m_hooks.clipIdAt(row));
    const int next = row + step;
    if (next >= 0 && next < rows && m_hooks.selectRow)
        m_hooks.selectRow(next);
}

void PasteEngine::pasteNext()
{
    pasteNeighbour(1);
}

void PasteEngine::pastePrevious()
{
    pasteNeighbour(-1);
}

void PasteEngine::showPastePicker()
{
    picker().run();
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
    if (pasteInto(window, current.unicodeText.value_or(QString())) && previous && previous != window)
        m_desktop.activate(previous);
}

} // namespace nim
