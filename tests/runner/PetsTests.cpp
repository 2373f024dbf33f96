// The heroine's pet rider (the level pet, and the bonus mount taken over it) and the pets at
// home (one stand point per pet by its storage place, the saved looks, the first greeting).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "appearance/AppearanceModule.h"
#include "appearance/ColorMorph.h"
#include "appearance/SkinColorsData.h"
#include "appearance/clothes/ClothesModule.h"
#include "core/fx/FXService.h"
#include "core/services/AllServices.h"
#include "platform/EngineModule.h"
#include "platform/object/World.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "runner/EntityAnimator.h"
#include "runner/pets/PetRider.h"
#include "runner/pets/PetsHolder.h"
#include "support/FakeEffects.h"
#include "support/FakeStaticData.h"
#include "support/PetContent.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Drives the pet rider and the home pets holder frame by frame in a small hand-built world, with
// fake static data and a fake effects service standing in the shared service container. SetUp
// fills that container before a test builds its objects, and TearDown empties it again. The rider
// test checks parents and visibility directly after each call. The home tests share one path:
// build a holder, fill a PlayerProgress with Save records, call LoadProgress, then read back pets,
// previews, stands and effects. Pets come back in storage order, whatever order they were saved
// in, so the expected values are indexed that way.
class PetsRunnerTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.f / 32.f;

    void SetUp() override {
        // Time, the main tween manager and the service container are shared by the whole process,
        // so they are reset here as well as in TearDown; a tween or service left by another test
        // would otherwise leak into this one.
        engine::Time::Reset();
        engine::TweenManager::Main().Reset();
        AllServices::Container().Clear();
        engine::RegisterEngineModule();
        RegisterClothesComponents();
        RegisterAppearanceComponents();
        colors.skinColors = {{SkinColorType::Default, {1, 1, 1, 1}, {}},
                             {SkinColorType::TruePink, kPink, {}},
                             {SkinColorType::TrueBlue, kBlue, {}}};
        data = std::make_shared<fakes::FakeStaticData>();
        // These are plain pointers into the fixture's own members, so content and colors have to
        // outlive the use of data.
        data->skinColors = &colors;
        data->pets = &content.storage;
        data->outfits = content.Outfits();
        effects = std::make_shared<fakes::FakeEffects>();
        AllServices::Container().RegisterSingle<IStaticDataService>(data);
        AllServices::Container().RegisterSingle<IFXService>(effects);
    }
    void TearDown() override {
        engine::TweenManager::Main().Reset();
        AllServices::Container().Clear();
        engine::Time::Reset();
    }
    void Run(float seconds) {
        // Rounds to the nearest whole frame: Run(kStep) gives 1 + 0.5, cut to one frame. Rounding
        // can drop up to half a frame, so callers waiting for an animation to end add a margin.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            engine::Time::AdvanceFrame(kStep);
            // Starts run before updates, as a component made since the last frame must be started
            // first. Tweens move by the same step as the clock, and destroyed objects go last.
            world.RunStarts();
            world.RunUpdate();
            engine::TweenManager::Main().Update(kStep, kStep);
            world.FlushDestroyed();
        }
    }

    // A bare pet: its root, a saddle and one body renderer.
    Pet* MakePet(const char* name) {
        GameObject* go = world.CreateGameObject(name);
        Pet* pet = go->AddComponent<Pet>();
        pet->riderHolder = &world.CreateGameObject("Saddle", &go->transform())->transform();
        return pet;
    }

    // A pets holder with `points` stand points.
    PetsHolder* MakeHolder(int points) {
        GameObject* go = world.CreateGameObject("PetsHolder");
        auto* holder = go->AddComponent<PetsHolder>();
        holder->holder = &world.CreateGameObject("Stands", &go->transform())->transform();
        holder->pointsHolder = &world.CreateGameObject("Points", &go->transform())->transform();
        // The offset is along z only, so the holder stays at x 0 while the points begin at x 1. An
        // x of 0 therefore shows that a pet has fallen back to the holder.
        holder->pointsHolder->SetLocalPosition({0, 0, 10});
        // Nested, to show that every descendant is a point, in depth-first order.
        Transform* parent = holder->pointsHolder.Get();
        for (int i = 0; i < points; ++i) {
            // The third point becomes a child of the second. With three points the depth-first
            // order is still first, second, third, at x 1, 2 and 3.
            GameObject* point = world.CreateGameObject("Point", i == 2 ? parent->GetChild(1) : parent);
            // Sets the world position, so the nested point lands at x 3 and not at its parent's 2
            // plus 3.
            point->transform().SetPosition({static_cast<float>(i + 1), 0, 0});
        }
        holder->previewPrefab.path = "Templates/Test/Preview";
        auto* custom = world.CreateGameObject("Customizer", &go->transform());
        holder->colorMorph = custom->AddComponent<ColorMorph>();
        holder->clothProvider = custom->AddComponent<PetClothProvider>();
        holder->positioningScale = 0.5f;
        // One frame lets the components start before the caller loads progress into them.
        Run(kStep);
        return holder;
    }
    // Pets count as already placed at home by default, so a test gets a greeting only by asking
    // for one.
    static PetSaveData Save(PetID id, SkinColorType color = SkinColorType::Default, std::vector<int> clothes = {},
                            bool placed = true) {
        PetSaveData s;
        s.id = id;
        s.colorType = color;
        s.clothesIndexes = std::move(clothes);
        s.placedAtHome = placed;
        return s;
    }
    // Needs a pet with at least one renderer holding at least one material, since front() on an
    // empty list is undefined.
    static engine::Color ColorOf(const Pet& pet) { return pet.Renderers().front()->materials().front()->color; }

    static inline const engine::Color kPink{1.f, 0.3f, 0.6f, 1.f};
    static inline const engine::Color kBlue{0.3f, 0.5f, 1.f, 1.f};
    PetContent content;
    SkinColorsData colors;
    std::shared_ptr<fakes::FakeStaticData> data;
    std::shared_ptr<fakes::FakeEffects> effects;
    // Declared last and so destroyed first, while the data and services its objects may refer to
    // still exist.
    engine::World world;
};

