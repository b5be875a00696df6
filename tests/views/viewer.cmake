# Tests of the viewer view (included by tests/views/CMakeLists.txt).
