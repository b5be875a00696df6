#include "platform/fake/FakeDesktop.h"

namespace nim {

FakeDesktop::FakeDesktop(bool available)
    : m_available(available)
{}

const FakeDesktop::Window *FakeDesktop::find(WindowHandle window) const
{
    auto it = m_windows.constFind(window);
    return it == m_windows.constEnd() ? nullptr : &*it;
}

FakeDesktop::Window *FakeDesktop::window(WindowHandle handle)
{
    auto it = m_windows.find(handle);
    return it == m_windows.end() ? nullptr : &*it;
}

QString FakeDesktop::windowTitle(WindowHandle window) const
{
    const Window *w = find(window);
    return w ? w->title : QString();
}

QString FakeDesktop::windowClass(WindowHandle window) const
{
    const Window *w = find(window);
    return w ? w->className : QString();
}

bool FakeDesktop::isWindowVisible(WindowHandle window) const
{
    const Window *w = find(window);
    return w && w->visible;
}

bool FakeDesktop::isOwnWindow(WindowHandle window) const
{
    const Window *w = find(window);
    return w && w->own;
}

bool FakeDesktop::isMinimized(WindowHandle window) const
{
    const Window *w = find(window);
    return w && w->minimized;
}

void FakeDesktop::enumWindows(const std::function<bool(WindowHandle)> &visit) const
{
    const QList<WindowHandle> stacking = m_stacking; // the visitor may change the desktop
    for (WindowHandle window : stacking) {
        if (!visit(window))
            return;
    }
}

void FakeDesktop::visitChildren(WindowHandle parent, const std::function<bool(WindowHandle)> &visit, bool &go) const
{
    const Window *w = find(parent);
    if (!w)
        return;
    for (WindowHandle child : w->children) {
        if (!go)
            return;
        go = visit(child);
        if (go)
            visitChildren(child, visit, go);
    }
}

void FakeDesktop::enumChildWindows(WindowHandle parent, const std::function<bool(WindowHandle)> &visit) const
{
    bool go = true;
    visitChildren(parent, visit, go);
}

QString FakeDesktop::executablePath(WindowHandle window) const
{
    const Window *w = find(window);
    return w ? w->executable : QString();
}

void FakeDesktop::restore(WindowHandle window)
{
    if (Window *w = this->window(window))
        w->minimized = false;
}

void FakeDesktop::raise(WindowHandle window)
{
    if (m_stacking.removeOne(window))
        m_stacking.prepend(window);
}

PlatformResult FakeDesktop::activate(WindowHandle window)
{
    if (!find(window))
        return PlatformResult::failed(QStringLiteral("no such window"));
    if (m_refuseActivation || window == m_refusedWindow)
        return PlatformResult::failed(QStringLiteral("the desktop refused to activate the window"));
    restore(window);
    raise(window);
    m_activations.append(window);
    setFront(window);
    return PlatformResult::ok();
}

void FakeDesktop::activateAsync(WindowHandle window, QObject *, std::function<void(PlatformResult)> done)
{
    done(activate(window));
}

WindowHandle FakeDesktop::addWindow(const Window &window)
{
    const WindowHandle handle = m_nextHandle++;
    m_windows.insert(handle, window);
    m_stacking.prepend(handle);
    return handle;
}

WindowHandle FakeDesktop::addChild(WindowHandle parent, const Window &window)
{
    const WindowHandle handle = m_nextHandle++;
    m_windows.insert(handle, window);
    if (Window *p = this->window(parent))
        p->children.append(handle);
    return handle;
}

void FakeDesktop::removeWindow(WindowHandle window)
{
    m_windows.remove(window);
    m_stacking.removeOne(window);
    if (m_foreground == window)
        setFront(0);
}

QStringList FakeDesktop::windowClassNames(WindowHandle window) const
{
    QStringList names;
    const QString instance = m_instances.value(window);
    if (!instance.isEmpty())
        names.append(instance);
    names.append(windowClass(window));
    return names;
}

void FakeDesktop::setForegroundWindow(WindowHandle window)
{
    setFront(window);
}

void FakeDesktop::setFront(WindowHandle window)
{
    const bool changed = window != m_foreground;
    m_foreground = window;
    if (changed && m_watching)
        emit activeWindowChanged(window);
}

WindowHandle FakeDesktop::setForeground(const QString &title)
{
    WindowHandle handle = 0;
    for (WindowHandle candidate : std::as_const(m_stacking)) {
        if (m_windows.value(candidate).title == title) {
            handle = candidate;
            break;
        }
    }
    if (!handle)
        handle = addWindow(Window{title, {}, {}, true, false, false, {}});
    raise(handle);
    setFront(handle);
    return handle;
}

} // namespace nim
