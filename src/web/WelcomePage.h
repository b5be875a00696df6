#pragma once

#include <QString>
#include <QUrl>

namespace nim {

/// The pane's start page "index.html" in the data folder. Written once, when it is missing; a page the user
/// edited is shown as it is.
class WelcomePage
{
public:
    /// The page's eight lines.
    static QString text();
    /// Writes the page into the data folder unless it exists there, and returns its address; empty when it
    /// neither exists nor can be written.
    static QUrl ensure(const QString &dataDirectory);
};

} // namespace nim
