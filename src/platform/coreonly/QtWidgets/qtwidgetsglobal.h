// Found before Qt's own header by the core library only: every widget header includes it.
#error "zeph_core links no widgets: move this code to zeph_gui"
