zeph_add_test(test_mainwindow GUI mainwindow/MWTest.cpp)
zeph_add_test(test_mainwindow_commands GUI mainwindow/MWToolsTest.cpp mainwindow/MWEventsTest.cpp
  mainwindow/MWColorsTest.cpp mainwindow/MWSupport.h)
