zeph_add_test(test_linkrows GUI
  editor/DocRowsTest.cpp editor/UrlRowsTest.cpp editor/PswRowsTest.cpp editor/NewRecordTest.cpp
  editor/RowGeometryTest.cpp)
