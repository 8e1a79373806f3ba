zeph_add_test(test_texts_core CORE texts/TextTablesTest.cpp)
zeph_add_test(test_texts GUI texts/LangageTest.cpp)
zeph_add_test(test_dialog_captions GUI texts/DialogCaptionsTest.cpp)
