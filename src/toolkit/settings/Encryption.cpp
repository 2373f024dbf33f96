/*
 * Wraps AES-CBC in Base64 so the ciphertext can be stored as text. Decryption undoes the Base64
 * first and then the cipher; encryption runs the two steps the other way round, with the same key
 * and vector.
 */
#include "toolkit/settings/Encryption.h"

#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"

#ifndef STYLESPRINT_SDK_KEYS_AES_KEY
#error "STYLESPRINT_SDK_KEYS_AES_KEY must be set by the build"
#endif
#ifndef STYLESPRINT_SDK_KEYS_AES_IV
#error "STYLESPRINT_SDK_KEYS_AES_IV must be set by the build"
#endif

namespace game {

namespace {

constexpr std::string_view key = STYLESPRINT_SDK_KEYS_AES_KEY;
constexpr std::string_view iv = STYLESPRINT_SDK_KEYS_AES_IV;
// A key or vector of the wrong length stops the build here, before it could fail at run time.
static_assert(key.size() == 32, "STYLESPRINT_SDK_KEYS_AES_KEY must be 32 characters");
static_assert(iv.size() == 16, "STYLESPRINT_SDK_KEYS_AES_IV must be 16 characters");

}  // namespace

std::optional<std::string> Encryption::AESDecryption(std::string_view inputData, std::string* error) {
    const std::optional<std::string> cipher = engine::Base64::Decode(inputData);
    if (!cipher) {
        // The caller may pass no error string, so it is tested before writing.
        if (error) *error = "not Base64";
        return std::nullopt;
    }
    return engine::AesCbc::Decrypt(*cipher, key, iv, error);
}

std::optional<std::string> Encryption::AESEncryption(std::string_view plain, std::string* error) {
    const std::optional<std::string> cipher = engine::AesCbc::Encrypt(plain, key, iv, error);
    if (!cipher) return std::nullopt;
    return engine::Base64::Encode(*cipher);
}

}  // namespace game
