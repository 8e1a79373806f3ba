target_sources(zeph_core PRIVATE prefs/PrefsFile.h prefs/PrefsFile.cpp prefs/NumberText.h prefs/NumberText.cpp)
