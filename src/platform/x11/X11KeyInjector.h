#pragma once

#include "platform/KeyInjector.h"

namespace nim {

class X11Context;
class X11Hotkeys;

/// Key and mouse events through XTest. (Placeholder: being written.)
class X11KeyInjector : public KeyInjector
{
public:
    X11KeyInjector(X11Context &context, X11Hotkeys &hotkeys);

    bool isAvailable() const override { return false; }
    void keyDown(quint32) override {}
    void keyUp(quint32) override {}
    void typeText(const QString &) override {}
    void leftClick() override {}
    KeyForChar keyForChar(QChar) const override { return {}; }
    QString keyName(quint32) const override { return {}; }

private:
    X11Context &m_context;
    X11Hotkeys &m_hotkeys;
};

} // namespace nim
