target_sources(zeph_core PRIVATE search/RecordSearch.h search/RecordSearch.cpp)
