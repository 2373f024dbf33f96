// What the render system hands the backend: instanced batches per material and mesh, and which
// renderers are left out (disabled, inactive, masked by the camera, behind it).
#include <gtest/gtest.h>

#include "RenderTestWorld.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Light.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;
using namespace engine::test;

namespace {

// Neither the number of boxes nor the order in which they were added may affect the number of
// draws: five materials over 60 boxes give 5 opaque draws with 12 instances each, and the sky adds
// one draw in its own pass.
TEST(RenderBatching, BoxesOfOneMaterialAreOneInstancedDrawAndEachMoreMaterialAddsOne) {
    for (int materials : {1, 2, 5}) {
        RenderTestWorld t;
        std::vector<MaterialPtr> palette;
        // Each material is an object of its own with its own red value, so two palette entries
        // cannot fall into one batch.
        for (int m = 0; m < materials; ++m) palette.push_back(ColorMaterial(Color(0.1f * m, 0.5f, 0.5f)));
        constexpr int kBoxes = 60;
        for (int i = 0; i < kBoxes; ++i) {
            // Ten boxes to a row, x from -5 to 4 and z from 0 to 10. Taking i % materials makes
            // neighbours differ, so a batcher that joins only consecutive renderers would fail.
            t.AddBox({static_cast<float>(i % 10) - 5.f, 0.f, static_cast<float>(i / 10) * 2.f},
                     palette[static_cast<size_t>(i % materials)]);
        }
        t.system.Draw();
        EXPECT_EQ(t.backend.CountPass(DrawPass::Opaque), static_cast<uint32_t>(materials)) << materials << " materials";
        EXPECT_EQ(t.backend.InstancesInPass(DrawPass::Opaque), static_cast<uint32_t>(kBoxes));
        EXPECT_EQ(t.backend.CountPass(DrawPass::Sky), 1u);
    }
}

TEST(RenderBatching, DifferentMeshesWithOneMaterialAreSeparateBatches) {
    RenderTestWorld t;
    auto m = ColorMaterial(Color(1, 0, 0));
    t.AddBox({-2, 0, 0}, m, "Box");
    t.AddBox({0, 0, 0}, m, "Sphere");
    // The second box comes after the sphere but still joins the first box's batch: three
    // renderers, two draws.
    t.AddBox({2, 0, 0}, m, "Box");
    t.system.Draw();
    EXPECT_EQ(t.backend.CountPass(DrawPass::Opaque), 2u);
}

TEST(RenderBatching, LeftOutRenderers) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; all they need
        // comes in through the parameters.
        void (*change)(RenderTestWorld&, MeshRenderer&);
        // Counts both boxes of the scene: 2 when the changed one is still drawn, 1 when just one
        // of the pair is left.
        uint32_t drawn;
    };
    const Case cases[] = {
        {"nothing changed", [](RenderTestWorld&, MeshRenderer&) {}, 2},
        {"renderer disabled", [](RenderTestWorld&, MeshRenderer& r) { r.SetEnabled(false); }, 1},
        {"object inactive", [](RenderTestWorld&, MeshRenderer& r) { r.gameObject().SetActive(false); }, 1},
        {"parent inactive",
         [](RenderTestWorld& t, MeshRenderer& r) {
             GameObject* parent = t.world.CreateGameObject("Parent");
             r.transform().SetParent(&parent->transform());
             parent->SetActive(false);
         },
         1},
        {"layer masked by the camera",
         [](RenderTestWorld& t, MeshRenderer& r) {
             r.gameObject().SetLayer(5);
             // Clears bit 5 and leaves the others set, so the neighbour on its own layer is still
             // drawn.
             t.camera->cullingMask = ~(1 << 5);
         },
         1},
        {"camera draws only that layer",
         [](RenderTestWorld& t, MeshRenderer& r) {
             r.gameObject().SetLayer(5);
             // The reverse case: the changed box is the one drawn and its untouched neighbour
             // drops out, so the count is 1 again.
             t.camera->cullingMask = 1 << 5;
         },
         1},
        {"behind the camera",
         [](RenderTestWorld&, MeshRenderer& r) {
             r.transform().SetPosition({0, 3, -30});
         },
         1},
        {"destroyed",
         [](RenderTestWorld& t, MeshRenderer& r) {
             t.world.Destroy(&r.gameObject());
             // The flush completes the removal before Draw runs. The renderer must not be used
             // after this, and the loop below reads only the case's own data.
             t.world.FlushDestroyed();
         },
         1},
    };
    for (const Case& c : cases) {
        RenderTestWorld t;
        auto m = ColorMaterial(Color(1, 1, 0));
        t.AddBox({-1, 0, 0}, m);
        MeshRenderer* subject = t.AddBox({1, 0, 0}, m);
        c.change(t, *subject);
        t.system.Draw();
        EXPECT_EQ(t.backend.InstancesInPass(DrawPass::Opaque), c.drawn) << c.what;
    }
}

