target_sources(zeph_core PRIVATE links/Drawer.h)
