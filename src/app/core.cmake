target_sources(zeph_core PRIVATE
  app/TamsaBasic.h
  app/Utilites_100.h app/Utilites_100.cpp
  app/MyFiles.h app/MyFiles.cpp
  app/Shell.h)
