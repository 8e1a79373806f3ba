#pragma once

#include <cstddef>
#include <cstdint>

// Reads the bytes as a notebook every way the reader can take them (public or private under
// a fixed password, current or older record layout, replacing or merging) and checks that a
// refused read changes nothing and that what was read writes and reads back. One common path
// is defined, so document paths take and lose their token form. Aborts on a
// broken rule, so the fuzzer reports it.
int FuzzNotebookReader(const uint8_t* data, size_t size);

// The password of the private seeds.
inline constexpr char kFuzzPassword[] = "fuzz password";
