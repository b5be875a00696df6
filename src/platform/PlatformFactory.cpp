#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/fake/FakePlatform.h"
#include "platform/x11/X11Platform.h"

#include <QGuiApplication>

namespace nim {

std::unique_ptr<Platform> createPlatform()
{
    const QByteArray chosen = qgetenv("NIMBRELLE_PLATFORM");
    if (chosen == "fake")
        return std::make_unique<FakePlatform>(true);
    if (chosen == "x11" || QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto platform = X11Platform::create())
            return platform;
        qCWarning(lcPlatform, "the X11 desktop could not be reached; clipboard capture is off");
    }
    return std::make_unique<FakePlatform>(false);
}

} // namespace nim
