#pragma once

#include "platform/ScreenPictures.h"

namespace nim {

/// Pictures of the X11 root window, which spans every monitor.
class X11ScreenPictures : public ScreenPictures
{
public:
    bool isAvailable() const override;
    QImage grabDesktop() override;
    QRect desktopGeometry() const override;
};

} // namespace nim
