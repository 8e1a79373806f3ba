target_sources(zeph_core PRIVATE notebooks/TCollection.h notebooks/TCollection.cpp)
