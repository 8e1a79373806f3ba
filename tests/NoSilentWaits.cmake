# Fails when a test source waits with one of QtTest's retrying checks: when its time is out such
# a check only returns from the function, and a GoogleTest case that returns has passed.
# Run: cmake -DDIR=<tests folder> -P NoSilentWaits.cmake
if(NOT IS_DIRECTORY "${DIR}")
  message(FATAL_ERROR "No tests folder given: -DDIR=<tests folder>")
endif()
file(GLOB_RECURSE sources "${DIR}/*.cpp" "${DIR}/*.h")
set(found "")
foreach(f IN LISTS sources)
  file(STRINGS "${f}" hits REGEX "QTRY_[A-Z_]+\\(")
  if(hits)
    list(APPEND found "${f}")
  endif()
endforeach()
if(found)
  list(JOIN found "\n" files)
  message(FATAL_ERROR "Wait with ASSERT_TRUE(QTest::qWaitFor(...)) instead of QTRY_ checks in:\n${files}")
endif()
