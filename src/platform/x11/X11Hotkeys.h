#pragma once

#include "platform/Hotkeys.h"

namespace nim {

class X11Context;

/// Passive key grabs on the root window. (Placeholder: being written.)
class X11Hotkeys : public Hotkeys
{
    Q_OBJECT

public:
    explicit X11Hotkeys(X11Context &context, QObject *parent = nullptr);

    bool isAvailable() const override { return false; }
    PlatformResult registerHotkey(int, quint32, quint32) override { return PlatformResult::failed({}); }
    void unregisterHotkey(int) override {}

private:
    X11Context &m_context;
};

} // namespace nim
