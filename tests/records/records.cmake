zeph_add_test(test_records CORE
  records/NotebookTestSupport.h
  records/CryptTest.cpp
  records/CellListTest.cpp
  records/RecordTest.cpp
  records/NotebookFileTest.cpp
  records/ChunkedNotebookTest.cpp)

# Replays the fuzzer's seed corpus through its entry function.
zeph_add_test(test_records_fuzz_seeds CORE
  records/FuzzReplayTest.cpp
  ../fuzz/NotebookFuzzEntry.cpp)
target_include_directories(test_records_fuzz_seeds PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
target_compile_definitions(test_records_fuzz_seeds PRIVATE ZEPH_FUZZ_CORPUS_DIR="${CMAKE_SOURCE_DIR}/fuzz/corpus")

# Stands in for malloc to count what a read asks for: a program of its own.
zeph_add_test(test_records_memory CORE
  records/NotebookTestSupport.h
  records/ReadMemoryTest.cpp)
