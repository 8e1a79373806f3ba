target_sources(zeph_gui PRIVATE app/Res.h app/Res.cpp)
