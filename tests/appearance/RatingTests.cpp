// The finish rating: criteria from the goal outfit, the shares and totals of met and unmet
// criteria, the win condition on two-road and pet levels, and the rating display's timeline on a
// manual clock. Looks and eggs are small fake components; outfit sets are written to a temporary
// content folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "appearance/OutfitsStorage.h"
#include "appearance/PetsStorage.h"
#include "appearance/rating/RatingSystem.h"
#include "appearance/rating/RatingUI.h"
#include "core/data/GlobalSettings.h"
#include "core/data/LevelsStorage.h"
#include "core/sound/SoundsService.h"
#include "platform/assets/Resources.h"
#include "platform/object/World.h"
#include "platform/tween/TweenManager.h"
#include "support/FakeStaticData.h"
#include "support/RecordingSounds.h"

namespace game {
namespace {

// Expected lists append these names after the cloth ids and compare whole vectors, so their order
// matters as well as their spelling.
const std::vector<std::string> kBodyNames = {"Skin", "Head", "Neck", "Torso", "Arms", "Hands", "Legs"};

// A look that meets what the test sets: worn cloth categories of one outfit, a skin colour and
// the body parts in good shape.
class FakeLook final : public engine::Component, public IRatedLook {
public:
    OutfitType wornOutfit = OutfitType::Barbie;
    std::set<ClothCategory> worn;
    SkinColorType skin = SkinColorType::Middle;
    std::set<BodyPart> badParts;
    bool upgraded = false;

    // Both the theme and the category must match, so a look wearing the right categories of
    // another outfit meets no cloth criterion.
    bool CheckCloth(ClothCategory category, OutfitType type) const override {
        return type == wornOutfit && worn.count(category) > 0;
    }
    bool CheckColor(SkinColorType colorType) const override { return colorType == skin; }
    // Parts count as good unless listed, so a fresh look meets the body criteria without any
    // setup.
    bool CheckBodyPart(BodyPart part) const override { return badParts.count(part) == 0; }
    bool WasOutfitUpgraded() const override { return upgraded; }
};

class FakeEgg final : public engine::Component, public IEggGrowth {
public:
    float growth = 0.f;
    float EggGrowthResult() const override { return growth; }
};

// The shared fake with the records the rating reads; a test drops one by nulling its pointer.
struct RatingStaticData : fakes::FakeStaticData {
    MetaSettings metaRecord;
    OutfitsStorage outfitsRecord;
    PetsStorage petsRecord;
    // The base class points at this object's own members, so a copy would still read the records
    // of the object it was copied from.
    RatingStaticData() {
        meta = &metaRecord;
        outfits = &outfitsRecord;
        pets = &petsRecord;
    }
};

// The goal outfit of most tests: five clothes of the Barbie theme with a Middle skin.
constexpr const char* kBarbieSet = R"({
  "type": "Barbie", "skinColorType": "Middle",
  "clothes": [
    {"id": "Dress", "category": "Costume"}, {"id": "Heels", "category": "Shoes"},
    {"id": "Ponytail", "category": "Hair"}, {"id": "Bag", "category": "BackAccessory"},
    {"id": "Pearls", "category": "Necklace"}
  ]
})";
// Same order as the clothes in kBarbieSet and the ids in kBarbieIds. Look wears a prefix of this
// list and the share test expects the same prefix of ids to be met, so the three must change
// together.
const std::vector<ClothCategory> kBarbieCategories = {ClothCategory::Costume, ClothCategory::Shoes, ClothCategory::Hair,
                                                      ClothCategory::BackAccessory, ClothCategory::Necklace};
const std::vector<std::string> kBarbieIds = {"Dress", "Heels", "Ponytail", "Bag", "Pearls"};

// Names that clash: a repeated id, a body criterion's name and an empty id.
constexpr const char* kClashingSet = R"({
  "type": "Angel", "skinColorType": "Light",
  "clothes": [
    {"id": "Wings", "category": "BackAccessory"}, {"id": "Wings", "category": "Top"},
    {"id": "Head", "category": "HeadAccessory"}, {"id": "", "category": "Shoes"},
    {"id": "Halo", "category": "HeadAccessory"}
  ]
})";

// The defaults describe the common case, a two-road level with the Barbie goal; pet and home tests
// pass Single themselves.
LevelMetaData Level(LevelType type, LevelTrackType track = LevelTrackType::Double,
                    OutfitType goal = OutfitType::Barbie) {
    LevelMetaData meta;
    meta.levelType = type;
    meta.levelTrackType = track;
    meta.goalOutfit = goal;
    return meta;
}

class RatingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's final name over the X characters, so this must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/stylesprint-rating-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _root = pattern;
        std::filesystem::create_directories(_root / "Outfits");
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before anything can load it.
        std::ofstream(_root / "Outfits" / "Barbie.json") << kBarbieSet;
        std::ofstream(_root / "Outfits" / "Angel.json") << kClashingSet;
        engine::Resources::SetRoot(_root);
        // Just these two sets enter the storage. A goal such as Vampire therefore has no set to be
        // found, which one of the tests relies on.
        for (const char* path : {"Outfits/Barbie", "Outfits/Angel"}) {
            OutfitSetEntry entry;
            entry.entity = engine::AssetRef<EntityOutfitSet>(path);
            data.outfitsRecord.clothes.push_back(entry);
        }
        // In order: maxRating, outfitRateFactor, bodyRateFactor and the multiplier for an upgraded
        // outfit. With five clothes and seven body parts this gives a share of 100 / 12 = 8.333.
        data.metaRecord.ratingData = {100.f, 1.f, 1.f, 1.f};
    }
    void TearDown() override {
        engine::Resources::SetRoot("");
        // The overload taking an error code reports a failed removal there instead of throwing, so
        // cleanup trouble does not fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    // A count above five simply wears all five. The component sits on an object of the fixture's
    // world, so the caller keeps the pointer without deleting it.
    FakeLook* Look(const std::string& name, size_t clothesWorn) {
        auto* look = world.CreateGameObject(name)->AddComponent<FakeLook>();
        for (size_t i = 0; i < clothesWorn && i < kBarbieCategories.size(); ++i)
            look->worn.insert(kBarbieCategories[i]);
        return look;
    }
    FakeEgg* Egg(float growth) {
        auto* egg = world.CreateGameObject("Egg")->AddComponent<FakeEgg>();
        egg->growth = growth;
        return egg;
    }
    // The rating is given the address of the fixture's data, so a test can change a record or null
    // its pointer after this call and the next Initialize works from the change.
    std::unique_ptr<RatingSystem> Rating() { return std::make_unique<RatingSystem>(&data); }

    engine::World world;
    RatingStaticData data;

private:
    std::filesystem::path _root;
};

TEST_F(RatingTest, CriteriaAreTheGoalClothesThenTheSevenBodyParts) {
    auto rating = Rating();
    // No runner is passed: the criteria and the share follow from the level's goal alone.
    rating->Initialize(RatedRunners{}, Level(LevelType::Regular));
    std::vector<std::string> expected = kBarbieIds;
    expected.insert(expected.end(), kBodyNames.begin(), kBodyNames.end());
    EXPECT_EQ(rating->Criterias(), expected);
    EXPECT_NEAR(rating->RatingRate(), 100.f / 12.f, 1e-4f);

    // A new level starts from nothing.
    rating->ClearUp();
    EXPECT_TRUE(rating->Criterias().empty());
    rating->Initialize(RatedRunners{}, Level(LevelType::PetGrow, LevelTrackType::Single));
    EXPECT_EQ(rating->Criterias(), std::vector<std::string>{"PetGrow"});
    // There is no ClearUp between these calls, so Initialize itself has to replace the previous
    // list; appending would leave PetGrow in front.
    rating->Initialize(RatedRunners{}, Level(LevelType::PetCustomize, LevelTrackType::Single));
    EXPECT_EQ(rating->Criterias(), std::vector<std::string>{"PetCustomize"});
    rating->Initialize(RatedRunners{}, Level(LevelType::HomeBuild, LevelTrackType::Single));
    EXPECT_TRUE(rating->Criterias().empty());
}

TEST_F(RatingTest, ClashingClothNamesAreRatedOnceAndMissingOutfitsRateTheBodyOnly) {
    auto rating = Rating();
    rating->Initialize(RatedRunners{}, Level(LevelType::Regular, LevelTrackType::Double, OutfitType::Angel));
    // Of the five entries, the second Wings repeats an id, Head is already a body criterion and
    // the empty id is dropped. Two clothes and seven body parts remain, hence the share of 100 /
    // 9.
    std::vector<std::string> expected = {"Wings", "Halo"};
    expected.insert(expected.end(), kBodyNames.begin(), kBodyNames.end());
    EXPECT_EQ(rating->Criterias(), expected);
    EXPECT_NEAR(rating->RatingRate(), 100.f / 9.f, 1e-4f);

    // This goal has no set in the storage, so the share is spread over the seven body parts: 100 /
    // 7 = 14.29.
    rating->Initialize(RatedRunners{}, Level(LevelType::Regular, LevelTrackType::Double, OutfitType::Vampire));
    EXPECT_EQ(rating->Criterias(), kBodyNames);
    EXPECT_NEAR(rating->RatingRate(), 100.f / 7.f, 1e-4f);

    data.outfits = nullptr;
    FakeLook* heroine = Look("Heroine", 5);
    // Her five clothes earn nothing here because no cloth is a criterion. Six body parts at 14.29
    // plus 7 for the skin make 92.71.
    rating->Initialize(RatedRunners{heroine, nullptr, nullptr}, Level(LevelType::Regular));
    EXPECT_EQ(rating->Criterias(), kBodyNames);
    rating->Rate();
    // No goal outfit, no goal skin colour: her skin misses it, R(7.14) = 7.
    EXPECT_NEAR(rating->PlayerRating().total, 6 * 100.f / 7 + 7, 1e-3f);
}

