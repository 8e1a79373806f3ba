#pragma once

#include <optional>

// The keyboard's state at the moment of the call.
namespace Keyboard {

bool AsyncShiftKey();
// Tests: the answer AsyncShiftKey gives instead of the keyboard's; nothing restores it.
void OverrideShiftKey(std::optional<bool> down);

} // namespace Keyboard
