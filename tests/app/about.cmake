zeph_add_test(test_about GUI app/AboutTest.cpp)

# The help documents are built and installed, and render to pages.
add_test(NAME HelpDocumentsRender
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/help_check
    -P ${CMAKE_CURRENT_SOURCE_DIR}/app/CheckHelpDocuments.cmake.txt)
