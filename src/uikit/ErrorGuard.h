#pragma once

#include "store/DbError.h"

#include <QString>

#include <exception>
#include <utility>

class QWidget;

namespace nim {

/// Shows a failure the one way the program does: an error box over `parent`, titled with the program's name.
void showError(QWidget *parent, const QString &message);
/// Logs a caught exception and shows it through showError: a DbError (any TranslatedError) by its own
/// message, any other by its text.
void showError(QWidget *parent, const std::exception &error);
/// What the error box says when something other than an exception was thrown.
QString unknownErrorMessage();
/// Logs that something other than an exception was thrown and shows unknownErrorMessage() through showError.
void showUnknownError(QWidget *parent);

/// Runs `work`; a DbError or any other failure it throws ends the work there and is shown through showError.
/// Every command, slot and callback of the interface runs through here, so that nothing is thrown into Qt's
/// event dispatch. True when the work ran to its end.
template <typename Work>
bool guard(QWidget *parent, Work &&work)
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception &error) {
        showError(parent, error);
    } catch (...) {
        showUnknownError(parent);
    }
    return false;
}

} // namespace nim
