# Window, hotkey and keystroke adapter tests (included by tests/x11/CMakeLists.txt).
