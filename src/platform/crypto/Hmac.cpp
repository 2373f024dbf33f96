/*
 * Computes an HMAC-SHA256 with one OpenSSL call into a stack buffer and returns the digest as 32
 * raw bytes, not as hexadecimal text.
 */
#include "platform/crypto/Hmac.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace engine {

std::string Hmac::Sha256(std::string_view key, std::string_view message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), digest, &length);
    return std::string(reinterpret_cast<const char*>(digest), length);
}

}  // namespace engine
