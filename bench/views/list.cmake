# Benchmarks of the list view (included by bench/views/CMakeLists.txt).
