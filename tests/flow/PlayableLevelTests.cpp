// Which level is played when the saved one's files are missing or damaged: the next one in list
// order whose level file and road template load, wrapping round, with every file at fault named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/levels/PlayableLevel.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Log.h"

using namespace game;

namespace {

// Runs FindPlayableLevel over short lists that mix sound and damaged fixture levels. Each row
// gives the list, the index to start from, the index that should be chosen and the files that
// should be blamed. One parameterised test builds the list, runs the search and compares both the
// returned index and the collected faults.
struct PlayableCase {
    const char* name;
    std::vector<std::string> levels;  // resource paths under the fixture's Levels/
    int from;
    int expected;
    // Compared in the order the search meets them. The file blamed may be the road and not the
    // level: BadRoad is reported as Roads/Broken.
    std::vector<std::string> faultFiles;
};

// In the second row the search starts at 1, passes over Broken, BadRoad and Missing and stops at
// 4, so the Good at 0 is not reached. When nothing loads the result is -1.
const PlayableCase kCases[] = {
    {"a level that loads is played", {"Good", "Broken"}, 0, 0, {}},
    {"damaged, unloadable-road and missing levels are passed over",
     {"Good", "Broken", "BadRoad", "Missing", "Good"},
     1,
     4,
     {"Levels/Broken", "Roads/Broken", "Levels/Missing"}},
    {"the search wraps round the list", {"Good", "Broken"}, 1, 0, {"Levels/Broken"}},
    {"the home level needs no road", {"Broken", "Home"}, 0, 1, {"Levels/Broken"}},
    {"an index outside the list starts at the first level", {"Good", "Broken"}, -2, 0, {}},
    {"no level that loads gives none", {"Broken", "BadRoad"}, 0, -1, {"Levels/Broken", "Roads/Broken"}},
};

class PlayableLevelTest : public ::testing::TestWithParam<PlayableCase> {
protected:
    void SetUp() override { engine::Resources::SetRoot(STYLESPRINT_TEST_ASSETS "/core/playable"); }
    void TearDown() override { engine::Resources::Clear(); }
};

TEST_P(PlayableLevelTest, TheNextLevelThatLoadsIsPlayedAndEveryFaultNamed) {
    const PlayableCase& c = GetParam();
    LevelsStorage levels;
    for (const std::string& name : c.levels) levels.levels.emplace_back("Levels/" + name);
    auto log = engine::Log::CaptureForTests();
    std::vector<LevelFault> faults;
    EXPECT_EQ(FindPlayableLevel(levels, c.from, faults), c.expected);
    std::vector<std::string> files;
    for (const LevelFault& fault : faults) {
        files.push_back(fault.file);
        EXPECT_FALSE(fault.problem.empty()) << fault.file;
    }
    EXPECT_EQ(files, c.faultFiles);
    // front() needs a non-empty list, and rows without faults have nothing to describe.
    if (!faults.empty()) {
        EXPECT_NE(DescribeForPlayer(faults.front()).find(faults.front().file), std::string::npos)
            << "the player is told which file";
    }
}

INSTANTIATE_TEST_SUITE_P(DamagedLevelFiles, PlayableLevelTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PlayableCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) {
                                 // Test names may not hold spaces or punctuation, so each such
                                 // character becomes an underscore. The cast matters because
                                 // isalnum is undefined for negative char values.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

}  // namespace
