zeph_add_test(test_mainwindow GUI mainwindow/MWTest.cpp)
