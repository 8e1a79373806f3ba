#pragma once

namespace TamsaNotes {
// While set, the next notebook read appends its records and the notebook is saved at once.
inline bool Merge = false;
} // namespace TamsaNotes
