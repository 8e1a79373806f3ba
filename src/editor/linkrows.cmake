target_sources(zeph_gui PRIVATE
  editor/RowParts.h
  editor/MW_DocRows.cpp
  editor/MW_UrlRows.cpp
  editor/MW_PswRows.cpp
  editor/MW_NewRecord.cpp)
