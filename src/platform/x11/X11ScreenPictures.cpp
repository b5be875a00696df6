#include "platform/x11/X11ScreenPictures.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace nim {

bool X11ScreenPictures::isAvailable() const
{
    return QGuiApplication::primaryScreen() != nullptr;
}

QRect X11ScreenPictures::desktopGeometry() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect();
}

QImage X11ScreenPictures::grabDesktop()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // Window 0 is the root window: its picture holds every monitor of the virtual desktop.
    const QRect desktop = screen->virtualGeometry();
    return screen->grabWindow(0, desktop.x(), desktop.y(), desktop.width(), desktop.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace nim
