#pragma once

#include <QString>

namespace nim {

/// Outcome of a platform operation: adapters report failures as values, never as exceptions.
class PlatformResult
{
public:
    enum class Status
    {
        Ok,
        Retry,
        Failed
    };

    static PlatformResult ok() { return PlatformResult(Status::Ok, {}); }
    static PlatformResult retry(const QString &message) { return PlatformResult(Status::Retry, message); }
    static PlatformResult failed(const QString &message) { return PlatformResult(Status::Failed, message); }

    bool isOk() const { return m_status == Status::Ok; }
    Status status() const { return m_status; }
    const QString &message() const { return m_message; }
    explicit operator bool() const { return isOk(); }

private:
    PlatformResult(Status status, const QString &message)
        : m_status(status)
        , m_message(message)
    {}

    Status m_status;
    QString m_message;
};

} // namespace nim
