#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nim {

/// True for a plain address `local@domain` in ASCII: no display name, no angle brackets, no blanks or control
/// characters, a dot-atom before the "@" and host-name labels after it. Only such an address may reach a
/// header or an SMTP command.
bool isPlainAddress(const QString &address);

/// The recipients of an address field: addresses separated by "," or ";", spaces and tabs around them ignored.
/// Nothing when the field names no address or any part of it is not a plain address.
std::optional<QStringList> parseRecipients(const QString &field);

} // namespace nim
