target_sources(zeph_gui PRIVATE app/ShowInfos.h app/ShowInfos.cpp)
