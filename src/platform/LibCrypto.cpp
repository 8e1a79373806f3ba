/*
 * Loads libcrypto once, on the first call, and resolves the functions it needs into a LibCrypto
 * kept for the rest of the run. libCrypto hands out a pointer to it, or null. RequiredLibCrypto
 * turns that null into an exception.
 */
#include "platform/LibCrypto.h"

#include "platform/LoadedLibrary.h"

#include <optional>
#include <stdexcept>

const LibCrypto* libCrypto()
{
    // The lambda runs only once, because the function-local static is initialised once. A failed
    // load is cached as nullopt too, so later calls never try to load the library again.
    static const std::optional<LibCrypto> loaded = []() -> std::optional<LibCrypto> {
        QLibrary lib(QStringLiteral("crypto"), 3);
        LibCrypto c;
        if (!ResolveAll(lib, Fn(c.bf_set_key, "BF_set_key"), Fn(c.bf_encrypt, "BF_encrypt"),
                        Fn(c.bf_decrypt, "BF_decrypt"), Fn(c.pkey_new_raw_public_key, "EVP_PKEY_new_raw_public_key"),
                        Fn(c.pkey_free, "EVP_PKEY_free"), Fn(c.md_ctx_new, "EVP_MD_CTX_new"),
                        Fn(c.md_ctx_free, "EVP_MD_CTX_free"), Fn(c.digest_verify_init, "EVP_DigestVerifyInit"),
                        Fn(c.digest_verify, "EVP_DigestVerify")))
            return std::nullopt;
        return c;
    }();
    return loaded ? &*loaded : nullptr;
}

const LibCrypto& RequiredLibCrypto()
{
    if (const LibCrypto* c = libCrypto())
        return *c;
    throw std::runtime_error("the cipher library (libcrypto.so.3) is missing");
}
