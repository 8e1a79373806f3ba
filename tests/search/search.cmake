zeph_add_test(test_search_core CORE search/RecordSearchTest.cpp)
zeph_add_test(test_search GUI search/SearchWindowsTest.cpp)