struct ShareCase {
    const char* name;
    RatingSettings settings;
    size_t clothesWorn;  // the first N goal clothes
    bool upgraded;
    std::set<BodyPart> badParts;
    // Expected shares per criterion. A value is compared only if the case has such a criterion, so
    // the zeros in the met columns of some cases are placeholders that are never read.
    float clothMet, clothUnmet, bodyMet, bodyUnmet, total;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShareCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }

class RatingShareTest : public RatingTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(RatingShareTest, SharesAndTotal) {
    const ShareCase& c = GetParam();
    data.metaRecord.ratingData = c.settings;
    FakeLook* heroine = Look("Heroine", c.clothesWorn);
    heroine->upgraded = c.upgraded;
    heroine->badParts = c.badParts;
    // The skin is answered by CheckColor, which does not look at badParts, so listing Skin there
    // is not enough to make it unmet.
    if (c.badParts.count(BodyPart::Skin) > 0) heroine->skin = SkinColorType::Default;  // the goal is Middle
    auto rating = Rating();
    rating->Initialize(RatedRunners{heroine, nullptr, nullptr}, Level(LevelType::Regular));
    rating->Rate();

    const EntityRating& r = rating->PlayerRating();
    // Checked first and fatally, because the loops below use at(), which throws for a name that
    // was not rated.
    ASSERT_EQ(r.criterias.size(), 12u);
    for (size_t i = 0; i < kBarbieIds.size(); ++i) {
        const RatingData& d = r.criterias.at(kBarbieIds[i]);
        const bool met = i < c.clothesWorn;
        EXPECT_EQ(d.complete, met) << kBarbieIds[i];
        EXPECT_NEAR(d.rating, met ? c.clothMet : c.clothUnmet, 1e-3f) << kBarbieIds[i];
    }
    for (BodyPart part : RatingSystem::BodyCriterias) {
        // Body criteria are keyed by the enum's registered names, so the lookup goes through the
        // same names instead of a second handwritten list.
        const std::string name = engine::EnumInfoOf<BodyPart>()->NameOf(static_cast<int64_t>(part));
        const RatingData& d = r.criterias.at(name);
        const bool met = c.badParts.count(part) == 0;
        EXPECT_EQ(d.complete, met) << name;
        EXPECT_NEAR(d.rating, met ? c.bodyMet : c.bodyUnmet, 1e-3f) << name;
    }
    EXPECT_NEAR(r.total, c.total, 1e-3f);
}

// r = maxRating / (outfitRateFactor x 5 + bodyRateFactor x 7).
INSTANTIATE_TEST_SUITE_P(
    Rating, RatingShareTest,
    ::testing::Values(
        // r = 8.333: met 8.333, unmet R(4.1667) = 4 for clothes and body alike.
        ShareCase{"ThreeOfFiveClothesNeckUnmet",
                  {100, 1, 1, 1},
                  3,
                  false,
                  {BodyPart::Neck},
                  100.f / 12,
                  4,
                  100.f / 12,
                  4,
                  3 * 100.f / 12 + 8 + 6 * 100.f / 12 + 4},
        // The upgrade multiplies met clothes only (12.5); outfit and body are clamped each on their own,
        // their sum is not: 45.5 + 58.333.
        ShareCase{
            "UpgradedThreeOfFive", {100, 1, 1, 1.5f}, 3, true, {}, 12.5f, 4, 100.f / 12, 4, 37.5f + 8 + 7 * 100.f / 12},
        // The skin is judged by the goal's skin colour like any body criterion.
        ShareCase{"NothingMet",
                  {100, 1, 1, 1},
                  0,
                  false,
                  {BodyPart::Skin, BodyPart::Head, BodyPart::Neck, BodyPart::Torso, BodyPart::Arms, BodyPart::Hands,
                   BodyPart::Legs},
                  0,
                  4,
                  0,
                  4,
                  48},
        // r = 5: R(2.5) = 2, a half goes to the even integer below.
        ShareCase{"HalfRoundsDownToEven", {60, 1, 1, 1}, 0, false, {BodyPart::Arms}, 0, 2, 5, 2, 5 * 2 + 6 * 5 + 2},
        // r = 7: R(3.5) = 4, a half goes to the even integer above.
        ShareCase{"HalfRoundsUpToEven", {84, 1, 1, 1}, 1, false, {BodyPart::Legs}, 7, 4, 7, 4, 7 + 4 * 4 + 6 * 7 + 4},
        // r = 100 / 19: unmet clothes ignore the factors, R(2.63) = 3; body unmet R(5.26) = 5.
        ShareCase{"BodyFactorTwo",
                  {100, 1, 2, 1},
                  2,
                  false,
                  {BodyPart::Hands},
                  100.f / 19,
                  3,
                  200.f / 19,
                  5,
                  2 * 100.f / 19 + 3 * 3 + 6 * 200.f / 19 + 5},
        // Each running sum stops at maxRating: 5 x 83.3 clamps the outfit to 100.
        ShareCase{"OutfitClampsAtMaxRating",
                  {100, 1, 1, 10},
                  5,
                  true,
                  {},
                  1000.f / 12,
                  4,
                  100.f / 12,
                  4,
                  100 + 7 * 100.f / 12}),
    [](const ::testing::TestParamInfo<ShareCase>& info) { return std::string(info.param.name); });

