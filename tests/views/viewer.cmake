# Tests of the viewer view (included by tests/views/CMakeLists.txt).
nim_add_test(tst_viewer SOURCES tst_viewer.cpp
    LIBS nim_views nim_platform_fake nim_platform_desktop_fake LABEL gui)
target_compile_definitions(tst_viewer PRIVATE NIM_EMF_SAMPLE="${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/emf/rectangle.emf")
add_dependencies(tst_viewer nimbrelle-emfrender)
set_property(TEST tst_viewer APPEND PROPERTY ENVIRONMENT "NIMBRELLE_EMFRENDER=$<TARGET_FILE:nimbrelle-emfrender>")
nim_add_test(tst_viewer_window SOURCES tst_viewer_window.cpp LIBS nim_app nim_platform_desktop_fake LABEL gui)
