# Tests of the viewer view (included by tests/views/CMakeLists.txt).
nim_add_test(tst_viewer SOURCES tst_viewer.cpp
    LIBS nim_views nim_platform_fake nim_platform_desktop_fake nim_test_messageboxes LABEL gui)
target_compile_definitions(tst_viewer PRIVATE NIM_EMF_SAMPLE="${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/emf/rectangle.emf")
nim_add_test(tst_viewer_window SOURCES tst_viewer_window.cpp LIBS nim_app nim_platform_desktop_fake nim_test_messageboxes
             LABEL gui)