TEST_F(RatingTest, TwoRoadLevelsAreWonOnlyByAStrictlyHigherTotal) {
    struct Case {
        size_t heroineWorn, rivalWorn;
        bool rival;
        bool wins;
    };
    // All five clothes give 41.67 + 58.33 = 100, four give 33.33 + 4 + 58.33 = 95.67. With none
    // worn the heroine still has 5 x 4 + 58.33 = 78.33, which beats the 0 of an absent rival.
    const Case cases[] = {
        {5, 5, true, false},  // a tie loses
        {4, 5, true, false},
        {5, 4, true, true},
        {0, 0, false, true},  // no rival counts as 0, and unmet criteria still score
    };
    for (const Case& c : cases) {
        // Looks from earlier cases stay in the world under the same names. That does no harm,
        // since the rating is handed the runners directly.
        FakeLook* heroine = Look("Heroine", c.heroineWorn);
        FakeLook* rival = c.rival ? Look("Rival", c.rivalWorn) : nullptr;
        auto rating = Rating();
        rating->Initialize(RatedRunners{heroine, rival, nullptr}, Level(LevelType::Regular));
        rating->Rate();
        EXPECT_EQ(rating->PassWinCondition(), c.wins) << c.heroineWorn << " vs " << c.rivalWorn;
        if (c.rival) {
            EXPECT_EQ(rating->OpponentRating().criterias.size(), 12u);
        }
    }
}

TEST_F(RatingTest, TheRivalIsRatedAsSheIsAtTheFinishAndRatingAgainGivesTheSame) {
    FakeLook* heroine = Look("Heroine", 3);
    FakeLook* rival = Look("Rival", 0);
    auto rating = Rating();
    rating->Initialize(RatedRunners{heroine, rival, nullptr}, Level(LevelType::Regular));
    rival->worn.insert(ClothCategory::Costume);  // a gate she passed after the level was built
    // Looks must be read here and not stored by Initialize, otherwise the Costume added above
    // would still count as unmet.
    rating->Rate();
    EXPECT_TRUE(rating->OpponentRating().criterias.at("Dress").complete);
    const float heroineTotal = rating->PlayerRating().total;
    const float rivalTotal = rating->OpponentRating().total;
    // One met cloth, four unmet at 4 each and seven met body parts: 8.33 + 16 + 58.33 = 82.67.
    EXPECT_NEAR(rivalTotal, 100.f / 12 + 4 * 4 + 7 * 100.f / 12, 1e-3f);

    // A second Rate has to start its sums again. Adding onto the old ones would move the heroine's
    // 25 + 8 + 58.33 = 91.33.
    rating->Rate();
    EXPECT_FLOAT_EQ(rating->PlayerRating().total, heroineTotal);
    EXPECT_FLOAT_EQ(rating->OpponentRating().total, rivalTotal);
    EXPECT_EQ(rating->PlayerRating().criterias.size(), 12u);

    rating->ClearUp();
    EXPECT_TRUE(rating->PlayerRating().criterias.empty());
    EXPECT_EQ(rating->PlayerRating().total, 0.f);
    EXPECT_EQ(rating->OpponentRating().total, 0.f);
}

