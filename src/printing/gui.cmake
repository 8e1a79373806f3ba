target_sources(zeph_gui PRIVATE printing/App_Printing.cpp printing/Graphics.cpp printing/WPrintSelection.cpp)
