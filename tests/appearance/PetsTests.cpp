// Pets on the road: the egg the gates grow and its score, the level pet ridden and recoloured,
// the pet cloth provider (set positions, every cloth gate a change), and the pet's saved record.
#include <gtest/gtest.h>

#include <vector>

#include "AppearanceFixture.h"
#include "appearance/AppearanceModule.h"
#include "appearance/ColorMorph.h"
#include "appearance/PlayerBuilder.h"
#include "appearance/ScaleMorph.h"
#include "appearance/clothes/ClothesModule.h"
#include "appearance/pets/IPetRider.h"
#include "appearance/pets/PetClothProvider.h"
#include "appearance/pets/PetController.h"
#include "appearance/rating/RatingSystem.h"
#include "platform/EngineModule.h"
#include "platform/physics/Collider.h"
#include "support/PetContent.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Remembers what it was asked to ride.
class RecordingRider final : public engine::Component, public IPetRider {
public:
    std::vector<Pet*> ridden;
    int dismounts = 0;
    void RidePet(Pet* pet) override { ridden.push_back(pet); }
    // Only counts, so CurrentPet goes on returning the last pet ridden after a dismount.
    void DeactivatePet() override { ++dismounts; }
    Pet* CurrentPet() const override { return ridden.empty() ? nullptr : ridden.back(); }
};

// Fixture with a runner, her morphs, a pet cloth provider and a pet controller. Nothing is spawned
// in SetUp: a test picks the level type through Start, which decides between an egg and a pet to
// ride.
class PetsTest : public AppearanceTest {
protected:
    void SetUp() override {
        AppearanceTest::SetUp();
        engine::RegisterEngineModule();
        RegisterClothesComponents();
        RegisterAppearanceComponents();
        // A pointer, not a copy: a test that changes content.storage later, such as its maxGrowth,
        // changes what the controller works with.
        data->pets = &content.storage;
        data->outfits = content.Outfits();
        data->colors.skinColors.push_back({SkinColorType::TruePink, kPink, {}});
        holder = world.CreateGameObject("Morphs", &root->transform());
        colors = holder->AddComponent<ColorMorph>();
        colors->bodyRenderers = {skin};
        scale = holder->AddComponent<ScaleMorph>();
        clothes = world.CreateGameObject("PetClothes", &root->transform())->AddComponent<PetClothProvider>();
        // Never handed to the controller. It sits on the same object, and the controller has to
        // find it there.
        rider = root->AddComponent<RecordingRider>();
        controller = root->AddComponent<PetController>();
        controller->eggHolder = &world.CreateGameObject("EggHolder", &root->transform())->transform();
        Frame();
    }

    static LevelMetaData Level(LevelType type) {
        LevelMetaData meta;
        meta.levelType = type;
        meta.levelTrackType = LevelTrackType::Single;
        meta.petID = PetID::Dog;
        // The amount a gate pays out when it changes nothing.
        meta.collectReward = 10.f;
        return meta;
    }
    void Start(LevelType type) { controller->Initialize(Level(type), scale, colors, clothes); }
    // A body-less adding gate of `value`, as the egg gates are.
    void Grow(float value) {
        // The value is divided by convertAddValuesTo, so 400 adds 0.4 when that is 1000. The
        // second that follows lets the growth finish before the scale is read.
        scale->Add(BodyPart::Unset, value, data->customizerSettings.convertAddValuesTo);
        Run(1.f);
    }
    float EggScale() const { return controller->Egg()->transform().localScale().x; }

    static inline const engine::Color kPink{1.f, 0.3f, 0.6f, 1.f};
    PetContent content;
    GameObject* holder = nullptr;
    ColorMorph* colors = nullptr;
    ScaleMorph* scale = nullptr;
    PetClothProvider* clothes = nullptr;
    RecordingRider* rider = nullptr;
    PetController* controller = nullptr;
};

TEST_F(PetsTest, TheEggGrowsByBodilessGatesButNeverReachesTheLargestGrowth) {
    data->customizerSettings.convertAddValuesTo = 1000.f;
    Start(LevelType::PetGrow);
    ASSERT_NE(controller->Egg(), nullptr);
    EXPECT_EQ(controller->Egg()->transform().parent(), controller->eggHolder.Get());
    EXPECT_EQ(controller->SpawnedPet(), nullptr) << "the pet hatches only at a won finish";
    EXPECT_NEAR(controller->EggGrowthResult(), 0.f, 1e-5f);

    Grow(400.f);
    EXPECT_NEAR(EggScale(), 1.4f, 1e-4f);
    // Puts the egg just under the limit of 5. The next gate would take it to 5.1 and is refused
    // outright, leaving 4.9; the smaller one adds 0.05 and fits.
    controller->Egg()->transform().SetLocalScale(Vector3(4.9f));
    Grow(200.f);  // 4.9 + 0.2 would reach 5
    EXPECT_NEAR(EggScale(), 4.9f, 1e-4f);
    Grow(50.f);
    EXPECT_NEAR(EggScale(), 4.95f, 1e-4f);
    // Growth is measured from the starting scale of 1: (4.95 - 1) / (5 - 1) = 0.9875.
    EXPECT_NEAR(controller->EggGrowthResult(), 3.95f / 4.f, 1e-4f);
}

