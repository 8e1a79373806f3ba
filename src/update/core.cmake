target_sources(zeph_core PRIVATE update/SparklePrefs.cpp)