TEST(RenderBatching, ShadowsAreOneDrawForAllCasters) {
    RenderTestWorld t;
    auto m = ColorMaterial(Color(1, 1, 1));
    // The first of the four boxes casts no shadow, so 3 instances are expected, gathered in a
    // single draw.
    for (int i = 0; i < 4; ++i) t.AddBox({i * 1.5f - 2.f, 0.5f, 0.f}, m)->castShadows = i != 0;
    t.system.Draw();
    ASSERT_EQ(t.backend.CountPass(DrawPass::Shadow), 1u);
    EXPECT_EQ(t.backend.InstancesInPass(DrawPass::Shadow), 3u);
}

TEST(RenderBatching, FlatCastersThrowNoBlobShadow) {
    struct Case {
        const char* what;
        Vector3 scale;
        bool shadow;
    };
    // Height against ground extent decides, not thinness: the post is 0.2 wide but 2.5 high and
    // keeps its shadow, while the rim is 0.3 high and 8 long and loses it.
    const Case cases[] = {
        {"an upright box", {1.f, 1.f, 1.f}, true},
        {"a post", {0.2f, 2.5f, 0.2f}, true},
        {"a pool lying on the ground", {6.f, 0.2f, 10.f}, false},
        {"a long thin rim", {0.3f, 0.3f, 8.f}, false},
        {"a platform", {6.f, 0.25f, 6.f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderTestWorld t;
        MeshRenderer* r = t.AddBox({0.f, 0.2f, 0.f}, ColorMaterial(Color(1, 1, 1)));
        r->transform().SetLocalScale(c.scale);
        r->castShadows = true;
        t.system.Draw();
        EXPECT_EQ(t.backend.InstancesInPass(DrawPass::Shadow), c.shadow ? 1u : 0u);
    }
}

// A label printed low on an upright pane: its centre is farther along a camera looking down
// than the pane's, so without a bias the pane would be blended over it.
TEST(RenderBatching, ASortingBiasDrawsALabelOverThePaneItIsPrintedOn) {
    // The run without bias is the control: it must show the label covered, or the run with bias
    // would prove nothing.
    for (float bias : {0.f, 0.5f}) {
        SCOPED_TRACE(bias);
        RenderTestWorld t;
        t.camera->transform().SetEulerAngles({30.f, 0.f, 0.f});
        auto* pane = t.world.CreateGameObject("Pane")->AddComponent<SpriteRenderer>();
        pane->transform().SetPosition({0.f, 1.3f, 0.02f});
        pane->textureName = "White";
        pane->size = {2.4f, 2.5f};
        auto* label = t.world.CreateGameObject("Label")->AddComponent<SpriteRenderer>();
        // Looking down by 30 degrees, depth grows by -0.5 per unit of y and 0.866 per unit of z.
        // The label comes to about -0.33 and the pane to -0.63, so the label lies about 0.3
        // farther away; a bias of 0.5 is more than that gap.
        label->transform().SetPosition({0.f, 0.6f, -0.04f});
        label->textureName = "Circle";
        label->sortingBias = bias;
        t.system.Draw();
        std::vector<TextureId> order;
        for (const DrawRecord& r : t.backend.records()) {
            if (r.pass == DrawPass::Transparent) order.push_back(r.texture);
        }
        ASSERT_EQ(order.size(), 2u);
        // The draw records carry no object names, so the two sprites are told apart by their
        // different textures.
        const bool labelLast = order.back() == label->texture();
        EXPECT_EQ(labelLast, bias > 0.f);
    }
}

// The ground and the road are drawn after what stands on them, so the pixels covered are not
// shaded twice; whichever material is the ground's, and a batch's size is its largest member.
TEST(RenderBatching, OpaqueDrawsGoFromTheSmallestThingsToTheLargest) {
    // Each material takes its turn as the ground's, so the right order cannot come about through
    // the order in which materials were created.
    for (int groundMaterial = 0; groundMaterial < 4; ++groundMaterial) {
        SCOPED_TRACE(groundMaterial);
        RenderTestWorld t;
        std::vector<MaterialPtr> palette;
        for (int m = 0; m < 4; ++m) palette.push_back(ColorMaterial(Color(0.2f * m, 0.5f, 0.5f)));
        MeshRenderer* ground = t.AddBox({0.f, -0.5f, 10.f}, palette[static_cast<size_t>(groundMaterial)]);
        ground->transform().SetLocalScale({40.f, 1.f, 40.f});
        // A road of the same material and mesh as one small box: that batch is as large as the road.
        const int roadMaterial = (groundMaterial + 1) % 4;
        t.AddBox({0.f, 0.f, 8.f}, palette[static_cast<size_t>(roadMaterial)])
            ->transform()
            .SetLocalScale({4.f, 0.2f, 20.f});
        // One sphere per material makes four small batches. With the road and small box sharing a
        // batch, and the ground in another, that is six draws.
        for (int m = 0; m < 4; ++m) t.AddBox({m * 1.5f - 2.f, 0.5f, 2.f}, palette[static_cast<size_t>(m)], "Sphere");
        t.AddBox({3.f, 0.5f, 3.f}, palette[static_cast<size_t>(roadMaterial)]);
        t.system.Draw();
        std::vector<DrawRecord> opaque;
        for (const DrawRecord& r : t.backend.records()) {
            if (r.pass == DrawPass::Opaque) opaque.push_back(r);
        }
        ASSERT_EQ(opaque.size(), 6u) << "four spheres, the road's boxes, the ground";
        // Ground and road use the same mesh, so the mesh id alone cannot tell them apart; the
        // material checks do that.
        const uint64_t box = ground->mesh()->id();
        EXPECT_EQ(opaque[4].meshId, box);
        EXPECT_EQ(opaque[4].material, palette[static_cast<size_t>(roadMaterial)].get()) << "the road fifth";
        EXPECT_EQ(opaque[4].instances, 2u);
        EXPECT_EQ(opaque[5].meshId, box);
        EXPECT_EQ(opaque[5].material, ground->sharedMaterial().get()) << "the ground last";
    }
}

// Past the fog's end everything is the fog's colour: what lies wholly beyond it is not drawn,
// what reaches into it is.
TEST(RenderBatching, WhatTheFogHidesWhollyIsLeftOut) {
    struct Case {
        const char* what;
        float distance;  // of the box's centre from the camera, along its view
        float scale;
        bool fog;
        bool drawn;
    };
    // With the fog ending at 60, a box of size 1 at distance 80 begins at 79.5 and is hidden.
    // Scaled by 50 it begins at 55 and must be drawn, although its centre is just as far away.
    const Case cases[] = {
        {"inside the fog", 40.f, 1.f, true, true},
        {"reaching over the fog's end", 60.5f, 1.f, true, true},
        {"wholly beyond it", 80.f, 1.f, true, false},
        {"wholly beyond it without fog", 80.f, 1.f, false, true},
        {"a large one reaching back into it", 80.f, 50.f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderTestWorld t;
        // The render settings are global, so each case starts from the defaults and not from what
        // the previous case set.
        RenderSettings::Current() = RenderSettings{};
        RenderSettings::Current().fog = c.fog;
        RenderSettings::Current().fogStart = 20.f;
        RenderSettings::Current().fogEnd = 60.f;
        // With a level view, distance along the view is simply the difference in z, which the
        // box's position below counts from -12.
        t.camera->transform().SetEulerAngles({0.f, 0.f, 0.f});
        // Puts the far plane well beyond the farthest box, so that a box left out at 80 can only
        // be the fog's doing.
        t.camera->farClipPlane = 500.f;
        t.AddBox({0.f, 3.f, -12.f + c.distance}, ColorMaterial(Color(1, 0, 0)))
            ->transform()
            .SetLocalScale(Vector3(c.scale));
        t.system.Draw();
        EXPECT_EQ(t.backend.InstancesInPass(DrawPass::Opaque), c.drawn ? 1u : 0u);
    }
    // Puts the defaults back for the tests that follow, which would otherwise inherit the last
    // case's fog distances.
    RenderSettings::Current() = RenderSettings{};
}

TEST(RenderBatching, TransparentMaterialsDrawAfterOpaqueOnes) {
    RenderTestWorld t;
    // Added first on purpose: the order expected below has to come from the passes and not from
    // the order of creation.
    t.AddBox({0, 0, 4}, ColorMaterial(Color(1, 1, 1, 0.5f), ShaderKind::Unlit))->sharedMaterial()->transparent = true;
    t.AddBox({0, 0, 0}, ColorMaterial(Color(1, 0, 0)));
    t.system.Draw();
    const auto& records = t.backend.records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].pass, DrawPass::Opaque);
    EXPECT_EQ(records[2].pass, DrawPass::Transparent);
}

TEST(RenderBatching, ScreenQuadsBatchByTextureAndClipInOrderAndTheListIsCleared) {
    RenderTestWorld t;
    DrawList2D& list = DrawList2D::Main();
    // The main list is shared by the whole process, so quads left by other code would upset the
    // exact comparison below.
    list.Clear();
    const ClipRect clipped{0, 0, 50, 50};
    list.AddRect(0, 0, 10, 10, Color{});
    list.AddRect(10, 0, 10, 10, Color{});
    // Texture 7 ends the first batch. The next quad has the same texture but a clip rectangle,
    // which needs a batch of its own.
    list.AddRect(20, 0, 10, 10, Color{}, 7);
    list.AddRect(30, 0, 10, 10, Color{}, 7, {0, 0}, {1, 1}, clipped);
    // Back to texture 0 without a clip, but it may not join the first batch: quads paint over one
    // another in list order, so only neighbours can be merged.
    list.AddRect(40, 0, 10, 10, Color{});
    t.system.Draw();
    std::vector<std::pair<TextureId, uint32_t>> screen;
    for (const auto& r : t.backend.records()) {
        if (r.pass == DrawPass::Screen) screen.emplace_back(r.texture, r.triangles);
    }
    // Two triangles to a quad: the first batch holds two quads and so 4 triangles, the other three
    // hold one quad each.
    const std::vector<std::pair<TextureId, uint32_t>> expected = {{0, 4}, {7, 2}, {7, 2}, {0, 2}};
    EXPECT_EQ(screen, expected);
    // Draw empties the list, so each frame has to add its quads anew and none are shown twice.
    EXPECT_TRUE(list.quads().empty());
}

}  // namespace