TEST_F(RatingTest, SingleRoadLevelsHaveNoRivalAndRateNothing) {
    FakeLook* heroine = Look("Heroine", 5);
    FakeLook* rival = Look("Rival", 5);
    auto rating = Rating();
    rating->Initialize(RatedRunners{heroine, rival, nullptr}, Level(LevelType::Regular, LevelTrackType::Single));
    EXPECT_EQ(rating->Criterias().size(), 12u);
    // The track type decides here, not the runners: both are present and the twelve criteria
    // exist, yet Rate leaves both ratings empty and the level is not won.
    rating->Rate();
    EXPECT_TRUE(rating->PlayerRating().criterias.empty());
    EXPECT_TRUE(rating->OpponentRating().criterias.empty());
    EXPECT_EQ(rating->PlayerRating().total, 0.f);
    EXPECT_FALSE(rating->PassWinCondition());
}

TEST_F(RatingTest, MissingOrDestroyedRunnersRateZeroWithoutFailing) {
    auto rating = Rating();
    rating->Initialize(RatedRunners{}, Level(LevelType::Regular));
    rating->Rate();
    EXPECT_EQ(rating->PlayerRating().total, 0.f);
    // With both totals at 0 this is a tie, and a tie does not win a two-road level.
    EXPECT_FALSE(rating->PassWinCondition());

    FakeLook* heroine = Look("Heroine", 5);
    FakeLook* rival = Look("Rival", 5);
    rating->Initialize(RatedRunners{heroine, rival, nullptr}, Level(LevelType::Regular));
    // The rival goes away between Initialize and Rate, so Rate has to notice that a runner it was
    // given no longer exists instead of reading through a stale pointer.
    world.Destroy(&rival->gameObject());
    // The flush comes before Rate so that the object is really gone by then and not just marked
    // for destruction.
    world.FlushDestroyed();
    rating->Rate();
    EXPECT_TRUE(rating->OpponentRating().criterias.empty());
    // The heroine's full 100 stands against 0, the same outcome as a level that never had a rival.
    EXPECT_TRUE(rating->PassWinCondition());
}

TEST_F(RatingTest, PetLevelsScoreTheEggOrTheMaximumAgainstThePassLimit) {
    struct Case {
        LevelType type;
        std::optional<float> growth;  // none: no egg on the heroine
        float passLimit;
        float total;
        bool wins;
    };
    // PetGrow scores growth x maxRating, so 0.25 gives 25 and misses a limit of 30. PetCustomize
    // scores the maximum whatever the egg says, and HomeBuild scores 0 and is not won even with a
    // limit of 0.
    const Case cases[] = {
        {LevelType::PetGrow, 0.5f, 50, 50, true},  // grown half-way
        {LevelType::PetGrow, 0.5f, 51, 50, false},
        {LevelType::PetGrow, 0.25f, 30, 25, false},
        {LevelType::PetGrow, 2.f, 30, 100, true},  // clamped to maxRating
        {LevelType::PetGrow, -0.5f, 0, 0, true},   // clamped to 0; the limit is inclusive
        {LevelType::PetGrow, std::nullopt, 0, 0, true},    // no egg grew: 0, which a limit of 0 passes
        {LevelType::PetGrow, std::nullopt, 30, 0, false},
        {LevelType::PetCustomize, 0.1f, 100, 100, true},
        {LevelType::HomeBuild, 1.f, 0, 0, false},
    };
    for (const Case& c : cases) {
        data.petsRecord.passLimit = c.passLimit;
        FakeEgg* egg = c.growth ? Egg(*c.growth) : nullptr;
        auto rating = Rating();
        // The egg is the third runner. Pet levels are rated without a heroine or rival look, so
        // both stay null.
        rating->Initialize(RatedRunners{nullptr, nullptr, egg}, Level(c.type, LevelTrackType::Single));
        rating->Rate();
        EXPECT_NEAR(rating->PlayerRating().total, c.total, 1e-4f) << static_cast<int>(c.type) << " " << c.passLimit;
        EXPECT_EQ(rating->PassWinCondition(), c.wins) << static_cast<int>(c.type) << " " << c.passLimit;
    }

    // Without the pets storage the default pass limit (30) holds.
    data.pets = nullptr;
    auto rating = Rating();
    // A growth of 0.3 scores 30 and passes exactly on the default limit.
    rating->Initialize(RatedRunners{nullptr, nullptr, Egg(0.3f)}, Level(LevelType::PetGrow, LevelTrackType::Single));
    rating->Rate();
    EXPECT_TRUE(rating->PassWinCondition());
}

TEST_F(RatingTest, MissingMetaSettingsUseTheDefaultRatingRecord) {
    data.meta = nullptr;
    // If this record were read, the share would be 10 / (5 x 5 + 5 x 7) = 0.17 instead of 8.33, so
    // a stray read shows up at once.
    data.metaRecord.ratingData = {10, 5, 5, 5};  // not to be read
    auto rating = Rating();
    rating->Initialize(RatedRunners{}, Level(LevelType::Regular));
    EXPECT_NEAR(rating->RatingRate(), 100.f / 12, 1e-4f);
}

