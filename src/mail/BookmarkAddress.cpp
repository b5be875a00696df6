#include "mail/BookmarkAddress.h"

#include <QUrl>

namespace nim {

namespace {

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QString bookmarkAddress(const QString &base, const BookmarkPost &post)
{
    const QString start = base.trimmed();
    const QUrl url(start, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https") || url.hasQuery() ||
        url.hasFragment())
        return {};
    return start + encoded(post.user) + QStringLiteral("?url=") + encoded(post.url) + QStringLiteral("&title=") +
           encoded(post.title) + QStringLiteral("&notes=") + encoded(post.notes);
}

} // namespace nim
