/*
 * Hashes the relative path and full contents of each .json file under a root into a fixed-width
 * hex string. Paths are gathered and sorted before any file is opened, and an error that stops the
 * walk gives an empty string.
 */
#include "platform/assets/ContentVersion.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace engine {

namespace {

constexpr uint64_t kVersionOffset = 14695981039346656037ull;
constexpr uint64_t kVersionPrime = 1099511628211ull;

void MixVersion(uint64_t& h, std::string_view bytes) {
    for (const char c : bytes) {
        // Where char is signed, a byte above 127 would otherwise sign-extend and flip the upper
        // bits of the hash.
        h ^= static_cast<uint8_t>(c);
        h *= kVersionPrime;
    }
}

}  // namespace

std::string ContentVersion(const std::filesystem::path& root) {
    std::error_code ec;
    std::vector<std::string> files;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json") {
            files.push_back(it->path().lexically_relative(root).generic_string());
        }
    }
    if (ec) return {};
    // Directory order differs between file systems; the fingerprint must not.
    std::sort(files.begin(), files.end());
    uint64_t h = kVersionOffset;
    for (const std::string& file : files) {
        std::ifstream in(root / file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        MixVersion(h, file);
        // The explicit length is needed, as "\0" read as a C string is empty. The separator keeps
        // path "ab" with contents "c" distinct from path "a" with contents "bc".
        MixVersion(h, std::string_view("\0", 1));
        MixVersion(h, bytes);
        MixVersion(h, std::string_view("\0", 1));
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

}  // namespace engine
