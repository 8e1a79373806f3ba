# scripts/run builds the program alone and starts it; scripts/test builds everything and runs ctest.
# The program's target brings all that a whole build puts in the bundle, and no test or benchmark.
add_test(NAME Scripts.RunBuildsTheProgramOnly
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/what_scripts_build.sh ${CMAKE_SOURCE_DIR}
    ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/what_scripts_build ${CMAKE_GENERATOR})
