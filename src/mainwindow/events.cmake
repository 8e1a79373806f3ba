target_sources(zeph_gui PRIVATE mainwindow/MW_Tools.cpp mainwindow/MW_Events.cpp)
