target_sources(zeph_core PRIVATE
  texts/TamsaBasicTexts.h texts/TamsaNotesTexts.h texts/CryptTexts.h texts/EditorTexts.h texts/UpdateTexts.h
  texts/Maker.h texts/TextTable.h texts/TextTable.cpp texts/TextTables.h texts/TextTables.cpp
  texts/AutoLangModule.h texts/AutoLangModule.cpp)
