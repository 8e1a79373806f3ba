target_sources(zeph_core PRIVATE
  records/PswModule.h records/PswModule.cpp
  records/TPsw.h records/TPsw.cpp
  records/BlowfishMBS.h records/BlowfishMBS.cpp
  records/EncryptZep.h records/EncryptZep.cpp
  records/CryptModule.h records/CryptModule.cpp
  records/TCryptedString.h records/TCryptedString.cpp
  records/TRecord.h records/TRecord.cpp
  records/WorkPool.h records/WorkPool.cpp
  records/NotebookFile.h records/NotebookFile.cpp records/NotebookState.h)
