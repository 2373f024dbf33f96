// Shared set-up of the appearance tests: a world with a tiny runner (model, hips, legs, head and
// a skin renderer), stand-in services, gates and a cloth provider, and a manual clock.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "appearance/BuilderInterfaces.h"
#include "appearance/CustomizersData.h"
#include "appearance/ICustomizer.h"
#include "appearance/SkinColorsData.h"
#include "core/data/IStaticDataService.h"
#include "core/fx/FXService.h"
#include "core/services/AllServices.h"
#include "platform/haptics/Haptics.h"
#include "platform/object/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "support/FakeEffects.h"
#include "support/FakeStaticData.h"

namespace game::testing {

// Gives each appearance test a clean start and a runner small enough to check by hand. SetUp first
// clears the process-wide state (time, the main tween manager, haptics and the service container),
// then registers the fake services, and only then builds the runner, so a derived fixture must
// call it before adding its own parts. The gates and the wardrobe hold plain public fields that
// their overrides return, so a test sets a field and the code under test reads it through the
// interface. Nothing moves by itself: time passes only when a test calls Frame or Run.
inline const engine::Color kDefaultSkin{1, 0.8f, 0.7f, 1};
inline const engine::Color kDarkSkin{0.3f, 0.2f, 0.1f, 1};
inline const engine::Color kRightBlink{0, 1, 0, 1};
inline const engine::Color kWrongBlink{1, 0, 0, 1};

// The shared fake with the skin colours and customizer settings the looks read.
struct StaticData : fakes::FakeStaticData {
    SkinColorsData colors;
    CustomizersData customizerSettings;
    // Points the base fake at the two members of this same object, so a later edit of colors is
    // seen by readers at once. A copy would still point into the original, which is why the
    // fixture holds it by shared pointer.
    StaticData() {
        skinColors = &colors;
        customizers = &customizerSettings;
    }
};

// A gate of no kind the builder knows.
class PlainGate : public engine::Component, public ICustomizer {
public:
    // The defaults describe a right gate that acts on touch, blinks and has no collect effect, so
    // a test sets only what it changes.
    ActionType action = ActionType::Unset;
    bool right = true;
    bool immediate = true;
    bool blink = true;
    FxEnum fx = FxEnum::None;
    engine::Vector3 point{0.f};
    // Counts the calls of Select, so a test can tell that a gate was touched even when the look
    // has not changed.
    int selected = 0;

    ActionType Action() const override { return action; }
    void SetAction(ActionType a) override { action = a; }
    bool Right() const override { return right; }
    void SetRight(bool r) override { right = r; }
    bool ImmediatelyCustomize() const override { return immediate; }
    bool TriggerBlick() const override { return blink; }
    FxEnum CollectFX() const override { return fx; }
    engine::Vector3 FXPoint() const override { return point; }
    void Select(engine::Transform*) override { ++selected; }
    // Only switches the object off, so a test can still read the gate's fields after the builder
    // is done with it.
    void Destroy() override { gameObject().SetActive(false); }
};

class BodyGate final : public PlainGate, public IBodyCustomizer {
public:
    BodyPart part = BodyPart::Unset;
    SkinColorType color = SkinColorType::Unset;
    float value = 0.f;
    BodyPart BodyPartType() const override { return part; }
    void SetBodyPartType(BodyPart p) override { part = p; }
    float Value() const override { return value; }
    SkinColorType ColorType() const override { return color; }
    void SetColorType(SkinColorType c) override { color = c; }
    SexType GetSexType() const override { return SexType::Woman; }
};

class AspectGate final : public PlainGate, public IAspectCustomizer {
public:
    AspectType aspect = AspectType::Unset;
    AspectType GetAspectType() const override { return aspect; }
};

class ClothGate final : public PlainGate, public IClothCustomizer {
public:
    // Two new gates name the same cloth by default, so touching both in turn tries on something
    // already worn.
    ClothCategory category = ClothCategory::Top;
    OutfitType outfit = OutfitType::Barbie;
    OutfitType GetOutfitType() const override { return outfit; }
    ClothCategory GetClothCategory() const override { return category; }
    int IndexInCategory() const override { return 0; }
};

// Wears whatever renderers the test puts on; a change of category replaces its outfit type.
class Wardrobe final : public engine::Component, public IClothProvider {
public:
    // Filled by the test alone; ChangeCloth records pairs in clothes and leaves these renderers as
    // they are.
    std::vector<engine::Ref<engine::Renderer>> worn;
    std::vector<std::pair<ClothCategory, OutfitType>> clothes;
    int bodyToggles = 0;

