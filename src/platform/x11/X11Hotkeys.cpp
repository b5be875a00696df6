#include "platform/x11/X11Hotkeys.h"

namespace nim {

X11Hotkeys::X11Hotkeys(X11Context &context, QObject *parent)
    : Hotkeys(parent)
    , m_context(context)
{}

} // namespace nim
