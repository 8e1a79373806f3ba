# The sound players: a module of the bundle loaded on the first sound played, so that the
# program starts without the multimedia stack.
add_library(zeph_sound MODULE platform/SoundPlayers.cpp)
target_include_directories(zeph_sound PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(zeph_sound PRIVATE Qt6::Multimedia)
set_target_properties(zeph_sound PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${ZEPH_BUNDLE_DIR}/lib/zephlorium)
add_dependencies(zeph_gui zeph_sound)
install(TARGETS zeph_sound LIBRARY DESTINATION lib/zephlorium)
