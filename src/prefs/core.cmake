target_sources(zeph_core PRIVATE prefs/PrefsFile.h prefs/PrefsFile.cpp)
