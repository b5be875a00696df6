#include "platform/ProgramFiles.h"
#include "Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace nim {

namespace {

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

/// An Exec value naming one program: quoted when it holds anything beyond a plain path, with the characters
/// the desktop entry format reserves escaped (field codes start with '%'; quoted text escapes `"`, '`', '$'
/// and '\'; and the value as a whole escapes '\' once more).
QByteArray execValue(const QString &executable)
{
    QString path = QDir::cleanPath(QFileInfo(executable).absoluteFilePath());
    path.replace(QLatin1Char('%'), QStringLiteral("%%"));
    static const QString kPlain =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/._-+%");
    const bool plain = std::all_of(path.cbegin(), path.cend(), [](QChar c) { return kPlain.contains(c); });
    if (plain)
        return path.toUtf8();
    QString quoted = QStringLiteral("\"");
    for (const QChar c : std::as_const(path)) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return quoted.toUtf8();
}

} // namespace

QString programDataFolder(const QString &name)
{
    const QDir here(programFolder());
    if (here.exists(name))
        return here.filePath(name);
    return QDir::cleanPath(here.filePath(QString::fromLatin1(kInstalledDataFromProgram) + QLatin1Char('/') + name));
}

QString installedDesktopEntryPath()
{
    return QDir::cleanPath(QDir(programFolder())
                               .filePath(QString::fromLatin1(kInstalledShareFromProgram) +
                                         QStringLiteral("/applications/") + QString::fromLatin1(kDesktopId) +
                                         QStringLiteral(".desktop")));
}

QByteArray desktopEntry(const QString &executable)
{
    QFile file(QStringLiteral(":/desktop/") + QString::fromLatin1(kDesktopId) + QStringLiteral(".desktop"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    for (QByteArray &line : lines) {
        if (line.startsWith("Exec="))
            line = "Exec=" + execValue(executable);
    }
    return lines.join('\n');
}

QString autostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

PlatformResult SetRunAtStartup(const QString &executable, const QString &folder)
{
    const QByteArray entry = desktopEntry(executable);
    if (entry.isEmpty())
        return PlatformResult::failed(
            QCoreApplication::translate("nim::ProgramFiles", "The program's desktop entry is missing."));
    if (!QDir().mkpath(folder))
        return PlatformResult::failed(
            QCoreApplication::translate("nim::ProgramFiles", "Cannot create the folder \"%1\".").arg(folder));
    QSaveFile file(QDir(folder).filePath(QString::fromLatin1(kAutostartFileName)));
    if (!file.open(QIODevice::WriteOnly) || file.write(entry) != entry.size() || !file.commit())
        return PlatformResult::failed(file.errorString());
    return PlatformResult::ok();
}

PlatformResult ClearRunAtStartup(const QString &folder)
{
    QFile file(QDir(folder).filePath(QString::fromLatin1(kAutostartFileName)));
    if (file.exists() && !file.remove())
        return PlatformResult::failed(file.errorString());
    return PlatformResult::ok();
}

} // namespace nim
