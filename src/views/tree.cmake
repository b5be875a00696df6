set(NIM_VIEWS_TREE_SOURCES
    CategoryTree.cpp
    CategoryNode.cpp CategoryNode.h
    CategoryTreeState.cpp CategoryTreeState.h
    CategoryTreeWidget.cpp CategoryTreeWidget.h
    WelcomeClip.cpp WelcomeClip.h)
