target_sources(zeph_gui PRIVATE texts/Langage.h texts/Langage.cpp)
