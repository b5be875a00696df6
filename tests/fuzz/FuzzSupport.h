#pragma once

#include <QGuiApplication>

#include <cstdlib>

namespace nim::fuzz {

/// The offscreen application text layout and picture rendering need; created once per fuzzing process.
inline void startApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(argc, argv);
}

} // namespace nim::fuzz
