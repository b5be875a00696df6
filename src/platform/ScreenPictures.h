#pragma once

#include <QImage>
#include <QRect>

namespace nim {

/// Pictures of the whole desktop.
class ScreenPictures
{
public:
    virtual ~ScreenPictures() = default;

    /// True when this adapter can take pictures of the screen.
    virtual bool isAvailable() const = 0;
    /// The whole virtual desktop (every monitor) as it is on screen now; a null image when it cannot be read.
    virtual QImage grabDesktop() = 0;
    /// Where the virtual desktop lies in the coordinates of the program's windows.
    virtual QRect desktopGeometry() const = 0;
};

} // namespace nim
