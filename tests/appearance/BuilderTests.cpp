// The heroine's builder on a tiny runner: gates reach it through trigger contacts, each gate's
// reward depends on that gate alone, collect effects and gates that wait for their cue.
#include <string>

#include "AppearanceFixture.h"
#include "appearance/PlayerBuilder.h"
#include "core/data/GameEnums.h"
#include "platform/physics/Collider.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Drives the builder by hand and records what it pays. SetUp hangs the colour, scale, cloth and
// aspect parts on one holder, wires the builder to them, initializes it with a reward of 25 and
// listens for payments. A test then makes a gate with MakeGate, sets its fields and passes it to
// Touch, which calls the builder's trigger handler directly, so no physics step is needed. The
// results are read from rewards, the fake effects, the haptics count and the builder's own checks.
class BuilderTest : public AppearanceTest {
protected:
    void SetUp() override {
        AppearanceTest::SetUp();
        holder = world.CreateGameObject("Morphs", &root->transform());
        colors = holder->AddComponent<ColorMorph>();
        colors->bodyRenderers = {skin};
        scale = holder->AddComponent<ScaleMorph>();
        // The head is the only part with bones to scale, so scale gates in these tests must name
        // it.
        ScaleStructure headPart;
        headPart.part = BodyPart::Head;
        headPart.bones = {&head->transform()};
        scale->bodyParts.push_back(headPart);
        wardrobe = holder->AddComponent<Wardrobe>();
        holder->AddComponent<AspectMorph>()->SetDirtMaterial(Own({0.4f, 0.3f, 0.1f, 1}));
        fx = world.CreateGameObject("FxPoint", &model->transform());
        // The runner and model stay at the origin, so this local height is also the world point
        // (0, 1.5, 0) that the effect test expects.
        fx->transform().SetLocalPosition({0, 1.5f, 0});
        builder = root->AddComponent<PlayerBuilder>();
        builder->model = &model->transform();
        builder->fxPoint = &fx->transform();
        builder->componentsHolder = holder;
        LevelMetaData meta;
        meta.collectReward = 25.f;
        // The holder's parts and the builder's three references are all in place before this call.
        builder->Initialize(nullptr, meta);
        // The callback captures this fixture, so the subscription is kept in a member declared
        // after rewards and is destroyed before the list it writes to.
        rewardSub = builder->OnCollectReward.Subscribe([this](float amount) { rewards.push_back(amount); });
        // One frame lets the new components start before a gate is touched.
        Frame();
    }

    // The gate gets no position, since contact is made by hand. The collider is required: Touch
    // looks it up and dereferences it without a check.
    template <class Gate>
    Gate* MakeGate(const char* tag = TagsAndLayers::CustomizerTag) {
        auto* go = world.CreateGameObject("Gate");
        go->SetTag(tag);
        go->AddComponent<engine::BoxCollider>()->isTrigger = true;
        return go->AddComponent<Gate>();
    }
    void Touch(engine::Component& gate) {
        builder->OnTriggerEnter(*gate.gameObject().GetComponent<engine::Collider>());
    }

    engine::GameObject* holder = nullptr;
    engine::GameObject* fx = nullptr;
    ColorMorph* colors = nullptr;
    ScaleMorph* scale = nullptr;
    Wardrobe* wardrobe = nullptr;
    PlayerBuilder* builder = nullptr;
    std::vector<float> rewards;
    engine::Subscription rewardSub;
};

enum class GateKind { Plain, SameColor, NewColor, Scale, CleanWhenClean, Dirt, NewCloth };

struct RewardCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits only.
    const char* name;
    GateKind kind;
    bool right;
    // True in the table just where a right gate leaves the look as it was; a wrong gate or a
    // visible change earns nothing.
    bool paid;
};

class CollectReward : public BuilderTest, public ::testing::WithParamInterface<RewardCase> {
protected:
    // Builds a gate of the wanted kind and sets its verdict last, through the common base, so
    // every branch needs to set only its own fields.
    PlainGate* Make(GateKind kind, bool right) {
        PlainGate* gate = nullptr;
        switch (kind) {
            case GateKind::Plain: gate = MakeGate<PlainGate>(); break;
            case GateKind::SameColor:
            case GateKind::NewColor: {
                auto* g = MakeGate<BodyGate>();
                g->action = ActionType::Color;
                // Default is what the skin wears at the start, so it changes nothing, while Dark
                // does.
                g->color = kind == GateKind::SameColor ? SkinColorType::Default : SkinColorType::Dark;
                gate = g;
                break;
            }
            case GateKind::Scale: {
                auto* g = MakeGate<BodyGate>();
                g->action = ActionType::Multiply;
                g->part = BodyPart::Head;
                g->value = 1.2f;
                gate = g;
                break;
            }
            case GateKind::CleanWhenClean:
            case GateKind::Dirt: {
                // Aspect gates keep their action unset; only the aspect tells the two kinds apart.
                auto* g = MakeGate<AspectGate>();
                g->aspect = kind == GateKind::Dirt ? AspectType::Dirt : AspectType::Clean;
                gate = g;
                break;
            }
            case GateKind::NewCloth: {
                auto* g = MakeGate<ClothGate>();
                g->action = ActionType::Change;
                // The counter goes up with each gate, so the second pass of the test asks for
                // outfit 2 after outfit 1 and the cloth is new both times.
                g->outfit = static_cast<OutfitType>(++_outfits);  // never worn before
                gate = g;
                break;
            }
        }
        gate->right = right;
        return gate;
    }
    int _outfits = 0;
};

