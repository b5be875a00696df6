#include "uikit/DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace nim {

QPoint centeredPosition(QSize size, const QRect &over, const QRect &screen)
{
    const int left = over.x() + over.width() / 2 - size.width() / 2;
    const int top = over.y() + over.height() / 2 - size.height() / 2;
    const bool offScreen = left < 0 || top < 0 || left + size.width() > screen.x() + screen.width() ||
                           top + size.height() > screen.y() + screen.height();
    if (!offScreen)
        return {left, top};
    return {screen.x() + screen.width() / 2 - size.width() / 2, screen.y() + screen.height() / 2 - size.height() / 2};
}

void centerOver(QWidget &dialog, const QWidget &over)
{
    const QScreen *screen = over.screen() ? over.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect();
    dialog.move(centeredPosition(dialog.frameGeometry().size(), over.frameGeometry(), area));
}

} // namespace nim
