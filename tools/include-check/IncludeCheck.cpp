/*
 * Compares quoted includes with a table of floors and reports those that point at a higher floor,
 * a sibling on the same floor, or a tool. ReadAllowed turns the exception list into entries, which
 * CheckTree takes along with the rooms. CheckTree gathers the source files, tests their includes
 * line by line and sets aside excused ones. Both append to the caller's `problems`, so a bad list
 * entry and a stale one end up in the same report, apart from the violations that CheckTree
 * returns.
 */
#include "IncludeCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace includecheck {
namespace fs = std::filesystem;

const std::vector<Room>& GameRooms() {
    static const std::vector<Room> rooms = {
        {"platform", 0}, {"core", 1}, {"toolkit", 2}, {"meta", 3}, {"appearance", 4},
        {"runner", 5},   {"ui", 6},   {"demo", 7},    {"flow", 8}, {"app", 9},
    };
    return rooms;
}

std::string Violation::Describe() const {
    return file + ":" + std::to_string(line) + ": includes \"" + include + "\": " + why;
}

namespace {

// '\r' counts as blank, so a list saved with Windows line ends gives the same entries.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The folders under tools/ are libraries and programs the game never links.
std::set<std::string> ToolNames(const fs::path& root) {
    std::set<std::string> names;
    // With the error code, a missing tools folder gives an empty set instead of an exception, and
    // no include then counts as a tool.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root / "tools", ec)) {
        if (entry.is_directory()) names.insert(entry.path().filename().string());
    }
    return names;
}

}  // namespace

std::vector<AllowedInclude> ReadAllowed(const fs::path& path, std::vector<std::string>& problems) {
    std::vector<AllowedInclude> allowed;
    std::ifstream in(path);
    if (!in) {
        problems.push_back(path.string() + ": cannot be read");
        return allowed;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string text = Trim(line);
        if (text.empty() || text[0] == '#') continue;
        const auto hash = text.find('#');
        const auto colon = text.find(':');
        const std::string where = path.filename().string() + ":" + std::to_string(number);
        // A colon after the '#' belongs to the reason, so `src/ui/A.cpp  # note: old` is rejected
        // rather than split there.
        if (colon == std::string::npos || (hash != std::string::npos && hash < colon)) {
            problems.push_back(where + ": expected `file: include  # reason`");
            continue;
        }
        AllowedInclude entry;
        entry.file = Trim(text.substr(0, colon));
        // In `src/ui/A.cpp: app/B.h  # why` the colon is at 12 and the hash at 23, so 10
        // characters are cut and trimmed to `app/B.h`.
        entry.include = Trim(text.substr(colon + 1, hash == std::string::npos ? std::string::npos : hash - colon - 1));
        entry.reason = hash == std::string::npos ? std::string{} : Trim(text.substr(hash + 1));
        if (entry.reason.empty()) {
            problems.push_back(where + ": the exception for " + entry.file + " has no reason");
            continue;
        }
        allowed.push_back(entry);
    }
    return allowed;
}

std::vector<Violation> CheckTree(const fs::path& root, const std::vector<Room>& rooms,
                                 const std::vector<AllowedInclude>& allowed, std::vector<std::string>& problems) {
    std::map<std::string, int> floorOf;
    for (const Room& room : rooms) floorOf[room.name] = room.floor;
    const std::set<std::string> tools = ToolNames(root);
    // The key has no line number: one exception covers every include of that text in that file.
    std::set<std::pair<std::string, std::string>> excused;
    for (const AllowedInclude& a : allowed) excused.insert({a.file, a.include});
    std::set<std::pair<std::string, std::string>> used;

    // Angle-bracket includes do not match, nor do lines that begin with `//`.
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root / "src", ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string ext = it->path().extension().string();
        if (it->is_regular_file() && (ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".inl")) {
            files.push_back(it->path());
        }
    }
    if (ec) problems.push_back((root / "src").string() + ": cannot be searched: " + ec.message());
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());

    std::vector<Violation> violations;
    for (const fs::path& file : files) {
        const fs::path rel = fs::relative(file, root);
        const std::string relText = rel.generic_string();
        auto part = rel.begin();
        ++part;  // past "src"
        if (part == rel.end()) continue;
        // For a file directly under src this is the file's own name, so its quoted includes are
        // reported as being in no room.
        const std::string room = part->string();
        const auto own = floorOf.find(room);
        std::ifstream in(file);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            std::smatch m;
            if (!std::regex_search(line, m, includeLine)) continue;
            const std::string include = m[1].str();
            // Without a slash the whole name is the target, as in "B.h", which is normally no room
            // and passes.
            const std::string target = include.substr(0, include.find('/'));
            std::string why;
            if (own == floorOf.end()) {
                why = "the file is in no room (" + room + " is not a room of the game)";
            } else if (tools.count(target) && include.find('/') != std::string::npos) {
                why = "the game never includes a tool";
            } else if (const auto up = floorOf.find(target); up != floorOf.end() && target != room) {
                // A file in core (1) that includes "ui/B.h" (6) is reported; the reverse passes.
                if (up->second > own->second) {
                    why = room + " is on floor " + std::to_string(own->second) + ", " + target + " on floor " +
                          std::to_string(up->second) + " above it";
                } else if (up->second == own->second) {
                    why = room + " and " + target + " share a floor and do not include each other";
                }
            }
            if (why.empty()) continue;
            // Looked up only once a rule is broken, so an exception for a permitted include stays
            // unused and is reported below.
            if (excused.count({relText, include})) {
                used.insert({relText, include});
                continue;
            }
            violations.push_back({relText, number, include, why});
        }
    }
    for (const AllowedInclude& a : allowed) {
        if (!used.count({a.file, a.include})) {
            problems.push_back("allowed include " + a.file + ": " + a.include + " matches no include any more");
        }
    }
    return violations;
}

}  // namespace includecheck