// The score is the share of the possible growth times 100: (2.2 - 1) / (5 - 1) = 0.3 gives 30,
// which just wins as the limit is inclusive, while 2.19 gives 29.75 and loses.
TEST_F(PetsTest, TheEggScoreAgainstThePassLimit) {
    struct Case {
        float eggScale;
        float maxGrowth;
        float total;
        bool wins;
    };
    // With a pass limit of 30 the egg must reach 2.2; a largest growth of 1 leaves no growth to
    // score (and nothing to divide by).
    for (const Case& c : {Case{2.2f, 5.f, 30.f, true}, Case{2.19f, 5.f, 29.75f, false}, Case{3.f, 5.f, 50.f, true},
                          Case{1.f, 1.f, 0.f, false}, Case{5.f, 1.f, 0.f, false}}) {
        // Only a label, different for each row: 2.2 and 5 give 225, 5 and 1 give 501.
        SCOPED_TRACE(c.eggScale * 100 + c.maxGrowth);
        content.storage.maxGrowth = c.maxGrowth;
        auto* go = world.CreateGameObject("Heroine");
        auto* pets = go->AddComponent<PetController>();
        // An egg level needs none of the three helpers, nor an egg holder: the egg is made all the
        // same, and its scale is then set by hand.
        pets->Initialize(Level(LevelType::PetGrow), nullptr, nullptr, nullptr);
        ASSERT_NE(pets->Egg(), nullptr);
        pets->Egg()->transform().SetLocalScale(Vector3(c.eggScale));
        RatingSystem rating(data.get());
        // Only the pets are rated here. With the other two runners null, the total comes from the
        // egg alone.
        rating.Initialize(RatedRunners{nullptr, nullptr, pets}, Level(LevelType::PetGrow));
        rating.Rate();
        EXPECT_NEAR(rating.PlayerRating().total, c.total, 1e-3f);
        EXPECT_EQ(rating.PassWinCondition(), c.wins);
    }
}

TEST_F(PetsTest, TheLevelPetIsRiddenRecolouredAndDressed) {
    Start(LevelType::PetCustomize);
    Pet* pet = controller->SpawnedPet();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(controller->Egg(), nullptr);
    ASSERT_EQ(rider->ridden.size(), 1u);
    EXPECT_EQ(rider->ridden[0], pet);
    EXPECT_EQ(pet->Data(), content.storage.GetPetData(PetID::Dog));

    bool changed = false;
    // Goes through the runner's own ColorMorph, so the pet's renderers must have been joined to it
    // when the pet was spawned.
    colors->DoMorph(SkinColorType::TruePink, changed);
    ASSERT_TRUE(changed);
    for (engine::Renderer* r : pet->Renderers()) EXPECT_EQ(r->materials().front()->color, kPink);
    EXPECT_EQ(skin->materials().front()->color, kPink) << "she takes the colour with her pet";

    clothes->ChangeCloth(ClothCategory::HeadAccessory, OutfitType::Barbie, 1, changed);  // the bow
    clothes->ChangeCloth(ClothCategory::Necklace, OutfitType::Unset, 0, changed);
    // Item indexes in the order the clothes were put on, not sorted: the bow is 2, the scarf 1.
    EXPECT_EQ(clothes->Indexes(), (std::vector<int>{2, 1}));
    const CurrentCloth* bow = clothes->WornCloth(ClothCategory::HeadAccessory);
    ASSERT_TRUE(bow && bow->item);
    EXPECT_TRUE(bow->item->transform().IsChildOf(pet->Root())) << "the pet's clothes hang from its own bones";
}