TEST(RatingRounding, HalvesGoToTheEvenInteger) {
    // 2.5, 4.5 and 0.5 tell this rule from rounding halves away from zero, which would give 3, 5
    // and 1. The other halves come out the same under both rules.
    const std::pair<float, float> table[] = {{2.5f, 2}, {3.5f, 4}, {4.1667f, 4}, {4.5f, 4},
                                             {5.5f, 6}, {0.5f, 0}, {2.6f, 3},    {-1.5f, -2}};
    for (const auto& [x, rounded] : table) EXPECT_EQ(RatingSystem::RoundHalfEven(x), rounded) << x;
    EXPECT_EQ(RatingUI::FormatPercent(83.5f), "84%");
    EXPECT_EQ(RatingUI::FormatPercent(0.f), "0%");
}

// ---------------------------------------------------------------------------------------------
// The rating display's timeline.

class RecordingView final : public IRatingView {
public:
    struct Card {
        bool visible = false;
        std::string criterion;
        bool complete = false;
        // The view is never expected to set -1, so that value means the setter has not been called
        // yet.
        float alpha = -1.f, scale = -1.f, rise = -1.f;
        std::string result;
        std::string label;
    };
    // Indexed by the numeric value of RatingColumn, so the column values must stay 0 and 1.
    Card cards[2];
    // Starts visible so that a test can see Prepare hide it.
    bool holder = true;
    int resets = 0;
    std::vector<std::string> log;  // "criterion@time" at each card reset
    const double* clock = nullptr;

    Card& operator[](RatingColumn c) { return cards[static_cast<int>(c)]; }

    void SetHolderVisible(bool visible) override { holder = visible; }
    // A fixed, recognisable point, so a test can tell that OnDisplayRating passed on the view's
    // marker.
    engine::Vector3 MarkerPosition() const override { return {1, 2, 3}; }
    void SetLabel(RatingColumn c, const std::string& text) override { cards[static_cast<int>(c)].label = text; }
    void SetResultText(RatingColumn c, const std::string& text) override { cards[static_cast<int>(c)].result = text; }
    void SetCardVisible(RatingColumn c, bool visible) override { cards[static_cast<int>(c)].visible = visible; }
    void ResetCard(RatingColumn c, const std::string& criterion, bool complete) override {
        Card& card = cards[static_cast<int>(c)];
        card.criterion = criterion;
        card.complete = complete;
        // A reset puts the card back at the bottom; the tests rely on this 0 to see that the rise
        // has not begun.
        card.rise = 0.f;
        // Counts cards of both columns, while the log below takes one entry per criterion from the
        // player's column.
        ++resets;
        if (c == RatingColumn::Player && clock) log.push_back(criterion);
    }
    void SetCardAppearance(RatingColumn c, float alpha, float scale) override {
        cards[static_cast<int>(c)].alpha = alpha;
        cards[static_cast<int>(c)].scale = scale;
    }
    void SetCardRise(RatingColumn c, float progress) override { cards[static_cast<int>(c)].rise = progress; }
};

class RatingDisplayTest : public ::testing::Test {
protected:
    // Being a power of two, the step also survives the cast to float, so adding it up gathers no
    // rounding error.
    static constexpr double kFrame = 1.0 / 64.0;  // exact in binary

    RatingDisplayTest() {
        // The manager is shared by the whole process, so tweens left by another test would
        // otherwise run on this test's clock.
        engine::TweenManager::Main().Reset();
        view.clock = &now;
        // Keeps the time of the first finish; a later one does not move it.
        _subs += ui.OnFinishDisplay.Subscribe([this] { finishedAt = finishedAt < 0 ? now : finishedAt; });
        _subs += ui.OnDisplayRating.Subscribe([this](engine::Vector3 p) {
            shownAt = now;
            marker = p;
        });
    }
    // The destructor body runs before the members are destroyed, so the tweens are dropped while
    // the display and view they refer to still exist.
    ~RatingDisplayTest() override { engine::TweenManager::Main().Reset(); }

    // Real time only: the display must not stop when the game's time scale is 0.
    void RunUntil(double t) {
        // Advances in whole frames and stops at the last one not after t. The small tolerance
        // keeps a frame that lands on t from being lost to rounding in t.
        while (now + kFrame <= t + 1e-9) {
            // The clock moves before the update, so callbacks raised inside it read the time of
            // their own frame.
            now += kFrame;
            engine::TweenManager::Main().Update(0.f, static_cast<float>(kFrame));
        }
    }

