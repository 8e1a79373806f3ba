# Sounds, transfers, ciphers and printing: their libraries loaded on first use, not at start.
zeph_add_test(test_lazy_stack GUI app/LazyStackTest.cpp support/LoopbackHttpServer.h)
