target_sources(zeph_gui PRIVATE records/MW_Notebook.cpp)
