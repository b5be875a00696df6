#pragma once

#include "platform/Desktop.h"

namespace nim {

class X11Context;

/// Windows of an EWMH desktop. (Placeholder: being written.)
class X11Desktop : public Desktop
{
public:
    explicit X11Desktop(X11Context &context);

    bool isAvailable() const override { return false; }
    WindowHandle foregroundWindow() const override { return 0; }
    QString windowTitle(WindowHandle) const override { return {}; }
    QString windowClass(WindowHandle) const override { return {}; }
    bool isWindowVisible(WindowHandle) const override { return false; }
    bool isOwnWindow(WindowHandle) const override { return false; }
    bool isMinimized(WindowHandle) const override { return false; }
    void enumWindows(const std::function<bool(WindowHandle)> &) const override {}
    void enumChildWindows(WindowHandle, const std::function<bool(WindowHandle)> &) const override {}
    QString executablePath(WindowHandle) const override { return {}; }
    void restore(WindowHandle) override {}
    void raise(WindowHandle) override {}
    PlatformResult activate(WindowHandle) override { return PlatformResult::failed(QStringLiteral("n/a")); }
    CaretPosition caretPosition() const override { return {}; }
    TaskbarInfo taskbar() const override { return {}; }

private:
    X11Context &m_context;
};

} // namespace nim
