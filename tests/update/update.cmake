zeph_add_test(test_update_core CORE update/AppcastTest.cpp support/FeedSigner.h)
zeph_add_test(test_update GUI update/UpdateCheckTest.cpp update/UpdateTextsTest.cpp update/VersionCheckTest.cpp
  update/UpdateWindowsTest.cpp update/CurlTransferTest.cpp update/UpdateSupport.h support/FeedSigner.h
  support/LoopbackHttpServer.h)
target_compile_definitions(test_update PRIVATE ZEPH_BUILD_BIN_DIR="${ZEPH_BUNDLE_DIR}/bin")

# Replays the feed fuzzer's seed corpus through its entry function.
zeph_add_test(test_update_fuzz_seeds CORE update/FeedFuzzReplayTest.cpp ../fuzz/FeedFuzzEntry.cpp support/FeedSigner.h)
target_include_directories(test_update_fuzz_seeds PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
target_compile_definitions(test_update_fuzz_seeds PRIVATE ZEPH_FEED_CORPUS_DIR="${CMAKE_SOURCE_DIR}/fuzz/feed-corpus")

# The feed signer signs with libcrypto directly.
foreach(t test_update_core test_update test_update_fuzz_seeds)
  target_link_libraries(${t} PRIVATE OpenSSL::Crypto)
endforeach()
