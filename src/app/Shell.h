#pragma once

namespace TamsaNotes {
// Stop chosen in the password dialog: the program quits at once.
inline bool ImmediatStop = false;
} // namespace TamsaNotes
