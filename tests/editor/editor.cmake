zeph_add_test(test_editfields GUI editor/TEditFieldTest.cpp editor/TEditPswTest.cpp)
zeph_add_test(test_recordeditor GUI editor/ShowStoreTest.cpp editor/RecordsListTest.cpp)
zeph_add_test(test_listinput GUI editor/ListInputTest.cpp)
zeph_add_test(test_lockmenu GUI editor/LockMenuTest.cpp)
