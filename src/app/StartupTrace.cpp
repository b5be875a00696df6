#include "app/StartupTrace.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

namespace nim {

Q_LOGGING_CATEGORY(lcStartup, "nimbrelle.startup", QtWarningMsg)

void markStartup(const char *step)
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    qCDebug(lcStartup, "%7.1f ms  %s", double(clock.nsecsElapsed()) / 1e6, step);
}

} // namespace nim
