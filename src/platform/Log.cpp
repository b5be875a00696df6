#include "platform/Log.h"

namespace nim {

Q_LOGGING_CATEGORY(lcPlatform, "nimbrelle.platform", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStore, "nimbrelle.store", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCapture, "nimbrelle.capture", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRecall, "nimbrelle.recall", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTools, "nimbrelle.tools", QtInfoMsg)
Q_LOGGING_CATEGORY(lcViews, "nimbrelle.views", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDialogs, "nimbrelle.dialogs", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWeb, "nimbrelle.web", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "nimbrelle.app", QtInfoMsg)

} // namespace nim
