zeph_add_test(test_fieldfocus GUI editor/FieldFocusTest.cpp records/NotebookWindowSupport.h)
