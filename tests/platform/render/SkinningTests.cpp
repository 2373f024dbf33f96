// Skinned meshes: vertices follow their bones, and bones move to another skeleton by name.
#include <gtest/gtest.h>

#include "RenderTestWorld.h"
#include "platform/render/SkinnedMeshRenderer.h"

using namespace engine;
using namespace engine::test;

namespace {

// A chain Root/B0/B1/B2/B3, each bone 0.5 above its parent (the built-in column's bind pose).
Transform* MakeSkeleton(World& world, const char* rootName, Vector3 at) {
    GameObject* root = world.CreateGameObject(rootName);
    root->transform().SetPosition(at);
    Transform* parent = &root->transform();
    for (int i = 0; i < 4; ++i) {
        GameObject* bone = world.CreateGameObject("B" + std::to_string(i), parent);
        bone->transform().SetLocalPosition({0.f, i == 0 ? 0.f : 0.5f, 0.f});
        parent = &bone->transform();
    }
    return &root->transform();
}

SkinnedMeshRenderer* MakeSkinned(World& world, Transform* skeleton) {
    GameObject* go = world.CreateGameObject("Body");
    auto* smr = go->AddComponent<SkinnedMeshRenderer>();
    smr->SetSharedMesh(Mesh::Find("SkinnedColumn"));
    Transform* bone = skeleton->Find("B0");
    while (bone) {
        smr->bones.emplace_back(bone);
        bone = bone->childCount() ? bone->GetChild(0) : nullptr;
    }
    smr->rootBone = skeleton;
    return smr;
}

TEST(Skinning, VerticesFollowTheirBones) {
    RenderTestWorld t;
    Transform* skeleton = MakeSkeleton(t.world, "Rig", {2.f, 0.f, 0.f});
    SkinnedMeshRenderer* smr = MakeSkinned(t.world, skeleton);
    const Mesh& rest = *smr->sharedMesh();
    const MeshPtr skinned = smr->SkinnedWorldMesh();
    ASSERT_EQ(skinned->positions.size(), rest.positions.size());
    // In the bind pose, everything is moved by the rig's offset only.
    EXPECT_NEAR(skinned->positions[0].x, rest.positions[0].x + 2.f, 1e-5f);

    // Lifting the last bone lifts the top of the column, not its foot.
    skeleton->Find("B0/B1/B2/B3")->SetLocalPosition({0.f, 1.5f, 0.f});
    smr->SkinnedWorldMesh();
    size_t top = 0, foot = 0;
    for (size_t i = 0; i < rest.positions.size(); ++i) {
        if (rest.positions[i].y > rest.positions[top].y) top = i;
        if (rest.positions[i].y < rest.positions[foot].y) foot = i;
    }
    EXPECT_NEAR(skinned->positions[top].y, rest.positions[top].y + 1.f, 1e-4f);
    EXPECT_NEAR(skinned->positions[foot].y, rest.positions[foot].y, 1e-4f);
}

TEST(Skinning, RebindBonesFindsNamesakesUnderTheOtherSkeleton) {
    RenderTestWorld t;
    Transform* own = MakeSkeleton(t.world, "ClothRig", {0.f, 0.f, 0.f});
    Transform* body = MakeSkeleton(t.world, "HeroRig", {5.f, 0.f, 0.f});
    // The hero has no B3, and an extra bone of another name.
    t.world.Destroy(&body->Find("B0/B1/B2/B3")->gameObject());
    t.world.FlushDestroyed();
    t.world.CreateGameObject("Tail", body->Find("B0"));
    SkinnedMeshRenderer* cloth = MakeSkinned(t.world, own);

    EXPECT_EQ(cloth->RebindBones(body), 3u);
    ASSERT_EQ(cloth->bones.size(), 4u);
    EXPECT_EQ(cloth->bones[0].Get(), body->Find("B0"));
    EXPECT_EQ(cloth->bones[2].Get(), body->Find("B0/B1/B2"));
    EXPECT_FALSE(cloth->bones[3]) << "no namesake: the slot empties";
    EXPECT_EQ(cloth->rootBone.Get(), body);

    // The name of an emptied slot is remembered, so it binds again on a skeleton that has it.
    Transform* full = MakeSkeleton(t.world, "OtherRig", {9.f, 0.f, 0.f});
    EXPECT_EQ(cloth->RebindBones(full), 4u);
    EXPECT_EQ(cloth->bones[3].Get(), full->Find("B0/B1/B2/B3"));
    EXPECT_NEAR(cloth->SkinnedWorldMesh()->positions[0].x, cloth->sharedMesh()->positions[0].x + 9.f, 1e-4f);
}

}  // namespace
