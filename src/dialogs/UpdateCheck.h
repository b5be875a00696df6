#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace nim {

class ClipStore;

/// The version the update check asks about.
inline constexpr char16_t kProgramVersion[] = u"4.1";

/// "<address>/vercheck.php?v=4.1" for an http or https server address; an empty QUrl when the address is
/// empty or not such an address.
QUrl updateCheckUrl(const QString &address);

/// The page Check for Update opens, from the UpdateURL setting. When the setting is empty or unusable the
/// user is told so through `inform` (an information box over `parent` unless given) and the QUrl is empty.
QUrl CheckforUpdateUrl(ClipStore &store, QWidget *parent, const std::function<void(const QString &)> &inform = {});

} // namespace nim
