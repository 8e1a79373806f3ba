zeph_add_test(test_rows GUI editor/NoteRowsTest.cpp)
