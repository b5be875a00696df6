#include "platform/x11/X11Desktop.h"

namespace nim {

X11Desktop::X11Desktop(X11Context &context)
    : m_context(context)
{}

} // namespace nim
