target_sources(zeph_gui PRIVATE
  update/SparkleModule.h update/SparkleModule.cpp
  update/SUUpdaterMBS.h update/SUUpdaterMBS.cpp
  update/FeedBackEnd.h update/FeedBackEnd.cpp
  update/TSUUpdater.h update/TSUUpdater.cpp
  update/VersionCheck.h update/VersionCheck.cpp
  update/WLoadUpdate.h update/WLoadUpdate.cpp
  update/UpdateDlg.h update/UpdateDlg.cpp)

# The update feed's configuration beside the executable, in the build and install trees.
configure_file(${CMAKE_SOURCE_DIR}/packaging/Sparkle.framework/Feed.conf
  ${ZEPH_BUNDLE_DIR}/bin/Sparkle.framework/Feed.conf COPYONLY)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/Sparkle.framework/Feed.conf DESTINATION bin/Sparkle.framework)
