#pragma once

#include "platform/PlatformResult.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace nim {

/// A top-level window of the desktop; 0 means "no window".
using WindowHandle = quint64;

/// Where the task bar (panel) sits on the primary screen.
struct TaskbarInfo
{
    enum class Edge
    {
        None,
        Left,
        Top,
        Right,
        Bottom
    };
    Edge edge = Edge::None;
    QRect rect; ///< the panel's rectangle in screen coordinates; empty when there is none
};

/// A point on the screen where text is being typed, and whether it is the real caret or only the pointer.
struct CaretPosition
{
    QPoint point;
    bool isCaret = false;
};

/// Other programs' windows: which one is in front, their titles, classes and executables, enumeration,
/// activation, the text caret and the task bar.
class Desktop : public QObject
{
    Q_OBJECT

public:
    ~Desktop() override = default;

    /// True when this adapter can see the desktop's windows.
    virtual bool isAvailable() const = 0;
    /// The window in front, or 0.
    virtual WindowHandle foregroundWindow() const = 0;
    /// The window's full title; empty when it has none or does not exist.
    virtual QString windowTitle(WindowHandle window) const = 0;
    /// The window's class name (the X11 WM_CLASS class part).
    virtual QString windowClass(WindowHandle window) const = 0;
    /// Every name the window's class goes by (X11: the WM_CLASS instance and class parts); by default the class.
    virtual QStringList windowClassNames(WindowHandle window) const { return {windowClass(window)}; }
    /// True when the window exists and is mapped (a minimised window counts as visible, as on Windows).
    virtual bool isWindowVisible(WindowHandle window) const = 0;
    /// True when the window belongs to this program.
    virtual bool isOwnWindow(WindowHandle window) const = 0;
    /// True when the window is minimised.
    virtual bool isMinimized(WindowHandle window) const = 0;
    /// Visits the top-level windows, topmost first, until the visitor returns false.
    virtual void enumWindows(const std::function<bool(WindowHandle)> &visit) const = 0;
    /// Visits all descendants of a window, depth first, until the visitor returns false.
    virtual void enumChildWindows(WindowHandle parent, const std::function<bool(WindowHandle)> &visit) const = 0;
    /// The full path of the executable of the process owning the window; empty when it cannot be found.
    virtual QString executablePath(WindowHandle window) const = 0;
    /// Restores a minimised window without activating it.
    virtual void restore(WindowHandle window) = 0;
    /// Puts the window on top of the others without moving or sizing it.
    virtual void raise(WindowHandle window) = 0;
    /// Makes the window the active one (restoring it when minimised) and checks that it became active. Waits
    /// for the window manager meanwhile: the program itself uses activateAsync().
    virtual PlatformResult activate(WindowHandle window) = 0;
    /// As activate(), without waiting: `done` gets the outcome from the event loop (or at once when it is
    /// known at once), and is not called once `context` is gone.
    virtual void activateAsync(WindowHandle window, QObject *context, std::function<void(PlatformResult)> done) = 0;
    /// The text caret of the program in front in screen coordinates, else the mouse pointer.
    virtual CaretPosition caretPosition() const = 0;
    /// The task bar's edge and rectangle.
    virtual TaskbarInfo taskbar() const = 0;
    /// While on, emits activeWindowChanged each time the desktop reports another active window (no polling);
    /// off stops the reports and what they cost. Adapters without such reports never emit.
    virtual void watchActiveWindow(bool on) { Q_UNUSED(on) }

    /// The first visible top-level window whose title equals `title` exactly (letter case counts), or 0.
    WindowHandle findWindowByTitle(const QString &title) const;

signals:
    /// Another window came to the front (while watchActiveWindow is on), on the UI thread.
    void activeWindowChanged(WindowHandle window);
};

} // namespace nim
