target_sources(zeph_core PRIVATE records/SubjectOrder.h records/SubjectOrder.cpp)
