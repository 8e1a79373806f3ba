# The order of subjects: byte keys beside the collator.
zeph_add_test(test_subject_order CORE editor/SubjectOrderTest.cpp)
