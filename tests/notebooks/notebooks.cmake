zeph_add_test(test_notebook_names CORE notebooks/NotebookNamesTest.cpp)
zeph_add_test(test_notebook_list GUI notebooks/NotebookListTest.cpp notebooks/OpenRecentTest.cpp
  notebooks/NotebookMenuTest.cpp records/NotebookWindowSupport.h)
zeph_add_test(test_notebook_windows GUI notebooks/RecentsWindowTest.cpp notebooks/EmptyCollectionTest.cpp
  notebooks/FindNotebooksTest.cpp notebooks/OrganiserTest.cpp notebooks/NotebookWindowsSupport.h
  records/NotebookWindowSupport.h)