TEST_F(PetsTest, EveryClothGateChangesThePetSoNoneOfThemPays) {
    auto* builder = root->AddComponent<PlayerBuilder>();
    builder->model = &model->transform();
    builder->componentsHolder = holder;
    builder->petClothProvider = clothes;
    builder->Initialize(nullptr, Level(LevelType::PetCustomize));
    // Comes after the builder's Initialize because it takes its morphs and cloth provider from the
    // builder, so gates and pet work on the same objects.
    controller->Initialize(Level(LevelType::PetCustomize), builder->GetScaleMorph(), builder->GetColorMorph(),
                           builder->GetClothProvider());
    std::vector<float> rewards;
    auto sub = builder->OnCollectReward.Subscribe([&](float amount) { rewards.push_back(amount); });
    // Builds a tagged gate and calls OnTriggerEnter directly, so no physics step is needed. Each
    // touch makes a new gate, so a repeated category is a second gate, not the same one entered
    // twice.
    auto touch = [&](ClothCategory category) {
        auto* go = world.CreateGameObject("Gate");
        go->SetTag(TagsAndLayers::CustomizerTag);
        auto* gate = go->AddComponent<ClothGate>();
        gate->category = category;
        gate->action = ActionType::Change;
        builder->OnTriggerEnter(*go->AddComponent<engine::BoxCollider>());
    };
    touch(ClothCategory::HeadAccessory);
    touch(ClothCategory::HeadAccessory);  // the same hat again: still a change on a pet
    touch(ClothCategory::Shoes);          // nothing of that kind in the pet's set: a change all the same
    EXPECT_TRUE(rewards.empty());
    // Three touches leave a single entry: the hat, item 0, is not listed twice, and the shoes add
    // nothing although they counted as a change.
    EXPECT_EQ(clothes->Indexes(), (std::vector<int>{0}));
    touch(ClothCategory::Unset);  // no category: nothing changes, and the right gate pays
    EXPECT_EQ(rewards, (std::vector<float>{10.f}));
}

TEST_F(PetsTest, TheSavedRecordOfThePet) {
    PlayerProgress progress;
    PetSaveData other;
    other.id = PetID::Wolf;
    PetSaveData dog;
    dog.id = PetID::Dog;
    dog.clothesIndexes = {1};
    dog.colorType = SkinColorType::TrueBlue;
    dog.placedAtHome = true;
    // The dog comes second, so the update has to find its record by id; writing to the front would
    // overwrite the wolf.
    progress.petsData.pets = {other, dog};

    Start(LevelType::PetCustomize);
    controller->LoadProgress(progress);
    EXPECT_EQ(controller->SaveData().clothesIndexes, (std::vector<int>{1}));
    bool changed = false;
    colors->DoMorph(SkinColorType::TruePink, changed);
    clothes->ChangeCloth(2);  // the bow
    // The loaded list was {1}. Putting the scarf on after the bow saves {2, 1}: one entry for the
    // scarf, now behind the bow.
    clothes->ChangeCloth(1);  // the scarf
    controller->UpdateProgress(progress);
    ASSERT_EQ(progress.petsData.pets.size(), 2u);
    const PetSaveData& saved = progress.petsData.pets[1];
    EXPECT_EQ(saved.colorType, SkinColorType::TruePink);
    EXPECT_EQ(saved.clothesIndexes, (std::vector<int>{2, 1}));
    EXPECT_TRUE(saved.placedAtHome) << "the house keeps its own flag";

    // A pet seen for the first time is appended, not yet placed at home.
    PlayerProgress fresh;
    controller->LoadProgress(fresh);
    controller->UpdateProgress(fresh);
    ASSERT_EQ(fresh.petsData.pets.size(), 1u);
    EXPECT_EQ(fresh.petsData.pets[0].id, PetID::Dog);
    EXPECT_FALSE(fresh.petsData.pets[0].placedAtHome);
}

// UpdateProgress writes a record only once a pet exists. After hatching, the egg object is hidden
// but still there, and the pet has no parent, so it no longer follows the runner.
TEST_F(PetsTest, AHatchedPetIsKeptAndAnEggThatStayedAnEggIsNot) {
    Start(LevelType::PetGrow);
    PlayerProgress progress;
    controller->LoadProgress(progress);
    controller->UpdateProgress(progress);
    EXPECT_TRUE(progress.petsData.pets.empty());

    controller->SpawnPetOnEgg();
    ASSERT_NE(controller->SpawnedPet(), nullptr);
    EXPECT_FALSE(controller->Egg()->activeSelf());
    EXPECT_EQ(controller->SpawnedPet()->transform().parent(), nullptr) << "the pet stands where the egg was";
    controller->UpdateProgress(progress);
    ASSERT_EQ(progress.petsData.pets.size(), 1u);
    EXPECT_EQ(progress.petsData.pets[0].id, PetID::Dog);
}

TEST_F(PetsTest, TheEggRisesAtTheFinishAndThenCallsBack) {
    Start(LevelType::PetGrow);
    const float startY = controller->Egg()->transform().localPosition().y;
    int done = 0;
    controller->PlaceEggOnFinish([&] { ++done; });
    // Covers just the wait before the rise, in which the egg must not move yet.
    Run(PetController::RaiseDelay);
    EXPECT_NEAR(controller->Egg()->transform().localPosition().y, startY, 1e-4f);
    // The extra 0.1 s leaves room for the end of the rise to fall between two frames. The callback
    // must have come exactly once by then.
    Run(PetController::RaiseSeconds + 0.1f);
    EXPECT_NEAR(controller->Egg()->transform().localPosition().y, startY + PetController::RaiseHeight, 1e-4f);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace game::testing
