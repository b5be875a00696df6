#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace nim {

/// The clip that greets a new user in the default category.
struct WelcomeClip
{
    Q_DECLARE_TR_FUNCTIONS(nim::WelcomeClip)

public:
    /// The clip's name, in the user's language.
    static QString name();
    /// The introduction to the program as an RTF document, in the user's language.
    static QByteArray rtf();
};

} // namespace nim
