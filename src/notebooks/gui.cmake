target_sources(zeph_gui PRIVATE notebooks/NotebookWindows.h notebooks/NotebookWindows.cpp)
