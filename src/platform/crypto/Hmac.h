// Hmac: HMAC-SHA256 of a message, so a back-end can sign what it sends with a secret key that
// never travels itself.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Hmac {
public:
    // The 32 raw bytes of HMAC-SHA256(key, message).
    static std::string Sha256(std::string_view key, std::string_view message);
};

}  // namespace engine
