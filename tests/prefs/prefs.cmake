zeph_add_test(test_prefs_file CORE prefs/PrefsFileTest.cpp)

# Replays the preferences fuzzer's seeds through its entry function.
zeph_add_test(test_prefs_fuzz_seeds CORE prefs/PrefsFuzzReplayTest.cpp ../fuzz/PrefsFuzzEntry.cpp)
target_include_directories(test_prefs_fuzz_seeds PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
target_compile_definitions(test_prefs_fuzz_seeds PRIVATE
  ZEPH_PREFS_FUZZ_CORPUS_DIR="${CMAKE_SOURCE_DIR}/fuzz/prefs-corpus")

zeph_add_test(test_prefs_window GUI prefs/PrefsWindowTest.cpp records/NotebookWindowSupport.h
  mainwindow/MWSupport.h support/LockedFolder.h)

zeph_add_test(test_number_text CORE prefs/NumberTextTest.cpp)
zeph_add_test(test_numeric_input GUI prefs/NumericInputTest.cpp)
zeph_add_test(test_prefs_dialog GUI prefs/PrefsDialogTest.cpp notebooks/NotebookWindowsSupport.h
  records/NotebookWindowSupport.h support/LockedFolder.h)
