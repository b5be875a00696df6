# Tests of the list view (included by tests/views/CMakeLists.txt).
nim_add_test(tst_cliplist SOURCES tst_cliplist.cpp LIBS nim_views nim_platform_desktop_fake LABEL gui)
nim_add_test(tst_cliplist_mainwindow SOURCES tst_cliplist_mainwindow.cpp LIBS nim_app nim_platform_desktop_fake
             LABEL gui)
