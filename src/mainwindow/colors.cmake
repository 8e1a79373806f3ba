target_sources(zeph_gui PRIVATE mainwindow/MW_Colors.cpp)
