#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>

// Runs the update feed's checks on the bytes: the first line as a signature of the rest under
// a fixed key; the whole input signed with that key, verified and parsed; the input as a feed
// configuration. Aborts on a broken rule (a good signature refused, an item the parser should
// have skipped, a newest item that is not above the build), so the fuzzer reports it.
int FuzzFeed(const uint8_t* data, size_t size);

// The fixed signing key's seed, so that seeds can carry a signature the harness accepts.
QByteArray FuzzFeedKeySeed();
