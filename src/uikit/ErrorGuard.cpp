#include "uikit/ErrorGuard.h"
#include "Version.h"
#include "uikit/MessageBoxes.h"

#include <QCoreApplication>

namespace nim {

void showError(QWidget *parent, const QString &message)
{
    MessageBoxes::current().critical(parent, QString::fromLatin1(kProgramName), message);
}

void showError(QWidget *parent, const std::exception &error)
{
    showError(parent, errorMessage(error));
}

QString unknownErrorMessage()
{
    return QCoreApplication::translate("nim::ErrorGuard", "An unknown error occurred.");
}

void showUnknownError(QWidget *parent)
{
    showError(parent, unknownErrorMessage());
}

} // namespace nim
