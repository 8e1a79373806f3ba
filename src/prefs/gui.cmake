target_sources(zeph_gui PRIVATE prefs/App_Prefs.cpp prefs/PrefsDlg.h prefs/PrefsDlg.cpp)
