zeph_add_test(test_editfields GUI editor/TEditFieldTest.cpp editor/TEditPswTest.cpp)
