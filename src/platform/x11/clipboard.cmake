# Sources of the X11 clipboard adapter (included by src/platform/CMakeLists.txt).
set(NIM_X11_CLIPBOARD_SOURCES
    x11/ClipboardFormats.cpp x11/ClipboardFormats.h
    x11/X11Clipboard.cpp x11/X11Clipboard.h
    x11/X11SelectionReader.cpp x11/X11SelectionReader.h
)
