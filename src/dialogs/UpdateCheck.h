#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace nim {

class ClipStore;

/// "<address>/vercheck.php?v=<program version>" for an http or https server address; an empty QUrl when the address is
/// empty or not such an address.
QUrl updateCheckUrl(const QString &address);

/// The page Check for Update opens, from the UpdateURL setting. When the setting is empty or unusable the
/// user is told so in an information box over `parent` and the QUrl is empty.
QUrl CheckforUpdateUrl(ClipStore &store, QWidget *parent);

} // namespace nim
