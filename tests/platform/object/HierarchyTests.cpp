// Transforms, parenting, lookups in list order, handles and scene loads.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/object/World.h"

using namespace engine;

namespace {

// Builds small GameObject trees in a World and checks poses, component lookups, handles and scene
// loads against results worked out by hand. Each test makes its own World, so no objects carry
// over between tests. Scene loads are first requested and then carried out by ProcessSceneLoads,
// and destroyed objects are freed by FlushDestroyed, so the tests call these steps themselves
// before checking the outcome.
struct Marker : Component {
    int id = 0;
};
// Derives from Marker, so a lookup for Marker also returns these; that is why id 3 appears in the
// Marker list below.
struct OtherMarker : Marker {};

// Compares axis by axis, so each coordinate may be off by just under eps; it is not a limit on the
// distance.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) { return glm::all(glm::epsilonEqual(a, b, eps)); }

TEST(TransformTest, WorldPoseFollowsParentAndParentingKeepsOrDropsIt) {
    World world;
    GameObject* parent = world.CreateGameObject("Parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});

    GameObject* child = world.CreateGameObject("Child");
    child->transform().SetPosition({0, 0, 1});

    // Keeping the world pose means the local one must absorb the parent's move, turn and scale:
    // the child ends up at local (-0.5, 0, -5) with local scale 0.5.
    child->transform().SetParent(&parent->transform(), /*worldPositionStays=*/true);
    EXPECT_TRUE(Near(child->transform().position(), {0, 0, 1}));
    EXPECT_TRUE(Near(child->transform().lossyScale(), {1, 1, 1}));

    // As a root the child's local and world positions are the same, so (0,0,1) is a plain local
    // value for the next call to keep.
    child->transform().SetParent(nullptr, true);
    child->transform().SetLocalPosition({0, 0, 1});
    child->transform().SetParent(&parent->transform(), /*worldPositionStays=*/false);
    // Local (0,0,1) scaled by 2 and turned 90 degrees about Y lands at +X of the parent.
    EXPECT_TRUE(Near(child->transform().position(), {12, 0, 0}));

    // Only the parent moves. The child's offset of (2,0,0) from it is unchanged, so a stale pose
    // would still read (12,0,0).
    parent->transform().SetPosition({0, 5, 0});
    EXPECT_TRUE(Near(child->transform().position(), {2, 5, 0})) << "cached world pose is refreshed";
}

TEST(TransformTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 45, 60}, {10, 200, 350}, {0, 90, 0}, {80, 10, 5}};
    for (const Vector3& e : cases) {
        const Quaternion q = EulerToQuat(e);
        const Quaternion back = EulerToQuat(QuatToEuler(q));
        // Several Euler triples can describe one rotation, so the quaternions are compared
        // instead. q and -q are the same rotation, hence the absolute value of the dot product.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
    // Pins the direction of a positive turn about Y: 90 degrees takes forward to right, not left.
    EXPECT_TRUE(Near(EulerToQuat({0, 90, 0}) * Vec3::Forward, Vec3::Right));
}

TEST(TransformTest, RefusesToParentUnderItsOwnDescendant) {
    World world;
    GameObject* a = world.CreateGameObject("A");
    GameObject* b = world.CreateGameObject("B", &a->transform());
    // b already hangs under a, so accepting this would close a loop in the tree. The call must
    // leave both parents as they were.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(b->transform().parent(), &a->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
}

TEST(TransformTest, FindAndSiblingOrder) {
    World world;
    GameObject* root = world.CreateGameObject("Root");
    GameObject* body = world.CreateGameObject("Body", &root->transform());
    GameObject* head = world.CreateGameObject("Head", &body->transform());
    world.CreateGameObject("Legs", &root->transform());
    EXPECT_EQ(root->transform().Find("Body/Head"), &head->transform());
    EXPECT_EQ(root->transform().Find("Body/Nose"), nullptr);
    // The children were Body, Legs; moving Body to the end gives Legs index 0 and Body index 1.
    body->transform().SetAsLastSibling();
    EXPECT_EQ(root->transform().GetChild(0)->gameObject().name(), "Legs");
    EXPECT_EQ(body->transform().GetSiblingIndex(), 1u);
}

TEST(LookupTest, ComponentsAreFoundInListOrderDepthFirst) {
    World world;
    GameObject* root = world.CreateGameObject("Root");
    GameObject* first = world.CreateGameObject("First", &root->transform());
    GameObject* deep = world.CreateGameObject("Deep", &first->transform());
    GameObject* second = world.CreateGameObject("Second", &root->transform());
    deep->AddComponent<Marker>()->id = 1;
    second->AddComponent<Marker>()->id = 2;
    second->AddComponent<OtherMarker>()->id = 3;

    // Deep sits one level lower than Second but belongs to the first child, so depth-first order
    // reaches id 1 first; a level-by-level search would return 2.
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 1);
    std::vector<int> ids;
    for (Marker* m : root->GetComponentsInChildren<Marker>()) ids.push_back(m->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(second->GetComponent<OtherMarker>()->id, 3);
    // The upward search begins at the object itself, so Deep's own Marker is the answer.
    EXPECT_EQ(deep->GetComponentInParent<Marker>()->id, 1);

    // Deep is not switched off itself, but it counts as inactive because its parent is.
    first->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 2) << "inactive objects are skipped";
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->id, 1);
    EXPECT_EQ(world.FindObjectOfType<Marker>()->id, 2);
    EXPECT_EQ(world.FindObjectOfType<Marker>(true)->id, 1);
    // Every component matches the base type, so the first entry of the object's own list is
    // expected.
    EXPECT_EQ(second->GetComponentInChildren<Component>(), second->components()[0].get());
}

