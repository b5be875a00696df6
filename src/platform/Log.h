#pragma once

#include <QLoggingCategory>

namespace nim {

// One logging category per area of the program, so that a user or a tester can switch on what one area says
// (QT_LOGGING_RULES="nimbrelle.store.debug=true"). Warnings and information are on by default; debug lines
// note failures that are expected and handled (a busy write-ahead log, say).

/// The desktop services: clipboard, windows, hotkeys, settings files, the secret store.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
/// The clip database.
Q_DECLARE_LOGGING_CATEGORY(lcStore)
/// Capturing clips and the capture rules.
Q_DECLARE_LOGGING_CATEGORY(lcCapture)
/// Giving clips back: copy-back, pasting, the paste picker and the tray's clip tools.
Q_DECLARE_LOGGING_CATEGORY(lcRecall)
/// The clip tools: search, transforms, printing, export.
Q_DECLARE_LOGGING_CATEGORY(lcTools)
/// The category tree, the clip list and the clip viewer.
Q_DECLARE_LOGGING_CATEGORY(lcViews)
/// The dialogs and the one error box every command reports through.
Q_DECLARE_LOGGING_CATEGORY(lcDialogs)
/// The web pane.
Q_DECLARE_LOGGING_CATEGORY(lcWeb)
/// The main window and the program's start and end.
Q_DECLARE_LOGGING_CATEGORY(lcApp)

} // namespace nim
