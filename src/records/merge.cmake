target_sources(zeph_core PRIVATE records/Merge.h)
