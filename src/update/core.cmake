target_sources(zeph_core PRIVATE
  update/UpdateGlobals.h update/UpdateGlobals.cpp
  update/Appcast.h update/Appcast.cpp
  update/SparklePrefs.cpp)
