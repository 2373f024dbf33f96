// ContentStamp: a fingerprint of the content tree (every file's path, size and modification
// time) that is cheap to take at start-up: a change to any file, an added or a removed one,
// gives another stamp. A start compares it with the one it stored, to run the full content
// check only after the content changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

class ContentStamp {
public:
    // The stamp of everything under `root` (0 when it cannot be listed).
    static uint64_t Of(const std::filesystem::path& root);

    // The stamp stored in `file`, if it holds one.
    static std::optional<uint64_t> Read(const std::filesystem::path& file);
    // Stores `stamp` in `file` (its folder made as needed); false when it cannot be written.
    static bool Write(const std::filesystem::path& file, uint64_t stamp);
};

}  // namespace engine
