#pragma once

#include "platform/KeyInjector.h"

#include <QList>

namespace nim {

/// Records injected events for tests instead of sending them. Events count as sent at once, unless the test
/// holds them back to see what waits for them.
class FakeKeyInjector : public KeyInjector
{
public:
    struct Event
    {
        enum class Kind
        {
            KeyDown,
            KeyUp,
            Text,
            Click
        };
        Kind kind;
        quint32 virtualKey = 0;
        QString text;
    };

    explicit FakeKeyInjector(bool available = true);

    bool isAvailable() const override { return m_available; }
    void keyDown(quint32 virtualKey) override;
    void keyUp(quint32 virtualKey) override;
    void typeText(const QString &text) override;
    void leftClick() override;
    bool isBusy() const override { return m_busy; }
    KeyForChar keyForChar(QChar ch) const override;
    QString keyName(quint32 virtualKey) const override;

    const QList<Event> &events() const { return m_events; }
    /// All text given to typeText, in order.
    QString typedText() const;
    /// True when the events contain a press of `virtualKey` while all `held` keys were down.
    bool sawChord(const QList<quint32> &held, quint32 virtualKey) const;
    void clear() { m_events.clear(); }
    /// While on, events are recorded at once but stay "being sent" (isBusy()) until sendHeld().
    void holdEvents(bool hold) { m_holding = hold; }
    /// What was recorded counts as sent: finished() is emitted when anything was being sent.
    void sendHeld();

private:
    void record(Event event);

    bool m_available;
    bool m_holding = false;
    bool m_busy = false;
    QList<Event> m_events;
};

} // namespace nim
