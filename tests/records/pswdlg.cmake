zeph_add_test(test_pswdlg GUI records/PswDlgTest.cpp)
