target_sources(zeph_gui PRIVATE texts/Langage.h texts/Langage.cpp texts/TextRoutines.cpp
  texts/UiTexts.h texts/UiTexts.cpp texts/WindowTexts.h texts/WindowTexts.cpp)
