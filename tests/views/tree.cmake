# Tests of the tree view (included by tests/views/CMakeLists.txt).
