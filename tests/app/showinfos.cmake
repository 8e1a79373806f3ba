zeph_add_test(test_showinfos GUI app/ShowInfosTest.cpp)
