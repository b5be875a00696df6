# Clipboard adapter tests (included by tests/x11/CMakeLists.txt).

# A clipboard owner that offers exactly the targets it is given, or never answers.
add_executable(nim_clipowner clipowner.cpp)
target_link_libraries(nim_clipowner PRIVATE nim_build_flags PkgConfig::XCB)
set_target_properties(nim_clipowner PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

nim_add_test(tst_x11clipboard SOURCES tst_x11clipboard.cpp ClipboardCheck.h
             LIBS nim_test_support nim_platform_x11 LABEL x11 TIMEOUT 180)
target_compile_definitions(tst_x11clipboard PRIVATE NIM_CLIPOWNER="$<TARGET_FILE:nim_clipowner>")
add_dependencies(tst_x11clipboard nim_clipowner)
