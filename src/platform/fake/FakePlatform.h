#pragma once

#include "platform/Platform.h"
#include "platform/fake/FakeBrowserAddress.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeDesktop.h"
#include "platform/fake/FakeHotkeys.h"
#include "platform/fake/FakeKeyInjector.h"
#include "platform/fake/FakeScreenPictures.h"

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
    BrowserAddress &browserAddress() override { return m_browserAddress; }
    ScreenPictures &screenPictures() override { return m_screenPictures; }

    FakeClipboard &fakeClipboard() { return m_clipboard; }
    FakeDesktop &fakeDesktop() { return m_desktop; }
    FakeHotkeys &fakeHotkeys() { return m_hotkeys; }
    FakeKeyInjector &fakeKeyInjector() { return m_keyInjector; }
    FakeBrowserAddress &fakeBrowserAddress() { return m_browserAddress; }
    FakeScreenPictures &fakeScreenPictures() { return m_screenPictures; }

private:
    FakeClipboard m_clipboard;
    FakeDesktop m_desktop;
    FakeHotkeys m_hotkeys;
    FakeKeyInjector m_keyInjector;
    FakeBrowserAddress m_browserAddress;
    FakeScreenPictures m_screenPictures;
};

} // namespace nim
