set(NIM_VIEWS_TREE_SOURCES CategoryTree.cpp)
