target_sources(zeph_gui PRIVATE editor/TEditField.h editor/TEditField.cpp editor/TEditPsw.h editor/TEditPsw.cpp)
# The parts of long lines, laid out each on its own by the fields and the printed pages.
target_sources(zeph_core PRIVATE editor/LineParts.h editor/LineParts.cpp)
