// AesCbc: AES-256 in CBC mode with PKCS7 padding, over byte strings. The key is 32 bytes, the
// initialisation vector 16; anything else is refused rather than silently padded or cut.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AesCbc {
public:
    static constexpr size_t KeySize = 32;
    static constexpr size_t IvSize = 16;

    // nullopt (with `error` set when given) for a key or IV of the wrong size.
    static std::optional<std::string> Encrypt(std::string_view plain, std::string_view key, std::string_view iv,
                                              std::string* error = nullptr);
    // nullopt for a wrong key or IV size, a ciphertext that is not whole blocks, or bad padding
    // (which is what a wrong key usually gives).
    static std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view iv,
                                              std::string* error = nullptr);
};

}  // namespace engine
