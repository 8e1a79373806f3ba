target_sources(zeph_gui PRIVATE records/PswDlg.h records/PswDlg.cpp)
