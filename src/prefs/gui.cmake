target_sources(zeph_gui PRIVATE prefs/App_Prefs.cpp prefs/PrefsDlg.h prefs/PrefsDlg.cpp
  prefs/EditNum.h prefs/EditNum.cpp prefs/ContainerNumEdit.h prefs/ContainerNumEdit.cpp)
