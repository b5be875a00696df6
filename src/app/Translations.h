#pragma once

#include <QString>

class QCoreApplication;
class QLocale;

namespace nim {

/// The folder the program's translations are looked for in: "translations" next to the program in a build
/// folder, otherwise the installed "<datadir>/nimbrelle/translations".
QString translationsFolder();

/// Installs the translations for `locale`: Qt's own from Qt's folder, and the program's ("nimbrelle_<language>.qm")
/// from `folder`. A language without a translation keeps the texts in English. True when the program's
/// translation was found.
bool installTranslations(QCoreApplication &app, const QLocale &locale, const QString &folder);

} // namespace nim
