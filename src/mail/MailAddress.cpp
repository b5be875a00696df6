#include "mail/MailAddress.h"

#include <QRegularExpression>

namespace nim {

namespace {

bool isAtomCharacter(QChar c)
{
    if (c.unicode() > 0x7e)
        return false;
    const char ascii = char(c.unicode());
    return (ascii >= 'a' && ascii <= 'z') || (ascii >= 'A' && ascii <= 'Z') || (ascii >= '0' && ascii <= '9') ||
           QByteArrayView("!#$%&'*+/=?^_`{|}~-").contains(ascii);
}

bool isDotAtom(QStringView text)
{
    if (text.isEmpty() || text.size() > 64 || text.startsWith(u'.') || text.endsWith(u'.') || text.contains(u".."))
        return false;
    for (QChar c : text) {
        if (c != u'.' && !isAtomCharacter(c))
            return false;
    }
    return true;
}

bool isHostLabel(QStringView label)
{
    if (label.isEmpty() || label.size() > 63 || label.startsWith(u'-') || label.endsWith(u'-'))
        return false;
    for (QChar c : label) {
        const char16_t u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-'))
            return false;
    }
    return true;
}

bool isHostName(QStringView text)
{
    if (text.isEmpty() || text.size() > 253)
        return false;
    for (QStringView label : text.split(u'.')) {
        if (!isHostLabel(label))
            return false;
    }
    return true;
}

/// The text without blanks (spaces and tabs) at either end; line breaks stay and make the address unusable.
QStringView withoutBlanks(QStringView text)
{
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text = text.mid(1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    return text;
}

} // namespace

bool isPlainAddress(const QString &address)
{
    const qsizetype at = address.lastIndexOf(u'@');
    if (at <= 0)
        return false;
    return isDotAtom(QStringView(address).left(at)) && isHostName(QStringView(address).mid(at + 1));
}

std::optional<QStringList> parseRecipients(const QString &field)
{
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    QStringList recipients;
    for (const QString &part : field.split(separators)) {
        const QString address = withoutBlanks(part).toString();
        if (address.isEmpty())
            continue;
        if (!isPlainAddress(address))
            return std::nullopt;
        recipients.append(address);
    }
    if (recipients.isEmpty())
        return std::nullopt;
    return recipients;
}

} // namespace nim
