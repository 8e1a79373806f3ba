// Found before Qt's own header by the core library only: every Qt Gui header includes it.
#error "zeph_core links no Qt Gui: move this code to zeph_gui"
