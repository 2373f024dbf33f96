// World matrices and bounding spheres are kept between frames and worked out again only when a
// transform or one of its parents changed: after each kind of change to a parent (or to the
// child itself, or to what it draws) the child's matrix, rotation, scale and sphere must be what
// composing the hierarchy from scratch gives, and culling must follow.
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/object/GameObject.h"
#include "platform/render/RenderTestWorld.h"

namespace engine {
namespace {

// Walks up through parent() to the root and multiplies the matrices on the way back, parent on the
// left. It reads nothing but local values, so a stale kept matrix cannot leak into the expected
// result.
Matrix4 Compose(const Transform& t) {
    // The rightmost factor acts first: scale, then turn, then move. With scale (2, 1, 1) and
    // position (1, 0, 0), the local point (0.5, 0, 0) goes to (1, 0, 0) and then to (2, 0, 0).
    const Matrix4 local = glm::translate(Matrix4(1.f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                          glm::scale(Matrix4(1.f), t.localScale());
    return t.parent() ? Compose(*t.parent()) * local : local;
}

void ExpectNear(const Matrix4& a, const Matrix4& b) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << "column " << c << " row " << r;
    }
}

struct Change {
    const char* name;
    std::function<void(World& world, Transform& parent, Transform& child, MeshRenderer& renderer)> apply;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Change;
// without it a failing case would be printed as raw bytes.
void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class CachedBoundsTest : public ::testing::TestWithParam<Change> {
protected:
    CachedBoundsTest() {
        parent = &scene.world.CreateGameObject("Parent")->transform();
        parent->SetLocalPosition({0.f, 1.f, 2.f});
        GameObject* child = scene.world.CreateGameObject("Child", parent);
        child->transform().SetLocalPosition({1.f, 0.f, 0.f});
        // The uneven scale makes one axis longer than the others, so a radius scaled by the wrong
        // axis is noticed.
        child->transform().SetLocalScale({2.f, 1.f, 1.f});
        renderer = child->AddComponent<MeshRenderer>();
        renderer->SetMesh(std::string("Box"));
        renderer->SetSharedMaterial(0, test::ColorMaterial(Color(1, 0, 0, 1)));
    }

    // The sphere from the composed matrix, the way culling expects it.
    void ExpectFresh() {
        const Transform& t = renderer->transform();
        const Matrix4 m = Compose(t);
        ExpectNear(t.localToWorldMatrix(), m);
        // The child must have a parent here, and each of the changes leaves it one.
        const Quaternion q = t.parent()->rotation() * t.localRotation();
        // The dot product of two unit quaternions is 1 when they are equal. The negated quaternion
        // is the same turn but gives -1, so the sign has to match too.
        EXPECT_NEAR(glm::dot(t.rotation(), q), 1.f, 1e-5f);
        // Scales multiply per axis, whatever the rotations: a parent at (3, 0.5, 2) makes the
        // child's (2, 1, 1) into (6, 0.5, 2).
        const Vector3 s = t.parent()->lossyScale() * t.localScale();
        EXPECT_NEAR(glm::length(t.lossyScale() - s), 0.f, 1e-5f);
        Vector3 center;
        float radius = 0.f;
        renderer->WorldSphere(center, radius);
        const Bounds b = renderer->localBounds();
        EXPECT_NEAR(glm::length(center - Vector3(m * Vector4(b.center, 1.f))), 0.f, 1e-4f);
        // The first three columns are the child's axes in the world and their lengths its scales.
        // The sphere has to reach the farthest corner, so the largest counts: 2 at the start, 6
        // after ParentRescales.
        const float scale =
            std::max({glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
        EXPECT_NEAR(radius, glm::length(b.extents) * scale, 1e-4f);
    }

    test::RenderTestWorld scene;
    Transform* parent = nullptr;
    MeshRenderer* renderer = nullptr;
};

TEST_P(CachedBoundsTest, AfterAChangeTheChildIsWhereTheHierarchyPutsIt) {
    renderer->mesh();
    ExpectFresh();  // fills the caches
    // The values read just before are what makes this a test: with nothing kept yet, a change that
    // failed to mark them stale would go unnoticed.
    GetParam().apply(scene.world, *parent, renderer->transform(), *renderer);
    ExpectFresh();
}

// Each change runs as its own test on a newly built fixture, so changes never add up. The names
// become part of the test names and must be unique, without spaces.
INSTANTIATE_TEST_SUITE_P(Changes, CachedBoundsTest,
                         ::testing::Values(Change{"ParentMoves",
                                                  [](World&, Transform& p, Transform&, MeshRenderer&) {
                                                      p.SetPosition({3.f, -1.f, 5.f});
                                                  }},
                                           Change{"ParentTurns",
                                                  [](World&, Transform& p, Transform&, MeshRenderer&) {
                                                      p.SetEulerAngles({0.f, 90.f, 30.f});
                                                  }},
                                           Change{"ParentRescales",
                                                  [](World&, Transform& p, Transform&, MeshRenderer&) {
                                                      p.SetLocalScale({3.f, 0.5f, 2.f});
                                                  }},
                                           Change{"GrandparentTurns",
                                                  [](World& w, Transform& p, Transform&, MeshRenderer&) {
                                                      Transform& top = w.CreateGameObject("Top")->transform();
                                                      p.SetParent(&top, false);
                                                      // Turned only after the link is made, so the news
                                                      // has to travel down two levels to reach the child.
                                                      top.SetEulerAngles({45.f, 0.f, 0.f});
                                                  }},
                                           Change{"ChildMovesItself",
                                                  [](World&, Transform&, Transform& c, MeshRenderer&) {
                                                      c.Translate({0.f, 0.f, 4.f});
                                                  }},
                                           Change{"ChildChangesParent",
                                                  [](World& w, Transform&, Transform& c, MeshRenderer&) {
                                                      Transform& other = w.CreateGameObject("Other")->transform();
                                                      // Scaled before the child joins it, so the new link
                                                      // is the only thing that can tell the child its kept
                                                      // values are stale.
                                                      other.SetLocalScale({4.f, 4.f, 4.f});
                                                      c.SetParent(&other, false);
                                                  }},
                                           Change{"ChildDrawsABiggerMesh",
                                                  [](World&, Transform&, Transform&, MeshRenderer& r) {
                                                      // No transform changes here, only the local bounds,
                                                      // so a sphere renewed for transform changes alone
                                                      // would keep the old mesh's size.
                                                      r.SetMesh(std::string("Plane"));
                                                      r.mesh();
                                                  }}),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// Culling reads the kept sphere: moving the parent behind the camera hides the child, and
// moving it back shows it again.
TEST(CachedBoundsCullingTest, MovingTheParentMovesTheChildInAndOutOfView) {
    test::RenderTestWorld scene;
    Transform& parent = scene.world.CreateGameObject("Parent")->transform();
    GameObject* child = scene.world.CreateGameObject("Child", &parent);
    child->transform().SetLocalPosition({0.f, 0.f, 1.f});
    auto* r = child->AddComponent<MeshRenderer>();
    r->SetMesh(std::string("Box"));
    r->SetSharedMaterial(0, test::ColorMaterial(Color(1, 0, 0, 1)));
    // Instances of the box drawn in the opaque pass.
    auto drawn = [&] {
        scene.system.Draw();
        uint32_t boxes = 0;
        for (const DrawRecord& d : scene.backend.records()) {
            // One record can stand for several instances, so instances are summed rather than
            // records. The pass check leaves out draws of the same box in other passes.
            if (d.pass == DrawPass::Opaque && d.meshId == r->mesh()->id()) boxes += d.instances;
        }
        return boxes;
    };
    EXPECT_EQ(drawn(), 1u);
    // The child sits 1 in front of its parent, so it lands at z = -39. A sphere kept from the
    // first draw would still be in view and count 1.
    parent.SetPosition({0.f, 0.f, -40.f});  // behind the camera at z = -12
    EXPECT_EQ(drawn(), 0u);
    parent.SetPosition({0.f, 0.f, 0.f});
    EXPECT_EQ(drawn(), 1u);
}

}  // namespace
}  // namespace engine
