// The customization gates: the body gates' right/wrong rule and what their walls, icons and value
// texts show, the configurer's two queries for the rival, selection and the 3D cloth's flight,
// and the level bake writing gates into the shipped levels.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AppearanceFixture.h"
#include "appearance/PlayerBuilder.h"
#include "appearance/gates/BodyCustomizer.h"
#include "appearance/gates/ClothCustomizer.h"
#include "appearance/gates/ClothItem3D.h"
#include "appearance/gates/CustomizablesConfigurer.h"
#include "appearance/gates/DirtAndScentGate.h"
#include "appearance/gates/GateIcons.h"
#include "appearance/gates/GatesModule.h"
#include "flow/GameModule.h"
#include "flow/data/StaticDataService.h"
#include "level-bake/LevelBaker.h"
#include "platform/EngineModule.h"
#include "platform/assets/Resources.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer3D.h"

namespace game::testing {
namespace {

using engine::Color;
using Json = nlohmann::ordered_json;

// Builds gates by hand in the fixture's world. A gate settles its side and its look when it
// starts, so tests fill in the fields first, then call Frame() and check the result.
class GatesTest : public AppearanceTest {
protected:
    // A flat gate of kind T with a wall, an icon and a value text when `withLook`.
    template <class T>
    T* Gate(const std::string& name = "Gate") {
        // The customizer tag and the trigger collider make the object something a runner can take
        // by touching it. The component comes back with its defaults and not yet started, leaving
        // the caller free to set its fields.
        auto* go = world.CreateGameObject(name);
        go->SetTag(TagsAndLayers::CustomizerTag);
        go->AddComponent<engine::BoxCollider>()->isTrigger = true;
        return go->template AddComponent<T>();
    }
    template <class T>
    engine::SpriteRenderer* Sprite(T* gate, const char* name) {
        // The call depends on T through gate, so the word template is needed for AddComponent to
        // be parsed as a template. Text below takes a plain Component and does without it.
        auto* sprite =
            world.CreateGameObject(name, &gate->transform())->template AddComponent<engine::SpriteRenderer>();
        // A gate changes only red, green and blue, so starting from this alpha lets tests compare
        // the whole wall colour with the constants. For WrongWallColor this holds as long as both
        // constants have the same alpha.
        sprite->color = {1, 1, 1, Customizer::RightWallColor.a};  // walls keep their alpha
        return sprite;
    }
    engine::TextRenderer3D* Text(engine::Component& gate, const char* name) {
        return world.CreateGameObject(name, &gate.transform())->AddComponent<engine::TextRenderer3D>();
    }
    // authoredRight is the side as a level would store it. For some actions the gate replaces it
    // when it starts, so read the outcome through Right() after a frame, not from the argument.
    BodyCustomizer* Body(ActionType action, BodyPart part, float value, bool authoredRight) {
        auto* gate = Gate<BodyCustomizer>();
        gate->actionType = action;
        gate->bodyPart = part;
        gate->value = value;
        gate->right = authoredRight;
        gate->wall = Sprite(gate, "Wall");
        gate->icon = Sprite(gate, "Icon");
        gate->valueText = Text(*gate, "Value");
        return gate;
    }
};

// ---- the body gates' rule --------------------------------------------------------------------

struct RuleCase {
    // Becomes part of the generated test's name, so it may hold only letters, digits and
    // underscores and must be unique in the suite.
    const char* name;
    ActionType action;
    BodyPart part;
    float value;
    bool authored;
    bool right;
};

class BodyRule : public GatesTest, public ::testing::WithParamInterface<RuleCase> {};

// Add and Remove gates work out their side themselves, while Multiply and Color keep the authored
// one. The same answer must come from the started gate, from its wall and icon colours, and from
// the static RightByRule, which needs no gate at all.
TEST_P(BodyRule, OverridesTheAuthoredSideOnlyForAddingAndRemovingGates) {
    const RuleCase& c = GetParam();
    BodyCustomizer* gate = Body(c.action, c.part, c.value, c.authored);
    Frame();  // started
    EXPECT_EQ(gate->Right(), c.right);
    EXPECT_EQ(gate->wall->color, c.right ? Customizer::RightWallColor : Customizer::WrongWallColor);
    EXPECT_EQ(gate->GetIconColor(), c.right ? Color(1, 1, 1, 1) : Color(1, 0, 0, 1));
    EXPECT_EQ(BodyCustomizer::RightByRule(c.action, c.part, c.value, c.authored), c.right);
}

// Where the rule decides, the authored flag is the opposite of the expected one, so a gate that
// merely kept its flag would fail. An Add on the Unset part goes by the sign: -1 turns an authored
// true into false, and 1 turns an authored false into true. Multiply by -2 stays wrong because it
// was authored wrong; the sign plays no part in it.
INSTANTIATE_TEST_SUITE_P(
    Gates, BodyRule,
    ::testing::Values(RuleCase{"AddOnLegsAuthoredRightIsWrong", ActionType::Add, BodyPart::Legs, 500.f, true, false},
                      RuleCase{"EggShrinkIsWrong", ActionType::Add, BodyPart::Unset, -1.f, true, false},
                      RuleCase{"EggGrowthIsRight", ActionType::Add, BodyPart::Unset, 1.f, false, true},
                      RuleCase{"RemoveIsWrong", ActionType::Remove, BodyPart::Head, 0.f, true, false},
                      RuleCase{"MultiplyKeepsRight", ActionType::Multiply, BodyPart::Legs, 2.f, true, true},
                      RuleCase{"MultiplyKeepsWrong", ActionType::Multiply, BodyPart::Legs, -2.f, false, false},
                      RuleCase{"ColorKeepsWrong", ActionType::Color, BodyPart::Skin, 0.f, false, false}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST_F(GatesTest, AddOnLegsShowsTheWrongWallAndARedIcon) {
    BodyCustomizer* gate = Body(ActionType::Add, BodyPart::Legs, 500.f, true);
    // Replaces the alpha that Sprite gave the wall, so that the check below can tell a kept alpha
    // from one copied out of the constant.
    gate->wall->color = {1, 1, 1, 0.6f};
    Frame();
    EXPECT_FALSE(gate->Right());
    const Color wall = gate->wall->color;
    // Both alphas are set to 1 here to compare the red, green and blue parts alone; the alpha has
    // its own check next.
    EXPECT_EQ(Color(wall.r, wall.g, wall.b, 1.f),
              Color(Customizer::WrongWallColor.r, Customizer::WrongWallColor.g, Customizer::WrongWallColor.b, 1.f));
    EXPECT_FLOAT_EQ(wall.a, 0.6f) << "the wall keeps its own alpha";
    EXPECT_EQ(gate->icon->color, Color(1, 0, 0, 1));
}

// ---- sign texts ---------------------------------------------------------------------------------

struct LabelCase {
    ActionType action;
    float value;
    const char* text;
};

TEST_F(GatesTest, ValueTextsShowTheSignAndTheMagnitude) {
    const LabelCase cases[] = {{ActionType::Multiply, 2.f, "x2"},    {ActionType::Multiply, -2.f, "\u00f72"},
                               {ActionType::Multiply, 1.3f, "x1.3"}, {ActionType::Add, 0.5f, "+0.5"},
                               {ActionType::Add, -300.f, "-300"},    {ActionType::Multiply, 0.f, "x0"}};
    // Every label is checked twice, as the text a started gate writes on its sign and as the
    // direct result of ValueLabel, so the two can't drift apart.
    for (const LabelCase& c : cases) {
        BodyCustomizer* gate = Body(c.action, BodyPart::Legs, c.value, true);
        Frame();
        EXPECT_EQ(gate->valueText->text, c.text) << c.value;
        EXPECT_EQ(BodyCustomizer::ValueLabel(c.action, c.value), c.text);
    }
}

TEST_F(GatesTest, GatesWithoutAValueShowNoText) {
    BodyCustomizer* head = Body(ActionType::PartAdd, BodyPart::Head, 3.f, true);
    // A marker text: if the gate wrote anything at all on start, even an empty string, the marker
    // would be gone.
    head->valueText->text = "kept";
    Frame();
    EXPECT_EQ(head->valueText->text, "kept");
    // ValueLabel still formats a number for an action whose gate shows none, without any symbol.
    // Leaving the sign alone is therefore the gate's decision, not the formatter's.
    EXPECT_EQ(BodyCustomizer::ValueLabel(ActionType::Color, 2.f), "2");
}

TEST_F(GatesTest, ColourGateIconTakesTheSkinsIconColour) {
    // The entry holds two different greens, so the check can tell which one reaches the icon: the
    // last one, not the plain {0, 1, 0, 1}. It has to be in the data before the frame that starts
    // the gate.
    data->colors.skinColors.push_back({SkinColorType::Green, {0, 1, 0, 1}, {0.1f, 0.9f, 0.2f, 1}});
    BodyCustomizer* gate = Body(ActionType::Color, BodyPart::Skin, 0.f, true);
    gate->color = SkinColorType::Green;
    Frame();
    EXPECT_EQ(gate->icon->color, Color(0.1f, 0.9f, 0.2f, 1));
    EXPECT_EQ(gate->wall->color, Customizer::RightWallColor);
}

// Unlike a wrong body gate, whose icon turns red, a wrong cloth gate shows its side on the wall
// only and its icon keeps the authored iconColor. The label is the category name split into words
// in capitals.
TEST_F(GatesTest, ClothGateShowsItsIconCategoryAndWall) {
    auto* gate = Gate<ClothCustomizer>();
    gate->actionType = ActionType::Change;
    gate->clothCategory = ClothCategory::HeadAccessory;
    gate->right = false;
    gate->wall = Sprite(gate, "Wall");
    gate->icon = Sprite(gate, "Icon");
    gate->label = Text(*gate, "Label");
    gate->iconSprite = "Cloth/Hat";
    gate->iconColor = {0.9f, 0.5f, 0.2f, 1};
    Frame();
    EXPECT_EQ(gate->wall->color, Customizer::WrongWallColor);
    EXPECT_EQ(gate->icon->color, Color(0.9f, 0.5f, 0.2f, 1));
    EXPECT_EQ(gate->icon->texture(), GateIcons::Texture("Cloth/Hat"));
    // Texture returns 0 for a name it doesn't know, so without this line two failed lookups would
    // pass the comparison above.
    EXPECT_NE(gate->icon->texture(), 0u);
    EXPECT_EQ(gate->label->text, "HEAD ACCESSORY");
    EXPECT_EQ(GateIcons::Texture("Cloth/Nothing"), 0u) << "not a gate icon";
}

// ---- sparkles ------------------------------------------------------------------------------------

// Each kind settles `right` in its own start (a body gate by its rule), and only then may the
// twinkle show: an Add gate on the legs authored right is wrong, and must not sparkle.
TEST_F(GatesTest, OnlyARightGateSparklesOnceItsSideIsSettled) {
    struct Case {
        const char* name;
        Customizer* gate;
        bool sparkles;
    };
    // The particle object is attached before any frame runs, because the gate decides whether to
    // show it when it starts.
    auto withSparkles = [&](Customizer* gate) {
        gate->sparkles = world.CreateGameObject("Sparkles", &gate->transform())->AddComponent<engine::ParticleSystem>();
        return gate;
    };
    auto cloth = [&](bool right) {
        auto* gate = Gate<ClothCustomizer>();
        gate->right = right;
        return withSparkles(gate);
    };
    auto aspect = [&](bool right) {
        auto* gate = Gate<AspectCustomizer>();
        gate->right = right;
        return withSparkles(gate);
    };
    // All six gates are built first and started together by the one Frame() below. The last two
    // differ in the rule: Multiply keeps its authored right side, while Add on the legs loses it
    // and with it the sparkles.
    const Case cases[] = {
        {"right cloth", cloth(true), true},
        {"wrong cloth", cloth(false), false},
        {"right aspect", aspect(true), true},
        {"wrong aspect", aspect(false), false},
        {"growing body part", withSparkles(Body(ActionType::Multiply, BodyPart::Legs, 2.f, true)), true},
        {"adding legs, authored right", withSparkles(Body(ActionType::Add, BodyPart::Legs, 500.f, true)), false},
    };
    Frame();
    for (const Case& c : cases) {
        EXPECT_EQ(c.gate->sparkles->gameObject().activeSelf(), c.sparkles) << c.name;
        // The sparkles flag serves as the expected side too, since a gate should twinkle exactly
        // when it is right.
        EXPECT_EQ(c.gate->Right(), c.sparkles) << c.name;
    }
}

// ---- selection ----------------------------------------------------------------------------------

TEST_F(GatesTest, SelectHidesTheGateUnlessToldNotTo) {
    for (bool deactivate : {true, false}) {
        auto* gate = Gate<AspectCustomizer>();
        gate->deactivateOnSelect = deactivate;
        int selected = 0;
        engine::Subscription sub = gate->OnSelect.Subscribe([&](ICustomizer& g) {
            // The event hands out the interface, so the gate is converted to the same base before
            // the addresses are compared.
            EXPECT_EQ(&g, static_cast<ICustomizer*>(gate));
            ++selected;
        });
        // Select reports to the subscribers once in both cases; deactivateOnSelect decides only
        // whether the gate's object is switched off as well.
        gate->Select(&model->transform());
        EXPECT_EQ(selected, 1);
        EXPECT_EQ(gate->gameObject().activeSelf(), !deactivate) << deactivate;
    }
    auto* broken = Gate<ClothCustomizer>();
    // Despite its name, Destroy on a gate only switches the object off, which is why it can still
    // be read on the next line.
    broken->Destroy();
    EXPECT_FALSE(broken->gameObject().activeSelf());
}

TEST_F(GatesTest, FxPointIsTheTransformsPositionOrZero) {
    // No fXPoint is set yet, so the first check covers the null case, which must give the zero
    // vector and not fail.
    auto* gate = Gate<AspectCustomizer>();
    EXPECT_EQ(gate->FXPoint(), engine::Vector3(0.f));
    auto* point = world.CreateGameObject("Fx");
    point->transform().SetLocalPosition({1, 2, 3});
    gate->fXPoint = &point->transform();
    EXPECT_EQ(gate->FXPoint(), engine::Vector3(1, 2, 3));
    EXPECT_TRUE(gate->TriggerBlick());
}

// ---- the configurer ----------------------------------------------------------------------------

TEST_F(GatesTest, ConfigurerSplitsTheRivalsGatesByKindAndSide) {
    auto* clothRight = Gate<ClothCustomizer>("ClothRight");
    clothRight->right = true;
    auto* clothWrong = Gate<ClothCustomizer>("ClothWrong");
    auto* bodyRight = Gate<BodyCustomizer>("BodyRight");
    // Multiply keeps the authored side through the start in Frame(). An Add or Remove gate could
    // have its flag overruled and move to the other result.
    bodyRight->actionType = ActionType::Multiply;
    bodyRight->right = true;
    auto* item = Gate<ClothItem3D>("Item");
    item->right = true;
    auto* aspectWrong = Gate<AspectCustomizer>("AspectWrong");
    auto* gone = Gate<ClothCustomizer>("Gone");
    gone->right = true;
    auto* secondCloth = Gate<ClothCustomizer>("SecondCloth");
    secondCloth->right = true;

    auto* configurer = world.CreateGameObject("Level")->AddComponent<CustomizablesConfigurer>();
    // clothWrong stands in both lists, yet it must come back once: the player's list adds nothing
    // to the rival's answers.
    configurer->playerCustomizers = {clothWrong};
    configurer->opponentCustomizers = {clothRight, bodyRight, clothWrong, item, aspectWrong, gone, secondCloth};
    // The list still holds an entry for this gate after it is destroyed. Though it was authored
    // right, the queries must skip it and not return a dead or null pointer.
    engine::Destroy(&gone->gameObject());
    Frame();

    EXPECT_EQ(configurer->GetOpponentClothesBy(true), (std::vector<ClothCustomizer*>{clothRight, secondCloth}));
    EXPECT_EQ(configurer->GetOpponentClothesBy(false), (std::vector<ClothCustomizer*>{clothWrong}));
    EXPECT_EQ(configurer->GetOpponentCustomizersBy(true), (std::vector<Customizer*>{bodyRight, item}));
    EXPECT_EQ(configurer->GetOpponentCustomizersBy(false), (std::vector<Customizer*>{aspectWrong}));
}

// ---- the 3D cloth --------------------------------------------------------------------------------

// Content written to a scratch folder: one outfit set with a top and no shoes.
class ClothItemTest : public GatesTest {
protected:
    // The base set-up goes first because it makes root, model and skin, which are used below. The
    // files are written before anything loads them, and the builder is initialised last, when its
    // model and its holder with both components are in place.
    void SetUp() override {
        GatesTest::SetUp();
        engine::RegisterEngineModule();
        dir = std::filesystem::temp_directory_path() / ("stylesprint-gates-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Sets");
        // Assets are named without their extension: "Sets/Barbie" here leads to Sets/Barbie.json,
        // just as "Storage" in Item leads to this file.
        Write("Storage.json", R"({"clothes": [{"entity": "Sets/Barbie", "pet": ""}]})");
        Write("Sets/Barbie.json",
              R"({"type": "Barbie", "clothes": [{"icon": "Cloth/Top", "id": "Pink Top", "category": "Top"}]})");
        engine::Resources::SetRoot(dir);

        holder = world.CreateGameObject("Morphs", &root->transform());
        // Its clothes list, pairs of category and outfit, is where the tests see what the builder
        // has put on.
        wardrobe = holder->AddComponent<Wardrobe>();
        holder->AddComponent<ColorMorph>()->bodyRenderers = {skin};
        builder = root->AddComponent<EntityBuilder>();
        builder->model = &model->transform();
        builder->componentsHolder = holder;
        builder->Initialize(nullptr);
    }
    void TearDown() override {
        engine::Resources::Clear();
        // With an error code remove_all reports a failure instead of throwing, so a leftover
        // scratch folder can't fail a test.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        GatesTest::TearDown();
    }
    void Write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }

    // An item ready to start, set to give its cloth at the end of its jump and not at the touch.
    // The category is the only thing that varies: the scratch set has a Top, so any other category
    // finds no cloth.
    ClothItem3D* Item(ClothCategory category) {
        auto* item = Gate<ClothItem3D>("Item");
        item->actionType = ActionType::Change;
        item->right = true;
        item->immediatelyCustomize = false;
        item->outfitType = OutfitType::Barbie;
        item->clothCategory = category;
        item->SetStorage(engine::AssetRef<OutfitsStorage>("Storage"));
        item->collider = item->gameObject().GetComponent<engine::Collider>();
        // The visible model hangs on a child of its own, so that it can leave the item and fly
        // with the runner while the item's object stays where it is.
        auto* model3D = world.CreateGameObject("Holder", &item->transform());
        model3D->transform().SetLocalScale(engine::Vector3(0.5f));
        item->holder = &model3D->transform();
        return item;
    }

    std::filesystem::path dir;
    engine::GameObject* holder = nullptr;
    Wardrobe* wardrobe = nullptr;
    EntityBuilder* builder = nullptr;
};

TEST_F(ClothItemTest, CustomizesOnlyWhenItsJumpEnds) {
    ClothItem3D* item = Item(ClothCategory::Top);
    Frame();  // started: the cloth is found
    ASSERT_TRUE(item->gameObject().activeSelf());
    EXPECT_FALSE(item->TriggerBlick());
    // A Ref of its own, taken before the touch: it follows the model through its change of parent
    // and turns false once the model is removed, as checked at the end.
    engine::Ref<engine::Transform> model3D = item->holder;

    int ready = 0;
    engine::Subscription sub = item->OnCollectReady.Subscribe([&] { ++ready; });
    // The trigger is called directly, without the physics step, so the moment of the touch is
    // exact.
    builder->OnTriggerEnter(*item->gameObject().GetComponent<engine::Collider>());
    EXPECT_FALSE(item->collider->enabled()) << "taken once";
    ASSERT_TRUE(model3D);
    EXPECT_EQ(model3D->parent(), &model->transform()) << "flies with the runner";

    Run(0.25f);
    EXPECT_TRUE(wardrobe->clothes.empty()) << "still in the air";
    EXPECT_EQ(ready, 0);
    // The two runs add up to 0.25 + 0.28125 = 0.53125 s, just past the end of the jump, while the
    // first one alone stops at its middle.
    Run(0.28125f);  // past the 0.5 s jump
    EXPECT_EQ(ready, 1);
    ASSERT_EQ(wardrobe->clothes.size(), 1u);
    EXPECT_EQ(wardrobe->clothes[0], std::make_pair(ClothCategory::Top, OutfitType::Barbie));
    EXPECT_FALSE(item->gameObject().activeSelf());
    EXPECT_FALSE(model3D) << "the model is removed";

    // The direct call gets past the disabled collider and the inactive object, so it is the item
    // itself that has to refuse. The second that follows is twice the length of a jump, enough for
    // a wrongly started one to end.
    builder->OnTriggerEnter(*item->gameObject().GetComponent<engine::Collider>());
    Run(1.f);
    EXPECT_EQ(wardrobe->clothes.size(), 1u) << "a collected item gives nothing again";
}

TEST_F(ClothItemTest, HidesItselfWhenItsClothCannotBeFound) {
    // The set written in SetUp lists only a Top, so the lookup for shoes comes back null and the
    // item switches itself off on start.
    ClothItem3D* shoes = Item(ClothCategory::Shoes);
    Frame();
    EXPECT_FALSE(shoes->gameObject().activeSelf());
    EXPECT_EQ(shoes->FindCloth(), nullptr);
}

// ---- the bake of the shipped levels -------------------------------------------------------------

class GateBakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(STYLESPRINT_ASSETS);
        engine::RegisterEngineModule();
        RegisterGameModule();
        RegisterGateComponents();
    }
    void TearDown() override { engine::Resources::Clear(); }

