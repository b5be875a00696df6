# Sources of the X11 window, hotkey and keystroke adapters (included by src/platform/CMakeLists.txt).
set(NIM_X11_DESKTOP_SOURCES
    x11/AtspiCaret.cpp x11/AtspiCaret.h
    x11/X11Desktop.cpp x11/X11Desktop.h
    x11/X11Hotkeys.cpp x11/X11Hotkeys.h
    x11/X11Keymap.cpp x11/X11Keymap.h
    x11/X11KeyInjector.cpp x11/X11KeyInjector.h
    x11/XcbUtil.cpp x11/XcbUtil.h
)
