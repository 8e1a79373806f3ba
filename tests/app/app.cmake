zeph_add_test(test_helpers CORE app/HelpersTest.cpp)
zeph_add_test(test_shell GUI app/MenuBarTest.cpp app/MenuHandlersTest.cpp app/CheckFileErrorTest.cpp app/AppTest.cpp
  app/HandOverTest.cpp)

# The core library must not reach the widgets: this probe must fail to build.
add_library(core_widget_probe OBJECT EXCLUDE_FROM_ALL app/CoreWidgetProbe.cpp)
target_link_libraries(core_widget_probe PRIVATE zeph_core)
add_test(NAME CoreBuildsWithoutWidgets
  COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target core_widget_probe)
set_tests_properties(CoreBuildsWithoutWidgets PROPERTIES WILL_FAIL TRUE RUN_SERIAL TRUE)

# Notebooks handed to the program; a later start of the real program hands its paths over.
zeph_add_test(test_documents GUI app/DocumentsTest.cpp records/NotebookWindowSupport.h)
target_compile_definitions(test_documents PRIVATE ZEPH_PROGRAM="$<TARGET_FILE:zephlorium>")
add_dependencies(test_documents zephlorium)
zeph_add_test(test_startup GUI app/StartUpTest.cpp records/NotebookWindowSupport.h)

# The real program played by a scripted user who types into a locked note and quits.
add_executable(click_then_quit app/ClickThenQuit.cpp)
target_link_libraries(click_then_quit PRIVATE zeph_gui Qt6::Test)
target_compile_definitions(click_then_quit PRIVATE ZEPH_RESOURCES_DIR="${ZEPH_RESOURCES_DIR}")
add_dependencies(click_then_quit zeph_resources)
target_compile_definitions(test_documents PRIVATE ZEPH_CLICK_THEN_QUIT="$<TARGET_FILE:click_then_quit>")
add_dependencies(test_documents click_then_quit)
