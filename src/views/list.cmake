set(NIM_VIEWS_LIST_SOURCES ClipList.cpp ClipListModel.h ClipListModel.cpp HotkeyDisplayText.h HotkeyDisplayText.cpp)
