#include "store/DataDirectory.h"

#include "platform/UserSettings.h"
#include "store/ClipStore.h"
#include "store/SettingsKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace nim {

QString withoutTrailingSeparator(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

DataDirectory ChooseDataDirectory(UserSettings &userSettings, const DataDirectoryInputs &inputs)
{
    if (!inputs.overrideDir.isEmpty())
        return {withoutTrailingSeparator(inputs.overrideDir), false};

    QString programFolder = withoutTrailingSeparator(inputs.programFolder);
    if (programFolder.isEmpty() && QCoreApplication::instance())
        programFolder = QCoreApplication::applicationDirPath();
    // A database beside the program makes a portable installation.
    if (QFileInfo::exists(programFolder + QLatin1Char('/') + QLatin1String(ClipStore::kFileName)))
        return {programFolder, false};
    if (inputs.commandLine.contains(QLatin1String("-LOCAL")))
        return {programFolder, false};

    QString stored = setting::kDataDir.read(userSettings);
    if (!stored.isEmpty() && !QFileInfo(stored).isDir())
        stored.clear();
    if (!stored.isEmpty())
        return {withoutTrailingSeparator(stored), true};

    QString base = inputs.appDataFolder;
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QString chosen;
    if (base.isEmpty()) {
        chosen = programFolder;
    } else {
        chosen = withoutTrailingSeparator(base) + QStringLiteral("/Nimbrelle");
        // A failure shows when the store is opened there, with the engine's message.
        QDir().mkpath(chosen);
    }
    setting::kDataDir.write(userSettings, chosen);
    return {chosen, true};
}

} // namespace nim
