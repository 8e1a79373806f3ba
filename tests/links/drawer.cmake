zeph_add_test(test_desktop_entry CORE links/DesktopEntryTest.cpp)
zeph_add_test(test_drawer_gui GUI links/DrawerGuiTest.cpp)

# The sticker's places are checked on a screen of 1280 by 800, which the executable sets up.
zeph_add_test(test_sticker_gui GUI links/StickerGuiTest.cpp)
target_compile_definitions(test_sticker_gui PRIVATE
  STICKER_SCREEN_FILE="${CMAKE_CURRENT_SOURCE_DIR}/links/screen-1280x800.json")
