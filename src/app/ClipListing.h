#pragma once

#include "store/Clip.h"

#include <QList>
#include <QString>

namespace nim {

/// One clip as a line of `nimbrelle --list`: id, category id, type, size, date text, name, window and URL,
/// tab-separated; backslashes, tabs and line breaks inside fields are written as \\, \t, \n and \r.
QString clipListLine(const Clip &clip);

} // namespace nim
