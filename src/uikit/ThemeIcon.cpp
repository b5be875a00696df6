#include "uikit/ThemeIcon.h"

#include <QFile>
#include <QString>

namespace nim {

QIcon themeIcon(const char *name)
{
    if (!name)
        return {};
    const QString themeName = QString::fromLatin1(name);
    const QString bundled = QStringLiteral(":/icons/") + themeName + QStringLiteral(".svg");
    const QIcon fallback = QFile::exists(bundled) ? QIcon(bundled) : QIcon();
    return QIcon::fromTheme(themeName, fallback);
}

QIcon applicationIcon()
{
    return QIcon(QStringLiteral(":/icons/app/nimbrelle.svg"));
}

} // namespace nim
