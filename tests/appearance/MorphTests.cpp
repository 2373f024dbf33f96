// The body morphs on a tiny runner: the scale rules, the leg lift, the skin colour against a
// running blink, and dirt, stink and clean with clothes that change in between.
#include <string>

#include "AppearanceFixture.h"
#include "appearance/ColorMorph.h"
#include "appearance/DirtAndScentMorph.h"
#include "appearance/ScaleMorph.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"

namespace game::testing {
namespace {

using engine::Vector3;
using Rule = ScaleMorph::Rule;

// Compares axis by axis, so a failure names the axis that is off. The tolerance absorbs float
// error, and the position test passes local positions through it as well.
void ExpectScaleNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// One row of the rule table: a bone begins at start, the rule is applied once with value and
// factor, and the bone must settle at expected. Rows are filled by position, so a change in the
// field order has to be carried into each row.
struct ScaleCase {
    const char* name;
    Rule rule;
    float value;  // Add values are gate values, divided by 1000
    // Weight of the gate on each axis. Adding 100 with a factor of {1, 2, 0} gives 1 + 0.1 * 1 =
    // 1.1, 1 + 0.1 * 2 = 1.2 and an unchanged 1.
    Vector3 factor;
    Vector3 start;
    // Limit per axis. A change that would reach it is refused as a whole, not cut down to the
    // limit; kNoMax sets none.
    Vector3 max;
    Vector3 expected;
    // 1 for an accepted change, 0 for a refused one. A row whose target equals its start, such as
    // multiplying by zero, still counts 1.
    int scaleEvents;
};

class ScaleRules : public AppearanceTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleRules, EndsAtTheRuleTarget) {
    const ScaleCase& c = GetParam();
    auto* morph = root->AddComponent<ScaleMorph>();
    ScaleStructure s;
    s.part = BodyPart::Head;
    s.bones = {&head->transform()};
    s.scaleFactor = c.factor;
    s.maxScale = c.max;
    morph->bodyParts.push_back(s);
    head->transform().SetLocalScale(c.start);
    int events = 0;
    auto sub = morph->OnScale.Subscribe([&](engine::Transform*, BodyPart part, float) {
        EXPECT_EQ(part, BodyPart::Head);
        ++events;
    });
    Frame();
    if (c.rule == Rule::Add) {
        morph->Add(BodyPart::Head, c.value, 1000.f);
    } else {
        morph->Multiply(BodyPart::Head, c.value);
    }
    // Checked before a frame passes: an accepted change must already have its tween on the bone,
    // and a refused one must not have started any. The run below then lets the tween finish before
    // the scales are compared.
    EXPECT_EQ(engine::Tweens::IsTweening(&head->transform()), c.scaleEvents > 0);
    Run(0.75f);
    ExpectScaleNear(head->transform().localScale(), c.expected);
    EXPECT_EQ(events, c.scaleEvents);
}

const Vector3 kOne{1.f};
const Vector3 kNoMax{-1.f};

// Only axes with a positive factor stop at zero: -5 takes 1 to -4, which becomes 0, while a value
// of 2 with a factor of -1 gives 1 - 2 = -1 and stays there. For Multiply, factor times value is
// the multiplier, a product of 0 leaves the axis alone, and a negative value divides, so -2 gives
// 1 / 2 = 0.5. One full axis refuses all three: z at 1.9 + 0.1 reaches 2, so x and y stay at 1
// despite their room.
INSTANTIATE_TEST_SUITE_P(
    Table, ScaleRules,
    ::testing::Values(
        ScaleCase{"AddDividesTheGateValue", Rule::Add, 100.f, {1, 2, 0}, kOne, kNoMax, {1.1f, 1.2f, 1.f}, 1},
        ScaleCase{"AddBelowZeroStopsAtZero", Rule::Add, -5000.f, kOne, kOne, kNoMax, {0, 0, 0}, 1},
        ScaleCase{"NegativeFactorIsNotClamped", Rule::Add, -2000.f, {1, -1, 0}, kOne, kNoMax, {0, 3, 1}, 1},
        ScaleCase{"NegativeFactorMayGoBelowZero", Rule::Add, 2000.f, {1, -1, 0}, kOne, kNoMax, {3, -1, 1}, 1},
        ScaleCase{"MultiplyScalesByFactorTimesValue", Rule::Multiply, 2.f, {1, 0.5f, 1}, kOne, kNoMax, {2, 1, 2}, 1},
        ScaleCase{"ZeroProductKeepsTheAxis", Rule::Multiply, 2.f, {1, 1, 0}, kOne, kNoMax, {2, 2, 1}, 1},
        ScaleCase{"MultiplyByZeroKeepsEverything",
                  Rule::Multiply,
                  0.f,
                  kOne,
                  {1.5f, 1.5f, 1.5f},
                  kNoMax,
                  {1.5f, 1.5f, 1.5f},
                  1},
        ScaleCase{"NegativeValueDivides", Rule::Multiply, -2.f, {1, 1, 0}, kOne, kNoMax, {0.5f, 0.5f, 1}, 1},
        ScaleCase{
            "MaximumReachedIsRefused", Rule::Multiply, 2.f, kOne, {1.9f, 1.9f, 1.9f}, {2, 2, 2}, {1.9f, 1.9f, 1.9f}, 0},
        ScaleCase{"OneAxisAtItsMaximumRefuses", Rule::Add, 100.f, kOne, {1, 1, 1.9f}, {5, 5, 2}, {1, 1, 1.9f}, 0},
        ScaleCase{"BelowTheMaximumIsAllowed", Rule::Multiply, 1.5f, kOne, kOne, {2, 2, 2}, {1.5f, 1.5f, 1.5f}, 1}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

// Bones are handled in list order and the first refusal ends the pass: bones before it keep their
// new scale, bones after it are not touched.
TEST_F(AppearanceTest, RefusedBoneKeepsTheFollowingBonesUnchanged) {
    auto* morph = root->AddComponent<ScaleMorph>();
    ScaleStructure s;
    s.part = BodyPart::Arms;
    s.bones = {&legL->transform(), &legR->transform(), &head->transform()};
    s.maxScale = {2, 2, 2};
    morph->bodyParts.push_back(s);
    legR->transform().SetLocalScale(Vector3(1.5f));  // 3 after the multiply: at the limit
    Frame();
    // legL goes to 1 * 1.5 = 1.5, under the limit of 2. legR would go to 1.5 * 1.5 = 2.25 and is
    // refused, so head stays at 1 although 1.5 would have fitted.
    morph->Multiply(BodyPart::Arms, 1.5f);
    Run(0.75f);
    ExpectScaleNear(legL->transform().localScale(), Vector3(1.5f));
    ExpectScaleNear(legR->transform().localScale(), Vector3(1.5f));
    ExpectScaleNear(head->transform().localScale(), kOne);
}

// For a Positionate part the gate value is added to the local position: 500 / 1000 = 0.5 along y
// takes the head from 2 to 2.5, and IsRegularScale reports that shift as out of shape.
TEST_F(AppearanceTest, PositionatePartMovesAndReportsIrregular) {
    auto* morph = root->AddComponent<ScaleMorph>();
    head->transform().SetLocalPosition({0, 2, 0});
    morph->AddToMorph(&head->transform(), {0, 1, 0}, ScaleType::Positionate, kNoMax, BodyPart::Neck);
    Frame();
    EXPECT_TRUE(morph->IsRegularScale(BodyPart::Neck));
    morph->Add(BodyPart::Neck, 500.f, 1000.f);
    Run(0.75f);
    ExpectScaleNear(head->transform().localPosition(), {0, 2.5f, 0});
    EXPECT_FALSE(morph->IsRegularScale(BodyPart::Neck));
}

// The legs grow by 0.4 and the model rises by 0.75 of that, 0.3. The collider sits on the model
// and rises with it, so its bottom has to move down by the same 0.3 in local space: the box goes
// from 0..2 to -0.3..2, which is a size.y of 2.3 around a center.y of 0.85.
TEST_F(AppearanceTest, LongerLegsLiftTheModelAndKeepTheColliderOnTheGround) {
    auto* morph = root->AddComponent<ScaleMorph>();
    auto* body = model->AddComponent<engine::BoxCollider>();
    body->center = {0, 1, 0};
    body->size = {1, 2, 1};
    morph->model = &model->transform();
    morph->mainCollider = body;
    morph->groundMarker = &ground->transform();
    ScaleStructure legs;
    legs.part = BodyPart::Legs;
    legs.bones = {&legL->transform()};
    legs.scaleFactor = {0, 1, 0};
    morph->bodyParts.push_back(legs);
    Frame();
    EXPECT_TRUE(morph->IsRegularScale(BodyPart::Legs));
    morph->Add(BodyPart::Legs, 400.f, 1000.f);
    Run(0.75f);
    ExpectScaleNear(legL->transform().localScale(), {1, 1.4f, 1});
    EXPECT_NEAR(model->transform().position().y, 0.3f, 1e-4f);
    // Bottom on the ground (0.3 below the lifted model), top where it was.
    EXPECT_NEAR(body->center.y - body->size.y / 2, -0.3f, 1e-4f);
    EXPECT_NEAR(body->center.y + body->size.y / 2, 2.f, 1e-4f);
    EXPECT_NEAR(body->size.x, 1.f, 1e-6f);
    EXPECT_FALSE(morph->IsRegularScale(BodyPart::Legs));
}

// A level's body setup shapes the runner before the run: the part is out of shape at once (no
// tween), the legs lift the model once for both bones, and the level's right gate (the opposite
// multiply) makes the part regular again, which the wrong one does not.
TEST_F(AppearanceTest, ASetupShrinksAPartAtOnceAndTheRightGateRestoresIt) {
    auto* morph = root->AddComponent<ScaleMorph>();
    morph->model = &model->transform();
    ScaleStructure legs;
    legs.part = BodyPart::Legs;
    legs.bones = {&legL->transform(), &legR->transform()};
    legs.scaleFactor = {0, 1, 0};
    morph->bodyParts.push_back(legs);
    morph->AddToMorph(&head->transform(), {0, 1, 0}, ScaleType::Positionate, kNoMax, BodyPart::Neck);
    Frame();
    // A negative value divides, so both legs go to 1 / 1.25 = 0.8. The model follows the change of
    // -0.2 once, by -0.15; counting each bone would lower it by 0.3.
    morph->MultiplyAtOnce(BodyPart::Legs, -1.25f);
    EXPECT_FALSE(engine::Tweens::IsTweening(&legL->transform()));
    ExpectScaleNear(legL->transform().localScale(), {1, 0.8f, 1});
    ExpectScaleNear(legR->transform().localScale(), {1, 0.8f, 1});
    EXPECT_NEAR(model->transform().position().y, -0.2f * 0.75f, 1e-4f) << "lowered once, not once per leg";
    EXPECT_FALSE(morph->IsRegularScale(BodyPart::Legs));

    morph->Multiply(BodyPart::Legs, -1.25f);  // the wrong gate shrinks further
    Run(0.75f);
    EXPECT_FALSE(morph->IsRegularScale(BodyPart::Legs));
    // Two right gates are needed because the wrong one took the legs to 0.8 / 1.25 = 0.64: the
    // first brings them back to 0.8, the second to 1.
    for (int gate = 0; gate < 2; ++gate) {
        morph->Multiply(BodyPart::Legs, 1.25f);
        Run(0.75f);
    }
    EXPECT_TRUE(morph->IsRegularScale(BodyPart::Legs)) << "the right gate puts her back in shape";

    // A moved part takes its rest position when it starts: a setup cannot move it.
    morph->MultiplyAtOnce(BodyPart::Neck, 2.f);
    EXPECT_TRUE(morph->IsRegularScale(BodyPart::Neck));
}

class ColorMorphTest : public AppearanceTest {
protected:
    void SetUp() override {
        // The base SetUp comes first because the lines after it use the fixture's root and skin.
        // The renderers are assigned before Frame, so the morph has them from its first frame on.
        AppearanceTest::SetUp();
        morph = root->AddComponent<ColorMorph>();
        morph->bodyRenderers = {skin};
        Frame();
    }
    engine::Color Skin() { return skin->materials()[0]->color; }
    ColorMorph* morph = nullptr;
};

TEST_F(ColorMorphTest, SameColourReportsNoChangeAndKeepsTheSkin) {
    // Painted by hand to a colour that is not the default one, so that any repaint would show,
    // whether it came at once or within the half second below.
    skin->materials()[0]->color = {0.5f, 0.5f, 0.5f, 1};
    // Starts as true, so the test passes only if DoMorph writes false itself.
    bool changed = true;
    morph->DoMorph(SkinColorType::Default, changed);
    EXPECT_FALSE(changed);
    Run(0.5f);
    EXPECT_EQ(Skin(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

// No frame runs between the call and the checks, so without a blink the colour has to be written
// inside DoMorph.
TEST_F(ColorMorphTest, NewColourWithoutBlinkIsAppliedAtOnce) {
    bool changed = false;
    morph->DoMorph(SkinColorType::Dark, changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(Skin(), kDarkSkin);
    EXPECT_TRUE(morph->IsColor(SkinColorType::Dark));
}

TEST_F(ColorMorphTest, ColourDuringABlinkWaitsForTheBlinkToEnd) {
    morph->DoBlick(true);
    Frame();
    Frame();  // 1/16 s into the blink
    EXPECT_NE(Skin(), kDefaultSkin);
    bool changed = false;
    // The answer and CurrentColor change at once, while the material is still driven by the blink.
    // The blink ends on the default skin colour, so paint applied now would be lost.
    morph->DoMorph(SkinColorType::Dark, changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(morph->CurrentColor(), SkinColorType::Dark);
    Run(0.1875f);  // 0.25 s: the blink is over, the recolour (due at 0.2625 s) not yet
    EXPECT_FALSE(engine::Tweens::IsTweening(morph->TweenId()));
    EXPECT_EQ(Skin(), kDefaultSkin);
    // A frame is 1/32 s, so this one goes from 0.25 s to 0.28125 s, past the moment the recolour
    // is due.
    Frame();
    EXPECT_EQ(Skin(), kDarkSkin);
}

// Skin and clothes blink together through AddToBlick, but each must come back to its own colour:
// the skin to the default, the top to blue.
TEST_F(ColorMorphTest, BlinkPeaksAtItsColourAndClothesReturnToTheirOwn) {
    auto* top = world.CreateGameObject("Top", &model->transform())->AddComponent<engine::MeshRenderer>();
    const engine::Color blue{0, 0, 1, 1};
    top->SetSharedMaterial(Own(blue));
    morph->AddToBlick({top});
    morph->DoBlick(false);
    morph->DoBlick(true);  // ignored: a blink is running
    Run(0.09375f);
    Frame();  // 0.125 s: on the way back from the peak at 0.1 s
    // Had the second DoBlick replaced the first, the skin would lean towards green. Red not below
    // its default and green below it show that the first blink is still the one running.
    const engine::Color mid = Skin();
    EXPECT_GT(mid.r, kDefaultSkin.r - 1e-4f);  // towards the wrong (red) colour, not green
    EXPECT_LT(mid.g, kDefaultSkin.g);
    Run(0.125f);
    EXPECT_EQ(Skin(), kDefaultSkin);
    EXPECT_EQ(top->materials()[0]->color, blue);
}

// Fixture for dirt and stink. The effect holder and the dirt material are set before Initialize
// connects the morph to the colours and to a wardrobe whose worn list the tests edit by hand.
class AspectMorphTest : public AppearanceTest {
protected:
    void SetUp() override {
        AppearanceTest::SetUp();
        colors = root->AddComponent<ColorMorph>();
        colors->bodyRenderers = {skin};
        wardrobe = root->AddComponent<Wardrobe>();
        aspect = root->AddComponent<AspectMorph>();
        aspect->fxHolder = &model->transform();
        aspect->SetDirtMaterial(dirt);
        aspect->Initialize(colors, wardrobe);
        Frame();
    }
    // Only adds the renderer to worn and notifies nobody: the morph meets a new garment at the
    // next AddDirt. The returned raw pointer must not be used once the garment is destroyed.
    engine::MeshRenderer* Wear(const char* name, const engine::MaterialPtr& material) {
        auto* r = world.CreateGameObject(name, &model->transform())->AddComponent<engine::MeshRenderer>();
        r->SetSharedMaterial(material);
        wardrobe->worn.emplace_back(r);
        return r;
    }
    // Created with the fixture object, before SetUp hands it to the morph. The tests compare this
    // very pointer, so an equal-looking copy would not pass.
    engine::MaterialPtr dirt = Own({0.4f, 0.3f, 0.1f, 1});
    ColorMorph* colors = nullptr;
    Wardrobe* wardrobe = nullptr;
    AspectMorph* aspect = nullptr;
};

// The steps share one morph, so each row builds on the state the rows before it left. Dirt reports
// a change even on a dirty body, stink only when it is new, scent leaves an existing stink in
// place, and Clean reports a change only if there was something to remove.
TEST_F(AspectMorphTest, EachAspectReportsWhetherItChangedTheLook) {
    struct Step {
        AspectType type;
        bool changed;
        bool dirty;
        bool stinky;
    };
    const Step steps[] = {
        {AspectType::Dirt, true, true, false},    {AspectType::Dirt, true, true, false},
        {AspectType::Stink, true, true, true},    {AspectType::Stink, false, true, true},
        {AspectType::Scent, false, true, true},   {AspectType::Clean, true, false, false},
        {AspectType::Clean, false, false, false}, {AspectType::Stink, true, false, true},
        {AspectType::Clean, true, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(&s - steps));
        // Primed with the opposite of the expected answer, so a call that forgets to write it
        // fails.
        bool changed = !s.changed;
        if (s.type == AspectType::Clean) aspect->Clean(changed);
        if (s.type == AspectType::Dirt) aspect->AddDirt(changed);
        if (s.type == AspectType::Stink) aspect->AddStink(changed);
        if (s.type == AspectType::Scent) aspect->AddScent(changed);
        EXPECT_EQ(changed, s.changed);
        EXPECT_EQ(aspect->Has(AspectType::Dirt), s.dirty);
        EXPECT_EQ(aspect->Has(AspectType::Stink), s.stinky);
        // Stays true even with dirt and stink on, so it cannot be used to ask whether the body is
        // free of them.
        EXPECT_TRUE(aspect->Has(AspectType::Clean));
        // Skin dirt is a renderer of its own that takes the place of the skin object, so exactly
        // one of the two is active.
        EXPECT_EQ(skin->gameObject().activeSelf(), !s.dirty);
        ASSERT_EQ(aspect->SkinDirtRenderers().size(), 1u);  // made once, then shown or hidden
        EXPECT_EQ(aspect->SkinDirtRenderers()[0]->gameObject().activeSelf(), s.dirty);
        EXPECT_EQ(aspect->SkinDirtRenderers()[0]->sharedMaterial(), dirt);
        // Skips the two opening Dirt rows, where no effect exists yet. Once it has been spawned,
        // the count keeps this block running for the rows in which it must have stopped.
        if (s.stinky || effects->foreign > 0) {
            EXPECT_EQ(effects->foreign, 1);  // spawned once, replayed
            auto* fx = model->GetComponentInChildren<engine::ParticleSystem>();
            ASSERT_NE(fx, nullptr);
            EXPECT_EQ(fx->isPlaying(), s.stinky);
        }
    }
}

TEST_F(AspectMorphTest, DirtAfterAClothChangeSkipsDestroyedClothes) {
    const engine::MaterialPtr red = Own({1, 0, 0, 1});
    const engine::MaterialPtr blue = Own({0, 0, 1, 1});
    engine::MeshRenderer* first = Wear("FirstTop", red);
    bool changed = false;
    aspect->AddDirt(changed);
    EXPECT_EQ(first->sharedMaterial(), dirt);

    // The cloth provider swaps the top: the old renderer goes, a new one is worn.
    wardrobe->worn.clear();
    engine::Destroy(&first->gameObject());
    engine::MeshRenderer* second = Wear("SecondTop", blue);
    Frame();

    // Dirt on an already dirty body has to go through the worn clothes again: it drops the
    // destroyed top from its list and remembers blue as the new one's own material, which Clean
    // gives back below.
    aspect->AddDirt(changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(second->sharedMaterial(), dirt);
    ASSERT_EQ(aspect->ClothesDirtRenderers().size(), 1u);
    EXPECT_EQ(aspect->ClothesDirtRenderers()[0].renderer.Get(), second);

    aspect->Clean(changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(second->sharedMaterial(), blue);
    // One toggle in total for two AddDirt calls and one Clean.
    EXPECT_EQ(wardrobe->bodyToggles, 1);
    EXPECT_TRUE(skin->gameObject().activeSelf());
}

TEST_F(AspectMorphTest, CleanAfterAClothChangeRestoresTheClothesStillWorn) {
    engine::MeshRenderer* first = Wear("Top", Own({1, 0, 0, 1}));
    const engine::MaterialPtr shoes = Own({0, 1, 0, 1});
    engine::MeshRenderer* second = Wear("Shoes", shoes);
    bool changed = false;
    aspect->AddDirt(changed);
    // Unlike in the test above, worn still lists the destroyed top, so Clean itself has to step
    // over it and go on to the shoes.
    engine::Destroy(&first->gameObject());
    Frame();
    aspect->Clean(changed);
    EXPECT_EQ(second->sharedMaterial(), shoes);
    // The dead entry is gone, but Clean keeps the one for the clothes still worn.
    EXPECT_EQ(aspect->ClothesDirtRenderers().size(), 1u);
}

}  // namespace
}  // namespace game::testing
