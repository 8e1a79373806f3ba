zeph_add_test(test_editfields GUI editor/TEditFieldTest.cpp editor/TEditPswTest.cpp)
zeph_add_test(test_recordeditor GUI editor/ShowStoreTest.cpp editor/RecordsListTest.cpp)
zeph_add_test(test_listinput GUI editor/ListInputTest.cpp)
zeph_add_test(test_lockmenu GUI editor/LockMenuTest.cpp)
# A megabyte on one line: shown, edited and stored back exact.
zeph_add_test(test_longlines GUI editor/LongLineTest.cpp records/NotebookWindowSupport.h)
