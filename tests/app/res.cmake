zeph_add_test(test_res GUI app/ResTest.cpp)
