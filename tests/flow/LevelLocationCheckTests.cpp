// The content check that every location a level names has its decoration: on a small content
// root (tests/data/locations: a storage listing one decorated and one bare location, and a level
// for each case), and on the shipped content.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/data/StaticDataService.h"
#include "flow/levels/LevelLocationCheck.h"
#include "platform/assets/Resources.h"

namespace game::testing {
namespace {

using ::testing::UnorderedElementsAre;

class LevelLocationCheckTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterGameplayAssetKinds(); }
    void TearDown() override { engine::Resources::SetRoot(""); }
};

TEST_F(LevelLocationCheckTest, ALevelWhoseLocationHasNoDecorationIsReported) {
    engine::Resources::SetRoot(STYLESPRINT_TEST_ASSETS "/locations");
    const std::string storage = "Gameplay/Runner/Locations/_Location Storage.json";
    EXPECT_THAT(CheckLevelLocations(),
                UnorderedElementsAre("Gameplay/Level Builder/Bare.json: metaData.locationID: location Clouds has no "
                                     "decoration template (its prefab in " +
                                         storage + " is empty)",
                                     "Gameplay/Level Builder/Unlisted.json: metaData.locationID: location Stones has "
                                     "no entry in " +
                                         storage + ", so no decoration template"));
}

TEST_F(LevelLocationCheckTest, EveryLocationTheShippedLevelsNameHasItsDecoration) {
    engine::Resources::SetRoot(STYLESPRINT_ASSETS);
    for (const std::string& line : CheckLevelLocations()) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace game::testing
