target_sources(zeph_gui PRIVATE
  editor/RowClones.h editor/RowClones.cpp
  editor/RowScheme.h
  editor/MW_NoteRows.cpp
  editor/MW_RecordArea.cpp)
