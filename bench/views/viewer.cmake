# Benchmarks of the viewer view (included by bench/views/CMakeLists.txt).
add_executable(bench_clip_show bench_clip_show.cpp)
target_link_libraries(bench_clip_show PRIVATE nim_build_flags nim_views nim_platform_fake nim_platform_desktop_fake)
