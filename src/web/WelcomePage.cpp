#include "web/WelcomePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace nim {

QString WelcomePage::text()
{
    const QStringList lines = {
        QStringLiteral("<html><h1><font face=\"arial\" color=\"navy\">Welcome to Nimbrelle</font></h1><p>"),
        QStringLiteral("<font face=\"arial\" size=2>Thanks for choosing Nimbrelle.  We hope you enjoy using Nimbrelle"),
        QStringLiteral("as much as we have enjoyed building it.  Here are some links that you might"),
        QStringLiteral("find useful: <br><br>"),
        QStringLiteral(" <li><a href=\"https://github.com/nimbrelle/nimbrelle\">Nimbrelle home page</a><br>"),
        QStringLiteral(" <li><a href=\"https://nimbrelle.github.io/\">The Nimbrelle project</a><br>"),
        QStringLiteral(
            " <li><a href=\"https://github.com/nimbrelle/nimbrelle/issues\">Support and bug reports</a><br>"),
        QStringLiteral("</font></html>"),
    };
    return lines.join(QLatin1Char('\n'));
}

QUrl WelcomePage::ensure(const QString &dataDirectory)
{
    const QString path = QDir(dataDirectory).filePath(QStringLiteral("index.html"));
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        const QByteArray bytes = text().toUtf8();
        if (file.write(bytes) != bytes.size()) {
            file.remove();
            return {};
        }
    }
    return QUrl::fromLocalFile(path);
}

} // namespace nim
