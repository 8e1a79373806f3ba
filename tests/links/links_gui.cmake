zeph_add_test(test_links_gui GUI links/LinksGuiTest.cpp)

# The real program played by a user who opens a document and quits while its viewer runs.
zeph_add_user(open_then_quit links/OpenThenQuit.cpp test_links_gui)
