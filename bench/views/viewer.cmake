# Benchmarks of the viewer view (included by bench/views/CMakeLists.txt).
