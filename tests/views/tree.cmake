# Tests of the tree view (included by tests/views/CMakeLists.txt).
nim_add_test(tst_categorytree SOURCES tst_categorytree.cpp LIBS nim_app nim_platform_desktop_fake nim_test_messageboxes
             LABEL gui TIMEOUT 300)
