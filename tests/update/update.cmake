zeph_add_test(test_update_core CORE update/AppcastTest.cpp support/FeedSigner.h)
zeph_add_test(test_update GUI update/UpdateCheckTest.cpp update/UpdateTextsTest.cpp update/VersionCheckTest.cpp
  update/UpdateWindowsTest.cpp support/FeedSigner.h support/LoopbackHttpServer.h)
target_compile_definitions(test_update PRIVATE ZEPH_BUILD_BIN_DIR="${ZEPH_BUNDLE_DIR}/bin")
