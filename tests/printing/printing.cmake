zeph_add_test(test_printing_layout GUI printing/LayoutTest.cpp printing/PrintingSupport.h)
zeph_add_test(test_printing_command GUI printing/PrintCommandTest.cpp printing/PrintingSupport.h)
zeph_add_test(test_printing_setup GUI printing/PageSetupTest.cpp printing/PrintingSupport.h)
zeph_add_test(test_printing_graphics GUI printing/GraphicsTest.cpp printing/PrintingSupport.h)
# The graphics are tried on printers made here, beside the program's page setup.
target_link_libraries(test_printing_graphics PRIVATE Qt6::PrintSupport)
