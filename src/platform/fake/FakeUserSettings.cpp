#include "platform/fake/FakeUserSettings.h"

namespace nim {

PlatformResult FakeUserSettings::setValue(const QString &key, const QString &value)
{
    if (m_failWrites)
        return PlatformResult::failed(QStringLiteral("writes fail in this test"));
    m_values.insert(key, value);
    ++m_written[key];
    return PlatformResult::ok();
}

} // namespace nim
