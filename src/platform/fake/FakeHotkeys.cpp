#include "platform/fake/FakeHotkeys.h"

namespace nim {

FakeHotkeys::FakeHotkeys(bool available, QObject *parent)
    : Hotkeys(parent)
    , m_available(available)
{}

PlatformResult FakeHotkeys::registerHotkey(int id, quint32 modifiers, quint32 virtualKey)
{
    const Combo combo{modifiers, virtualKey};
    if (!m_available)
        return PlatformResult::failed(QStringLiteral("hotkeys are not available"));
    if (virtualKey == 0)
        return PlatformResult::failed(QStringLiteral("no key"));
    if (m_taken.contains(combo))
        return PlatformResult::failed(QStringLiteral("the combination is used by another program"));
    for (auto it = m_registered.cbegin(); it != m_registered.cend(); ++it) {
        if (it.key() != id && it.value() == combo)
            return PlatformResult::failed(QStringLiteral("the combination is already registered"));
    }
    m_registered.insert(id, combo);
    return PlatformResult::ok();
}

void FakeHotkeys::unregisterHotkey(int id)
{
    m_registered.remove(id);
}

void FakeHotkeys::setTaken(quint32 modifiers, quint32 virtualKey)
{
    m_taken.append(Combo{modifiers, virtualKey});
}

bool FakeHotkeys::press(int id)
{
    if (!m_registered.contains(id))
        return false;
    emit activated(id);
    return true;
}

bool FakeHotkeys::press(quint32 modifiers, quint32 virtualKey)
{
    for (auto it = m_registered.cbegin(); it != m_registered.cend(); ++it) {
        if (it.value() == Combo{modifiers, virtualKey})
            return press(it.key());
    }
    return false;
}

} // namespace nim
