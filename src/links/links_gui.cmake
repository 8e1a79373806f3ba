target_sources(zeph_gui PRIVATE links/MW_Links.cpp links/DrawerWindow.h links/DrawerWindow.cpp)
