// Base64: standard alphabet with '=' padding, for small texts such as the encrypted SDK key list.
// Decoding is strict: surrounding whitespace is ignored, anything else that is not Base64 fails.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // nullopt when `text` is not well-formed Base64 (bad character, length or padding).
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
