#include "platform/x11/X11KeyInjector.h"

namespace nim {

X11KeyInjector::X11KeyInjector(X11Context &context, X11Hotkeys &hotkeys)
    : m_context(context)
    , m_hotkeys(hotkeys)
{}

} // namespace nim
