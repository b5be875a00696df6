#include "app/Translations.h"
#include "platform/ProgramFiles.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace nim {

namespace {

bool install(QCoreApplication &app, const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace

QString translationsFolder()
{
    return programDataFolder(QStringLiteral("translations"));
}

bool installTranslations(QCoreApplication &app, const QLocale &locale, const QString &folder)
{
    // Qt's own texts first (the buttons of the standard dialogs), then the program's.
    install(app, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return install(app, locale, QStringLiteral("nimbrelle"), folder);
}

} // namespace nim
