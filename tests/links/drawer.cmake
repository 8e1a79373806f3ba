zeph_add_test(test_desktop_entry CORE links/DesktopEntryTest.cpp)
zeph_add_test(test_drawer_gui GUI links/DrawerGuiTest.cpp)

# The sticker's places are checked on a screen of 1280 by 800.
add_executable(test_sticker_gui links/StickerGuiTest.cpp)
target_link_libraries(test_sticker_gui PRIVATE zeph_test_gui)
add_dependencies(test_sticker_gui zeph_resources)
gtest_discover_tests(test_sticker_gui DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/links/screen-1280x800.json")
zeph_run_whole(test_sticker_gui "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/links/screen-1280x800.json")
