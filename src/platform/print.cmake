# The page setup and the print dialogs: a module of the bundle loaded on the first page setup,
# so that the program starts without the print system.
zeph_add_module(zeph_print platform/Printers.cpp Qt6::PrintSupport)
