# Benchmarks of the list view (included by bench/views/CMakeLists.txt): one program, one line each.
foreach(name category_select_100k sort_date_100k rss_after_100k)
    add_executable(bench_${name} ${CMAKE_CURRENT_LIST_DIR}/bench_list_100k.cpp)
    target_compile_definitions(bench_${name} PRIVATE BENCH_LINE="${name}")
    target_link_libraries(bench_${name} PRIVATE nim_build_flags nim_views nim_platform_desktop_fake)
endforeach()
