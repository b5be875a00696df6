#pragma once

#include "platform/Platform.h"

#include <memory>

namespace nim {

class AtspiWorker;
class X11BrowserAddress;
class X11Context;
class X11Clipboard;
class X11Desktop;
class X11Hotkeys;
class X11KeyInjector;
class X11ScreenPictures;

/// The real desktop on X11: Qt's xcb connection plus our own selection reader, EWMH, key grabs and XTest.
class X11Platform : public Platform
{
public:
    /// Null when Qt does not run on xcb.
    static std::unique_ptr<X11Platform> create();
    ~X11Platform() override;

    QString name() const override { return QStringLiteral("x11"); }
    Clipboard &clipboard() override;
    Desktop &desktop() override;
    Hotkeys &hotkeys() override;
    KeyInjector &keyInjector() override;
    BrowserAddress &browserAddress() override;
    ScreenPictures &screenPictures() override;

private:
    explicit X11Platform(std::unique_ptr<X11Context> context);

    std::unique_ptr<X11Context> m_context;
    std::unique_ptr<AtspiWorker> m_accessibility; ///< the caret and the browser address share its thread
    std::unique_ptr<X11Clipboard> m_clipboard;
    std::unique_ptr<X11Desktop> m_desktop;
    std::unique_ptr<X11Hotkeys> m_hotkeys;
    std::unique_ptr<X11KeyInjector> m_keyInjector;
    std::unique_ptr<X11BrowserAddress> m_browserAddress;
    std::unique_ptr<X11ScreenPictures> m_screenPictures;
};

} // namespace nim
