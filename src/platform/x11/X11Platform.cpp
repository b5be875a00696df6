#include "platform/x11/X11Platform.h"
#include "platform/x11/AtspiWorker.h"
#include "platform/x11/X11BrowserAddress.h"
#include "platform/x11/X11Clipboard.h"
#include "platform/x11/X11Context.h"
#include "platform/x11/X11Desktop.h"
#include "platform/x11/X11Hotkeys.h"
#include "platform/x11/X11KeyInjector.h"
#include "platform/x11/X11ScreenPictures.h"

namespace nim {

std::unique_ptr<X11Platform> X11Platform::create()
{
    auto context = X11Context::fromQt();
    if (!context)
        return nullptr;
    return std::unique_ptr<X11Platform>(new X11Platform(std::move(context)));
}

X11Platform::X11Platform(std::unique_ptr<X11Context> context)
    : m_context(std::move(context))
    , m_accessibility(std::make_unique<AtspiWorker>())
    , m_clipboard(std::make_unique<X11Clipboard>(*m_context))
    , m_desktop(std::make_unique<X11Desktop>(*m_context, m_accessibility.get()))
    , m_hotkeys(std::make_unique<X11Hotkeys>(*m_context))
    , m_keyInjector(std::make_unique<X11KeyInjector>(*m_context, *m_hotkeys))
    , m_browserAddress(std::make_unique<X11BrowserAddress>(*m_context, *m_accessibility))
    , m_screenPictures(std::make_unique<X11ScreenPictures>())
{}

X11Platform::~X11Platform()
{
    // Nothing may still be asking another program when the adapters that hear the answers go.
    m_accessibility->stop();
}

Clipboard &X11Platform::clipboard()
{
    return *m_clipboard;
}

Desktop &X11Platform::desktop()
{
    return *m_desktop;
}

Hotkeys &X11Platform::hotkeys()
{
    return *m_hotkeys;
}

KeyInjector &X11Platform::keyInjector()
{
    return *m_keyInjector;
}

BrowserAddress &X11Platform::browserAddress()
{
    return *m_browserAddress;
}

ScreenPictures &X11Platform::screenPictures()
{
    return *m_screenPictures;
}

} // namespace nim