    static EntityRating Ratings(const std::vector<std::pair<std::string, RatingData>>& entries) {
        EntityRating r;
        // If a name is given twice, the later entry replaces the earlier one.
        for (const auto& [name, data] : entries) r.criterias[name] = data;
        return r;
    }

    double now = 0.0;
    // A negative time means not raised yet, which is how the tests check that nothing has finished
    // or been shown.
    double finishedAt = -1.0;
    double shownAt = -1.0;
    engine::Vector3 marker{0.f};
    RecordingView view;
    fakes::RecordingSounds sounds;
    // Declared after the view and the sounds because it holds pointers to both; members are
    // destroyed in reverse, so the display goes first.
    RatingUI ui{&view, &sounds};

private:
    // Declared last and so destroyed first, which ends the subscriptions while the display's
    // events are still alive.
    engine::Subscriptions _subs;
};

TEST_F(RatingDisplayTest, TwelveCriteriaLastEightPointSevenSeconds) {
    std::vector<std::string> criteria;
    EntityRating player, opponent;
    for (int i = 0; i < 12; ++i) {
        criteria.push_back("C" + std::to_string(i));
        player.criterias[criteria.back()] = {1.f, true};
        opponent.criterias[criteria.back()] = {0.5f, false};
    }
    // An opening of 1.5 s and 0.6 s per criterion: 1.5 + 12 x 0.6 = 8.7.
    EXPECT_NEAR(RatingUI::DisplayDuration(12), 8.7f, 1e-5f);
    ui.DisplayRating(criteria, player, opponent);

    // Criterion k starts at 1.5 + 0.6 k.
    for (int k = 0; k < 12; ++k) {
        // Start times rarely fall on a frame, so each is bracketed. Criterion 1 starts at 2.1 s,
        // which is 134.4 frames: at frame 132 the log must still hold one entry, and at frame 135
        // it must hold two.
        RunUntil(1.5 + 0.6 * k - 2 * kFrame);
        EXPECT_EQ(view.log.size(), static_cast<size_t>(k)) << "criterion " << k << " started early";
        RunUntil(1.5 + 0.6 * k + kFrame);
        ASSERT_EQ(view.log.size(), static_cast<size_t>(k + 1)) << "criterion " << k << " started late";
        EXPECT_EQ(view.log.back(), criteria[static_cast<size_t>(k)]);
    }
    RunUntil(8.7 - kFrame);
    EXPECT_LT(finishedAt, 0.0);
    EXPECT_TRUE(ui.Playing());
    RunUntil(8.7 + kFrame);
    EXPECT_GE(finishedAt, 8.7 - 1e-6);
    EXPECT_FALSE(ui.Playing());
    // One step sound per criterion, although each criterion shows two cards.
    EXPECT_EQ(sounds.Count(SoundID::RateStep), 12);
    // Twelve shares of 1 and of 0.5 add up to 12 and 6.
    EXPECT_EQ(view[RatingColumn::Player].result, "12%");
    EXPECT_EQ(view[RatingColumn::Opponent].result, "6%");
    EXPECT_FALSE(view[RatingColumn::Player].visible);
    EXPECT_FALSE(view[RatingColumn::Opponent].visible);
}

