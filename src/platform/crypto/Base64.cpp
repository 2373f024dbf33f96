// Base64 in the standard alphabet with padding. Decoding is strict: the length is a multiple of
// four, padding only at the end, no characters outside the alphabet (spaces around the text are
// allowed). Written out rather than taken from libcrypto so that the browser build, which has no
// libcrypto, decodes exactly as the desktop does.
#include "platform/crypto/Base64.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace engine {

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> Base64Values() {
    std::array<int, 256> values{};
    for (int& v : values) v = -1;
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kBase64Alphabet[i])] = i;
    return values;
}
constexpr std::array<int, 256> kBase64Values = Base64Values();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    out.reserve(4 * ((bytes.size() + 2) / 3));
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t chunk = 0;
        for (size_t j = 0; j < 3; ++j) {
            chunk = (chunk << 8) | (j < n ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        }
        for (size_t j = 0; j < 4; ++j) {
            out.push_back(j <= n ? kBase64Alphabet[(chunk >> (18 - 6 * j)) & 63] : '=');
        }
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '=') {
            if (i + 2 < text.size()) return std::nullopt;
            ++padding;
        } else if (padding > 0 || kBase64Values[c] < 0) {
            return std::nullopt;
        }
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t chunk = 0;
        for (size_t j = 0; j < 4; ++j) {
            const unsigned char c = static_cast<unsigned char>(text[i + j]);
            chunk = (chunk << 6) | static_cast<uint32_t>(c == '=' ? 0 : kBase64Values[c]);
        }
        out.push_back(static_cast<char>((chunk >> 16) & 0xff));
        out.push_back(static_cast<char>((chunk >> 8) & 0xff));
        out.push_back(static_cast<char>(chunk & 0xff));
    }
    out.resize(out.size() - padding);
    return out;
}

}  // namespace engine
