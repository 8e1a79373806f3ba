target_sources(zeph_gui PRIVATE editor/TEditField.h editor/TEditField.cpp editor/TEditPsw.h editor/TEditPsw.cpp)
