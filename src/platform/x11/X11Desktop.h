#pragma once

#include "platform/Desktop.h"

#include <xcb/xcb.h>

#include <memory>
#include <optional>

namespace nim {

class AtspiCaret;
class AtspiWorker;
class X11Context;
class X11ActiveWindowWatch;

/// Windows of an EWMH desktop: the window manager's client list, properties of each window, activation
/// through the window manager, the caret through the accessibility bus.
class X11Desktop : public Desktop
{
public:
    /// `accessibility` is the thread that asks other programs for their caret; without one the desktop starts
    /// its own on first use.
    explicit X11Desktop(X11Context &context, AtspiWorker *accessibility = nullptr);
    ~X11Desktop() override;

    bool isAvailable() const override { return true; }
    WindowHandle foregroundWindow() const override;
    QString windowTitle(WindowHandle window) const override;
    QString windowClass(WindowHandle window) const override;
    bool isWindowVisible(WindowHandle window) const override;
    bool isOwnWindow(WindowHandle window) const override;
    bool isMinimized(WindowHandle window) const override;
    void enumWindows(const std::function<bool(WindowHandle)> &visit) const override;
    void enumChildWindows(WindowHandle parent, const std::function<bool(WindowHandle)> &visit) const override;
    QString executablePath(WindowHandle window) const override;
    void restore(WindowHandle window) override;
    void raise(WindowHandle window) override;
    PlatformResult activate(WindowHandle window) override;
    void activateAsync(WindowHandle window, QObject *context, std::function<void(PlatformResult)> done) override;
    CaretPosition caretPosition() const override;
    TaskbarInfo taskbar() const override;
    QStringList windowClassNames(WindowHandle window) const override;
    void watchActiveWindow(bool on) override;

    /// How long activate() and activateAsync() wait for the window manager to make a window active.
    static constexpr int kActivateTimeoutMs = 300;
    /// How long caretPosition() waits for the accessibility bus.
    static constexpr int kCaretTimeoutMs = 300;

private:
    xcb_atom_t atom(const char *name) const;
    bool exists(xcb_window_t window) const;
    bool supports(const char *atomName) const;
    qint64 windowPid(xcb_window_t window) const;
    void sendToRoot(xcb_window_t window, xcb_atom_t type, const quint32 (&data)[5]);
    void requestActivation(xcb_window_t window);
    /// One look at an activation asked for `elapsedMs` ago: its outcome, or nothing while it is still
    /// pending. Asks once more, raising the window first, when the window manager is slow to act.
    std::optional<PlatformResult> checkActivation(WindowHandle window, qint64 elapsedMs, bool &retried);
    bool visitChildren(xcb_window_t parent, const std::function<bool(WindowHandle)> &visit) const;

    X11Context &m_context;
    mutable AtspiWorker *m_accessibility;
    mutable std::unique_ptr<AtspiWorker> m_ownAccessibility;
    mutable std::unique_ptr<AtspiCaret> m_caret;         ///< started on first use
    std::unique_ptr<X11ActiveWindowWatch> m_activeWatch; ///< while a listener is set
};

} // namespace nim
