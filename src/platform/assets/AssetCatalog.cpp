#include "platform/assets/AssetCatalog.h"

#include <map>

#include "platform/assets/AssetErrors.h"

namespace engine {

namespace {
struct Entry {
    std::string kind;
    AssetCatalog::Checker checker;
};
std::map<std::string, Entry>& Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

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
    return report;
}

void AssetCatalog::ClearForTests() { Entries().clear(); }

}  // namespace engine
