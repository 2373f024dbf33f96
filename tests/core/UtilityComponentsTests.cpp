// The utility components and helpers of core/utils: the ring progress bar's arc and text forms,
// material slot swaps, recursive layers, the click ray-cast and the cut-off collider box.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utils/ColliderHelper.h"
#include "core/utils/RaycastHelper.h"
#include "core/utils/RendererHelper.h"
#include "core/utils/SceneObjectHelper.h"
#include "core/utils/Sprite2DProgressBar.h"
#include "platform/input/Input.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer3D.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiSystem.h"

using namespace engine;
using namespace game;

namespace {

// Builds small scenes by hand and steps them without a game loop. The progress bar tests move time
// by updating the main tween manager in fixed steps, the ray-cast tests feed pointer events and
// then run the world's start and update passes, and the material, layer and collider tests call
// static helpers directly. The tween manager, physics settings, screen and input are shared by the
// whole process, so the tests that depend on them set a known state first, and a new test that
// changes them has to clear up after itself.
void Tweens(int frames, float dt = 0.05f) {
    for (int i = 0; i < frames; ++i) TweenManager::Main().Update(dt, dt);
}

// The bar component sits on the parent object, while the ring and the label hang under the holder.
// Switching the holder off therefore hides both and leaves the bar's own object active.
class Sprite2DProgressBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        TweenManager::Main().Reset();
        GameObject* go = world.CreateGameObject("FillItem");
        holder = world.CreateGameObject("Ring", &go->transform());
        ring = holder->AddComponent<SpriteRenderer>();
        text = world.CreateGameObject("Percent", &holder->transform())->AddComponent<TextRenderer3D>();
        bar = go->AddComponent<Sprite2DProgressBar>();
        bar->holder = holder;
        bar->barFill = ring;
        bar->percentText = text;
    }
    // TearDown runs before the world member is destroyed, so tweens that still refer to its
    // objects are dropped first.
    void TearDown() override { TweenManager::Main().Reset(); }
    // The arc is the empty part of the ring in degrees, (1 - ratio) * 360: 360 when empty, 0 when
    // full.
    float Arc() { return ring->material()->GetFloat(Sprite2DProgressBar::kArcProperty); }

    World world;
    GameObject* holder = nullptr;
    SpriteRenderer* ring = nullptr;
    TextRenderer3D* text = nullptr;
    Sprite2DProgressBar* bar = nullptr;
};

TEST_F(Sprite2DProgressBarTest, TweenFromAQuarterToThreeQuartersEndsWithArc90) {
    world.RunStarts();
    EXPECT_FLOAT_EQ(Arc(), 360.f) << "started empty";
    bar->UpdateBar(0.25f);
    EXPECT_FLOAT_EQ(Arc(), 270.f);
    EXPECT_EQ(text->text, "25%");

    int completed = 0;
    // The target is 3 of 4, so 0.75, reached in 1 s after a delay of 0.2 s. The tween thus ends
    // 1.2 s after this call.
    bar->UpdateBar(3.f, 4.f, 1.f, 0.2f, [&] { ++completed; });
    EXPECT_EQ(text->text, "25%") << "the current value first";
    Tweens(3);  // 0.15 s: within the delay
    EXPECT_FLOAT_EQ(Arc(), 270.f);
    EXPECT_EQ(text->text, "25%");
    // Now at 13 steps or 0.65 s, which is 0.45 s into the tween, so the fill must lie strictly
    // between its two ends.
    Tweens(10);
    EXPECT_GT(bar->fill(), 0.25f);
    EXPECT_LT(bar->fill(), 0.75f);
    // While a tween counts, the label has a space before the percent sign, unlike the direct form
    // "25%". The size check keeps the subtraction in substr from wrapping round on a short text.
    const std::string& counting = text->text;
    ASSERT_GE(counting.size(), 3u);
    EXPECT_EQ(counting.substr(counting.size() - 2), " %") << counting;
    // 33 steps make 1.65 s, well past the end at 1.2 s. The extra steps also show that the
    // callback runs once and not on each later update.
    Tweens(20);
    EXPECT_FLOAT_EQ(Arc(), 90.f);
    EXPECT_FLOAT_EQ(bar->fill(), 0.75f);
    EXPECT_EQ(text->text, "75 %");
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(SpriteRenderer::DefaultMaterial()->HasFloat(Sprite2DProgressBar::kArcProperty))
        << "the arc lives on the ring's own material";
}

