#pragma once

#include <QString>

#include <memory>

namespace nim {

class BrowserAddress;
class Clipboard;
class Desktop;
class Hotkeys;
class KeyInjector;
class ScreenPictures;

/// One bundle of desktop services, chosen once at start: the real X11 desktop or the in-memory fake.
class Platform
{
public:
    virtual ~Platform() = default;

    /// "x11" or "fake".
    virtual QString name() const = 0;
    virtual Clipboard &clipboard() = 0;
    virtual Desktop &desktop() = 0;
    virtual Hotkeys &hotkeys() = 0;
    virtual KeyInjector &keyInjector() = 0;
    virtual BrowserAddress &browserAddress() = 0;
    virtual ScreenPictures &screenPictures() = 0;
};

/// Chooses the platform: NIMBRELLE_PLATFORM=x11|fake when set, otherwise X11 when Qt runs on xcb with a
/// display, otherwise the fake with its services reporting themselves unavailable. Call after the
/// QGuiApplication exists.
std::unique_ptr<Platform> createPlatform();

} // namespace nim
