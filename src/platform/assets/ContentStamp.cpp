/*
 * Condenses a directory tree's file metadata into one 64-bit number and stores or reloads that
 * number as decimal text. The walk collects path, size and modification time without opening the
 * files, then sorts the records and mixes them into the hash in that order. Zero is kept for a
 * failed walk, so a computed stamp is never zero.
 */
#include "platform/assets/ContentStamp.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

// FNV-1a over bytes: stable across runs and builds, unlike std::hash.
constexpr uint64_t kOffset = 1469598103934665603ull;
constexpr uint64_t kPrime = 1099511628211ull;

void Mix(uint64_t& h, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= bytes[i];
        h *= kPrime;
    }
}

}  // namespace

uint64_t ContentStamp::Of(const fs::path& root) {
    struct File {
        std::string path;
        uintmax_t size;
        int64_t time;
    };
    std::vector<File> files;
    std::error_code ec;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    if (ec) return 0;
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Kept apart from `ec`, so trouble with a single entry does not end the walk.
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        const uintmax_t size = it->file_size(fileError);
        const auto time = it->last_write_time(fileError).time_since_epoch().count();
        files.push_back({it->path().lexically_relative(root).generic_string(), size, static_cast<int64_t>(time)});
    }
    if (ec) return 0;
    // The walk's order depends on the file system: sorted, the stamp does not.
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.path < b.path; });
    uint64_t h = kOffset;
    for (const File& f : files) {
        Mix(h, f.path.data(), f.path.size() + 1);  // with the terminator, so names cannot run together
        // Size and time go in as raw memory, so the stamp depends on the machine's byte order and
        // the file clock's units.
        Mix(h, &f.size, sizeof f.size);
        Mix(h, &f.time, sizeof f.time);
    }
    return h == 0 ? 1 : h;
}

std::optional<uint64_t> ContentStamp::Read(const fs::path& file) {
    std::ifstream in(file);
    uint64_t stamp = 0;
    // A file that could not be opened fails here too, so missing and malformed files both give
    // nullopt.
    if (!(in >> stamp)) return std::nullopt;
    return stamp;
}

bool ContentStamp::Write(const fs::path& file, uint64_t stamp) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::trunc);
    out << stamp << '\n';
    return static_cast<bool>(out);
}

}  // namespace engine