// Every case runs after each earlier gate, so a result left over from it would show.
TEST_P(CollectReward, DependsOnTheGateAlone) {
    const RewardCase& c = GetParam();
    // The order matters for the new colour case: the first pass leaves the skin Dark, and the
    // colour gate that opens the second pass puts it back to Default, so Dark is a change again.
    const GateKind earlier[] = {GateKind::Scale, GateKind::SameColor};
    for (GateKind before : earlier) {
        SCOPED_TRACE(static_cast<int>(before));
        // The earlier gate is a wrong one, and whatever it or the last pass paid is cleared before
        // the case itself is touched.
        Touch(*Make(before, false));
        rewards.clear();
        // The count keeps running over all touches, so only the difference is compared: one pulse
        // for this touch, paid or not.
        const int64_t pulses = engine::Haptics::Count(engine::HapticKind::MediumImpact);
        Touch(*Make(c.kind, c.right));
        EXPECT_EQ(rewards.size(), c.paid ? 1u : 0u);
        if (c.paid) {
            EXPECT_EQ(rewards[0], 25.f);
        }
        EXPECT_EQ(engine::Haptics::Count(engine::HapticKind::MediumImpact), pulses + 1);
        // Plays 24 frames so that what the touches set going can move on before the next pass.
        Run(0.75f);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CollectReward,
                         ::testing::Values(RewardCase{"RightGateOfNoKnownKind", GateKind::Plain, true, true},
                                           RewardCase{"RightColourAlreadyWorn", GateKind::SameColor, true, true},
                                           RewardCase{"WrongColourAlreadyWorn", GateKind::SameColor, false, false},
                                           RewardCase{"RightNewColour", GateKind::NewColor, true, false},
                                           RewardCase{"RightScale", GateKind::Scale, true, false},
                                           RewardCase{"RightCleanWhenClean", GateKind::CleanWhenClean, true, true},
                                           RewardCase{"RightDirt", GateKind::Dirt, true, false},
                                           RewardCase{"RightNewCloth", GateKind::NewCloth, true, false}),
                         [](const ::testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

// Both gates are right and name the same cloth. The first changes the outfit and pays nothing; the
// second finds it worn, so the total of one reward comes from the second touch.
TEST_F(BuilderTest, RightClothAlreadyWornPaysTheSecondTime) {
    auto* first = MakeGate<ClothGate>();
    first->action = ActionType::Change;
    Touch(*first);
    EXPECT_TRUE(rewards.empty());
    EXPECT_TRUE(builder->CheckCloth(ClothCategory::Top, OutfitType::Barbie));
    auto* again = MakeGate<ClothGate>();
    again->action = ActionType::Change;
    Touch(*again);
    EXPECT_EQ(rewards.size(), 1u);
}

// A gate whose point is zero counts as having none, so its effect appears at the builder's point,
// while the placed gate uses its own. The third has no effect set, so three touches give two
// spawns, in the order touched.
TEST_F(BuilderTest, CollectEffectFallsBackToTheBuilderPoint) {
    auto* atOrigin = MakeGate<PlainGate>();
    atOrigin->fx = FxEnum::GateCollect;
    auto* placed = MakeGate<PlainGate>();
    placed->fx = FxEnum::Item3dCollect;
    placed->point = {2, 0, 5};
    auto* none = MakeGate<PlainGate>();
    for (PlainGate* g : {atOrigin, placed, none}) Touch(*g);
    ASSERT_EQ(effects->spawns.size(), 2u);
    EXPECT_EQ(effects->spawns[0].fx, FxEnum::GateCollect);
    EXPECT_EQ(effects->spawns[0].position, (Vector3{0, 1.5f, 0}));
    EXPECT_EQ(effects->spawns[1].position, (Vector3{2, 0, 5}));
}

// The touch selects the gate at once, but the colour stays Default until the gate raises its ready
// event, which the test does by hand. The obstacle tag shows that the builder also takes gates
// with that tag.
TEST_F(BuilderTest, WaitingGateChangesNothingUntilItsCue) {
    auto* gate = MakeGate<BodyGate>(TagsAndLayers::ObstacleTag);
    gate->action = ActionType::Color;
    gate->color = SkinColorType::Dark;
    gate->immediate = false;
    Touch(*gate);
    EXPECT_EQ(gate->selected, 1);
    EXPECT_TRUE(builder->CheckColor(SkinColorType::Default));
    gate->OnCollectReady.Raise();
    EXPECT_TRUE(builder->CheckColor(SkinColorType::Dark));
}

}  // namespace
}  // namespace game::testing