TEST(RefTest, HandlesTurnNullWhenTheirObjectIsFreedAndNeverAliasANewOne) {
    World world;
    GameObject* a = world.CreateGameObject("A");
    Ref<GameObject> ref(a);
    Ref<Marker> marker(a->AddComponent<Marker>());
    Ref<Transform> transform(&a->transform());
    EXPECT_EQ(ref.Get(), a);
    Destroy(a);
    world.FlushDestroyed();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(marker);
    EXPECT_FALSE(transform);
    EXPECT_TRUE(ref == nullptr);
    // The freed slot is reused; the old handle must not see the newcomer.
    GameObject* b = world.CreateGameObject("B");
    EXPECT_FALSE(ref);
    EXPECT_EQ(Ref<GameObject>(b).Get(), b);
}

TEST(SceneTest, LoadingASceneKeepsOnlySurvivingObjectsAndCompletesLater) {
    World world;
    world.ResetActiveScene("First");
    GameObject* keeper = world.CreateGameObject("Keeper");
    GameObject* keeperChild = world.CreateGameObject("KeeperChild", &keeper->transform());
    GameObject* goner = world.CreateGameObject("Goner");
    world.DontDestroyOnLoad(keeperChild);  // moves its root along
    Ref<GameObject> keeperRef(keeper), gonerRef(goner);

    int built = 0;
    // The first callback says whether a scene name is known, the second fills the world with its
    // objects.
    world.SetSceneSource({[](const std::string& name) { return name == "Second"; },
                          [&](World& w, const std::string&) {
                              ++built;
                              w.CreateGameObject("Fresh");
                              return true;
                          }});
    auto op = world.LoadSceneAsync("Second");
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world.activeSceneName(), "First");
    // The load happens here, not in LoadSceneAsync: until this call the operation is open and the
    // old scene name stands.
    world.ProcessSceneLoads();
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->succeeded);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(world.activeSceneName(), "Second");
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(gonerRef);
    EXPECT_NE(world.Find("Fresh"), nullptr);
    EXPECT_NE(world.Find("KeeperChild"), nullptr);

    // The source does not know this name, so the operation still finishes, but with succeeded
    // false and the objects of the current scene kept.
    auto missing = world.LoadSceneAsync("Nowhere");
    world.ProcessSceneLoads();
    EXPECT_TRUE(missing->isDone);
    EXPECT_FALSE(missing->succeeded);
    EXPECT_EQ(world.activeSceneName(), "Second") << "an unknown scene leaves the current one";
    EXPECT_NE(world.Find("Fresh"), nullptr);
}

}  // namespace
