// Resources: the path checks, file access and the process-wide cache behind Load<T>.
#include "platform/assets/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include <spdlog/spdlog.h>

#include "platform/assets/AssetErrors.h"

namespace engine {

namespace fs = std::filesystem;

// Turns resource paths into JSON files under one root and keeps what was loaded from them,
// failures included. The header's Acquire calls FindOrAdd first and, for a new entry, ReadJson and
// then the type's loader, so a second request for the same type and path never touches the disk.
// The root, the entries and the generation counter share one static Store. Dropping entries also
// bumps the counter, which tells AssetRef to discard its pointer.
struct Resources::Store {
    fs::path root;
    // Keyed by type as well as path, so one file loaded as two types gives two entries. Map nodes
    // stay put on insertion, so an Entry& survives nested loads that add more.
    std::map<std::pair<std::type_index, std::string>, Entry> entries;
    // Starts at 1 because a new AssetRef holds 0, which makes its first Get look the asset up.
    uint64_t generation = 1;
};

Resources::Store& Resources::TheStore() {
    static Store store;
    return store;
}

void Resources::SetRoot(fs::path root) {
    TheStore().root = std::move(root);
    // Entries are keyed without the root, so assets from the old root would otherwise answer for
    // the new one.
    Clear();
}

fs::path Resources::Root() { return TheStore().root; }

bool Resources::IsValidPath(std::string_view path, std::string* problem) {
    auto fail = [&](const char* why) {
        if (problem) *problem = why;
        return false;
    };
    if (path.empty()) return fail("empty path");
    if (path.front() == '/') return fail("absolute paths are not allowed");
    for (const char c : path) {
        if (c == '\\') return fail("backslashes are not allowed (separate folders with '/')");
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and
        // count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return fail("control characters are not allowed");
    }
    size_t start = 0;
    while (true) {
        const size_t end = path.find('/', start);
        const std::string_view part = path.substr(start, end == std::string_view::npos ? end : end - start);
        // Catches doubled and trailing slashes: in "Levels/" the slash is at 6, so the next part
        // starts at 7, the end, and is empty.
        if (part.empty()) return fail("empty folder or file name");
        if (part == "." || part == "..") return fail("\".\" and \"..\" are not allowed");
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

// Appends rather than replacing an extension, so "Level 1.5" becomes "Level 1.5.json".
std::string Resources::FileLabel(const std::string& path) { return path + ".json"; }

fs::path Resources::FilePath(const std::string& path) { return TheStore().root / fs::path(FileLabel(path)); }

bool Resources::Exists(const std::string& path) {
    if (!IsValidPath(path)) return false;
    std::error_code ec;
    return fs::is_regular_file(FilePath(path), ec);
}

void Resources::Unload(const std::string& path) {
    auto& entries = TheStore().entries;
    // The map is ordered by type first, so finding a path under every type takes a full scan.
    std::erase_if(entries, [&](const auto& item) { return item.first.second == path; });
    ++TheStore().generation;
}

void Resources::Clear() {
    TheStore().entries.clear();
    ++TheStore().generation;
}

uint64_t Resources::Generation() { return TheStore().generation; }

std::vector<std::string> Resources::List(const std::string& folder) {
    std::vector<std::string> paths;
    std::string prefix = folder;
    // Allows "Levels/", which IsValidPath would refuse for its empty last part.
    if (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    std::string problem;
    if (!prefix.empty() && !IsValidPath(prefix, &problem)) {
        LogLine("\"" + folder + "\": invalid resource folder: " + problem);
        return paths;
    }
    const fs::path base = prefix.empty() ? Root() : Root() / fs::path(prefix);
    // An empty root means the working directory, which the iterator needs spelled out.
    const fs::path walk = base.empty() ? fs::path(".") : base;
    std::error_code ec;
    if (!fs::is_directory(walk, ec)) return paths;
    fs::recursive_directory_iterator it(walk, fs::directory_options::skip_permission_denied, ec);
    // A failed increment sets ec and ends the walk; paths found so far are still returned.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError) || it->path().extension() != ".json") continue;
        std::string relative = it->path().lexically_relative(walk).generic_string();
        relative.resize(relative.size() - 5);  // ".json"
        paths.push_back(prefix.empty() ? relative : prefix + "/" + relative);
    }
    if (ec) LogLine(walk.string() + ": cannot list folder: " + ec.message());
    // Directory iteration order is unspecified; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool Resources::ReadJson(const std::string& path, nlohmann::json& json, std::vector<std::string>& errors) {
    std::string problem;
    if (!IsValidPath(path, &problem)) {
        errors.push_back(ErrorLine("\"" + path + "\"", "", "invalid resource path: " + problem));
        return false;
    }
    const std::string label = FileLabel(path);
    const fs::path file = FilePath(path);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        errors.push_back(ErrorLine(label, "", fs::exists(file, ec) ? "not a file" : "file not found"));
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        errors.push_back(ErrorLine(label, "", "cannot read the file"));
        return false;
    }
    try {
        // An empty file gets this far and is reported as invalid JSON. When parse throws, `json`
        // keeps its previous value.
        json = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " tag.
        std::string message = e.what();
        if (const size_t tag = message.find("] "); message.starts_with("[json.exception") && tag != std::string::npos) {
            message.erase(0, tag + 2);
        }
        errors.push_back(ErrorLine(label, "", "invalid JSON: " + message));
        return false;
    }
    return true;
}

Resources::Entry& Resources::FindOrAdd(std::type_index type, const std::string& path, bool& created) {
    // An existing entry is returned untouched, even one still loading, which is how Load and
    // TryLoad notice a cycle.
    auto [it, inserted] = TheStore().entries.try_emplace({type, path});
    created = inserted;
    return it->second;
}

void Resources::LogOnce(Entry& entry) {
    // The flag lives in the entry, so problems are logged again after an unload and reload.
    // TryLoad leaves it unset.
    if (entry.logged) return;
    entry.logged = true;
    for (const std::string& line : entry.errors) LogLine(line);
}

// The text goes in as an argument, so braces in a path or message are not read as format fields.
void Resources::LogLine(const std::string& line) { spdlog::error("{}", line); }

std::string Resources::CycleError(const std::string& path) {
    return ErrorLine(FileLabel(path), "", "the asset needs itself to load (circular reference)");
}

std::string Resources::LoaderFailure(const std::string& path, const std::exception& e) {
    return ErrorLine(FileLabel(path), "", std::string("cannot load: ") + e.what());
}

}  // namespace engine
