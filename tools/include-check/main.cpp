// include-check ROOT: lists every include under ROOT/src that runs up a floor, less the
// exceptions in ROOT/tools/include-check/allowed.txt; exits 1 when there is any.
#include <cstdio>

#include "IncludeCheck.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: include-check SOURCE_ROOT\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::vector<std::string> problems;
    const auto allowed = includecheck::ReadAllowed(root / "tools/include-check/allowed.txt", problems);
    const auto violations = includecheck::CheckTree(root, includecheck::GameRooms(), allowed, problems);
    for (const auto& v : violations) std::printf("%s\n", v.Describe().c_str());
    for (const auto& p : problems) std::printf("%s\n", p.c_str());
    std::printf("include-check: %zu upward includes, %zu problems, %zu allowed exceptions\n", violations.size(),
                problems.size(), allowed.size());
    return violations.empty() && problems.empty() ? 0 : 1;
}
