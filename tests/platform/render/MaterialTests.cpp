// Shared materials and per-renderer instances: what a change through each one reaches, and
// material assets read from JSON with their problems named.
#include <gtest/gtest.h>

#include "RenderTestWorld.h"
#include "platform/object/ObjectTemplate.h"

using namespace engine;
using namespace engine::test;

namespace {

// Tests how materials are shared, copied per renderer and read from assets. A RenderTestWorld
// comes first in each test, since it registers the render components and sets the folder that
// asset names are resolved in. Renderers keep materials in numbered slots: sharedMaterial() reads
// a slot as it is, while material() puts the renderer's own copy there first. Comparing pointers
// shows which object a slot holds, and changing a colour shows who else sees it. Asset problems
// come back as lists of messages, which are searched for the offending names.
TEST(Materials, AnAssetIsOneSharedMaterialForEveryRendererNamingIt) {
    RenderTestWorld t;
    MaterialPtr red = Material::Shared("Materials/Red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red, Material::Shared("Materials/Red"));
    EXPECT_EQ(red->shader, ShaderKind::Lit);
    EXPECT_NEAR(red->color.r, 0xe0 / 255.f, 1e-6f);
    const Material* asset = Resources::Load<Material>("Materials/Blue");
    ASSERT_NE(asset, nullptr);
    EXPECT_FLOAT_EQ(asset->color.b, 0.95f);
}

TEST(Materials, InstanceChangesStayOnTheirRendererAndSharedChangesReachEveryone) {
    RenderTestWorld t;
    MaterialPtr shared = ColorMaterial(Color(1, 1, 1));
    MeshRenderer* a = t.AddBox({0, 0, 0}, shared);
    MeshRenderer* b = t.AddBox({1, 0, 0}, shared);

    // This call changes the renderer: slot 0 of a now holds a copy, so later changes to shared no
    // longer reach a, while b still points at the original.
    MaterialPtr own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own) << "the copy is made once";
    own->color = Color(0, 1, 0);
    EXPECT_EQ(shared->color, Color(1, 1, 1));
    EXPECT_EQ(a->sharedMaterial(), own) << "the slot now holds the renderer's own copy";
    EXPECT_EQ(b->sharedMaterial(), shared);

    b->sharedMaterial()->color = Color(0, 0, 1);
    EXPECT_EQ(shared->color, Color(0, 0, 1));
    EXPECT_EQ(own->color, Color(0, 1, 0));

    MaterialPtr other = ColorMaterial(Color(1, 0, 0));
    // Filling the slot again must also end the reuse of the earlier copy, or material() would go
    // on returning own instead of copying other.
    a->SetSharedMaterial(0, other);
    EXPECT_EQ(a->sharedMaterial(), other);
    EXPECT_NE(a->material(), other) << "a new copy of what the slot holds now";
}

TEST(Materials, MakingTheInstanceSharedKeepsItAsTheRenderersOwnCopy) {
    RenderTestWorld t;
    MeshRenderer* r = t.AddBox({0, 0, 0}, ColorMaterial(Color(1, 1, 1)));
    MaterialPtr own = r->material();
    own->color = Color(0.5f, 0.5f, 0.5f);
    // The setter receives a material this renderer already owns. If that ownership were forgotten,
    // material() would copy again and later changes to own would no longer show on the renderer.
    r->SetSharedMaterial(0, own);
    EXPECT_EQ(r->material(), own);
}

TEST(Materials, SetSharedMaterialGrowsTheSlotsAndInstancesDieWithTheirRenderer) {
    RenderTestWorld t;
    MeshRenderer* r = t.AddBox({0, 0, 0}, ColorMaterial(Color(1, 1, 1)));
    MaterialPtr second = ColorMaterial(Color(0, 0, 0));
    // Only slot 0 is filled so far. Writing slot 2 makes the count 3 and leaves slot 1 null, so
    // code that walks the slots has to expect gaps.
    r->SetSharedMaterial(2, second);
    ASSERT_EQ(r->materialCount(), 3u);
    EXPECT_EQ(r->sharedMaterials()[1], nullptr);
    EXPECT_EQ(r->sharedMaterials()[2], second);

    // A weak pointer adds no owner. Holding a MaterialPtr here would keep the instance alive and
    // make the last check fail.
    std::weak_ptr<Material> instance = r->material();
    EXPECT_FALSE(instance.expired());
    t.world.Destroy(&r->gameObject());
    t.world.FlushDestroyed();
    EXPECT_TRUE(instance.expired());
}

TEST(Materials, RendererFieldsNameMeshesAndMaterialsAndBadNamesAreReported) {
    RenderTestWorld t;
    const auto good = CheckTemplate(nlohmann::json::parse(R"({"name": "Crate", "components": [
        {"type": "MeshRenderer", "mesh": "Box", "materials": ["Materials/Red", "Materials/Blue"], "castShadows": true}]})"),
                                    "Crate.json");
    EXPECT_TRUE(good.empty()) << (good.empty() ? "" : good.front());

    // With asset checks on (the asset checker's mode), unknown meshes and materials are named.
    JsonReadOptions options;
    options.checkAssets = true;
    MeshRenderer scratch;
    const auto bad = ReadRecord(nlohmann::json::parse(R"({"mesh": "Boxx", "materials": ["Materials/Nope"]})"), scratch,
                                "Crate.json", options);
    // One message for each bad field, in the order mesh, then materials; the checks below index
    // into the list and depend on that order.
    ASSERT_EQ(bad.size(), 2u);
    EXPECT_NE(bad[0].find("mesh"), std::string::npos) << bad[0];
    EXPECT_NE(bad[0].find("Boxx"), std::string::npos) << bad[0];
    EXPECT_NE(bad[1].find("Materials/Nope"), std::string::npos) << bad[1];

    const auto shader = Resources::Validate<Material>("Materials/BadShader");
    ASSERT_EQ(shader.size(), 1u);
    EXPECT_NE(shader[0].find("shader"), std::string::npos) << shader[0];

    // A misspelt texture would draw plain white: named with the file, the field and the choices.
    const auto texture = Resources::Validate<Material>("Materials/BadTexture");
    ASSERT_EQ(texture.size(), 1u);
    for (const char* part : {"BadTexture", "texture", "\"Medow\"", "Meadow"}) {
        EXPECT_NE(texture[0].find(part), std::string::npos) << texture[0];
    }
}

TEST(Materials, ARingMaterialKeepsItsArcAsANamedFloat) {
    RenderTestWorld t;
    MaterialPtr ring = Material::Shared("Materials/Ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->shader, ShaderKind::Ring);
    EXPECT_TRUE(ring->isTransparent());
    EXPECT_FLOAT_EQ(ring->GetFloat("_Arc2"), 90.f);
    ring->SetFloat("_Arc2", 270.f);
    // Looking the asset up again, rather than reading through ring, shows that the float was
    // written to the one shared object.
    EXPECT_FLOAT_EQ(Material::Shared("Materials/Ring")->GetFloat("_Arc2"), 270.f);
}

}  // namespace
