#pragma once

namespace nim {

/// Marks a step of the start in the log category "nimbrelle.startup" (debug level), with the milliseconds since the
/// first mark. Turn it on with QT_LOGGING_RULES="nimbrelle.startup.debug=true" to see where a slow start goes.
void markStartup(const char *step);

} // namespace nim
