target_sources(zeph_gui PRIVATE links/DrawerWindow.h links/TSticker.h)
