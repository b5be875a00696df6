#include "dialogs/UpdateCheck.h"
#include "Version.h"
#include "store/ClipStore.h"
#include "store/SettingsKeys.h"
#include "uikit/MessageBoxes.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace nim {

QUrl updateCheckUrl(const QString &address)
{
    QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return {};
    QString path = url.path();
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + QStringLiteral("vercheck.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("v"), QString::fromLatin1(kProgramVersion));
    url.setQuery(query);
    url.setFragment(QString());
    return url;
}

QUrl CheckforUpdateUrl(ClipStore &store, QWidget *parent)
{
    const QString address = setting::kUpdateURL.read(store).trimmed();
    const QUrl url = updateCheckUrl(address);
    if (!url.isEmpty())
        return url;
    const QString message =
        address.isEmpty()
            ? QCoreApplication::translate(
                  "nim::UpdateCheck",
                  "No update server is configured, so Nimbrelle cannot check for a newer version.\n\n"
                  "To set one, store its web address (http or https) as the setting \"%1\".")
                  .arg(setting::kUpdateURL.name())
            : QCoreApplication::translate("nim::UpdateCheck",
                                          "The update server address \"%1\" is not an http or https web address, so "
                                          "Nimbrelle cannot check for a newer version.")
                  .arg(address);
    MessageBoxes::current().information(parent, QCoreApplication::translate("nim::UpdateCheck", "Check for Update"),
                                        message);
    return {};
}

} // namespace nim
