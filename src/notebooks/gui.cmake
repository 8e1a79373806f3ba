target_sources(zeph_gui PRIVATE
  notebooks/NotebookWindows.h notebooks/NotebookWindows.cpp
  notebooks/ModMenuRecents.h notebooks/ModMenuRecents.cpp notebooks/MW_Notebooks.cpp
  notebooks/MW_NotebookMenu.cpp notebooks/MenuSub.h notebooks/MenuSub.cpp
  notebooks/WCollectionName.h notebooks/WCollectionName.cpp
  notebooks/Collections.h notebooks/Collections.cpp
  notebooks/WRecents.h notebooks/WRecents.cpp notebooks/WInformations.h notebooks/WInformations.cpp)
