# Tests of the list view (included by tests/views/CMakeLists.txt).
