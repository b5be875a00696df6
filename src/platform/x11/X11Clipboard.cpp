#include "platform/x11/X11Clipboard.h"

namespace nim {

X11Clipboard::X11Clipboard(QObject *parent)
    : Clipboard(parent)
{}

X11Clipboard::~X11Clipboard() = default;

PlatformResult X11Clipboard::write(const ClipboardContent &)
{
    return PlatformResult::failed(QStringLiteral("not yet available"));
}

} // namespace nim
