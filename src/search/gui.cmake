target_sources(zeph_gui PRIVATE search/MW_Search.cpp search/FindDlg.h search/FindDlg.cpp
  search/WindowSearchResults.h search/WindowSearchResults.cpp)
