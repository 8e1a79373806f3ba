target_sources(zeph_gui PRIVATE platform/Keyboard.h platform/Keyboard.cpp)
