#include "platform/AsyncTask.h"
#include "platform/Log.h"

#include <QtGlobal>

namespace nim {

QThreadPool &backgroundPool()
{
    static QThreadPool pool;
    // Room for the long tasks beside the short ones, below the interface thread; idle threads end after Qt's
    // usual 30 s.
    static const bool configured = [] {
        pool.setObjectName(QStringLiteral("background"));
        pool.setMaxThreadCount(qMax(4, QThread::idealThreadCount()));
        pool.setThreadPriority(QThread::LowPriority);
        return true;
    }();
    Q_UNUSED(configured)
    return pool;
}

namespace detail {

void logFailedWork(const char *what)
{
    qCWarning(lcPlatform, "background work failed: %s", what);
}

} // namespace detail

} // namespace nim
