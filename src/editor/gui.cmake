target_sources(zeph_gui PRIVATE editor/MW_Editor.cpp editor/EditorLangage.cpp)
