// The include check on small planted trees: an upward include fails, an excused one passes, an
// exception must give a reason and must still excuse something; and the game's own tree is clean.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "include-check/IncludeCheck.h"

namespace includecheck {
namespace {

namespace fs = std::filesystem;

// Runs the include check against a throwaway directory tree that each fixture test gets fresh,
// then against the real source tree. The fixture plants a tree that passes; a test overwrites or
// adds files with Write and calls Check, which returns the violations and leaves complaints about
// the exception list in `problems`. These are two separate results, and a passing tree needs both
// empty. The last test uses no fixture, so it plants nothing.
class IncludeCheckTest : public ::testing::Test {
protected:
    void SetUp() override { MakeTree(); }
    void TearDown() override { RemoveTree(); }
    // A small game tree whose includes all run downward.
    void MakeTree() {
        // A writable array, because mkdtemp replaces the X characters in place with the name it
        // created.
        char pattern[] = "/tmp/stylesprint-includes-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        // One planted case includes a header by this directory's name; the header itself is never
        // written.
        fs::create_directories(root / "tools" / "level-bake");
        Write("src/platform/object/Object.h", "#pragma once\n#include <vector>\n");
        Write("src/core/Registry.h", "#pragma once\n#include \"platform/object/Object.h\"\n");
        Write("src/ui/Screen.cpp", "#include \"core/Registry.h\"\n#include \"ui/Screen.h\"\n");
    }
    void RemoveTree() {
        // The error_code overload reports a failed removal here instead of throwing during
        // teardown.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        // Opening truncates an existing file, which is how a test replaces a planted one. The
        // temporary stream closes at the end of the statement, so the text is on disk before Check
        // reads it.
        std::ofstream(root / rel) << text;
    }
    std::vector<Violation> Check(const std::vector<AllowedInclude>& allowed = {}) {
        // Complaints from an earlier call must not be counted as this one's.
        problems.clear();
        return CheckTree(root, GameRooms(), allowed, problems);
    }

    fs::path root;
    std::vector<std::string> problems;
};

TEST_F(IncludeCheckTest, DownwardIncludesPass) {
    EXPECT_TRUE(Check().empty());
    EXPECT_TRUE(problems.empty());
}

TEST_F(IncludeCheckTest, EachKindOfUpwardIncludeIsReportedWithFileAndLine) {
    struct Case {
        const char* file;
        const char* text;
        const char* include;
        const char* why;
    };
    // The second text has spaces around the '#', which must still be read as an include. In the
    // last case the include itself is harmless; the file's directory is what belongs to no room.
    const Case cases[] = {
        {"src/core/Registry.h", "#pragma once\n// planted\n#include \"ui/Screen.h\"\n", "ui/Screen.h", "floor"},
        {"src/platform/object/Object.h", "  #  include \"core/Registry.h\"\n", "core/Registry.h", "floor"},
        {"src/runner/Road.cpp", "#include \"level-bake/LevelBaker.h\"\n", "level-bake/LevelBaker.h", "tool"},
        {"src/cellar/Thing.cpp", "#include \"core/Registry.h\"\n", "core/Registry.h", "no room"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The tree is rebuilt for each case, or the previous case's planted include would make two
        // violations.
        RemoveTree();
        MakeTree();
        Write(c.file, c.text);
        const std::vector<Violation> found = Check();
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].file, c.file);
        EXPECT_EQ(found[0].include, c.include);
        EXPECT_NE(found[0].why.find(c.why), std::string::npos) << found[0].why;
        EXPECT_NE(found[0].Describe().find(std::string(c.file) + ":"), std::string::npos);
    }
}

TEST_F(IncludeCheckTest, AnExceptionExcusesOnlyItsOwnIncludeAndMustStillBeNeeded) {
    Write("src/core/Registry.h", "#include \"ui/Screen.h\"\n");
    Write("src/meta/Money.cpp", "#include \"ui/Screen.h\"\n");
    // Both planted files include the same header, so the entry has to match on the file as well.
    // The second entry names a file that is not in the tree, excuses nothing and becomes a
    // problem.
    const std::vector<AllowedInclude> allowed = {{"src/core/Registry.h", "ui/Screen.h", "because"},
                                                 {"src/core/Gone.h", "ui/Screen.h", "stale"}};
    const std::vector<Violation> found = Check(allowed);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].file, "src/meta/Money.cpp");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("src/core/Gone.h"), std::string::npos);
}

TEST_F(IncludeCheckTest, TheAllowedListNeedsAReasonOnEveryLine) {
    Write("allowed.txt",
          "# comment\n\nsrc/core/A.h: ui/B.h  # screens own the type\nsrc/core/C.h: ui/D.h\nno colon here\n");
    std::vector<std::string> readProblems;
    const std::vector<AllowedInclude> allowed = ReadAllowed(root / "allowed.txt", readProblems);
    ASSERT_EQ(allowed.size(), 1u);
    EXPECT_EQ(allowed[0].file, "src/core/A.h");
    EXPECT_EQ(allowed[0].include, "ui/B.h");
    EXPECT_EQ(allowed[0].reason, "screens own the type");
    ASSERT_EQ(readProblems.size(), 2u);
    EXPECT_NE(readProblems[0].find("no reason"), std::string::npos);
    // Comment and blank lines count towards the number: the line without a colon is the fifth of
    // the text.
    EXPECT_NE(readProblems[1].find(":5:"), std::string::npos);
}

TEST(IncludeCheckOnTheGame, TheShippedTreeHasNoUpwardInclude) {
    // Shared by both calls, so unreadable list lines and stale exceptions are reported together.
    std::vector<std::string> problems;
    const fs::path source = STYLESPRINT_SOURCE_ROOT;
    const auto allowed = ReadAllowed(source / "tools/include-check/allowed.txt", problems);
    const auto found = CheckTree(source, GameRooms(), allowed, problems);
    for (const Violation& v : found) ADD_FAILURE() << v.Describe();
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

}  // namespace
}  // namespace includecheck
