// IncludeCheck: finds includes that run up a floor. The game's rooms stand on floors (the
// engine at the bottom, the app on top); a file may include its own room and rooms below it,
// never a room above, and never a tool. Exceptions are listed in a file, each with its reason.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace includecheck {

struct Room {
    std::string name;  // the folder under src/, also the first part of an include path
    int floor = 0;
};

// The floors of the game, bottom to top. Rooms on one floor may not include each other.
const std::vector<Room>& GameRooms();

struct AllowedInclude {
    std::string file;     // the including file, relative to the tree's root ("src/ui/A.cpp")
    std::string include;  // what it includes, as written ("runner/B.h")
    std::string reason;
};

// Reads `file: include  # reason` lines; blank lines and lines starting with '#' are skipped.
// A line without a reason is a problem: an exception nobody can explain is not allowed.
std::vector<AllowedInclude> ReadAllowed(const std::filesystem::path& path, std::vector<std::string>& problems);

struct Violation {
    std::string file;  // relative to the root
    int line = 0;
    std::string include;
    std::string why;

    std::string Describe() const;
};

// Every upward include under root/src, less the allowed ones. Exceptions that match nothing are
// reported in `problems`, so the list does not outlive the includes it excuses.
std::vector<Violation> CheckTree(const std::filesystem::path& root, const std::vector<Room>& rooms,
                                 const std::vector<AllowedInclude>& allowed, std::vector<std::string>& problems);

}  // namespace includecheck