TEST_F(Sprite2DProgressBarTest, DirectTextRoundsHalvesToEvenAndHolderFollowsActivation) {
    struct Case {
        float ratio;
        const char* text;
    };
    // The first three ratios are exact in binary, so 12.5, 37.5 and 62.5 are true ties. Rounding
    // halves up would give 13 and 63 instead of 12 and 62.
    const Case cases[] = {{0.125f, "12%"}, {0.375f, "38%"}, {0.625f, "62%"}, {0.f, "0%"}, {1.f, "100%"}};
    for (const Case& c : cases) {
        bar->UpdateBar(c.ratio);
        EXPECT_EQ(text->text, c.text) << c.ratio;
        EXPECT_FLOAT_EQ(Arc(), (1.f - c.ratio) * 360.f);
    }
    bar->activeOnStart = false;
    // With activeOnStart off, the value is still set but the holder is hidden; Activate then shows
    // it with the new ratio, 1 / 5 = 20%.
    bar->Initialize(0.5f);
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_FLOAT_EQ(bar->fill(), 0.5f);
    bar->Activate(1.f, 5.f);
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_EQ(text->text, "20%");
    bar->Deactivate();
    EXPECT_FALSE(holder->activeSelf());

    // The label object still exists but the bar no longer refers to it, so both the tween and its
    // end must cope with a null label.
    bar->percentText = nullptr;
    text->SetText("kept");
    bar->UpdateBar(0.9f, 0.5f, 0.f);
    // 12 steps are 0.6 s, enough for the 0.5 s tween.
    Tweens(12);
    EXPECT_EQ(text->text, "kept") << "no text is written without a label";
    EXPECT_FLOAT_EQ(bar->fill(), 0.9f);
}

// Materials are compared by pointer, which is what tells a material used as given from a
// renderer's own copy with equal contents.
class RendererHelperTest : public ::testing::Test {
protected:
    static MaterialPtr Named(const char* name) {
        auto m = std::make_shared<Material>();
        m->name = name;
        return m;
    }
    // Each renderer made here starts with the same two material objects, so a change written into
    // skin or cloth would show on the others.
    MeshRenderer* TwoSlots() {
        auto* r = world.CreateGameObject("Body")->AddComponent<MeshRenderer>();
        r->SetSharedMaterials({skin, cloth});
        return r;
    }
    World world;
    MaterialPtr skin = Named("Skin"), cloth = Named("Cloth"), gold = Named("Gold");
};

TEST_F(RendererHelperTest, SlotsTakeTheGivenMaterialsOrTheRenderersOwnCopies) {
    MeshRenderer* r = TwoSlots();
    RendererHelper::UpdateMaterial(*r, gold);
    EXPECT_EQ(r->sharedMaterials(), (std::vector<MaterialPtr>{gold, cloth})) << "slot 0 as given, not a copy";

    RendererHelper::UpdateSharedMaterial(*r, 1, skin);
    EXPECT_EQ(r->sharedMaterials(), (std::vector<MaterialPtr>{gold, skin}));
    RendererHelper::UpdateSharedMaterial(*r, 5, cloth);
    EXPECT_EQ(r->materialCount(), 2u) << "a slot the renderer does not have is not added";

    MeshRenderer* other = TwoSlots();
    // One material for two slots: slot 0 takes it, and slot 1 keeps its look but through a copy,
    // so the pointer differs from cloth.
    RendererHelper::UpdateMaterials(*other, {gold});
    ASSERT_EQ(other->materialCount(), 2u);
    EXPECT_EQ(other->sharedMaterials()[0], gold);
    EXPECT_NE(other->sharedMaterials()[1], cloth) << "the slot not in the list holds the renderer's copy";
    EXPECT_EQ(other->sharedMaterials()[1]->name, "Cloth (Instance)");
    // Three materials for two slots: gold is left over and dropped, and the slot count does not
    // grow.
    RendererHelper::UpdateMaterials(*other, {skin, cloth, gold});
    EXPECT_EQ(other->sharedMaterials(), (std::vector<MaterialPtr>{skin, cloth})) << "as many as it has";

    // The list form fills every slot of each renderer with the one material and skips null
    // entries.
    RendererHelper::UpdateMaterials(std::vector<Renderer*>{r, nullptr, other}, gold);
    EXPECT_EQ(r->sharedMaterials(), (std::vector<MaterialPtr>{gold, gold}));
    EXPECT_EQ(other->sharedMaterials(), (std::vector<MaterialPtr>{gold, gold}));
}

