#include "uikit/ErrorGuard.h"
#include "Version.h"
#include "platform/Log.h"
#include "uikit/MessageBoxes.h"

#include <QCoreApplication>

namespace nim {

void showError(QWidget *parent, const QString &message)
{
    MessageBoxes::current().critical(parent, QString::fromLatin1(kProgramName), message);
}

void showError(QWidget *parent, const std::exception &error)
{
    qCWarning(lcDialogs, "%s", error.what());
    showError(parent, errorMessage(error));
}

QString unknownErrorMessage()
{
    return QCoreApplication::translate("nim::ErrorGuard", "An unknown error occurred.");
}

void showUnknownError(QWidget *parent)
{
    qCWarning(lcDialogs, "a failure that is no exception");
    showError(parent, unknownErrorMessage());
}

} // namespace nim
