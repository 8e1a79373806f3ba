target_sources(zeph_core PRIVATE
  links/CommonPaths.h links/CommonPaths.cpp
  links/CommonPathsTexts.h links/CommonPathsTexts.cpp)