TEST_F(RendererHelperTest, SharedColourGoesOnTheRenderersOwnCopy) {
    MeshRenderer* a = TwoSlots();
    MeshRenderer* b = TwoSlots();
    const Color red{1.f, 0.f, 0.f, 1.f};
    RendererHelper::UpdateSharedColor(*a, red);
    EXPECT_NE(a->sharedMaterial(), skin);
    EXPECT_EQ(a->sharedMaterial()->color, red);
    // Asking for material() now must not make a second copy, or the colour would sit on an object
    // other than the one in the slot.
    EXPECT_EQ(a->material(), a->sharedMaterial()) << "the copy is the shared slot now";
    EXPECT_EQ(skin->color, Color()) << "the asset is untouched";
    EXPECT_EQ(b->sharedMaterial(), skin);
}

TEST(SceneObjectHelperTest, SetsTheNamedLayerOnTheWholeSubtree) {
    PhysicsSettings settings;
    settings.layers = {{0, "Default"}, {4, "Water"}};
    settings.Build("", nullptr);
    // Layer names are looked up in these global settings, which is why "Water" means 4 in this
    // test.
    Physics::SetSettings(settings);
    World world;
    GameObject* root = world.CreateGameObject("Pet");
    GameObject* child = world.CreateGameObject("Body", &root->transform());
    GameObject* grandchild = world.CreateGameObject("Tail", &child->transform());
    GameObject* outside = world.CreateGameObject("Ground");

    // Starting at the child proves that the walk only goes down: the root stays on layer 0.
    SceneObjectHelper::SetLayerRecursively(child->transform(), "Water");
    EXPECT_EQ(root->layer(), 0);
    EXPECT_EQ(child->layer(), 4);
    EXPECT_EQ(grandchild->layer(), 4);
    SceneObjectHelper::SetLayerRecursively(root->transform(), "Water");
    EXPECT_EQ(root->layer(), 4);
    EXPECT_EQ(outside->layer(), 0);
    SceneObjectHelper::SetLayerRecursively(root->transform(), "NoSuchLayer");
    EXPECT_EQ(grandchild->layer(), 4) << "an unknown layer changes nothing";
    // The settings outlive the test, so the defaults are put back for those that follow.
    Physics::SetSettings(PhysicsSettings{});
}

// Sets up a camera, two boxes in line with the screen centre and a helper whose hits are collected
// by name. A test picks the mask, then calls Frame to press or release.
class RaycastHelperTest : public ::testing::Test {
protected:
    static constexpr int kHome = 8, kDecor = 9;
    void SetUp() override {
        PhysicsSettings settings;
        settings.layers = {{0, "Default"}, {kHome, "HomePlacement"}, {kDecor, "Decor"}};
        settings.Build("", nullptr);
        Physics::SetSettings(settings);
        Screen::Reset();
        // The camera gets the same size as the screen, so that the centre point used in Frame
        // falls on its viewing axis.
        Camera::SetScreenSize(Screen::width(), Screen::height());
        UiInput::Reset();
        Input::ResetForTests();
        GameObject* cameraObject = world.CreateGameObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Camera>();
        // Both on the ray through the screen centre: the decor in front of the spot.
        Box("Decor", {0, 0, 5}, kDecor);
        Box("Spot", {0, 0, 10}, kHome);
        helper = world.CreateGameObject("Raycaster")->AddComponent<RaycastHelper>();
        // The event is static and the lambda captures this fixture, so the handler must not
        // outlive it; the subscription is held in subs.
        subs += RaycastHelper::OnClickHit.Subscribe([this](Collider& c) { hits.push_back(c.name()); });
    }
    void TearDown() override {
        UiInput::Reset();
        Input::ResetForTests();
        Physics::SetSettings(PhysicsSettings{});
    }
    void Box(const char* name, Vector3 position, int layer) {
        GameObject* go = world.CreateGameObject(name);
        go->SetLayer(layer);
        go->transform().SetPosition(position);
        go->AddComponent<BoxCollider>();
    }
    // One frame with the pointer going down at the screen centre, or coming up there.
    void Frame(bool press) {
        // The order counts: a new input frame opens, the pointer event is fed into it, and the
        // update that reads it runs last.
        Input::BeginFrame();
        const float x = Screen::width() * 0.5f, y = Screen::height() * 0.5f;
        if (press) {
            Input::FeedPointerDown(x, y);
        } else {
            Input::FeedPointerUp(x, y);
        }
        world.RunStarts();
        world.RunUpdate();
    }

