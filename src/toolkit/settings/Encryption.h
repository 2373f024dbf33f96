// Encryption: decrypts the SDK key list. The AES key (32 ASCII characters) and initialisation
// vector (16) are build settings (CMake STYLESPRINT_SDK_KEYS_AES_KEY / _IV, see
// src/CMakeLists.txt), compiled into this one file only, and never shown or logged. They keep
// the list unreadable in the asset; they are not a secret from someone holding the binary.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

class Encryption {
public:
    // Base64 of AES-256-CBC/PKCS7 ciphertext -> the plain text; nullopt (and `error`, which never
    // holds key material) when the text is not Base64 or does not decrypt with the build's key.
    static std::optional<std::string> AESDecryption(std::string_view inputData, std::string* error = nullptr);
    // The inverse, for the key tool and tests.
    static std::optional<std::string> AESEncryption(std::string_view plain, std::string* error = nullptr);
};

}  // namespace game
