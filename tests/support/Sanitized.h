#pragma once

// ZEPH_SANITIZED: built under the address sanitizer, which owns malloc, reserves more address
// space than any limit and needs descriptors of its own for its checks.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEPH_SANITIZED
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(ZEPH_SANITIZED)
#define ZEPH_SANITIZED
#endif
