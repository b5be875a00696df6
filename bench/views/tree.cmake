# Benchmarks of the tree view (included by bench/views/CMakeLists.txt).