    World world;
    RaycastHelper* helper = nullptr;
    std::vector<std::string> hits;
    Subscriptions subs;
};

TEST_F(RaycastHelperTest, PressHitsTheNearestColliderOnTheMaskOnly) {
    struct Case {
        const char* label;
        // One bit per layer: layer 8 gives 256, layer 9 gives 512, and both together 768.
        LayerMaskBits mask;
        std::vector<std::string> hits;
    };
    const Case cases[] = {
        {"spot layer only: through the decor", 1u << kHome, {"Spot"}},
        {"both layers: the decor is nearer", (1u << kHome) | (1u << kDecor), {"Decor"}},
        {"neither", 1u << 0, {}},
    };
    // The helper is reused, so hits are cleared for each case, and the release lets the next
    // Frame(true) count as a new press.
    for (const Case& c : cases) {
        hits.clear();
        helper->resultLayer = c.mask;
        Frame(true);
        Frame(false);  // the release casts nothing
        EXPECT_EQ(hits, c.hits) << c.label;
    }
}

TEST_F(RaycastHelperTest, PressOverTheUiIsIgnored) {
    helper->resultLayer = 1u << kHome;
    GameObject* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* panel = world.CreateGameObject("Panel", &canvas->transform());
    panel->AddComponent<RectTransform>()->sizeDelta = {300, 300};
    panel->AddComponent<Image>();
    UiSystem ui;
    DrawList2D list;
    // The pointer test answers from the last built UI frame, so the UI has to be built before the
    // press, and again once the panel is hidden.
    ui.BuildFrame(list);
    // Confirms that the 300 by 300 panel covers the screen centre; otherwise the empty hit list
    // below would prove nothing about the UI.
    ASSERT_TRUE(UiInput::IsPointerOverUi({Screen::width() * 0.5f, Screen::height() * 0.5f}));
    Frame(true);
    Frame(false);
    EXPECT_TRUE(hits.empty());

    // Only the panel goes; the canvas stays active, and an empty canvas must not hold back the
    // click.
    panel->SetActive(false);
    list.Clear();
    ui.BuildFrame(list);
    Frame(true);
    EXPECT_EQ(hits, std::vector<std::string>{"Spot"});
}

// The helper returns bounds in the collider's local space with the top kept and the bottom moved
// to the point. For world y 11 the local height is (11 - 10) / 2 = 0.5, so the box spans 0.5 to 2,
// with centre 1.25 and half height 0.75. World y 8 gives -1, so the box can grow downwards too,
// and world y 10 leaves it as it was.
TEST(ColliderHelperTest, BottomMovesToTheLocalHeightOfThePoint) {
    World world;
    GameObject* shelf = world.CreateGameObject("Shelf");
    shelf->transform().SetPosition({5, 10, 0});
    shelf->transform().SetLocalScale({3, 2, 1});
    auto* box = shelf->AddComponent<BoxCollider>();
    box->center = {0, 1, 0};
    box->size = {2, 2, 4};  // local y 0 .. 2
    struct Case {
        float worldY;
        float minY;  // local
    };
    // Local y = (world y - 10) / 2.
    for (const Case& c : {Case{11, 0.5f}, Case{8, -1}, Case{10, 0}}) {
        // The x and z of the point are far off on purpose: only its height may matter.
        const Bounds b = ColliderHelper::ScaledColliderAfterMinYPos(*box, {123, c.worldY, -7});
        EXPECT_NEAR(b.min().y, c.minY, 1e-5f) << c.worldY;
        EXPECT_NEAR(b.max().y, 2.f, 1e-5f) << c.worldY;
        // Half of the local size 2; the object's x scale of 3 is not applied.
        EXPECT_NEAR(b.extents.x, 1.f, 1e-5f);
        EXPECT_NEAR(b.extents.z, 2.f, 1e-5f);
        EXPECT_NEAR(b.center.x, 0.f, 1e-5f);
        EXPECT_NEAR(b.center.z, 0.f, 1e-5f);
    }
}

}  // namespace
