#pragma once

#include <openssl/blowfish.h>
#include <openssl/evp.h>

// libcrypto, loaded the first time a cipher or a signature needs it rather than at start.
struct LibCrypto {
    decltype(&::BF_set_key) bf_set_key = nullptr;
    decltype(&::BF_encrypt) bf_encrypt = nullptr;
    decltype(&::BF_decrypt) bf_decrypt = nullptr;
    decltype(&::EVP_PKEY_new_raw_public_key) pkey_new_raw_public_key = nullptr;
    decltype(&::EVP_PKEY_free) pkey_free = nullptr;
    decltype(&::EVP_MD_CTX_new) md_ctx_new = nullptr;
    decltype(&::EVP_MD_CTX_free) md_ctx_free = nullptr;
    decltype(&::EVP_DigestVerifyInit) digest_verify_init = nullptr;
    decltype(&::EVP_DigestVerify) digest_verify = nullptr;
};

// Nothing when the library or one of its functions is missing.
const LibCrypto* libCrypto();
// The library; throws std::runtime_error when it is missing.
const LibCrypto& RequiredLibCrypto();
