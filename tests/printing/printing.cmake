zeph_add_test(test_printing_layout GUI printing/LayoutTest.cpp printing/PrintingSupport.h)
zeph_add_test(test_printing_command GUI printing/PrintCommandTest.cpp printing/PrintingSupport.h)
zeph_add_test(test_printing_setup GUI printing/PageSetupTest.cpp printing/PrintingSupport.h)
zeph_add_test(test_printing_graphics GUI printing/GraphicsTest.cpp printing/PrintingSupport.h)
