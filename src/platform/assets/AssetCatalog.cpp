/*
 * Decides which registered checker owns a resource path and runs those checkers over the content
 * tree. Registration fills one process-wide table, and both the kind lookup and the full check
 * match paths against it in the same way, so they agree on the owner. The full check goes through
 * the listed resources first, then the .glb models, which bypass the table and are loaded
 * directly. Registration has to come before the check, since an unclaimed resource is reported as
 * a problem.
 */
#include "platform/assets/AssetCatalog.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/assets/AssetErrors.h"
#include "platform/render/GltfModel.h"

namespace engine {

namespace {
struct Entry {
    std::string kind;
    AssetCatalog::Checker checker;
};
std::map<std::string, Entry>& Entries() {
    // Built on first use, so registering during static initialisation does not depend on the order
    // of source files.
    static std::map<std::string, Entry> entries;
    return entries;
}

// Scores each matching pattern by length and keeps the highest. For "Templates/A/B", the folder
// "Templates/" scores 10, "Templates/A/" scores 12 and the exact path 13 + 1 = 14. Returns null
// when nothing matches; the pointer goes into the table and dies when it is cleared.
const Entry* Claim(const std::string& path) {
    const Entry* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [pattern, entry] : Entries()) {
        const bool folder = !pattern.empty() && pattern.back() == '/';
        const bool match = folder ? path.compare(0, pattern.size(), pattern) == 0 : path == pattern;
        // An exact path is more specific than any folder holding it.
        const size_t length = folder ? pattern.size() : pattern.size() + 1;
        if (match && length > bestLength) {
            best = &entry;
            bestLength = length;
        }
    }
    return best;
}
}  // namespace

void AssetCatalog::Register(const std::string& pattern, const std::string& kind, Checker checker) {
    // Registering the same pattern again replaces its kind and checker.
    Entries()[pattern] = {kind, std::move(checker)};
}

std::string AssetCatalog::KindOf(const std::string& path) {
    const Entry* entry = Claim(path);
    return entry ? entry->kind : std::string();
}

AssetCatalog::Report AssetCatalog::CheckAll() {
    Report report;
    for (const std::string& path : Resources::List()) {
        ++report.assets;
        const Entry* entry = Claim(path);
        if (!entry) {
            report.problems.push_back(
                ErrorLine(Resources::FileLabel(path), "", "not a known kind of asset (no checker claims this folder)"));
            continue;
        }
        for (auto& p : entry->checker(path)) report.problems.push_back(std::move(p));
    }
    // Models are binary glTF files beside the JSON; each must load whole.
    for (const std::string& path : ListModels()) {
        ++report.assets;
        std::vector<std::string> errors;
        GltfModel::Load(path, &errors);
        for (auto& p : errors) report.problems.push_back(std::move(p));
    }
    return report;
}

std::vector<std::string> AssetCatalog::ListModels() {
    std::vector<std::string> paths;
    const std::filesystem::path root = Resources::Root().empty() ? std::filesystem::path(".") : Resources::Root();
    std::error_code ec;
    std::filesystem::recursive_directory_iterator it(root, std::filesystem::directory_options::skip_permission_denied,
                                                     ec);
    for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".glb") continue;
        paths.push_back(std::filesystem::relative(it->path(), root, ec).generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

void AssetCatalog::ClearForTests() { Entries().clear(); }

}  // namespace engine
