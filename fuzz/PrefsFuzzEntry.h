#pragma once

#include <cstddef>
#include <cstdint>

// Reads the bytes as a preferences file, writes what was read, reads that and writes again:
// both writes must give the same bytes, and the second reading must find the file whole.
// Aborts on a broken rule, so the fuzzer reports it.
int FuzzPrefsReader(const uint8_t* data, size_t size);
