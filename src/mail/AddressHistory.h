#pragma once

#include <QString>
#include <QStringList>

namespace nim {

/// The recipients mail was sent to, kept in the file "_emails" of the data directory: one address field per
/// line, in the order first used, in the locale's encoding.
class AddressHistory
{
public:
    explicit AddressHistory(const QString &dataDirectory);

    /// The file's path.
    QString path() const { return m_path; }
    /// The lines of the file, empty ones left out; empty when the file does not exist.
    QStringList addresses() const;
    /// Adds `address` as a new line unless it already occurs anywhere in the file (a part of a longer line
    /// counts too). True when the file changed; false too when it could not be written.
    bool remember(const QString &address);

private:
    QString m_path;
};

} // namespace nim
