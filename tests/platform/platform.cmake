zeph_add_test(test_platform_core CORE
  platform/BinaryStreamTest.cpp platform/MacRomanTest.cpp platform/FolderItemTest.cpp
  platform/LocalSocketTest.cpp platform/NetworkInfoTest.cpp platform/FileLockTest.cpp)
zeph_add_test(test_font_warmup GUI platform/FontWarmUpTest.cpp)
zeph_add_test(test_pictures GUI platform/PicturesTest.cpp)
zeph_add_test(test_launcher GUI platform/LauncherTest.cpp)
zeph_add_test(test_dialog_placement GUI platform/DialogPlacementTest.cpp printing/PrintingSupport.h)
