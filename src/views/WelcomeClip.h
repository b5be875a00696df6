#pragma once

#include <QByteArray>
#include <QString>

namespace nim {

/// The clip that greets a new user in the default category.
struct WelcomeClip
{
    static QString name() { return QStringLiteral("Welcome to Nimbrelle"); }
    /// The introduction to the program as an RTF document.
    static QByteArray rtf();
};

} // namespace nim
