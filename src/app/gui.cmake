target_sources(zeph_gui PRIVATE
  app/App.h app/App.cpp
  app/Guard.h
  app/OneWindow.h app/OneWindow.cpp
  app/Colors.h app/Colors.cpp
  app/MainMenuBar.h app/MainMenuBar.cpp
  app/MenuHandlers.cpp
  app/AboutDlg.h app/AboutDlg.cpp
  app/Startup.h app/Startup.cpp
  app/DocumentHandOver.h app/DocumentHandOver.cpp)
