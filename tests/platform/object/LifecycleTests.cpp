// Lifecycle order of components: creation, enable/disable, first start, updates, destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/World.h"

using namespace engine;

namespace {

// Records component callbacks as text in one shared log and compares it with the exact order
// expected. Probe logs each callback under its label, Spawner adds a Probe in the middle of an
// update, and Frame drives the World through one whole frame. Because the log is global, the
// fixture empties it before each test, and tests clear it again between phases so that a
// comparison covers only the newer calls.
std::vector<std::string> g_log;

class Probe : public Component {
public:
    // Read at the moment of each callback, so a label set after AddComponent on an active object
    // shows only from the next callback on.
    std::string label = "p";
    void Awake() override { g_log.push_back(label + ".Awake"); }
    void OnEnable() override { g_log.push_back(label + ".OnEnable"); }
    void Start() override { g_log.push_back(label + ".Start"); }
    void Update() override { g_log.push_back(label + ".Update"); }
    void FixedUpdate() override { g_log.push_back(label + ".FixedUpdate"); }
    void LateUpdate() override { g_log.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(label + ".OnDestroy"); }
};

// Adds a labelled probe to `target` during its own first update.
class Spawner : public Component {
public:
    // Set by the test before the first frame, since Update dereferences it.
    GameObject* target = nullptr;
    bool done = false;
    void Update() override {
        g_log.push_back("spawner.Update");
        if (done) return;
        // Limits the spawner to one Probe; in later frames it only logs its own update.
        done = true;
        auto* p = target->AddComponent<Probe>();
        p->label = "late";  // Awake already ran under the default label
    }
};

// The order matters: starts run before the fixed steps, so Start precedes a component's first
// FixedUpdate, and the flush comes last, so objects destroyed during the frame still finish it.
void Frame(World& world, int fixedSteps = 0) {
    world.ProcessSceneLoads();
    world.RunStarts();
    for (int i = 0; i < fixedSteps; ++i) world.RunFixedUpdate();
    world.RunUpdate();
    world.RunLateUpdate();
    world.FlushDestroyed();
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    World world;
};

TEST_F(LifecycleTest, CreationComesBeforeFirstStartWhichComesBeforeFirstUpdate) {
    GameObject* go = world.CreateGameObject("A");
    go->AddComponent<Probe>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    // One fixed step here and none in the next frame, so FixedUpdate appears once while Update and
    // LateUpdate appear twice. Start is not repeated.
    Frame(world, 1);
    Frame(world, 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.FixedUpdate", "p.Update",
                                               "p.LateUpdate", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsOnTheNextFrame) {
    GameObject* go = world.CreateGameObject("A");
    auto* spawner = go->AddComponent<Spawner>();
    spawner->target = go;
    Frame(world);
    // RunStarts had already passed when the Probe was added, so it gets Awake and OnEnable at once
    // but neither Update nor LateUpdate in this frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"spawner.Update", "p.Awake", "p.OnEnable"}));
    g_log.clear();
    Frame(world);
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.Start", "spawner.Update", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* go = world.CreateGameObject("A");
    auto* probe = go->AddComponent<Probe>();
    Ref<GameObject> goRef(go);
    Ref<Probe> probeRef(probe);
    Frame(world);
    g_log.clear();

    Destroy(go);
    EXPECT_TRUE(goRef) << "a destroyed object still answers until the end of the frame";
    // Destroy only marks the object, so an update pass before the flush still reaches its
    // components.
    world.RunUpdate();
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Update"}));
    // The flush does the real work: OnDisable, then OnDestroy, after which the handles read as
    // null and the object count drops to zero.
    world.FlushDestroyed();
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Update", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(world.gameObjectCount(), 0u);
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationBeforeAwake) {
    GameObject* go = world.CreateGameObject("A");
    go->SetActive(false);
    go->AddComponent<Probe>();
    Frame(world);
    // On an inactive object even Awake is held back, and a whole frame passes without a callback.
    EXPECT_TRUE(g_log.empty());
    go->SetActive(true);
    Frame(world);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndStopsTheirUpdates) {
    GameObject* parent = world.CreateGameObject("Parent");
    GameObject* child = world.CreateGameObject("Child", &parent->transform());
    child->AddComponent<Probe>()->label = "c";
    Frame(world);
    g_log.clear();
    parent->SetActive(false);
    // activeSelf is the object's own switch, while activeInHierarchy also depends on its
    // ancestors; only the second changes here.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Frame(world);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable"}));
    g_log.clear();
    parent->SetActive(true);
    Frame(world);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnEnable", "c.Update", "c.LateUpdate"}))
        << "Awake and Start run once only";
}

TEST_F(LifecycleTest, DisabledBeforeItsFirstFrameStartsOnlyWhenEnabled) {
    GameObject* go = world.CreateGameObject("A");
    auto* probe = go->AddComponent<Probe>();
    // Awake and OnEnable have already run inside AddComponent, so disabling adds OnDisable. Start
    // stays pending across the frame and runs once the component is enabled again.
    probe->SetEnabled(false);
    Frame(world);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable"}));
    g_log.clear();
    probe->SetEnabled(true);
    Frame(world);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* go = world.CreateGameObject("A");
    auto* a = go->AddComponent<Probe>();
    a->label = "a";
    go->AddComponent<Probe>()->label = "b";
    Frame(world);
    g_log.clear();
    Destroy(a);
    Destroy(a);  // twice is harmless
    Frame(world);
    // Both components still get the frame's updates, all Update calls before any LateUpdate. The
    // two Destroy calls lead to a single OnDisable and OnDestroy, during the closing flush.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable",
                                               "a.OnDestroy"}));
    ASSERT_EQ(go->components().size(), 1u);
    EXPECT_EQ(go->GetComponent<Probe>()->label, "b");
}

TEST_F(LifecycleTest, OnDestroyMayDestroyMoreInTheSameFrame) {
    struct Chain : Component {
        Ref<GameObject> next;
        // Runs inside FlushDestroyed, so it queues another object while the flush is under way.
        void OnDestroy() override { Destroy(next.Get()); }
    };
    GameObject* a = world.CreateGameObject("A");
    GameObject* b = world.CreateGameObject("B");
    a->AddComponent<Chain>()->next = b;
    Ref<GameObject> bRef(b);
    Destroy(a);
    // A single flush must also free what was queued during it: a goes first, its OnDestroy queues
    // b, and b is gone when the call returns.
    world.FlushDestroyed();
    EXPECT_FALSE(bRef);
}

}  // namespace
