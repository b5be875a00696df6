# Window, hotkey and keystroke adapter tests (included by tests/x11/CMakeLists.txt).

# Other programs for the tests to talk to: a Qt window with a text field, and a bare xcb client.
add_executable(nim_x11_target x11target.cpp)
target_link_libraries(nim_x11_target PRIVATE Qt6::Widgets)
add_executable(nim_x11_helper x11helper.cpp)
target_link_libraries(nim_x11_helper PRIVATE PkgConfig::XCB)
foreach(helper nim_x11_target nim_x11_helper)
    target_compile_options(${helper} PRIVATE -Wall -Wextra -Wpedantic)
    set_target_properties(${helper} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endforeach()

foreach(name tst_x11desktop tst_x11hotkeys tst_x11keys)
    nim_add_test(${name} SOURCES ${name}.cpp X11DesktopTestSupport.h LIBS nim_test_support nim_platform_x11 LABEL x11
                 TIMEOUT 180)
    add_dependencies(${name} nim_x11_target nim_x11_helper)
    target_compile_definitions(${name} PRIVATE NIM_X11_TARGET="$<TARGET_FILE:nim_x11_target>"
                                               NIM_X11_HELPER="$<TARGET_FILE:nim_x11_helper>")
endforeach()
