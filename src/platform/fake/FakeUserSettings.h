#pragma once

#include "platform/UserSettings.h"

#include <QHash>

namespace nim {

/// In-memory per-user settings for tests.
class FakeUserSettings : public UserSettings
{
public:
    QString value(const QString &key) const override { return m_values.value(key); }
    PlatformResult setValue(const QString &key, const QString &value) override;

    /// Makes every later write fail (true) or succeed (false).
    void setFailWrites(bool fail) { m_failWrites = fail; }
    /// True when `key` was written at least once.
    bool wasWritten(const QString &key) const { return m_written.contains(key); }
    /// Sets a value without counting it as written by the program.
    void preset(const QString &key, const QString &value) { m_values.insert(key, value); }
    const QHash<QString, QString> &values() const { return m_values; }

private:
    QHash<QString, QString> m_values;
    QHash<QString, int> m_written;
    bool m_failWrites = false;
};

} // namespace nim
