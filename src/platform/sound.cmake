# The sound players: a module of the bundle loaded on the first sound played, so that the
# program starts without the multimedia stack.
zeph_add_module(zeph_sound platform/SoundPlayers.cpp Qt6::Multimedia)
