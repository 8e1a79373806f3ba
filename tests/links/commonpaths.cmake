zeph_add_test(test_links_commonpaths GUI links/CommonPathsWindowTest.cpp prefs/PrefsTestSupport.h
  support/LockedFolder.h)
