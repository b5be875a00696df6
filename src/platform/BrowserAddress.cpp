#include "platform/BrowserAddress.h"

namespace nim {

QString addressInText(const QString &text)
{
    static const QLatin1String prefixes[] = {QLatin1String("http://"), QLatin1String("ftp://"),
                                             QLatin1String("https://"), QLatin1String("file://")};
    for (const QLatin1String &prefix : prefixes) {
        const qsizetype at = text.indexOf(prefix);
        if (at >= 0)
            return text.mid(at);
    }
    return {};
}

QString withoutTrailingDots(const QString &address)
{
    if (address.size() > 2 && address.endsWith(QLatin1String("..")))
        return address.left(address.size() - 2);
    return address;
}

bool isKeptAddress(const QString &address)
{
    if (address.isEmpty() || address.size() > kMaxAddressLength)
        return false;
    static const QLatin1String schemes[] = {QLatin1String("http://"), QLatin1String("https://"),
                                            QLatin1String("ftp://"), QLatin1String("file://")};
    bool known = false;
    for (const QLatin1String &scheme : schemes)
        known = known || address.startsWith(scheme, Qt::CaseInsensitive);
    if (!known)
        return false;
    // An address holds no blanks or line breaks: a text with them is more than an address.
    for (QChar ch : address) {
        if (ch.unicode() <= 32 || ch.unicode() == 127 || ch.isSpace())
            return false;
    }
    return true;
}

} // namespace nim
