target_sources(zeph_gui PRIVATE
  links/WCommonPaths.h links/WCommonPaths.cpp
  links/WAskForCommonPath.h links/WAskForCommonPath.cpp links/CommonPathsDialogs.h)
