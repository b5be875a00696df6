#pragma once

#include <QString>

namespace nim {

/// Plays a sound file to its end before returning. Without an audio device nothing reports the end, so the
/// wait is bounded by the file's length plus a margin.
void playSoundAndWait(const QString &file);

} // namespace nim
