target_sources(zeph_gui PRIVATE mainwindow/MW.h mainwindow/MW.cpp)
