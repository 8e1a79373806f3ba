target_sources(zeph_core PRIVATE
  platform/Errors.h
  platform/MacRoman.h platform/MacRoman.cpp
  platform/FolderItem.h platform/FolderItem.cpp platform/RegularFile.h
  platform/BinaryStream.h platform/BinaryStream.cpp
  platform/Bundle.h platform/Bundle.cpp
  platform/SpecialFolders.h platform/SpecialFolders.cpp
  platform/SystemInfo.h platform/SystemInfo.cpp
  platform/NetworkInfo.h platform/NetworkInfo.cpp
  platform/LocalSocket.h platform/LocalSocket.cpp
  platform/FileLock.h platform/FileLock.cpp
  platform/Ticks.h platform/Ticks.cpp
  platform/LoadedLibrary.h
  platform/LibCrypto.h platform/LibCrypto.cpp)
target_sources(zeph_gui PRIVATE
  platform/Modal.h platform/Modal.cpp
  platform/FontWarmUp.h platform/FontWarmUp.cpp
  platform/Pictures.h platform/Pictures.cpp
  platform/Launcher.h platform/Launcher.cpp
  platform/Sound.h platform/Sound.cpp
  platform/PrintSystem.h platform/PrintSystem.cpp
  platform/OverlayWindow.h platform/OverlayWindow.cpp)
target_sources(zeph_gui PRIVATE platform/CurlTransfer.h platform/CurlTransfer.cpp)
