#pragma once

#include <QString>

namespace nim {

/// What a bookmark posting carries.
struct BookmarkPost
{
    QString user;  ///< the user name at the bookmarking service
    QString url;   ///< the clip's web address
    QString title; ///< the clip's name
    QString notes; ///< the clip's text
};

/// The posting address: `base`, the user name, then "?url=", "&title=" and "&notes=" with their values. The
/// user name and every value are percent-encoded as UTF-8 (everything but letters, digits and "-._~"), so
/// blanks, line breaks, "&", "#" and "+" arrive as they are. Empty when `base` is not an http or https address.
QString bookmarkAddress(const QString &base, const BookmarkPost &post);

} // namespace nim
