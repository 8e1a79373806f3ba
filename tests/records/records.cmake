zeph_add_test(test_records CORE
  records/NotebookTestSupport.h
  records/CryptTest.cpp
  records/RecordTest.cpp
  records/NotebookFileTest.cpp)
