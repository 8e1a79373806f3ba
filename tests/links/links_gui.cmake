zeph_add_test(test_links_gui GUI links/LinksGuiTest.cpp)