TEST_F(RatingDisplayTest, OneCriterionAppearsRisesDuringTheHoldAndAddsItsShare) {
    ui.Prepare("Mia");
    EXPECT_EQ(view[RatingColumn::Player].label, "YOU");
    EXPECT_EQ(view[RatingColumn::Opponent].label, "Mia");
    EXPECT_EQ(view[RatingColumn::Player].result, "0%");
    EXPECT_FALSE(view.holder);
    EXPECT_FALSE(view[RatingColumn::Player].visible);

    ui.DisplayRating({"Dress"}, Ratings({{"Dress", {8.333f, true}}}), Ratings({{"Dress", {4.f, false}}}));
    // The holder stays hidden for the first second; its appearance and OnDisplayRating come
    // together at 1.0, half a second before the first card.
    RunUntil(1.0 - kFrame);
    EXPECT_FALSE(view.holder);
    EXPECT_LT(shownAt, 0.0);
    RunUntil(1.0 + kFrame);
    EXPECT_TRUE(view.holder);
    EXPECT_EQ(marker, engine::Vector3(1, 2, 3));

    RunUntil(1.5 + kFrame);
    for (RatingColumn c : {RatingColumn::Player, RatingColumn::Opponent}) {
        EXPECT_TRUE(view[c].visible);
        EXPECT_EQ(view[c].criterion, "Dress");
        // The card comes in larger than its final size and settles to 1 as it appears.
        EXPECT_GT(view[c].scale, 1.f);
    }
    EXPECT_TRUE(view[RatingColumn::Player].complete);
    EXPECT_FALSE(view[RatingColumn::Opponent].complete);

    // Appeared by 1.75, then the rise runs 1.75 .. 2.0 inside the 0.35 s hold.
    RunUntil(1.75 - kFrame);
    // The 0 comes from ResetCard, since an untouched card would still read -1.
    EXPECT_EQ(view[RatingColumn::Player].rise, 0.f);
    RunUntil(1.75 + 2 * kFrame);
    EXPECT_FLOAT_EQ(view[RatingColumn::Player].alpha, 1.f);
    EXPECT_FLOAT_EQ(view[RatingColumn::Player].scale, 1.f);
    EXPECT_GT(view[RatingColumn::Player].rise, 0.f);
    EXPECT_EQ(view[RatingColumn::Player].result, "0%");  // the share is added once the card is at the top
    RunUntil(2.0 - kFrame);
    EXPECT_LT(view[RatingColumn::Player].rise, 1.f);
    RunUntil(2.0 + kFrame);
    EXPECT_FLOAT_EQ(view[RatingColumn::Player].rise, 1.f);
    EXPECT_EQ(view[RatingColumn::Player].result, "8%");
    EXPECT_EQ(view[RatingColumn::Opponent].result, "4%");
    EXPECT_LT(finishedAt, 0.0);
    // The 0.25 s of appearing and the 0.35 s hold end at 2.1, so the card rests at the top for the
    // last 0.1 s before the finish is raised.
    RunUntil(2.1 + kFrame);
    EXPECT_NEAR(finishedAt, 2.1, kFrame);
}

TEST_F(RatingDisplayTest, RunningTotalsArePlainSumsAndUnratedCriteriaShowAsUnmet) {
    // The opponent has no entry for B. It must show as unmet and add 0, leaving her total at 60.
    ui.DisplayRating({"A", "B"}, Ratings({{"A", {2.5f, true}}, {"B", {1.f, true}}}), Ratings({{"A", {60.f, true}}}));
    RunUntil(2.0 + kFrame);
    EXPECT_EQ(view[RatingColumn::Player].result, "2%");  // R(2.5) = 2
    EXPECT_EQ(view[RatingColumn::Opponent].result, "60%");
    // The second card starts at 2.1 and reaches the top half a second later, at 2.6, which is when
    // its share is added.
    RunUntil(2.6 + kFrame);
    // The exact sum is rounded, not the shown numbers: adding 1 to the displayed 2 would give 3%.
    EXPECT_EQ(view[RatingColumn::Player].result, "4%");  // R(3.5) = 4
    EXPECT_EQ(view[RatingColumn::Opponent].result, "60%");
    EXPECT_FALSE(view[RatingColumn::Opponent].complete);
    RunUntil(3.0);
    EXPECT_NEAR(finishedAt, 2.7, kFrame);
}

TEST_F(RatingDisplayTest, NoCriteriaFinishAfterTheOpening) {
    ui.DisplayRating({}, {}, {});
    // Runs past the expected end so that a late finish would be recorded with its own time and
    // fail the check.
    RunUntil(2.0);
    EXPECT_NEAR(shownAt, 1.0, kFrame);
    EXPECT_NEAR(finishedAt, 1.5, kFrame);
    EXPECT_EQ(view.resets, 0);
}

TEST_F(RatingDisplayTest, StoppingOrDestroyingMidwayRaisesNothingMore) {
    ui.DisplayRating({"A"}, Ratings({{"A", {1.f, true}}}), Ratings({{"A", {1.f, true}}}));
    // The first card started at 1.5 and is still appearing, so Stop cuts into a running step.
    RunUntil(1.6);
    ui.Stop();
    const int resets = view.resets;
    RunUntil(5.0);
    EXPECT_LT(finishedAt, 0.0);
    EXPECT_EQ(view.resets, resets);
    EXPECT_FALSE(ui.Playing());

    // A timeline destroyed mid-display leaves no callback behind.
    {
        // No sounds are given here, so the timeline also has to run with a null sound service.
        RatingUI other(&view, nullptr);
        other.DisplayRating({"A", "B"}, {}, {});
        // The clock stands at 5.0, so this is 1.6 s into the new display: its first card is out
        // and the second is still to come when the scope ends.
        RunUntil(6.6);
    }
    const int before = view.resets;
    RunUntil(10.0);
    EXPECT_EQ(view.resets, before);
    // Unchanged resets alone could hide a tween that is still running without effect, so the
    // manager must hold none at all.
    EXPECT_EQ(engine::TweenManager::Main().activeCount(), 0u);
}

}  // namespace
}  // namespace game
