zeph_add_test(test_links_core CORE
  links/CommonPathsTest.cpp)
