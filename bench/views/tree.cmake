# Benchmarks of the tree view (included by bench/views/CMakeLists.txt).
add_executable(bench_category_tree_1k bench_category_tree_1k.cpp)
target_link_libraries(bench_category_tree_1k PRIVATE nim_build_flags nim_views nim_platform_fake
                                                     nim_platform_desktop_fake)
