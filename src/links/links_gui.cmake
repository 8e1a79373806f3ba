target_sources(zeph_gui PRIVATE links/MW_Links.cpp links/Opening.h links/Opening.cpp)
