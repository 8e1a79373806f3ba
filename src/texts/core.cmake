target_sources(zeph_core PRIVATE
  texts/TamsaBasicTexts.h texts/TamsaNotesTexts.h texts/CryptTexts.h texts/EditorTexts.h)