    // Finds the first direct child of that name, without going deeper, and gives null when there
    // is none. The pointer leads into node, so the parsed level must outlive it.
    static const Json* Child(const Json& node, const std::string& name) {
        if (!node.contains("children")) return nullptr;
        for (const Json& child : node["children"]) {
            if (child.value("name", std::string()) == name) return &child;
        }
        return nullptr;
    }
    static const Json* Component(const Json& node, const std::string& type) {
        if (!node.contains("components")) return nullptr;
        for (const Json& c : node["components"]) {
            if (c.value("type", std::string()) == type) return &c;
        }
        return nullptr;
    }
    // The gate component of `holder`'s instance `name` on the player's or the rival's road.
    static const Json& GateOf(const Json& level, const std::string& holder, const std::string& name,
                              const std::string& type, bool opponent = false) {
        // The function returns a reference even when the gate isn't found, so there has to be a
        // null value that outlives the call. On success the reference leads into level, which is
        // why the tests keep the baked JSON in a named variable.
        static const Json none;
        const Json* objects = Child(level, opponent ? "OpponentObjects" : "PlayerObjects");
        // Each step passes a null on to the next, so a missing road, holder, gate or component
        // ends in the one check below, which names the place.
        const Json* h = objects ? Child(*objects, holder) : nullptr;
        const Json* gate = h ? Child(*h, name) : nullptr;
        const Json* c = gate ? Component(*gate, type) : nullptr;
        EXPECT_NE(c, nullptr) << holder << " / " << name;
        return c ? *c : none;
    }
    LevelBakeResult Bake(const std::string& level) {
        LevelBakeResult result = BakeLevelAt("Gameplay/Level Builder/" + level);
        EXPECT_TRUE(result.Baked()) << level;
        // The message is evaluated only when the check fails, and then problems has at least one
        // entry, so front() is never called on an empty list.
        EXPECT_TRUE(result.problems.empty()) << result.problems.front();
        return result;
    }
};

TEST_F(GateBakeTest, ClothPairsAlternateTheirRightSideAndDressInTheGoalOrTheAlternative) {
    // Level 05: Angel against Nun; objects 00, 03, 08, 10 are cloth pairs, 06 the leg gates.
    const Json level = Bake("Level 05").json;
    // The right gate of a pair wears the goal outfit, Angel, and the wrong one the alternative,
    // Nun, both in the same category, so a pair differs only in its outfit. Pair 00 has its right
    // gate on the left and pair 03 on the right.
    const Json& firstLeft = GateOf(level, "00 GateCloth", "GateCloth Left", "ClothCustomizer");
    const Json& firstRight = GateOf(level, "00 GateCloth", "GateCloth Right", "ClothCustomizer");
    EXPECT_EQ(firstLeft["right"], true);
    EXPECT_EQ(firstLeft["outfitType"], "Angel");
    EXPECT_EQ(firstLeft["clothCategory"], "Hair");
    EXPECT_EQ(firstLeft["iconSprite"], "Cloth/Hair");
    EXPECT_EQ(firstLeft["icon"], "PlayerObjects/00 GateCloth/GateCloth Left/Icon") << "references moved";
    EXPECT_EQ(firstRight["right"], false);
    EXPECT_EQ(firstRight["outfitType"], "Nun");
    EXPECT_EQ(firstRight["clothCategory"], "Hair");
    const Json& secondRight = GateOf(level, "03 GateCloth", "GateCloth Right", "ClothCustomizer");
    EXPECT_EQ(secondRight["right"], true) << "the next pair has its right gate on the other side";
    EXPECT_EQ(secondRight["clothCategory"], "Top");

    // The leg gates: the right side grows, the wrong one shrinks.
    const Json& growLeft = GateOf(level, "06 GateScaleLegs", "GateScaleLegs Left", "BodyCustomizer");
    // The wrong gate has the same magnitude with the sign turned, -1.3 against 1.3; for a Multiply
    // gate ValueLabel shows such a value as a division.
    const Json& shrinkRight = GateOf(level, "06 GateScaleLegs", "GateScaleLegs Right", "BodyCustomizer");
    EXPECT_EQ(growLeft["right"], true);
    EXPECT_FLOAT_EQ(growLeft["value"].get<float>(), 1.3f);
    EXPECT_EQ(shrinkRight["right"], false);
    EXPECT_FLOAT_EQ(shrinkRight["value"].get<float>(), -1.3f);

    // The rival's copy keeps the sides.
    EXPECT_EQ(GateOf(level, "00 GateCloth", "GateCloth Left", "ClothCustomizer", true)["right"], true);
    EXPECT_EQ(GateOf(level, "03 GateCloth", "GateCloth Right", "ClothCustomizer", true)["right"], true);

    const Json* setup = Component(level, "LevelSetup");
    ASSERT_NE(setup, nullptr);
    // Object references are paths from the level's root, and "." is the root itself, where the
    // configurer is found just below.
    EXPECT_EQ((*setup)["customizablesConfigurer"], ".");
    const Json* configurer = Component(level, "CustomizablesConfigurer");
    ASSERT_NE(configurer, nullptr);
    // Five pairs of two gates and two single items: 5 * 2 + 2 = 12.
    EXPECT_EQ((*configurer)["playerCustomizers"].size(), 12u) << "five pairs and two 3D items";
    EXPECT_EQ((*configurer)["opponentCustomizers"].size(), 12u);
    EXPECT_EQ((*configurer)["opponentCustomizers"][0], "OpponentObjects/00 GateCloth/GateCloth Left");
}

TEST_F(GateBakeTest, BakedLevelBuildsGatesTheRivalCanAskAbout) {
    const LevelBakeResult result = Bake("Level 05");
    std::vector<std::string> errors;
    // The level goes through its text form, so the loader gets what can be read back from the
    // written template and not the baker's own tree.
    const nlohmann::json parsed = nlohmann::json::parse(LevelTemplateText(result.json));
    auto tmpl = engine::ResourceLoader<engine::ObjectTemplate>::Load(parsed, "Level 05.json", errors);
    ASSERT_TRUE(tmpl);
    EXPECT_TRUE(errors.empty()) << errors.front();
    engine::World world;
    engine::GameObject* go = engine::Instantiate(*tmpl);
    ASSERT_NE(go, nullptr);
    auto* configurer = go->GetComponent<CustomizablesConfigurer>();
    ASSERT_NE(configurer, nullptr);
    for (const auto& gate : configurer->playerCustomizers) EXPECT_TRUE(gate);
    // Four cloth pairs and one leg pair, each with one right gate, and two 3D items (right).
    EXPECT_EQ(configurer->GetOpponentClothesBy(true).size(), 4u);
    // Every cloth pair has one right and one wrong gate, so four pairs give four of each.
    EXPECT_EQ(configurer->GetOpponentClothesBy(false).size(), 4u);
    // One right leg gate and two items make three. This is an ASSERT because the first entry is
    // read below, which an empty list wouldn't allow.
    ASSERT_EQ(configurer->GetOpponentCustomizersBy(true).size(), 3u);
    // Only the wrong leg gate is left: the 3D items are all right and the cloth gates belong to
    // the other query.
    EXPECT_EQ(configurer->GetOpponentCustomizersBy(false).size(), 1u);
    EXPECT_LT(configurer->GetOpponentCustomizersBy(true)[0]->transform().position().x, -5.f) << "on the rival's road";
}

TEST_F(GateBakeTest, EggColourScissorsAndItemRules) {
    // Level 04: egg pairs grow on the right side and shrink on the wrong one; a lone shrink is wrong.
    const Json eggs = Bake("Level 04").json;
    // Both sides carry the same amount, 400 and -400. For an Add gate on no particular part the
    // sign alone settles the side, so the baked flags agree with what the gate would work out on
    // start.
    const Json& grow = GateOf(eggs, "01 GateScaleEgg", "GateScaleEgg Left", "BodyCustomizer");
    const Json& shrink = GateOf(eggs, "01 GateScaleEgg", "GateScaleEgg Right", "BodyCustomizer");
    EXPECT_EQ(grow["right"], true);
    EXPECT_EQ(grow["value"], 400);
    EXPECT_EQ(shrink["right"], false);
    EXPECT_EQ(shrink["value"], -400);

    // Level 07: the dog's colours by index; the wrong side is the wrong colour.
    const Json dog = Bake("Level 07").json;
    std::vector<std::string> errors;
    // The expected colour is read from the shipped pet outfits and not written into the test, so a
    // change of the dog's colours in the content doesn't break it.
    const auto* storage = engine::Resources::TryLoad<OutfitsStorage>(AssetPath::PetsOutfitsStorage, errors);
    ASSERT_NE(storage, nullptr);
    const PetOutfitSet* set = storage->GetPetSet(PetID::Dog);
    ASSERT_NE(set, nullptr);
    const Json* objects = Child(dog, "PlayerObjects");
    ASSERT_NE(objects, nullptr);
    // Counts the pairs that were checked, because the loop would pass without testing anything if
    // no holder had GateColor in its name.
    int colourPairs = 0;
    for (const Json& holder : (*objects)["children"]) {
        const std::string name = holder["name"];
        if (name.find("GateColor") == std::string::npos) continue;
        for (const Json& gate : holder["children"]) {
            const Json* body = Component(gate, "BodyCustomizer");
            ASSERT_NE(body, nullptr);
            if ((*body)["right"] == true) {
                EXPECT_NE((*body)["color"], "Wrong");
            } else {
                EXPECT_EQ((*body)["color"], "Wrong");
            }
        }
        ++colourPairs;
    }
    EXPECT_EQ(colourPairs, 3);
    // The level stores enum values by name, so the set's colour is turned into its name before
    // comparing. The first colour pair takes the colour at index 0.
    EXPECT_EQ(GateOf(dog, "01 GateColor", "GateColor Left", "BodyCustomizer")["color"],
              engine::EnumInfoOf<SkinColorType>()->NameOf(static_cast<int64_t>(set->GetSkinColor(0))));

    // Level 12: scissors are always wrong; the 3D shoes are the goal's and right.
    const Json last = Bake("Level 12").json;
    // The holder's name starts with its place in the level, so it is found by a part of the name.
    // The pointer leads into last and stays valid after the loop because the children are visited
    // by reference.
    const Json* scissorsHolder = nullptr;
    for (const Json& holder : (*Child(last, "PlayerObjects"))["children"]) {
        if (holder["name"].get<std::string>().find("GateScissors") != std::string::npos) scissorsHolder = &holder;
    }
    ASSERT_NE(scissorsHolder, nullptr);
    // The gate is taken by position, as the holder's first child, so its own name doesn't matter
    // here.
    const Json* scissors = Component((*scissorsHolder)["children"][0], "ClothCustomizer");
    ASSERT_NE(scissors, nullptr);
    EXPECT_EQ((*scissors)["right"], false);
    EXPECT_EQ((*scissors)["actionType"], "Remove");
    EXPECT_EQ((*scissors)["clothCategory"], "Top");
    const Json& shoes = GateOf(last, "08 ThreeDClothShoes", "ThreeDClothShoes", "ClothItem3D");
    EXPECT_EQ(shoes["right"], true);
    EXPECT_EQ(shoes["outfitType"], "Jasmin");
    EXPECT_EQ(shoes["holder"], "PlayerObjects/08 ThreeDClothShoes/ThreeDClothShoes/Holder");
    // The collider sits on the item's own object, so its path ends at the item, while the holder's
    // path goes one level deeper to the child that carries the model.
    EXPECT_EQ(shoes["collider"], "PlayerObjects/08 ThreeDClothShoes/ThreeDClothShoes");
}

}  // namespace
}  // namespace game::testing
