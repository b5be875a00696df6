#pragma once

#include "platform/Platform.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeDesktop.h"
#include "platform/fake/FakeHotkeys.h"
#include "platform/fake/FakeKeyInjector.h"

namespace nim {

/// The in-memory desktop: every service is a fake with a control surface for tests.
class FakePlatform : public Platform
{
public:
    explicit FakePlatform(bool available = true);

    QString name() const override { return QStringLiteral("fake"); }
    Clipboard &clipboard() override { return m_clipboard; }
    Desktop &desktop() override { return m_desktop; }
    Hotkeys &hotkeys() override { return m_hotkeys; }
    KeyInjector &keyInjector() override { return m_keyInjector; }

    FakeClipboard &fakeClipboard() { return m_clipboard; }
    FakeDesktop &fakeDesktop() { return m_desktop; }
    FakeHotkeys &fakeHotkeys() { return m_hotkeys; }
    FakeKeyInjector &fakeKeyInjector() { return m_keyInjector; }

private:
    FakeClipboard m_clipboard;
    FakeDesktop m_desktop;
    FakeHotkeys m_hotkeys;
    FakeKeyInjector m_keyInjector;
};

} // namespace nim
