#include "platform/fake/FakeKeyInjector.h"
#include "platform/VirtualKeys.h"

#include <QSet>

namespace nim {

FakeKeyInjector::FakeKeyInjector(bool available)
    : m_available(available)
{}

void FakeKeyInjector::record(Event event)
{
    m_events.append(std::move(event));
    if (m_holding)
        m_busy = true;
}

void FakeKeyInjector::sendHeld()
{
    if (!m_busy)
        return;
    m_busy = false;
    emit finished();
}

void FakeKeyInjector::keyDown(quint32 virtualKey)
{
    record({Event::Kind::KeyDown, virtualKey, {}});
}

void FakeKeyInjector::keyUp(quint32 virtualKey)
{
    record({Event::Kind::KeyUp, virtualKey, {}});
}

void FakeKeyInjector::typeText(const QString &text)
{
    record({Event::Kind::Text, 0, text});
}

void FakeKeyInjector::leftClick()
{
    record({Event::Kind::Click, 0, {}});
}

KeyForChar FakeKeyInjector::keyForChar(QChar ch) const
{
    // A US layout is enough for tests.
    const char16_t c = ch.unicode();
    if (c >= u'a' && c <= u'z')
        return {vk::KeyA + (c - u'a'), false, false, false};
    if (c >= u'A' && c <= u'Z')
        return {vk::KeyA + (c - u'A'), true, false, false};
    if (c >= u'0' && c <= u'9')
        return {vk::Key0 + (c - u'0'), false, false, false};
    if (c == u' ')
        return {vk::Space, false, false, false};
    return {};
}

QString FakeKeyInjector::keyName(quint32 virtualKey) const
{
    if ((virtualKey >= vk::KeyA && virtualKey < vk::KeyA + 26) ||
        (virtualKey >= vk::Key0 && virtualKey < vk::Key0 + 10))
        return QString(QChar(char16_t(virtualKey)));
    return {};
}

QString FakeKeyInjector::typedText() const
{
    QString text;
    for (const Event &event : m_events) {
        if (event.kind == Event::Kind::Text)
            text += event.text;
    }
    return text;
}

bool FakeKeyInjector::sawChord(const QList<quint32> &held, quint32 virtualKey) const
{
    QSet<quint32> down;
    for (const Event &event : m_events) {
        if (event.kind == Event::Kind::KeyUp) {
            down.remove(event.virtualKey);
        } else if (event.kind == Event::Kind::KeyDown) {
            if (event.virtualKey == virtualKey) {
                bool all = true;
                for (quint32 key : held)
                    all = all && down.contains(key);
                if (all)
                    return true;
            }
            down.insert(event.virtualKey);
        }
    }
    return false;
}

} // namespace nim
