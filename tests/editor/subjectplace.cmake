zeph_add_test(test_subject_place GUI editor/SubjectPlaceTest.cpp)
