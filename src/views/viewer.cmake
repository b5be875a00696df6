set(NIM_VIEWS_VIEWER_SOURCES
    ClipViewer.cpp
    ClipEditor.h ClipEditor.cpp
    EditBar.h EditBar.cpp
    ImageView.h ImageView.cpp
    SpellChecker.h SpellChecker.cpp
    SpellCheckDialog.h SpellCheckDialog.cpp)
