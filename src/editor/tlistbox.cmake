target_sources(zeph_gui PRIVATE editor/TListBox.h editor/TListBox.cpp)
