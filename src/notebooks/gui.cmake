target_sources(zeph_gui PRIVATE
  notebooks/ModMenuRecents.h notebooks/ModMenuRecents.cpp notebooks/MW_Notebooks.cpp
  notebooks/WRecents.h notebooks/WRecents.cpp notebooks/WInformations.h notebooks/WInformations.cpp)
