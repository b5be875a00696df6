#include "app/Application.h"
#include "Version.h"
#include "platform/Log.h"
#include "uikit/ErrorGuard.h"
#include "uikit/ThemeIcon.h"

namespace nim {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // Every window shows the program's icon; the desktop matches the windows to the installed desktop entry.
    setWindowIcon(applicationIcon());
    setDesktopFileName(QString::fromLatin1(kDesktopId));
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        failed(errorMessage(error));
    } catch (...) {
        failed(unknownErrorMessage());
    }
    return false;
}

void Application::failed(const QString &message)
{
    ++m_failures;
    qCWarning(lcApp, "a failure reached the event loop: %s", qUtf8Printable(message));
    // The error box runs its own event loop: a failure while it is up (a paint that keeps failing, say) is
    // only logged, and so is every further failure of the same burst once it is closed.
    if (m_reporting)
        return;
    const bool sameBurst = m_lastFailure.isValid() && m_lastFailure.elapsed() < m_burstMs;
    m_lastFailure.start();
    if (sameBurst)
        return;
    m_reporting = true;
    try {
        showError(activeWindow(), message);
    } catch (...) {
        // Not even the box could be shown; the log has the message.
    }
    m_reporting = false;
    m_lastFailure.start();
}

} // namespace nim
