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
    for (const ClipKind kind :
         {ClipKind::Text, ClipKind::Rtf, ClipKind::Bitmap, ClipKind::Metafile, ClipKind::DropFiles}) {
        if (type == clipTypeName(kind))
            return kind;
    }
    return std::nullopt;
}

} // namespace nim
