target_sources(zeph_gui PRIVATE mainwindow/MW.h mainwindow/MW.cpp mainwindow/Controls.h mainwindow/Controls.cpp)
