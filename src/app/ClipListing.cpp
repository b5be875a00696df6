#include "app/ClipListing.h"

#include <QStringList>

namespace nim {

namespace {

QString escaped(const QString &field)
{
    QString out;
    out.reserve(field.size());
    for (QChar ch : field) {
        switch (ch.unicode()) {
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        default:
            out += ch;
        }
    }
    return out;
}

} // namespace

QString clipListLine(const Clip &clip)
{
    const QStringList fields = {QString::number(clip.id), QString::number(clip.categoryId),
                                escaped(clip.type),       QString::number(clip.size),
                                escaped(clip.date),       escaped(clip.name),
                                escaped(clip.window),     escaped(clip.url)};
    return fields.join(QLatin1Char('\t'));
}

} // namespace nim
