#pragma once

#include "platform/Desktop.h"

#include <QHash>
#include <QList>

namespace nim {

/// In-memory desktop for tests: windows with titles, classes and executables in a stacking order.
class FakeDesktop : public Desktop
{
public:
    struct Window
    {
        QString title;
        QString className;
        QString executable;
        bool visible = true;
        bool minimized = false;
        bool own = false;
        QList<WindowHandle> children;
    };

    explicit FakeDesktop(bool available = true);

    bool isAvailable() const override { return m_available; }
    WindowHandle foregroundWindow() const override { return m_foreground; }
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
    /// Answers at once.
    void activateAsync(WindowHandle window, QObject *context, std::function<void(PlatformResult)> done) override;
    CaretPosition caretPosition() const override { return m_caret; }
    TaskbarInfo taskbar() const override { return m_taskbar; }
    QStringList windowClassNames(WindowHandle window) const override;
    void watchActiveWindow(bool on) override { m_watching = on; }

    /// Adds a top-level window on top of the others and returns its handle.
    WindowHandle addWindow(const Window &window);
    /// Adds a child window under `parent`.
    WindowHandle addChild(WindowHandle parent, const Window &window);
    void removeWindow(WindowHandle window);
    Window *window(WindowHandle handle);
    /// Brings the window with this exact title to the front (adding it when missing) and returns it.
    WindowHandle setForeground(const QString &title);
    void setForegroundWindow(WindowHandle window);
    /// The WM_CLASS instance name a window reports beside its class (empty: none).
    void setInstanceName(WindowHandle window, const QString &name) { m_instances.insert(window, name); }
    /// Makes activation of one window fail (0: none), as when it closes between a key press and the paste.
    void setRefuseActivationOf(WindowHandle window) { m_refusedWindow = window; }
    /// Makes activation requests fail, as a desktop that refuses focus changes would.
    void setRefuseActivation(bool refuse) { m_refuseActivation = refuse; }
    void setCaret(const CaretPosition &caret) { m_caret = caret; }
    void setTaskbar(const TaskbarInfo &taskbar) { m_taskbar = taskbar; }
    /// Windows activated so far, oldest first.
    const QList<WindowHandle> &activations() const { return m_activations; }

private:
    const Window *find(WindowHandle window) const;
    void setFront(WindowHandle window);
    void visitChildren(WindowHandle parent, const std::function<bool(WindowHandle)> &visit, bool &go) const;

    bool m_available;
    QHash<WindowHandle, Window> m_windows;
    QList<WindowHandle> m_stacking; ///< topmost first
    WindowHandle m_foreground = 0;
    WindowHandle m_nextHandle = 0x1000;
    bool m_refuseActivation = false;
    WindowHandle m_refusedWindow = 0;
    QHash<WindowHandle, QString> m_instances;
    bool m_watching = false;
    CaretPosition m_caret;
    TaskbarInfo m_taskbar;
    QList<WindowHandle> m_activations;
};

} // namespace nim
