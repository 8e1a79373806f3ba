target_sources(zeph_core PRIVATE links/Drawer.h links/DesktopEntry.h links/DesktopEntry.cpp)
