#include "store/Clip.h"

namespace nim {

QString clipTypeName(ClipKind kind)
{
    switch (kind) {
    case ClipKind::Text:
        return QStringLiteral("Text");
    case ClipKind::Rtf:
        return QStringLiteral("RTF");
    case ClipKind::Bitmap:
        return QStringLiteral("Bitmap");
    case ClipKind::Metafile:
        return QStringLiteral("Metafile");
    case ClipKind::DropFiles:
        return QStringLiteral("Drop Files");
    }
    return QString();
}

std::optional<ClipKind> clipKindOfType(const QString &type)
{
    for (const ClipKind kind : kAllClipKinds) {
        if (type == clipTypeName(kind))
            return kind;
    }
    return std::nullopt;
}

bool isPictureType(const QString &type)
{
    const std::optional<ClipKind> kind = clipKindOfType(type);
    return kind && isPicture(*kind);
}

QStringList pictureTypeNames()
{
    QStringList names;
    for (const ClipKind kind : kAllClipKinds) {
        if (isPicture(kind))
            names.append(clipTypeName(kind));
    }
    return names;
}

} // namespace nim
