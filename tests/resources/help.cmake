# helpdoc fails, naming the file, wherever it cannot write its PDF, and leaves an older one as it was.
add_test(NAME HelpDocuments.FailWhereNotWritten
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/resources/helpdoc_writes.sh $<TARGET_FILE:helpdoc>
    ${CMAKE_SOURCE_DIR}/resources/help/English.html ${CMAKE_CURRENT_BINARY_DIR}/helpdoc_writes)

# A fresh build folder made for make builds the help documents as its only target.
add_test(NAME HelpDocuments.BuiltInFreshFolder
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/help_fresh
    -DBUILD_TYPE=${CMAKE_BUILD_TYPE} -DCXX=${CMAKE_CXX_COMPILER} -DLAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/resources/FreshHelpBuild.cmake.txt)
# It configures the project and compiles helpdoc: longer than the other tests.
set_tests_properties(HelpDocuments.BuiltInFreshFolder PROPERTIES TIMEOUT 600)
