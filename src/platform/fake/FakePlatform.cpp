#include "platform/fake/FakePlatform.h"

namespace nim {

FakePlatform::FakePlatform(bool available)
    : m_clipboard(available)
    , m_desktop(available)
    , m_hotkeys(available)
    , m_keyInjector(available)
    , m_browserAddress(available)
    , m_screenPictures(available)
{}

} // namespace nim
