target_sources(zeph_gui PRIVATE links/DrawerWindow.h links/DrawerWindow.cpp links/TSticker.h links/TSticker.cpp links/MW_Drawer.cpp)