    void Initialize(IPartsAddMorph*, ColorMorph*) override {}
    void ChangeCloth(ClothCategory category, OutfitType type, int, bool& changed) override {
        // Must come before the pair is appended, or HasCloth would find the new pair and report no
        // change. The first Top and Barbie gives true, the same pair again gives false.
        changed = !HasCloth(category, type);
        clothes.emplace_back(category, type);
    }
    void RemoveCurrentCloth(ClothCategory, bool& changed) override { changed = false; }
    void UpgradeOutfit() override {}
    void UpdateCloth(const ClothItemData&, OutfitType, int) override {}
    bool HasCloth(ClothCategory category, OutfitType type) const override {
        for (const auto& c : clothes) {
            if (c.first == category && c.second == type) return true;
        }
        return false;
    }
    bool WasUpgraded() const override { return false; }
    std::vector<engine::Renderer*> WornClothRenderers() const override {
        std::vector<engine::Renderer*> out;
        for (const auto& r : worn) {
            // Empty references are skipped, so the returned list holds no null pointers.
            if (r) out.push_back(r.Get());
        }
        return out;
    }
    void CheckBodyToggle() override { ++bodyToggles; }
};

class AppearanceTest : public ::testing::Test {
protected:
    // Sums of frames carry no rounding error: 24 frames are exactly 0.75 s.
    static constexpr float kFrame = 1.f / 32.f;  // exact in binary

    void SetUp() override {
        engine::Time::Reset();
        engine::TweenManager::Main().Reset();
        engine::Haptics::ResetForTests();
        // The container outlives a test, so services left by an earlier one are dropped before the
        // fakes go in.
        AllServices::Container().Clear();
        data = std::make_shared<StaticData>();
        data->colors.skinColors = {{SkinColorType::Default, kDefaultSkin, {}},
                                   {SkinColorType::Dark, kDarkSkin, {}},
                                   {SkinColorType::Right, kRightBlink, {}},
                                   {SkinColorType::Wrong, kWrongBlink, {}}};
        effects = std::make_shared<fakes::FakeEffects>();
        AllServices::Container().RegisterSingle<IStaticDataService>(data);
        AllServices::Container().RegisterSingle<IFXService>(effects);

        root = world.CreateGameObject("Runner");
        model = world.CreateGameObject("Model", &root->transform());
        hips = world.CreateGameObject("Hips", &model->transform());
        legL = world.CreateGameObject("UpperLeg.L", &hips->transform());
        legR = world.CreateGameObject("UpperLeg.R", &hips->transform());
        head = world.CreateGameObject("Head", &hips->transform());
        skin = world.CreateGameObject("Body", &model->transform())->AddComponent<engine::MeshRenderer>();
        // The skin starts in the same colour as the Default entry above, so a Default gate finds
        // its colour already worn.
        skin->SetSharedMaterial(Own(kDefaultSkin));
        ground = world.CreateGameObject("Ground", &root->transform());
    }
    void TearDown() override {
        // The world is a member and is destroyed after TearDown, so tweens are dropped while the
        // objects they may act on still exist.
        engine::TweenManager::Main().Reset();
        AllServices::Container().Clear();
        engine::Haptics::ResetForTests();
        engine::Time::Reset();
    }

    // Makes a new material on each call, so recolouring one renderer cannot show on another.
    static engine::MaterialPtr Own(const engine::Color& color) {
        auto m = std::make_shared<engine::Material>();
        m->color = color;
        return m;
    }
    // Time advances first so that starts, updates and tweens all see the new frame. Starts run
    // before updates, and destroyed objects are flushed last, once updates and tweens are through
    // with them.
    void Frame() {
        engine::Time::AdvanceFrame(kFrame);
        world.RunStarts();
        world.RunUpdate();
        engine::TweenManager::Main().Update(kFrame, kFrame);
        world.FlushDestroyed();
    }
    void Run(float seconds) {
        // Adding a half rounds to the nearest whole frame: 0.75 s gives 24.5, cut to 24, while
        // 0.01 s gives 0.82 and runs none.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) Frame();
    }

    engine::World world;
    std::shared_ptr<StaticData> data;
    std::shared_ptr<fakes::FakeEffects> effects;
    // These pointers do not own their objects: the world makes them in SetUp, and they are of no
    // use beyond its life.
    engine::GameObject* root = nullptr;
    engine::GameObject* model = nullptr;
    engine::GameObject* hips = nullptr;
    engine::GameObject* legL = nullptr;
    engine::GameObject* legR = nullptr;
    engine::GameObject* head = nullptr;
    engine::GameObject* ground = nullptr;
    engine::MeshRenderer* skin = nullptr;
};

}  // namespace game::testing
