#include "platform/Desktop.h"

namespace nim {

WindowHandle Desktop::findWindowByTitle(const QString &title) const
{
    WindowHandle found = 0;
    enumWindows([&](WindowHandle window) {
        if (isWindowVisible(window) && windowTitle(window) == title) {
            found = window;
            return false;
        }
        return true;
    });
    return found;
}

} // namespace nim