TEST_F(PetsRunnerTest, LeavingTheBonusMountPutsHerBackOnTheLevelPet) {
    GameObject* heroine = world.CreateGameObject("Heroine");
    GameObject* body = world.CreateGameObject("Body", &heroine->transform());
    GameObject* model = world.CreateGameObject("Model", &body->transform());
    // The height is not zero, so the last check can tell a restored offset from one merely
    // cleared.
    model->transform().SetLocalPosition({0, 0.2f, 0});
    auto* anim = model->AddComponent<EntityAnimator>();
    auto* rider = heroine->AddComponent<PetRider>();
    rider->model = &body->transform();
    rider->riderTarget = &model->transform();
    rider->Initialize(nullptr, anim);

    Pet* levelPet = MakePet("LevelPet");
    Pet* mount = MakePet("Mount");
    // No frame is run in this test: reparenting, hiding and the move index must all change within
    // the call itself.
    rider->RidePet(levelPet);
    EXPECT_EQ(levelPet->transform().parent(), &body->transform());
    EXPECT_EQ(model->transform().parent(), levelPet->RiderHolder());
    EXPECT_EQ(anim->MoveIndex(), 1);

    rider->RidePet(mount);
    EXPECT_EQ(rider->CurrentPet(), mount);
    EXPECT_FALSE(levelPet->gameObject().activeSelf()) << "the level pet waits hidden while she flies";
    EXPECT_EQ(model->transform().parent(), mount->RiderHolder());

    // Each call steps back one mount: first from the bonus mount to the level pet, then from the
    // level pet to none.
    rider->DeactivatePet();
    EXPECT_FALSE(mount->gameObject().activeSelf());
    EXPECT_EQ(rider->CurrentPet(), levelPet);
    EXPECT_TRUE(levelPet->gameObject().activeSelf());
    EXPECT_EQ(model->transform().parent(), levelPet->RiderHolder());
    EXPECT_EQ(anim->MoveIndex(), 1);

    // Off the last pet: back on her own feet where she started.
    rider->DeactivatePet();
    EXPECT_EQ(rider->CurrentPet(), nullptr);
    EXPECT_EQ(model->transform().parent(), &body->transform());
    EXPECT_NEAR(model->transform().localPosition().y, 0.2f, 1e-5f);
    EXPECT_EQ(anim->MoveIndex(), 0);
}

TEST_F(PetsRunnerTest, EachPetHasTheStandPointOfItsStoragePlace) {
    // Each case lists three x values in all, one per pet in storage. With two points and only Dog
    // owned, Dog is third and gets 0, while the previews of Dragon and Wolf take 1 and 2.
    struct Case {
        int points;
        std::vector<PetID> owned;
        // x of each owned pet's stand, then of each preview (10: the points' holder).
        std::vector<float> petX;
        std::vector<float> previewX;
    };
    // Storage order: Dragon, Wolf, Dog. Owned pets that are not a prefix of the storage keep
    // their own points, and pets past the last point stand at the points' holder.
    for (const Case& c : {Case{3, {PetID::Dog}, {3}, {1, 2}}, Case{3, {PetID::Wolf, PetID::Dog}, {2, 3}, {1}},
                          Case{2, {PetID::Dog}, {0}, {1, 2}}, Case{1, {PetID::Dragon}, {1}, {0, 0}}}) {
        SCOPED_TRACE(c.points * 10 + static_cast<int>(c.owned.size()));
        PetsHolder* holder = MakeHolder(c.points);
        PlayerProgress progress;
        for (PetID id : c.owned) progress.petsData.pets.push_back(Save(id));
        holder->LoadProgress(progress);
        ASSERT_EQ(holder->Pets().size(), c.petX.size());
        for (size_t i = 0; i < c.petX.size(); ++i) {
            EXPECT_NEAR(holder->Pets()[i]->transform().position().x, c.petX[i], 1e-4f) << i;
            EXPECT_NEAR(holder->Pets()[i]->transform().localScale().x, 0.5f, 1e-5f);
        }
        ASSERT_EQ(holder->Previews().size(), c.previewX.size());
        for (size_t i = 0; i < c.previewX.size(); ++i) {
            EXPECT_NEAR(holder->Previews()[i]->transform().position().x, c.previewX[i], 1e-4f) << i;
        }
        // Destruction is deferred, so the flush removes this holder before the next case builds
        // its own.
        engine::Destroy(&holder->gameObject());
        world.FlushDestroyed();
    }
}

