target_sources(zeph_gui PRIVATE prefs/App_Prefs.cpp)
