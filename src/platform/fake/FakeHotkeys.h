#pragma once

#include "platform/Hotkeys.h"

#include <QHash>
#include <QSet>

namespace nim {

/// In-memory hotkeys for tests: registrations are recorded and presses are simulated.
class FakeHotkeys : public Hotkeys
{
    Q_OBJECT

public:
    struct Combo
    {
        quint32 modifiers = 0;
        quint32 virtualKey = 0;
        friend bool operator==(const Combo &, const Combo &) = default;
    };

    explicit FakeHotkeys(bool available = true, QObject *parent = nullptr);

    bool isAvailable() const override { return m_available; }
    PlatformResult registerHotkey(int id, quint32 modifiers, quint32 virtualKey) override;
    void unregisterHotkey(int id) override;

    /// Another program holds this combination: registering it fails.
    void setTaken(quint32 modifiers, quint32 virtualKey);
    bool isRegistered(int id) const { return m_registered.contains(id); }
    Combo combo(int id) const { return m_registered.value(id); }
    int registeredCount() const { return int(m_registered.size()); }
    /// The user presses the hotkey registered under `id`; returns false when nothing is registered there.
    bool press(int id);
    /// The user presses a combination; fires the hotkey registered for it, if any.
    bool press(quint32 modifiers, quint32 virtualKey);

private:
    bool m_available;
    QHash<int, Combo> m_registered;
    QList<Combo> m_taken;
};

} // namespace nim