// The names of the cloth pieces a pet wears.
std::vector<std::string> PiecesOn(const Pet& pet) {
    std::vector<std::string> out;
    for (engine::Renderer* r : pet.gameObject().GetComponentsInChildren<engine::Renderer>()) {
        // Any renderer on an object not named "Body" counts as clothing, so the pet's own body
        // must keep that name.
        if (r->gameObject().name() != "Body") out.push_back(r->gameObject().name());
    }
    return out;
}

TEST_F(PetsRunnerTest, PetsAtHomeWearTheirSavedColourAndClothes) {
    PetsHolder* holder = MakeHolder(3);
    PlayerProgress progress;
    // The same colour twice: each pet shows it, not only the first. Set positions 0 and 2 are
    // both head pieces (hat, bow): put on in the saved order, the last one stays.
    progress.petsData.pets = {Save(PetID::Dog, SkinColorType::TruePink, {2, 0}),
                              Save(PetID::Wolf, SkinColorType::TruePink, {0, 2, 1}), Save(PetID::Dragon)};
    // Dog's {2, 0} puts on the bow, then the hat, leaving the hat. Wolf's {0, 2, 1} swaps the hat
    // for the bow and adds the scarf, which takes another place.
    holder->LoadProgress(progress);
    world.FlushDestroyed();  // the clothes taken off go at the end of the frame
    ASSERT_EQ(holder->Pets().size(), 3u);
    // Storage order: Dragon, Wolf, Dog.
    const Pet& dragon = *holder->Pets()[0];
    const Pet& wolf = *holder->Pets()[1];
    const Pet& dog = *holder->Pets()[2];
    EXPECT_EQ(ColorOf(dog), kPink);
    EXPECT_EQ(ColorOf(wolf), kPink);
    EXPECT_NE(ColorOf(dragon), kPink) << "a pet saved in the default colour keeps its own";
    EXPECT_EQ(PiecesOn(dog), (std::vector<std::string>{"HatPiece"}));
    std::vector<std::string> wolfPieces = PiecesOn(wolf);
    // Only which pieces are worn matters here, not the order the renderers are found in.
    std::sort(wolfPieces.begin(), wolfPieces.end());
    EXPECT_EQ(wolfPieces, (std::vector<std::string>{"BowPiece", "ScarfPiece"}));
    EXPECT_TRUE(PiecesOn(dragon).empty());
}

TEST_F(PetsRunnerTest, ANewPetIsGreetedOnceAtHome) {
    PlayerProgress progress;
    progress.petsData.pets = {Save(PetID::Dog, SkinColorType::Default, {}, /*placed=*/false), Save(PetID::Wolf)};
    PetsHolder* holder = MakeHolder(3);
    holder->LoadProgress(progress);
    EXPECT_EQ(holder->Greetings(), 1);
    // Index 1 is Dog, as Wolf comes before it in storage. The greeting scales the stand, the pet's
    // parent, from 0 to 1.
    Transform* stand = holder->Pets()[1]->transform().parent();
    ASSERT_NE(stand, nullptr);
    EXPECT_NEAR(stand->localScale().x, 0.f, 1e-5f);
    // The extra 0.1 s is about three frames, enough to cover the rounding in Run.
    Run(PetsHolder::GreetDelay + PetsHolder::GreetGrowSeconds + 0.1f);
    EXPECT_NEAR(stand->localScale().x, 1.f, 1e-4f);
    int confetti = 0;
    // Adds 1 for each matching spawn, so other effects do not disturb the count.
    for (const auto& spawn : effects->spawns) confetti += spawn.fx == FxEnum::FinishConfetti;
    EXPECT_EQ(confetti, 1);
    EXPECT_NEAR(holder->Pets()[0]->transform().parent()->localScale().x, 1.f, 1e-5f) << "a known pet is not greeted";

    // Writes the placed flag back into the same progress, which is what keeps a second holder
    // loading it from greeting Dog again.
    holder->UpdateProgress(progress);
    ASSERT_EQ(progress.petsData.pets.size(), 2u);
    for (const PetSaveData& save : progress.petsData.pets) EXPECT_TRUE(save.placedAtHome);
    PetsHolder* later = MakeHolder(3);
    later->LoadProgress(progress);
    EXPECT_EQ(later->Greetings(), 0);
}

}  // namespace
}  // namespace game::testing
