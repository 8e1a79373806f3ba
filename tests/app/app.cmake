zeph_add_test(test_helpers CORE app/HelpersTest.cpp)
zeph_add_test(test_shell GUI app/MenuBarTest.cpp app/MenuHandlersTest.cpp app/CheckFileErrorTest.cpp app/AppTest.cpp
  app/HandOverTest.cpp)

# The core library must not reach the widgets: each probe, compiled as the core is, must fail to
# build for the reason its message gives.
foreach(probe Plain Qualified)
  add_library(core_widget_probe_${probe} OBJECT EXCLUDE_FROM_ALL app/CoreWidgetProbe${probe}.cpp)
  target_link_libraries(core_widget_probe_${probe} PRIVATE zeph_core)
  target_include_directories(core_widget_probe_${probe} BEFORE PRIVATE ${ZEPH_CORE_ONLY_INCLUDES})
  add_test(NAME CoreBuildsWithoutWidgets_${probe}
    COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target core_widget_probe_${probe})
endforeach()
set_tests_properties(CoreBuildsWithoutWidgets_Plain PROPERTIES
  PASS_REGULAR_EXPRESSION "QWidget: No such file or directory|'QWidget' file not found" RUN_SERIAL TRUE)
set_tests_properties(CoreBuildsWithoutWidgets_Qualified PROPERTIES
  PASS_REGULAR_EXPRESSION "zeph_core links no widgets" RUN_SERIAL TRUE)

# Notebooks handed to the program; a later start of the real program hands its paths over.
zeph_add_test(test_documents GUI app/DocumentsTest.cpp records/NotebookWindowSupport.h)
target_compile_definitions(test_documents PRIVATE ZEPH_PROGRAM="$<TARGET_FILE:zephlorium>")
add_dependencies(test_documents zephlorium)
zeph_add_test(test_startup GUI app/StartUpTest.cpp records/NotebookWindowSupport.h)

# The real program played by a scripted user who types into a locked note and quits.
zeph_add_user(click_then_quit app/ClickThenQuit.cpp test_documents)
