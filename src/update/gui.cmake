target_sources(zeph_gui PRIVATE update/SparkleModule.h update/SparkleModule.cpp)
